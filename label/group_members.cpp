// The member rows of direct groups and value groups: the groups that a
// direct group closes or that are laid out with a value group, found from
// the role slots, the element's group list or the groups before it.
#include <algorithm>

#include "common/entry.h"
#include "common/failure_report.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace {

using namespace kor::label;

// A member row being filled: never past its width.
class Row {
 public:
  Row(std::int32_t* row, std::size_t width) : row_(row), width_(width) {}
  bool add(std::int32_t group) {
    if (count_ >= width_) return !(refused_ = true);
    row_[count_++] = group;
    return true;
  }
  // Adds a role slot's group when the slot is set.
  void slot(std::int32_t s) {
    if (const std::int32_t v = labelGroupTable().role[s]) add(v);
  }
  bool overflowed() const { return refused_; }
  std::int32_t count() const { return static_cast<std::int32_t>(count_); }

 private:
  std::int32_t* row_;
  std::size_t width_;
  std::size_t count_ = 0;
  bool refused_ = false;  // an entry found no room
};

std::int32_t role(std::int32_t s) { return labelGroupTable().role[s]; }

// The role slots of the two values, first value then second.
struct ValueSlots {
  std::int32_t s1, s2, s4, s6, s7, s12, s13, s14, s15, s16, s17, s26, s32, s42, s44, s46, s50;
};
constexpr ValueSlots kFirst{1, 2, 4, 6, 7, 12, 13, 14, 15, 16, 17, 26, 32, 42, 44, 46, 50};
constexpr ValueSlots kSecond{7, 8, 10, 24, 7, 25, 18, 19, 20, 21, 22, 27, 33, 43, 45, 47, 41};

// The cascade of a value's direct groups, entered at the step of the
// element type (19, 10, 9, 8 for the first value; 38, 29, 28, 27 for the
// second, given here as the first value's steps).
void cascade(Row& row, const ValueSlots& s, int step) {
  const bool early = versionLevel() < 27;
  if (step == 19) {
    row.slot(s.s13);
    if (role(s.s42) == 0) row.slot(s.s14);
    row.slot(s.s15);
    row.slot(s.s16);
    if (role(s.s4) != 0) {
      row.slot(s.s4);
      if (early && role(s.s6) != 0 && role(s.s32) != 0) row.slot(s.s6);
      return;
    }
    step = 10;
  }
  if (step == 10) {
    if (role(s.s42) != 0) {
      row.add(role(s.s42) - 1);
      row.slot(s.s42);
      row.slot(s.s1);
      return;
    }
    if (role(s.s17) == 0 && !(early && role(s.s32) != 0)) {
      row.slot(s.s6);
      row.slot(s.s12);
    }
    step = 9;
  }
  if (step == 9) {
    row.slot(s.s2);
    if (role(s.s26) != 0) {
      row.slot(s.s26);
      return;
    }
    step = 8;
  }
  if (step == 8) {
    row.slot(role(s.s44) != 0 ? s.s44 : s.s46);
    if (role(s.s32) != 0) row.slot(s.s32);
    else if (role(s.s50) != 0) row.slot(s.s50);
    else if (role(s.s17) != 0) row.slot(s.s6);
    else row.slot(s.s1);
  }
}

// The annotation type is read only where the element type alone does not
// decide.
bool groupListType(int t) {
  return (t >= 12 && t <= 18) || (t >= 31 && t <= 40) || t == 3 || t == 22 || t == 42 ||
         (t == 39 && annotationType() >= 9);
}

bool valueElementType(int t) { return (t >= 45 && t <= 48) || t == 50 || t == 51; }

std::int32_t notFound(std::int32_t* status, std::int32_t g) {
  return groupFailure(status, "NUMERO DE LIGNE STOCKE NON TROUVE", 97, g);
}

// Group-list types: a group per listed component.
std::int32_t listed(Row& row, std::int32_t g, std::int32_t* status) {
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t element = t.component[g] < 0 ? t.component[g] + 10000 : t.component[g] % 10000;
  const unsigned char* head = textLine(element, 6);
  if (head == nullptr) return notFound(status, g);
  const std::int32_t n = head[5];
  const unsigned char* record = textLine(element, 6 + 2 * static_cast<std::size_t>(n));
  if (record == nullptr) return notFound(status, g);
  const std::int32_t count = std::min(t.count, kGroupLimit);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t c = kor::get<std::int16_t>(record, 6 + 2 * i);
    std::int32_t found = 0;
    for (std::int32_t k = 1; k <= count && found == 0; ++k)
      if (t.component[k] % 10000 == c) found = k;
    if (found == 0) return notFound(status, g);
    const unsigned char* member = textLine(c, 4);
    if (member != nullptr && valueElementType(member[2])) {
      std::int32_t direct = 0;
      for (std::int32_t k = found; k <= count && direct == 0; ++k)
        if (t.kind[k] == kKindDirect && t.secondRef[k] == 1) direct = k;
      if (direct != 0) found = direct;
    }
    row.add(found);
  }
  const int type = t.secondRef[g];
  if (type == 3 || type == 22) {
    const std::int32_t from = role(type == 3 ? 32 : 33) - 1;
    for (std::int32_t k = 0; k < t.memberSlots[g] - n; ++k) row.add(from - k);
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbggp(const std::int32_t* key, const std::int32_t* group, std::int32_t* members,
                                       std::int32_t* count, std::int32_t* status,
                                       const std::int32_t* one) KOR_ENTRY {
  (void)key;
  (void)one;
  *status = 0;
  *count = 0;
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t g = *group;
  if (!t.holds(g)) return groupFailure(status, "NUMERO DE LIGNE STOCKE NON TROUVE", 97, g);
  const std::size_t width = memberWords();
  Row row(members + static_cast<std::size_t>(g - 1) * width, width);
  const bool second = t.secondValue[g] != 0;
  if (t.kind[g] == 195) {
    const ValueSlots& s = second ? kSecond : kFirst;
    row.slot(s.s6);
    row.slot(s.s12);
    row.add(role(s.s26) != 0 ? role(s.s26) : role(s.s32) != 0 ? role(s.s32) : role(s.s50));
    for (std::int32_t slot : {s.s13, s.s14, s.s2, s.s15, s.s16, s.s46}) row.slot(slot);
  } else {
    const int type = t.secondRef[g];
    if (type == 1) {
      for (std::int32_t k = 1; k <= t.firstRef[g]; ++k) row.add(g - k);
    } else if (type == 2 || type == 21) {
      const ValueSlots& s = type == 21 ? kSecond : kFirst;
      if (role(s.s50) != 0) row.slot(s.s50);
      else if (role(s.s17) != 0) row.slot(s.s6);
      else row.slot(s.s1);
      for (std::int32_t k = 1; k <= t.memberSlots[g] - t.firstRef[g]; ++k) row.add(g - k);
    } else if (groupListType(type)) {
      if (listed(row, g, status) != 0) return 1;
    } else if (type == 39) {
      row.slot(3);
      if (role(9) != 0) {
        row.slot(9);
      } else {
        cascade(row, kFirst, 19);
        cascade(row, kSecond, 19);
      }
      if (const std::int32_t s48 = role(48)) {
        row.add(s48);
        if (t.holds(s48 + 1) && t.kind[s48 + 1] == 185) row.add(s48 + 1);
      }
    } else if (type == 19 || type == 10 || type == 8) {
      cascade(row, kFirst, type);
    } else if (type == 29 || type == 28 || type == 27) {
      cascade(row, kSecond, type == 29 ? 10 : type == 28 ? 9 : 8);
    }
  }
  if (row.overflowed())
    return groupFailure(status, "DEPASSEMENT DE LA LIGNE DES MEMBRES DU GROUPE", 97, g);
  *count = row.count();
  return 0;
} KOR_ENTRY_END
