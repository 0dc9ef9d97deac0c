// The current-state element: finding it in the current set or the model,
// keeping its number, and copying its two items into the saved images and
// the annotation parameter set.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "paramaccess/error_recording.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "blockstore/standards_loading.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/current_state_element.h"
#include "formats/block_model.h"

namespace kor {
namespace {

constexpr std::int32_t kNewMarkerCode = 170;

// Returns a reference into the block name cache, so assigning to the result changes the kept
// number; 0 means none is kept.
std::int32_t& keptNumber() { return blockNameCache().currentStateElement; }

bool isCurrentStateElementType(std::int32_t element) {
  std::int32_t type = 0, subtype = 0;
  return lectyp(&element, &type, &subtype) == 0 && type == kCurrentStateType &&
         subtype == kCurrentStateSubtype;
}

// The element that the kept number names, when it still is a 202/2 element.
std::int32_t keptElement() {
  if (keptNumber() == 0) return 0;
  std::int32_t element = 0, status = 0;
  // The number is turned into an element afresh on each use and its type checked again, since the
  // element may have gone or changed after the number was kept. A stale number stays stored until
  // a search replaces it.
  if (giucnz(&keptNumber(), &element, &status) != 0 || status != 0) return 0;
  return isCurrentStateElementType(element) ? element : 0;
}

std::int32_t searchElement() {
  std::int32_t element = 0;
  tcbaec(&element);
  return element;
}

void keepNumberOf(std::int32_t element) {
  std::int32_t number = 0;
  if (giupla(&element, &number) == 0) keptNumber() = number;
}

// The standard whose name begins the record: its number in the standards
// table, 0 when no record has that name.
std::int32_t standardNamed(const unsigned char* record) {
  // Standards are numbered from 1, so 0 is free to mean no match. Names are compared byte for byte
  // over their full width, padding included, and the lowest matching number wins.
  const std::int32_t count = ctx::standardCount();
  for (std::int32_t k = 1; k <= count; ++k) {
    const unsigned char* candidate = ctx::standardRecord(k);
    if (candidate != nullptr && std::memcmp(candidate, record, ctx::kStandardNameBytes) == 0)
      return k;
  }
  return 0;
}

bool standardsLoaded(bool withDescriptions) {
  if (get<std::int32_t>(syrcom::gesvir, kGesvirStandardsHandle) == 0) return false;
  // tcbuce also needs the descriptions handle; tcbect is content with the standards handle.
  return !withDescriptions || get<std::int32_t>(syrcom::gesvir, kGesvirDescriptionsHandle) != 0;
}

std::string_view nameOf(const unsigned char* record) {
  return {reinterpret_cast<const char*>(record), ctx::kStandardNameBytes};
}

}  // namespace

void forgetCurrentStateElement() { keptNumber() = 0; }

std::int32_t currentStateElement() {
  if (const std::int32_t kept = keptElement(); kept != 0) return kept;
  const std::int32_t found = searchElement();
  if (found != 0) keepNumberOf(found);
  return found;
}

unsigned char* currentStateItem(std::int32_t element, std::int32_t code, std::int32_t words,
                                std::int32_t* itemWords) {
  std::int32_t address = 0, length = 0;
  *itemWords = 0;
  if (adres1(&element, &code, &address, &length) != 0 || address == 0) return nullptr;
  *itemWords = length;
  const std::int64_t base = baseIndexOfAddress(address);
  // ITEMWORDS is already set here, so a caller given null can tell an item that is too short or
  // outside the data from one that is missing, for which it stays 0.
  if (length < words || base < 0 ||
      base + length > static_cast<std::int64_t>(syrcom::kDataWords))
    return nullptr;
  return syrcom::dataBytes() + base * 8;
}

}  // namespace kor

using namespace kor;

namespace {

// Establishes the current state; `full` for tcbect, else tcbuce.
std::int32_t establish(bool full, std::int32_t* status) {
  *status = 0;
  std::int32_t own = 0;
  tctini(&own);
  if (!standardsLoaded(!full)) {
    const std::int32_t a = full ? 1 : 0, b = 0;
    if (tctprj(&a, &b, &own) != 0 || own != 0) {
      if (full)
        return reportFailure(status, kKeepStatus, "ERREUR TCTREA", kFamilyBlockStore, 80,
                             {errInt("IER", own)});
      return recordFailure(status, 2);
    }
  }

  std::int32_t element = keptElement();
  if (element == 0) {
    element = searchElement();
    if (element == 0) {
      if (full)
        return reportFailure(status, kKeepStatus, "ETAT COURANT NON TROUVE DANS LE MODELE",
                             kFamilyBlockStore, 80);
      return recordFailure(status, 154);
    }
    keepNumberOf(element);
  }

  std::int32_t words = 0;
  unsigned char* state = currentStateItem(element, kCurrentStateCode, kCurrentStateWords, &words);
  if (state == nullptr) {
    if (full)
      return reportFailure(status, kKeepStatus, "DESCRIPTION 168 INEXISTANTE", kFamilyBlockStore,
                           80);
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1 : DESCRIPTION 168 INEXISTANTE",
                         kFamilyBlockStore, 154);
  }
  // The first argument of tcbic2 picks the action: 1 saves the state image, 2 the standard image,
  // and 3, used in tcbec2, fetches the standard image back.
  const std::int32_t saveState = 1;
  tcbic2(&saveState, state, &own);

  unsigned char* standard = currentStateItem(element, kStandardCode, kStandardItemWords, &words);
  if (standard == nullptr) {
    if (full)
      return reportFailure(status, kKeepStatus, "DESCRIPTION 169 INEXISTANTE", kFamilyBlockStore,
                           80);
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1 : DESCRIPTION 169 INEXISTANTE",
                         kFamilyBlockStore, 154);
  }
  // This save has to come before tcbec2 is called below, because tcbec2 copies the saved image,
  // not the element's item.
  const std::int32_t saveStandard = 2;
  tcbic2(&saveStandard, standard, &own);

  std::int32_t k = standardNamed(standard);
  std::int32_t effective = 0, header = 0, key[8] = {};
  if (full) {
    // A standard that the table does not hold leaves no number in force:
    // both numbers become 0 rather than keep those of another standard.
    if (k == 0)
      reportFailure(status, kKeepStatus, "STANDARD INEXISTANT", kFamilyBlockStore, 2,
                    {errText("NOM", nameOf(standard))});
    const std::int32_t set = 2;
    tcbico(&set, &k, &k, key, &own);
    // tcbec2 zeroes status before it copies, so what tcbect hands back from here is the outcome of
    // the copy.
    return tcbec2(status);
  }
  if (k == 0)
    return reportFailure(status, kKeepStatus, "STANDARD INEXISTANT DANS TCBUCE", kFamilyBlockStore,
                         2, {errText("NOM", nameOf(standard))});
  // Both numbers are fetched first so that the header number can be written back unchanged while
  // the effective one becomes k. With 4 and 7 in force and k = 2, the result is 2 and 7. The local
  // get hides kor::get in the rest of this function.
  const std::int32_t get = 3, set = 2;
  tcbico(&get, &effective, &header, key, &own);
  tcbico(&set, &k, &header, key, &own);
  *status = 0;
  return 0;
}

}  // namespace

extern "C" {

// Looks through the current set first and falls back to the whole model. It returns 0 whether or
// not it finds an element, so the caller must test ELEMENT; it does not keep the number either,
// which is left to keepNumberOf.
KOR_API std::int32_t tcbaec(std::int32_t* element) KOR_ENTRY {
  *element = 0;
  const std::int32_t type = kCurrentStateType;
  const std::int32_t one = 1;
  std::int32_t setNumber = 0, set = 0, status = 0;
  if (tcbcx01(&one, &one, &setNumber) == 0 && setNumber != 0 &&
      giucnz(&setNumber, &set, &status) == 0 && status == 0) {
    std::int32_t previous = 0, next = 0;
    while (recesc(&set, &previous, &next, &type) == 0 && next != 0) {
      // The set walk gives no subtype, so it is looked up here; the model walk below delivers it
      // with each element.
      if (isCurrentStateElementType(next)) {
        *element = next;
        return 0;
      }
      previous = next;
    }
  }
  std::int32_t previous = 0, next = 0, subtype = 0;
  while (reclin(&type, &previous, &next, &subtype) == 0 && next != 0) {
    if (subtype == kCurrentStateSubtype) {
      *element = next;
      return 0;
    }
    previous = next;
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbaec2(std::int32_t* element, std::uint8_t* isNew) KOR_ENTRY {
  *isNew = 0;
  tcbaec(element);
  if (*element != 0) {
    const std::int32_t code = kNewMarkerCode;
    std::int32_t address = 0, length = 0;
    adres1(element, &code, &address, &length);
    // The result of adres1 is not consulted: address starts at 0, so an item that is not found
    // leaves 0 and marks the element new with 0xFF. Without an element the mark stays 0.
    if (address == 0) *isNew = 0xFF;
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbcom(const std::int32_t* op, const std::int32_t* flag, std::int32_t* number) KOR_ENTRY {
  // A flag other than 1 makes the call do nothing. The number stored by op 2 is taken as given;
  // keptElement checks it when it is next used.
  if (*flag != 1) return 0;
  if (*op == 1) *number = keptNumber();
  if (*op == 2) keptNumber() = *number;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbect(std::int32_t* status) KOR_ENTRY { return establish(true, status); } KOR_ENTRY_END

KOR_API std::int32_t tcbuce(std::int32_t* status) KOR_ENTRY {
  // Status is cleared whatever happened, so a caller learns of a failure from the return value
  // alone.
  const std::int32_t result = establish(false, status);
  *status = 0;
  return result;
} KOR_ENTRY_END

KOR_API std::int32_t tcbec2(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static unsigned char work[kStandardRecordBytes];
  const std::int32_t fetch = 3;
  std::int32_t fetchStatus = 0;
  // Without a saved standard image there is nothing to copy: the working
  // record would carry another call's bytes into the parameter set.
  if (tcbic2(&fetch, work, &fetchStatus) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBIC2", kFamilyBlockStore, kCalleeFailed,
                         {errInt("IER", fetchStatus)});
  std::int32_t copyStatus = 0;
  // A positive status counts as failure even when the result is 0; a negative one with result 0
  // passes.
  if (tcbboe(work, &copyStatus) != 0 || copyStatus > 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBBOE", kFamilyBlockStore, kCalleeFailed,
                         {errInt("IER", copyStatus)});
  return 0;
} KOR_ENTRY_END

}  // extern "C"
