// Making an annotation element's values the current standard values of the
// process: tcbmod takes every value of the element over its standard,
// tcbadd keeps the listed S-parameters at the standard's own values, tcbad1
// only resets seven of them in the current standard. The new current
// standard is put together in a working record and ends in the saved
// standard image and the annotation parameter set.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/current_set_restore.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/current_state_element.h"
#include "paramaccess/element_values_to_standard.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kHeadCode = kor::block::kHeadCode;
constexpr std::int32_t kStandardCode = kor::block::kStandardCode;
constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kStagingBytes = 64;

enum class Carry { kAll, kKeepListed, kResetListed };

// The new current standard is put together here; every listed name's value
// bytes pass through the staging area on their way into it.
alignas(8) unsigned char workingRecord[kor::kStandardRecordBytes];
unsigned char staging[kStagingBytes];

// The first and last entries (from 1) of the kept-parameter list.
constexpr int kKeepFirst = 1, kKeepLast = 123;
constexpr int kResetFirst = 57, kResetLast = 63;

std::int32_t toParameterSet(unsigned char* record) {
  const std::int32_t copyIn = 3;
  std::int64_t address = 0;
  std::int32_t ignored = 0;
  return tcbica(&copyIn, record, &address, &ignored);
}

std::int32_t fromParameterSet(unsigned char* record) {
  const std::int32_t copyOut = 1;
  std::int64_t address = 0;
  std::int32_t ignored = 0;
  return tcbica(&copyOut, record, &address, &ignored);
}

// The element's header standard number; false when the element has no
// HEADBLOC that the host hands out with its first word inside `data`.
bool headerStandard(std::int32_t element, std::int32_t* number) {
  std::int32_t address = 0, words = 0;
  const std::int32_t code = kHeadCode;
  if (adres1(&element, &code, &address, &words) != 0 || address <= 0 || words < 1) return false;
  const std::int64_t first = syrcom::baseW() + address - 1;
  if (first < 0 || first + words > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
  *number = kor::get<std::int16_t>(syrcom::data + first, 0);
  return true;
}

// Copies the values of the listed names `first`..`last` from `source` into
// the working record, handing the record to the parameter set after each
// name.
std::int32_t keepListed(int first, int last, const unsigned char* source, std::int32_t* status) {
  for (int k = first; k <= last; ++k) {
    const char* name = kor::kKeptParameters[k - 1];
    const std::int32_t all = 1;
    std::int32_t count = 0, constraint = 0, row = 0, lookup = 0;
    std::int16_t type = 0;
    std::uint16_t positions[kor::kSDictionaryMaxOccurrences] = {};
    std::uint16_t flag = 0;
    if (tctdik(&all, name, &count, &type, positions, &flag, &constraint, &row, &lookup, 6) != 0 ||
        lookup > 0 || count < 1 || count > kor::kSDictionaryMaxOccurrences)
      return kor::reportFailure(status, kor::kKeepStatus, "ERROR TCTDIC", kFamily, kor::kCalleeFailed,
                                {kor::errText("PARAM", std::string_view(name, 6))});
    const int width = kor::vtype::width(type);
    for (int j = 0; j < count; ++j) {
      const int at = positions[j] - kor::kStandardPositionBias;
      if (width <= 0 || width > static_cast<int>(kStagingBytes) || at < 0 ||
          at + width > kor::kStandardRecordBytes)
        return kor::reportFailure(status, kor::kKeepStatus, "ERROR TCTDIC", kFamily, kor::kCalleeFailed,
                                  {kor::errText("PARAM", std::string_view(name, 6))});
      std::memcpy(staging, source + at, static_cast<std::size_t>(width));
      std::memcpy(workingRecord + at, staging, static_cast<std::size_t>(width));
    }
    toParameterSet(workingRecord);
  }
  return 0;
}


std::int32_t carry(Carry how, std::int32_t element, std::int32_t* status) {
  *status = 0;
  std::int32_t st = 0;
  if (tcbuni(&st) != 0 || st > 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbuni", kFamily, st);

  // The element and its standard are checked before anything is loaded, so
  // that an element that names no standard changes nothing.
  std::int32_t n = 0;
  if (!headerStandard(element, &n)) {
    const std::int32_t code = kHeadCode;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1", kFamily, 152,
                              {kor::errInt("DESCR", code)});
  }
  char elementStandard[kNameBytes];
  {
    const std::int32_t family = 6;
    st = 0;
    if (tcbunn(&family, &n, elementStandard, &st, kNameBytes) != 0 || st > 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBUNN", kFamily, 152,
                                {kor::errInt("NOSTD", n)});
  }

  // A failed call puts the current set back as it found it.
  kor::ctx::CurrentSetRestore restore;
  st = 0;
  if (how == Carry::kResetListed) {
    if (tcbec2(&st) != 0 || st > 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbec2", kFamily, st);
  } else {
    if (tcbect(&st) != 0 || st > 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbect", kFamily, st);
  }

  const std::int32_t stateElement = kor::currentStateElement();
  if (stateElement == 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ETAT COURANT INEXISTANT", kFamily, 154);
  char currentStandard[kNameBytes];
  {
    const std::int32_t model = 1, textType = 26, wanted = 1;
    std::int32_t count = 0, kind = 0;
    st = 0;
    if (tcbrtu(&model, "UNMSTD", &textType, &wanted, currentStandard, &count, &kind, &st, 6) != 0 ||
        st > 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBRTU", kFamily, 154);
  }
  const bool different = std::memcmp(elementStandard, currentStandard, kNameBytes) != 0;
  // Standard N is in the table (its name was found above).
  const unsigned char* standardN = kor::ctx::standardRecord(n);
  if (standardN == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBUNN", kFamily, 152,
                              {kor::errInt("NOSTD", n)});

  if (how != Carry::kResetListed) {
    if (different) {
      std::memcpy(workingRecord, standardN, kor::kStandardRecordBytes);
      toParameterSet(workingRecord);
    }
    st = 0;
    if (tcbfil(&element, &st) != 0 || st > 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBFIL", kFamily, 152,
                                {kor::errInt("IGRA", element)});
    st = 0;
    if (tctdcp(&element, &st) != 0 || st > 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tctdcp", kFamily, st);
  }
  fromParameterSet(workingRecord);

  if (how != Carry::kAll) {
    const unsigned char* source = standardN;
    if (!different) {
      std::int32_t words = 0;
      source = kor::currentStateItem(stateElement, kStandardCode, kor::kStandardItemWords, &words);
      if (source == nullptr) {
        const std::int32_t code = kStandardCode;
        return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1", kFamily, 152,
                                  {kor::errInt("DESCR", code)});
      }
    }
    const bool keep = how == Carry::kKeepListed;
    if (keepListed(keep ? kKeepFirst : kResetFirst, keep ? kKeepLast : kResetLast, source, status) != 0)
      return 1;
  }

  st = 0;
  if (tcbmac(workingRecord, &st) != 0 || st > 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbmac", kFamily, st);
  restore.keep();
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbmod(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return carry(Carry::kAll, *element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbadd(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return carry(Carry::kKeepListed, *element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbad1(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return carry(Carry::kResetListed, *element, status);
} KOR_ENTRY_END

}  // extern "C"
