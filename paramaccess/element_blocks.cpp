// The element services of annotation creation: a new element with the blocks
// its block-existence flags ask for (tcbcbe), the removal of one entry of a
// counted array (tcbdix), the test of an element's type against a search
// kind (tcbtst) and a fixed answer (tcbttb).
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"
#include "common/typed_values.h"
#include "context/parameter_set.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor {
namespace {

constexpr std::int32_t kCreateFailed = 181;
constexpr std::int32_t kAccessFailed = 152;
constexpr std::int32_t kBadSearch = 104;
constexpr std::int32_t kAnnotationType = 98;

// ---- New element ----------------------------------------------------------

constexpr const char* kExistenceFlags[8] = {"LEXOVE", "LEXREP", "LEXGRA", "LEXVAL",
                                            "LEXTOL", "LEXTEX", "LEXLIB", "LEXSYS"};

std::int32_t createElement(const std::int32_t* flags, std::int32_t subtype, std::int32_t* nblocks,
                           std::int32_t* element, std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  *nblocks = 1;
  for (int k = 0; k < 8; ++k)
    if (flags[k] == 2) ++*nblocks;

  // One typed value item per flag: type code 1, the flag's name, its low byte.
  char items[8 * kTypedItemBytes];
  std::memset(items, 0, sizeof items);
  for (int k = 0; k < 8; ++k) {
    char* item = items + k * kTypedItemBytes;
    put<std::int16_t>(item, 0, 1);
    std::memcpy(item + 2, kExistenceFlags[k], 6);
    item[8] = static_cast<char>(flags[k] & 0xFF);
  }
  FieldPathRecord& record = fieldPathRecord();
  copyFixed(record.nodes[0], sizeof record.nodes[0], "HEADBLOC");
  record.path[0] = 1;
  record.path[1] = 1;

  const std::int32_t count = 8, type = kAnnotationType;
  std::int32_t status1 = 0, status2 = 0;
  const std::int32_t created = tctcee(items, &count, record.nodes[0], record.path, &type, &subtype,
                                      element, &status1, &status2, sizeof items,
                                      sizeof record.nodes[0]);
  if (created != 0 || status1 != 0 || status2 != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTCEE", kFamilyBlockStore, kCreateFailed,
                         {errInt("IERTB", status1), errInt("IER", status2)});
  return 0;
}

// ---- Removing an array entry ------------------------------------------------

struct CountedArray {
  const char* count;
  const char* array;
  int cacheEntry;
};
constexpr CountedArray kCountedArrays[9] = {
    {"LNBRSY", "LORSYM", kLocatedGrph}, {"LNBVAL", "LVALUE", kLocatedValu},
    {"LNBTOL", "LNMDTL", kLocatedValu}, {"LNLTAB", "LNOREX", kLocatedTxct},
    {"LNBTXT", "LECCAR", kLocatedText}, {"LNBFIC", "LFIMEM", kLocatedText},
    {"LNBPOL", "LNTYPO", kLocatedRepr}, {"LNBPOP", "LTPELP", kLocatedRepr},
    {"LNCSYS", "LSYNO1", kLocatedModl},
};
constexpr std::int32_t kTextLineKind = 4;

// Kind 4 works on the element's own parameter set: the current standard
// with the element's header and own values over it, packed again into its
// OVERBLOC after the removal. The parameter set's record is given back as it
// was on every exit.
class OwnParameterSet {
 public:
  ~OwnParameterSet() {
    if (!saved_) return;
    const std::int32_t in = 3;
    std::int64_t unused = 0;
    std::int32_t own = 0;
    tcbica(&in, record_, &unused, &own);
  }
  std::int32_t load(std::int32_t element, std::int32_t* status) {
    const std::int32_t out = 1;
    std::int64_t unused = 0;
    std::int32_t own = 0;
    tcbica(&out, record_, &unused, &own);
    saved_ = true;
    if (tcbec2(&own) != 0 || own > 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCBEC2", kFamilyBlockStore,
                           kCalleeFailed, {errInt("IER", own)});
    const std::int32_t headerAndOverrides = 1;
    if (tcbebo(&element, &headerAndOverrides, &own) != 0 || own > 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCBEBO", kFamilyBlockStore,
                           kCalleeFailed, {errInt("IER", own)});
    return 0;
  }
  std::int32_t pack(std::int32_t element, std::int32_t* status) {
    std::int32_t own = 0;
    if (tcbcmp(&element, &own) != 0 || own > 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCBCMP", kFamilyBlockStore,
                           kCalleeFailed, {errInt("IER", own)});
    return 0;
  }

 private:
  bool saved_ = false;
  alignas(8) unsigned char record_[kStandardRecordBytes] = {};
};

struct Lookup {
  std::int32_t type = 0;
  char keyword[8];
};

std::int32_t lookup(const char* name, Lookup& out, std::int32_t* status) {
  std::int32_t count = 0;
  if (tcbdic(name, &out.type, &count, out.keyword, status, 6, sizeof out.keyword) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBDIC", kFamilyBlockStore, kCalleeFailed);
  return 0;
}

std::int32_t removeEntry(std::int32_t element, const CountedArray& a, bool ownSet,
                         std::int32_t indic, std::int32_t* status) {
  OwnParameterSet parameters;
  if (ownSet && parameters.load(element, status) != 0) return 1;

  Lookup count;
  if (lookup(a.count, count, status) != 0) return 1;
  const std::int32_t width = vtype::width(count.type);
  if (count.type != vtype::kByte && count.type != vtype::kInt16 && count.type != vtype::kInt32)
    return reportFailure(status, kKeepStatus, "ERREUR TCBDIC", kFamilyBlockStore, kCalleeFailed);
  FieldPathRecord& record = fieldPathRecord();
  unsigned char buf[4] = {};
  std::int32_t size = width, nb = 1, status1 = 0, status2 = 0;
  if (tctrpe(&element, count.keyword, record.nodes[0], record.path, a.count, &count.type, buf,
             &size, &nb, &status1, &status2, sizeof count.keyword, sizeof record.nodes[0],
             6) != 0 ||
      status1 != 0 || status2 != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTRPE", kFamilyBlockStore, kAccessFailed,
                         {errInt("IERTB", status1), errInt("IER", status2)});
  const std::int32_t n = width == 1 ? buf[0] : width == 2 ? get<std::int16_t>(buf, 0)
                                                          : get<std::int32_t>(buf, 0);
  if (indic < 1 || indic > n)
    return reportFailure(status, kKeepStatus, "MAUVAISE VALEUR POUR INDIC", kFamilyBlockStore,
                         kAccessFailed, {errInt("INDIC", indic), errInt("NBFRM", n)});

  if (indic == n) {
    // The last entry: counted one fewer.
    const std::int32_t lowered = n - 1;
    std::memcpy(buf, &lowered, sizeof lowered);  // low-order bytes first
    const std::int16_t type = static_cast<std::int16_t>(count.type);
    std::int32_t resized = 0;
    if (tctmpe(&element, count.keyword, record.nodes[0], record.path, a.count, &type, buf, &nb,
               &resized, &status1, &status2, sizeof count.keyword, sizeof record.nodes[0],
               6) != 0 ||
        status1 != 0 || status2 != 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCTMPE", kFamilyBlockStore,
                           kAccessFailed, {errInt("IERTB", status1), errInt("IER", status2)});
  } else {
    Lookup array;
    if (lookup(a.array, array, status) != 0) return 1;
    if (&a == &kCountedArrays[0]) {
      // A symbol: the occurrence of its node ORSYM, the third level.
      record.path[0] = 3;
      record.path[3] = static_cast<std::int16_t>(indic);
      record.path[4] = 0;
      copyFixed(record.nodes[3], sizeof record.nodes[3], "");
    } else {
      record.path[2] = static_cast<std::int16_t>(indic);
    }
    const std::int32_t further = 0;
    if (tctdfe(&element, array.keyword, record.nodes[0], record.path, &further, &status1,
               &status2, sizeof array.keyword, sizeof record.nodes[0]) != 0 ||
        status1 != 0 || status2 != 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCTDFE", kFamilyBlockStore,
                           kAccessFailed, {errInt("IERTB", status1), errInt("IER", status2)});
  }
  if (ownSet && parameters.pack(element, status) != 0) return 1;
  return 0;
}

std::int32_t removeArrayEntry(std::int32_t element, std::int32_t kind, std::int32_t indic,
                              std::int32_t* status) {
  *status = 0;
  resetFieldPath();
  if (kind < 1 || kind > 9)
    return reportFailure(status, kKeepStatus, "ARGUMENT KIND INCORRECT", kFamilyBlockStore,
                         kAccessFailed, {errInt("KIND", kind)});
  const CountedArray& a = kCountedArrays[kind - 1];
  const std::int32_t result = removeEntry(element, a, kind == kTextLineKind, indic, status);
  // The blocks from the kind's block on may have moved.
  for (int entry = a.cacheEntry; entry <= kLocatedModl; ++entry) forgetLocatedBlock(entry);
  return result;
}

// ---- Type tests -------------------------------------------------------------

bool annotationType(std::int32_t t) { return t == 37 || t == 98; }

// -1 when the kind is not accepted, else whether TYPE and SUBTYPE fall under it.
int searchMatch(std::int32_t search, std::int32_t t, std::int32_t s) {
  switch (search) {
    case -1: return annotationType(t) || t == 133;
    case 0: return annotationType(t) && (s == 1 || s == 2);
    case 1: case 2: case 3: return annotationType(t) && s == search;
    case 4: return t == 133 && s == 2;
    case 5: return (annotationType(t) && s == 3) || (t == 133 && s == 2);
    case 6: return annotationType(t) && s == 4;
    case 7: return t == 133 && s == 1;
    case 10: return t == 98;
    case 11: case 12: case 13: case 14: return t == 98 && s == search - 10;
    case 20: return t == 37;
    case 21: case 22: case 23: case 24: return t == 37 && s == search - 20;
    default: return -1;
  }
}

std::int32_t testType(std::int32_t element, std::int32_t search, std::int32_t* type,
                      std::int32_t* subtype, std::uint8_t* match, std::int32_t* status) {
  *match = 255;
  *status = 0;
  if (searchMatch(search, 0, 0) < 0) {
    // A kind that is not accepted matches nothing.
    *match = 0;
    return reportFailure(status, kKeepStatus, "Type de recherche incompatible",
                         kFamilyBlockStore, kBadSearch, {errInt("IGRA", element)});
  }
  if (*type < 1 && *subtype == 0) lectyp(&element, type, subtype);
  if (searchMatch(search, *type, *subtype) == 0) *match = 0;
  return 0;
}

}  // namespace
}  // namespace kor

extern "C" {

KOR_API std::int32_t tcbcbe(const std::int32_t* flags, const std::int32_t* subtype, std::int32_t* nblocks,
                    std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return kor::createElement(flags, *subtype, nblocks, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbdix(const std::int32_t* element, const std::int32_t* kind,
                    const std::int32_t* indic, std::int32_t* status) KOR_ENTRY {
  return kor::removeArrayEntry(*element, *kind, *indic, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbtst(const std::int32_t* element, const std::int32_t* search, std::int32_t* type,
                    std::int32_t* subtype, std::uint8_t* match, std::int32_t* status) KOR_ENTRY {
  return kor::testType(*element, *search, type, subtype, match, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbttb(std::int32_t* flag) KOR_ENTRY {
  *flag = 0;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
