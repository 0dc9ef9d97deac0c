// Standard parameters as they apply to one annotation: the element's own
// value of an element parameter, else the standard's. Reads and writes go
// through the annotation parameter set, writes end with the element's
// OVERBLOC packed again from it.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/stannor.h"
#include "host/syrend.h"
#include "paramaccess/error_recording.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace {

using kor::errInt;
using kor::errText;
using kor::kFamilyBlockStore;
using kor::kKeepStatus;
using kor::reportFailure;
using kor::recordFailure;
namespace vtype = kor::vtype;

constexpr std::size_t kRecordBytes = kor::ctx::kStandardRecordBytes;
constexpr std::int32_t kUnknownName = 154;
constexpr std::int32_t kUnknownNameStatus = 10;  // the S dictionary's own status
constexpr std::int32_t kBadArgument = 23;
constexpr std::int32_t kNarrowing = 97;
constexpr std::int32_t kGeneralParameter = 65;
constexpr std::int32_t kCopyFailed = 110;
constexpr std::int32_t kRecordCopyFailed = 154;
constexpr std::int32_t kNoStatus = 0;
constexpr std::int32_t kPackFailed = 152;
// The most bytes the values of one S-name take: 22 occurrences of a text of
// up to 80 characters.
constexpr std::size_t kStagingBytes = kor::kSDictionaryMaxOccurrences * 80;

// One S-name: its dictionary rows and what the routines need of them.
struct Parameter {
  std::string name;  // six characters
  int first = 0;     // row of occurrence 1
  int count = 0;
  std::int32_t type = 0;  // stored value type code
  int width = 0;

  int row(int k) const { return first + k - 1; }
  // Record byte of occurrence k's value, -1 when it would not fit the record.
  int valueAt(int k) const {
    const int at = static_cast<int>(kor::sDictionaryPosition[row(k) - 1]) - kor::kStandardPositionBias;
    return at >= 0 && at + width <= static_cast<int>(kRecordBytes) ? at : -1;
  }
  // Record byte of the parameter's element-parameter flag (occurrence 1),
  // -1 when the dictionary gives it none.
  int flagAt() const {
    const int pos = kor::sDictionaryFlagPosition[first - 1];
    const int at = pos - kor::kStandardPositionBias;
    return pos != 0 && at >= 0 && at < static_cast<int>(kRecordBytes) ? at : -1;
  }
};

std::string sixCharacters(const char* name, std::size_t length) {
  std::string s(6, ' ');
  if (name != nullptr) std::memcpy(s.data(), name, length < 6 ? length : 6);
  return s;
}

// S dictionary lookup over the whole array; an unknown name is recorded.
bool findParameter(const char* name, std::size_t length, Parameter* p) {
  p->name = sixCharacters(name, length);
  const kor::DictionaryRows rows = kor::sDictionaryFind(p->name);
  if (!rows) {
    const std::int32_t status = kUnknownNameStatus;
    recordFailure(&status, kUnknownName, "ERREUR TCTDIC",
                  {errInt("IER", status), errText("PARAM", p->name)});
    return false;
  }
  p->first = rows.first;
  p->count = rows.count;
  p->type = kor::sDictionaryType[rows.first - 1];
  p->width = vtype::width(p->type);
  return true;
}

bool isText(std::int32_t t) { return t >= vtype::kTextFirst && t <= vtype::kTextLast; }

// Width of a value in the caller's array, 0 for a code that has none.
int callerWidth(std::int32_t t) {
  if (t == vtype::kByte || t == vtype::kInt16 || t == vtype::kInt32 || t == vtype::kReal32 ||
      t == vtype::kReal64 || isText(t) || t < 0)
    return vtype::width(t);
  return 0;
}

// The parameter set's record through a working copy.
bool recordOut(unsigned char* copy) {
  const std::int32_t out = 1;
  std::int64_t address = 0;
  std::int32_t status = 0;
  return tcbica(&out, copy, &address, &status) == 0 && status == 0;
}
bool recordIn(unsigned char* copy) {
  const std::int32_t in = 3;
  std::int64_t address = 0;
  std::int32_t status = 0;
  return tcbica(&in, copy, &address, &status) == 0 && status == 0;
}

// Packs the parameter set into the element's OVERBLOC with a status of its
// own; the caller's status is not touched.
std::int32_t pack(const std::int32_t* element, std::int32_t* status) {
  std::int32_t own = 0;
  if (tctcom(element, &own) != 0 || own != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTCOM", kFamilyBlockStore, kPackFailed,
                         {errInt("IER", own)});
  return 0;
}

std::int32_t headerState(const std::int32_t* element, const std::int64_t* entityKey,
                         std::int32_t* status) {
  const std::int32_t r = entityKey != nullptr ? tcbfil2(element, entityKey, status) : tcbfil(element, status);
  if (r != 0 || *status != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBFIL", kFamilyBlockStore, kPackFailed,
                         {errInt("IGRA", *element)});
  return 0;
}

// ---- Reading as it applies to an element -------------------------------

// Converts one stored value for the caller; false for a pair the reader
// does not convert.
bool convertOut(std::int32_t stored, std::int32_t caller, const unsigned char* from, unsigned char* to) {
  if (stored == caller) {
    std::memcpy(to, from, static_cast<std::size_t>(vtype::width(stored)));
    return true;
  }
  if (stored == vtype::kByte && (caller == vtype::kInt32 || caller == vtype::kInt16)) {
    std::memset(to, 0, static_cast<std::size_t>(vtype::width(caller)));
    to[0] = from[0];
    return true;
  }
  if (stored == vtype::kInt16 && caller == vtype::kInt32) {
    kor::put<std::uint32_t>(to, 0, kor::get<std::uint16_t>(from, 0));
    return true;
  }
  if (stored == vtype::kReal32 && caller == vtype::kReal64) {
    kor::put<double>(to, 0, static_cast<double>(kor::get<float>(from, 0)));
    return true;
  }
  return false;
}

// ---- Writing an element's own value ------------------------------------

// Converts the caller's n values into the stored type, into `staged`.
// Answers 0, 1 after its own report.
std::int32_t convertIn(const Parameter& p, std::int32_t caller, const unsigned char* values, int n,
                       unsigned char* staged) {
  const std::int32_t stored = p.type;
  const std::int32_t dir = -1;
  if (isText(stored)) {
    // A text takes the caller's values only in the parameter's own width;
    // any other type would have the copy read past what the caller gave.
    if (!(isText(caller) || caller < 0) || vtype::width(caller) != p.width)
      return recordFailure(&kNoStatus, kBadArgument, "TYPE INCORRECT",
                           {errText("NOM", p.name), errInt("TYPE", caller)});
    std::memcpy(staged, values, static_cast<std::size_t>(n) * p.width);
    return 0;
  }
  if (caller == stored) {
    std::memcpy(staged, values, static_cast<std::size_t>(n) * p.width);
    return 0;
  }
  if (caller == vtype::kInt32 && stored == vtype::kByte) {
    cpi1i4(&dir, staged, values, &n);
    return 0;
  }
  if (caller == vtype::kInt32 && stored == vtype::kInt16) {
    cpi2i4(&dir, staged, values, &n);
    return 0;
  }
  if ((caller == vtype::kInt16 && stored == vtype::kByte) ||
      (caller == vtype::kReal64 && stored == vtype::kReal32)) {
    const bool reals = caller == vtype::kReal64;
    const std::int32_t wa = reals ? 8 : 2, wb = reals ? 4 : 1, mode = reals ? 2 : 1;
    std::int32_t status = 0;
    if (cotage(const_cast<unsigned char*>(values), &wa, &wa, staged, &wb, &wb, &n, &mode, &dir, &status) != 0 ||
        status != 0) {
      std::int32_t s = 0;
      return reportFailure(&s, kKeepStatus, reals ? "ERREUR COTAGE SUR R*8 --> R*4" : "ERREUR COTAGE SUR I*2 --> I*1",
                           kFamilyBlockStore, kNarrowing);
    }
    return 0;
  }
  return recordFailure(&kNoStatus, kBadArgument, "TYPE INCORRECT", {errText("NOM", p.name), errInt("TYPE", caller)});
}

// Each staged value against its occurrence's constraint.
std::int32_t checkValues(const Parameter& p, const unsigned char* staged, int n) {
  const bool numeric = p.type == vtype::kByte || p.type == vtype::kInt16 || p.type == vtype::kInt32 ||
                       p.type == vtype::kReal32 || p.type == vtype::kReal64;
  if (!numeric) return 0;
  for (int k = 1; k <= n; ++k) {
    const std::int32_t code = kor::sDictionaryConstraint[p.row(k) - 1];
    if (code <= 0) continue;
    const std::int16_t type = static_cast<std::int16_t>(p.type);
    std::int32_t violation = 0, status = 0;
    double low = 0, high = 0;
    const std::int32_t row = p.row(k);
    tcbver(p.name.data(), &type, &code, staged + static_cast<std::size_t>(k - 1) * p.width, &row, &violation,
           &low, &high, &status, 6);
    std::int32_t s = 0;
    if (status != 0)
      return reportFailure(&s, kKeepStatus, "ERREUR ROUTINE DE VERIFICATION VALEUR TCBVER", kFamilyBlockStore,
                           kor::kCalleeFailed, {errText("PARAM.", p.name)});
    if (violation != 0) {
      const bool real = p.type == vtype::kReal32 || p.type == vtype::kReal64;
      const std::int32_t number = violation != 1 ? 105 : real ? 103 : 104;
      return reportFailure(&s, kKeepStatus, "VALEUR FOURNIE INCORRECTE", kFamilyBlockStore, number,
                           {errText("PARAM.", p.name), errInt("TYPE", p.type), errInt("DIMENS", k),
                            errInt("CONTR.", code)});
    }
  }
  return 0;
}

// Shared body of tcbmto and tcbito; `map` is tcbito's table of standard
// numbers (null for tcbmto).
std::int32_t writeOwnValue(const std::int32_t* element, const std::int32_t* map, const char* name,
                           std::size_t nameLength, const std::int32_t* type, const std::int32_t* ngiven,
                           const void* values, std::int32_t* count, std::int32_t* status) {
  kor::resetFieldPath();
  *status = 0;
  const std::int32_t loaded = map != nullptr ? tcbste(element, map, status) : tcbstl(element, status);
  if (loaded != 0 || *status != 0)
    return reportFailure(status, kKeepStatus, map != nullptr ? "ERREUR TCBSTE" : "ERREUR TCBSTL",
                         kFamilyBlockStore, kor::kCalleeFailed, {errInt("IGRA", *element)});
  Parameter p;
  if (!findParameter(name, nameLength, &p)) return 1;
  *count = p.count;
  const int n = *ngiven < p.count ? (*ngiven > 0 ? *ngiven : 0) : p.count;

  static unsigned char staged[kStagingBytes];
  if (convertIn(p, *type, static_cast<const unsigned char*>(values), n, staged) != 0) return 1;
  if (checkValues(p, staged, n) != 0) return 1;

  static unsigned char copy[kRecordBytes];
  if (!recordOut(copy))
    return reportFailure(status, kKeepStatus, "ERREUR TCBICA", kFamilyBlockStore, kor::kCalleeFailed);
  const int flag = p.flagAt();
  kor::fieldPathRecord().elementParameter = flag >= 0 && copy[flag] != 0 ? 1 : 0;
  if (flag < 0 || copy[flag] == 0)
    return reportFailure(status, kKeepStatus, "PARAMETRE GENERAL NON MODIFIABLE DANS LE B.O.", kFamilyBlockStore,
                         kGeneralParameter, {errText("NOM", p.name)});
  std::vector<bool> changed(static_cast<std::size_t>(n) + 1, false);
  for (int k = 1; k <= n; ++k) {
    const int at = p.valueAt(k);
    if (at < 0)
      return reportFailure(status, kKeepStatus, "POSITION DU PARAMETRE HORS DU STANDARD", kFamilyBlockStore,
                           kGeneralParameter, {errText("NOM", p.name), errInt("OCCUR", k)});
    const unsigned char* given = staged + static_cast<std::size_t>(k - 1) * p.width;
    changed[static_cast<std::size_t>(k)] = std::memcmp(copy + at, given, static_cast<std::size_t>(p.width)) != 0;
    std::memcpy(copy + at, given, static_cast<std::size_t>(p.width));
  }
  // Every occurrence whose value changes must be one that the packing keeps
  // for this element (its own flag set, its field reached under the
  // element's header); otherwise the next packing would drop the change. An
  // occurrence written back as it applies loses nothing when it is dropped.
  for (int k = 1; k <= n; ++k)
    if (changed[static_cast<std::size_t>(k)] && !kor::ovr::storesValue(copy, p.name.c_str(), k))
      return reportFailure(status, kKeepStatus, "OCCURRENCE NON PORTEE PAR L'ELEMENT DANS LE B.O.",
                           kFamilyBlockStore, kGeneralParameter, {errText("NOM", p.name), errInt("OCCUR", k)});
  if (!recordIn(copy))
    return reportFailure(status, kKeepStatus, "ERREUR TCBICA", kFamilyBlockStore, kor::kCalleeFailed);
  if (tcbcmp(element, status) != 0 || *status != 0)
    return recordFailure(status, kor::kCalleeFailed, "ERREUR TCBCMP", {errInt("IGRA", *element)});
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbrto(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, void* values, std::int32_t* count, std::int32_t* kind,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  *kind = 2;
  std::int32_t loaded = 0;
  tcbloc(&loaded);
  if (loaded == 0) {
    const std::int32_t none = 0;
    std::int32_t own = 0;
    if (tctprj(&none, &none, &own) != 0 || own != 0) return 1;
  }
  if (tcbstl(element, status) != 0 || *status != 0) {
    const std::int32_t number = *status != 0 ? *status : kor::kCalleeFailed;
    return recordFailure(status, number, "ERREUR TCBSTL", {errInt("IGRA", *element)});
  }
  Parameter p;
  if (!findParameter(name, nameLength, &p)) return 1;
  *count = p.count;
  const std::string shown = p.name;
  std::int32_t s = 0;
  if (*nwant <= 0)
    return reportFailure(&s, kKeepStatus, "DIMENSION D'ENTREE INCORRECTE", kFamilyBlockStore, kBadArgument,
                         {errText("NOM", shown), errInt("DIMZZZ", *nwant)});
  if (*type == 0)
    return reportFailure(&s, kKeepStatus, "ARGUMENT D'ENTREE TYPE INCORRECT", kFamilyBlockStore, kBadArgument,
                         {errText("NOM", shown), errInt("TYPE", *type)});
  const int width = callerWidth(*type);
  unsigned char probe[8] = {};
  const bool convertible = width > 0 && (p.type == *type || (p.width <= 8 && convertOut(p.type, *type, probe, probe)));
  if (!convertible)
    return reportFailure(&s, kKeepStatus, "CONVERSION INCORRECTE DEMANDEE", kFamilyBlockStore, kBadArgument,
                         {errText("NOM", shown), errInt("TYPE", *type), errInt("NBOCT", p.type)});
  const int n = *nwant < p.count ? *nwant : p.count;
  static unsigned char copy[kRecordBytes];
  if (!recordOut(copy))
    return reportFailure(status, kKeepStatus, "ERREUR TCBICA", kFamilyBlockStore, kor::kCalleeFailed);
  unsigned char* out = static_cast<unsigned char*>(values);
  for (int k = 1; k <= n; ++k) {
    const int at = p.valueAt(k);
    if (at < 0)
      return reportFailure(&s, kKeepStatus, "POSITION DU PARAMETRE HORS DU STANDARD", kFamilyBlockStore,
                           kBadArgument, {errText("NOM", shown), errInt("OCCUR", k)});
    convertOut(p.type, *type, copy + at, out + static_cast<std::size_t>(k - 1) * width);
  }
  const int flag = p.flagAt();
  const bool own = flag >= 0 && copy[flag] != 0;
  kor::fieldPathRecord().elementParameter = own ? 1 : 0;
  if (!own) *kind = 1;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbmto(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* values, std::int32_t* count, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return writeOwnValue(element, nullptr, name, nameLength, type, ngiven, values, count, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbito(const std::int32_t* element, const std::int32_t* map, const char* name,
                    const std::int32_t* type, const std::int32_t* ngiven, const void* values,
                    std::int32_t* count, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return writeOwnValue(element, map, name, nameLength, type, ngiven, values, count, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbcmp(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (headerState(element, nullptr, status) != 0) return 1;
  return pack(element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbcmu(const std::int32_t* element, const std::int64_t* entityKey, const unsigned char* record,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (headerState(element, entityKey, status) != 0) return 1;
  static unsigned char copy[kRecordBytes];
  const std::int32_t bytes = static_cast<std::int32_t>(kRecordBytes);
  if (crccop(record + 8, &bytes, copy) != 0 || !recordIn(copy))
    return reportFailure(status, kKeepStatus, "ERREUR CRCCOP DE L'ENTRY", kFamilyBlockStore, kCopyFailed);
  return pack(element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbboe(const unsigned char* record, std::int32_t* status) KOR_ENTRY {
  static unsigned char copy[kRecordBytes];
  const std::int32_t bytes = static_cast<std::int32_t>(kRecordBytes);
  if (crccop(record, &bytes, copy) != 0 || !recordIn(copy)) {
    std::int32_t own = 0;
    return reportFailure(&own, kKeepStatus, "ERREUR CRCCOP TCBBOE", kFamilyBlockStore, kRecordCopyFailed);
  }
  (void)status;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbcov(const std::int32_t* element, const std::int32_t* /*unused*/, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (headerState(element, nullptr, status) != 0) return 1;
  static unsigned char copy[kRecordBytes];
  const std::int32_t fetch = 3;
  std::int32_t fetched = 0;
  // Without a saved standard image there is no current standard to give:
  // packing the working copy would store another call's bytes.
  if (tcbic2(&fetch, copy, &fetched) != 0 || fetched != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBIC2", kFamilyBlockStore, kor::kCalleeFailed,
                         {errInt("IER", fetched)});
  std::int32_t ignored = 0;
  tcbboe(copy, &ignored);
  return pack(element, status);
} KOR_ENTRY_END

}  // extern "C"
