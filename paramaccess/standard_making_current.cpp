// Making a standard current: creating the current-state element with its
// initial current state, switching its standard, and setting the number
// formats and tolerance descriptions that go with the standard's base.
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "paramaccess/error_recording.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/standards_table.h"
#include "paramaccess/current_state_element.h"
#include "paramaccess/field_dictionary.h"
#include "paramaccess/standard_making_current.h"

using namespace kor;

namespace {

constexpr std::size_t kNameBytes = ctx::kStandardNameBytes;

// The first standard of the table named NAME (16 characters), 0 when none.
std::int32_t standardNamed(const char* name) {
  // Table numbers start at 1, which leaves 0 free to mean "not found". If a name occurs twice, the
  // lower number wins.
  const std::int32_t count = ctx::standardCount();
  for (std::int32_t k = 1; k <= count; ++k) {
    const unsigned char* record = ctx::standardRecord(k);
    // All kNameBytes bytes are compared, padding included, so name must already be a full
    // fixed-length field; tcbcus and tcbxfs build it with copyFixed.
    if (record != nullptr && std::memcmp(record, name, kNameBytes) == 0) return k;
  }
  return 0;
}

// The current-state element of the current set alone, 0 when it has none.
std::int32_t elementOfCurrentSet(std::int32_t* set) {
  const std::int32_t one = 1, type = kCurrentStateType;
  std::int32_t setNumber = 0, status = 0;
  *set = 0;
  // *set stays 0 when there is no current set number. Otherwise it is filled even if no element is
  // found, because tcbcus needs it to create one.
  if (tcbcx01(&one, &one, &setNumber) != 0 || setNumber == 0) return 0;
  if (giucnz(&setNumber, set, &status) != 0 || status != 0) return 0;
  std::int32_t previous = 0, next = 0;
  // Each step asks for the element after previous, starting from 0, so previous has to advance
  // even past an element whose type can't be read.
  while (recesc(set, &previous, &next, &type) == 0 && next != 0) {
    std::int32_t t = 0, subtype = 0;
    if (lectyp(&next, &t, &subtype) == 0 && subtype == kCurrentStateSubtype) return next;
    previous = next;
  }
  return 0;
}

// If giupla fails, the cached element is left unchanged.
void keep(std::int32_t element) {
  std::int32_t number = 0;
  if (giupla(&element, &number) == 0) blockNameCache().currentStateElement = number;
}

// Folds three failure signals into one: the return value, the status and the host status. The
// result is 1 if any of them is nonzero, otherwise 0.
std::int32_t replaceStandard(std::int32_t k) {
  std::int32_t status = 0, hostStatus = 0;
  return tctmod(&k, &status, &hostStatus) != 0 || status != 0 || hostStatus != 0;
}

// name must hold a full kNameBytes field, since no length for it is passed; the closing 6 is the
// length of "UNMSTD".
std::int32_t writeNameOfStandard(const char* name, std::int32_t* status) {
  const std::int32_t mode = -1, type = 26, one = 1;
  std::int32_t count = 0;
  return tcbmtu(&mode, "UNMSTD", &type, &one, name, &count, status, 6);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbcus(const char* name, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  char wanted[kNameBytes];
  copyFixed(wanted, kNameBytes, std::string_view(name, nameLength));
  // A blank name is allowed: it selects standard 1 when the element has to be created, and changes
  // no standard when one already exists.
  const bool nameGiven = !trimmed(wanted, kNameBytes).empty();

  std::int32_t own = 0;
  tctini(&own);
  const std::int32_t one = 1, zero = 0;
  if (tctprj(&one, &zero, &own) != 0 || own != 0) return recordFailure(status, 11);
  // With at least one standard in the table, the default k = 1 below refers to an existing entry.
  if (ctx::standardCount() < 1) return recordFailure(status, 11);

  std::int32_t set = 0;
  std::int32_t element = elementOfCurrentSet(&set);
  bool changed = false;
  char current[kNameBytes];
  if (element == 0) {
    // A standard asked for must exist before anything is created.
    std::int32_t k = 1;
    if (nameGiven) {
      k = standardNamed(wanted);
      if (k == 0) return recordFailure(status, 2);
    }
    const std::int32_t type = kCurrentStateType, subtype = kCurrentStateSubtype;
    const std::int32_t code = kCurrentStateCode, words = kCurrentStateWords;
    std::int32_t hostStatus = 0;
    if (defele(&set, &type, &subtype, &zero, &zero, &zero, &zero, " ", &code, &words,
               initialCurrentStateRecord(), &element, &hostStatus, 1) != 0)
      return recordFailure(status, 154);
    // Stored before the calls below, because neither tctmod nor tcbmtu is told which element to
    // work on.
    blockNameCache().currentStateElement = element;
    const std::int32_t standardCode = kStandardCode, standardWords = kStandardItemWords;
    // A new element is always given the record of standard 1 first. If k is 3, say,
    // replaceStandard(3) then switches it; for k = 1 that step is skipped.
    if (defdes(&element, &standardCode, &standardWords, ctx::standardRecord(1), &hostStatus) != 0)
      return recordFailure(status, 154);
    if (k != 1 && replaceStandard(k) != 0) return recordFailure(status, kCalleeFailed);
    // Taken from the table and not from wanted, which is blank when no name was given.
    std::memcpy(current, ctx::standardRecord(k), kNameBytes);
    if (writeNameOfStandard(current, status) != 0) return recordFailure(status, kCalleeFailed);
    changed = true;
  } else if (nameGiven) {
    const std::int32_t k = standardNamed(wanted);
    // An unknown name is refused before the cache or the element is touched.
    if (k == 0) return recordFailure(status, 2);
    // The element of the current set is the one read and changed below.
    keep(element);
    const std::int32_t mode = 1, type = 26;
    std::int32_t count = 0, kind = 0;
    if (tcbrtu(&mode, "UNMSTD", &type, &one, current, &count, &kind, status, 6) != 0)
      return recordFailure(status, kCalleeFailed);
    // When the standard asked for is already current, changed stays false, so tcbcu2 is not run
    // and the formats and tolerance descriptions keep their values.
    if (std::memcmp(current, wanted, kNameBytes) != 0) {
      // The standard is switched before its name is written, so a failed switch leaves the stored
      // name as it was.
      if (replaceStandard(k) != 0) return recordFailure(status, kCalleeFailed);
      if (writeNameOfStandard(wanted, status) != 0) return recordFailure(status, kCalleeFailed);
      std::memcpy(current, wanted, kNameBytes);
      changed = true;
    }
  }

  resetBlockNameCache();
  // changed is tested first for a reason: with a blank name and an existing element, current was
  // never filled and must not be read.
  if (changed && tcbcu2(current, status, kNameBytes) != 0)
    return recordFailure(status, kCalleeFailed);
  // The cache was reset above, so the element is entered again to leave it as the current one.
  keep(element);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbcu2(const char* name, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // base is filled before the call because the failure branch prints it, whether or not tcbsn1 has
  // set it.
  char standard[kNameBytes], base[kNameBytes];
  copyFixed(base, kNameBytes, "");
  if (tcbsn1(name, standard, base, status, nameLength, kNameBytes, kNameBytes) != 0) {
    reportFailure(status, kKeepStatus, "ERREUR TCBSN1", kFamilyBlockStore, kCalleeFailed,
                  {errText("NOM.", std::string_view(name, nameLength))});
    return reportFailure(status, kKeepStatus, "STD INT. INCORRECT", kFamilyBlockStore, 3,
                         {errText("NOM.", std::string_view(base, kNameBytes))});
  }
  const BaseStandardDescriptions* row = nullptr;
  // The loop runs to the end without a break, so if two rows had the same base the last would be
  // used.
  for (const BaseStandardDescriptions& r : kBaseStandardDescriptions)
    if (equalsPadded(base, kNameBytes, r.base)) row = &r;
  if (row == nullptr)
    return reportFailure(status, kKeepStatus, "STD INT. INCORRECT", kFamilyBlockStore, 3,
                         {errText("NOM.", std::string_view(base, kNameBytes))});

  const std::int32_t mode = -1, type = 4, two = 2;
  // Index pairs for the four UNMFAF values, with the first index varying fastest: numberFormats[1]
  // goes to (2, 1) and numberFormats[2] to (1, 2).
  const std::int32_t pairs[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  for (int f = 0; f < 4; ++f) {
    char format[kNameBytes];
    copyFixed(format, kNameBytes, row->numberFormats[f]);
    const std::int32_t family = 2;
    std::int32_t found = 0, k = 0;
    if (tcbxfd(format, &family, &found, &k, status, kNameBytes) != 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCBXFD", kFamilyBlockStore, kCalleeFailed);
    // A format name that isn't found is no error; number 1 is used instead. With found = 2 and k =
    // 5 the value written is 5, with any other found it is 1.
    const std::int32_t number = found == 2 ? k : 1;
    const std::int32_t result = tcbmuu(&mode, "UNMFAF", &type, &two, pairs[f], &number, status, 6);
    // A positive status counts as failure even when the call itself returns 0.
    if (result != 0 || *status > 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCBMUU SUR UNMFAF", kFamilyBlockStore,
                           kCalleeFailed);
  }
  char tolerance[kNameBytes];
  copyFixed(tolerance, kNameBytes, row->tolerance);
  const std::int32_t family = 4;
  std::int32_t found = 0, k = 0;
  if (tcbxfd(tolerance, &family, &found, &k, status, kNameBytes) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBXFD", kFamilyBlockStore, kCalleeFailed);
  // The single tolerance description fills both entries of UNMDTE, with the same fallback to 1 as
  // the number formats.
  const std::int32_t numbers[2] = {found == 2 ? k : 1, found == 2 ? k : 1};
  std::int32_t count = 0;
  if (tcbmtu(&mode, "UNMDTE", &type, &two, numbers, &count, status, 6) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBMTU", kFamilyBlockStore, kCalleeFailed);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbxfs(const char* name, std::int32_t* found, std::int32_t* index,
                    std::int32_t* /*status*/, std::size_t nameLength) KOR_ENTRY {
  // The answer lies in *found and *index, not in the return value, which is 0 either way: 2 with
  // the table number when the name exists, 1 with index 0 when it doesn't.
  resetFieldPath();
  *found = 1;
  *index = 0;
  char wanted[kNameBytes];
  copyFixed(wanted, kNameBytes, std::string_view(name, nameLength));
  const std::int32_t k = standardNamed(wanted);
  if (k != 0) {
    *found = 2;
    *index = k;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
