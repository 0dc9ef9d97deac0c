// Classification of a model element as a dimensioning support (tczcur,
// tczcu2): its type and subtype as a dimension entry reports them and its
// class (0 left alone, 1, 2 or 3).
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "userprog/dimension_records.h"
#include "userprog/userprog.h"

namespace {

namespace dim = kor::userprog::dimension;

constexpr std::int32_t kSystemLink = 122;
constexpr std::int32_t kSubtypeItem = 51, kValueItem = 2;

struct Support {
  std::int32_t type = 0, subtype = 0, elementClass = 0;
};

// The first BYTES bytes of the element's data item CODE; false when the
// element has no such item or it is shorter.
bool itemBytes(std::int32_t element, std::int32_t code, void* out, std::size_t bytes) {
  std::int32_t address = 0, words = 0;
  if (adres1(&element, &code, &address, &words) != 0 || address <= 0 ||
      static_cast<std::size_t>(words) * 8 < bytes)
    return false;
  std::memcpy(out, &syrcom::data[syrcom::baseW() + address - 1], bytes);
  return true;
}

// The class of a model type by the table; TYPE may become another
// (246 and 248). False for a type-248 element whose value is negative or
// cannot be read.
bool classOf(std::int32_t element, Support* s) {
  const std::int32_t t = s->type;
  if (t == -3 || t == -5 || t == -6 || t == -249) {
    s->elementClass = 0;
  } else if (t == 102 || (t >= 80 && t <= 82) || (t >= 86 && t <= 89)) {
    s->elementClass = 1;
  } else if (t == 1 || t == 2 || t == 246 || t == 247) {
    s->elementClass = 2;
    if (t == 246) s->type = 2;
  } else if (t == 248) {
    s->elementClass = 2;
    double value = 0;
    if (!itemBytes(element, kValueItem, &value, sizeof value) || !dim::valueSupportType(value, &s->type))
      return false;
  } else if (t == 3) {
    s->elementClass = 2;
    // Reported as the element on its chain of link 122; without one it
    // stays a type 3.
    const std::int32_t first = 0;
    std::int32_t linked = 0, type = 0, subtype = 0;
    if (lecchn(&kSystemLink, &element, &first, &linked) == 0 && linked > 0 &&
        lectyp(&linked, &type, &subtype) == 0) {
      s->type = type;
      s->subtype = subtype;
    }
  } else {
    s->elementClass = 3;  // 5, 36 and every other type
  }
  return true;
}

// The secondary type of a type-244 element (0 when none is given) from its
// attributes; the pile is given back on every exit. False when they
// cannot be read.
bool secondaryType(std::int32_t element, std::int32_t* secondary) {
  std::int32_t pile = 0, count = 0, status = 0;
  const bool read = lectca(&element, &pile, &count, &status) == 0 && status == 0;
  *secondary = 0;
  for (std::int32_t i = 1; read && i <= count; ++i) {
    std::int32_t record[2] = {};
    if (lecpil(&pile, &i, record) != 0) break;
    if (record[0] == kAttributeSecondaryType) *secondary = record[1];
  }
  if (pile != 0) finpil(&pile);
  return read;
}

// SECOND: tczcu2's own rules (the subtype of a type-5 element from its
// data item 51).
bool classify(std::int32_t element, bool second, Support* s) {
  lectyp(&element, &s->type, &s->subtype);
  if (s->type == 244) {
    std::int32_t secondary = 0;
    if (!secondaryType(element, &secondary)) return false;
    s->type = secondary != 0 ? secondary : s->subtype;
    if (s->type == 244) {  // names itself again: no further class
      s->elementClass = 3;
    } else if (!classOf(element, s)) {
      return false;
    }
  } else if (!classOf(element, s)) {
    return false;
  }
  if (second && s->type == 5) {
    std::int16_t value = 0;
    s->subtype = dim::supportSubtype(itemBytes(element, kSubtypeItem, &value, sizeof value) ? value : 0);
  }
  if (s->subtype == 246) s->subtype = 2;
  return true;
}

}  // namespace

extern "C" KOR_API std::int32_t tczcur(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                                       std::int32_t* elementClass) KOR_ENTRY {
  Support s;
  const bool done = classify(*element, false, &s);
  *type = s.type;
  *subtype = s.subtype;
  *elementClass = s.elementClass;
  return done ? 0 : 1;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tczcu2(const std::int32_t* element, std::int32_t* record, std::int32_t* word,
                                       std::int32_t* status) KOR_ENTRY {
  const std::int32_t initial[12] = {0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0};
  std::memcpy(record, initial, sizeof initial);
  *status = 0;
  Support s;
  const bool done = classify(*element, true, &s);
  record[0] = s.type;
  record[1] = s.subtype;
  record[2] = s.elementClass;
  *word = s.elementClass;
  if (!done) {
    record[3] = -1;
    if (*status == 0) *status = 1;
    return dim::entryFailure(status, 209, "Pb evaluation {l{ment");
  }
  if (s.type == 5) record[3] = *element;
  return 0;
} KOR_ENTRY_END
