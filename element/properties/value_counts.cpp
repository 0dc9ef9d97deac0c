// How many values a dimension has (tcglnv, tcglnv2) and the numeric values
// of one of them (tcglvn: each representation; tcglvr, tcglvr2: the main
// representation's calculated value and the calculation mode).
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/label_locators.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;

// Only this type can have a second value; for any other type countValues answers 1 without reading
// SMECHA.
constexpr std::int32_t kChamfer = 6;
constexpr std::int32_t kHeldInMemory = 2;

// Chooses the call that reads SMECHA: tcbrtu, which is given the holder word, or tcbrto, which is
// given the element. The entry points ending in 2 use the element; tcglnv, tcglvn and tcglvr use
// the current set.
enum class SmechaSource { kCurrentSet, kElement };

constexpr char kBadSmecha[] = "VALEUR DE SMECHA NON COMPRISE ENTRE 1 ET 4 ";
constexpr char kBadValueNumber[] = "L ARGUMENT INUVAL NE CONVIENT PAS";
constexpr char kModelFault[] = "ERREUR MODELE";

// Besides the count, this leaves the element type, the value kind and the SMECHA word in the
// shared work record. NUMBER is written only on success.
std::int32_t countValues(const std::int32_t* element, SmechaSource source, std::int32_t* number,
                         std::int32_t* status) {
  *status = 0;
  constexpr std::int32_t kChain[] = {91, 11, 130};
  // These names index kChain and must keep its order: kSmecha is 91, kType 11, kGuard 130. An
  // entry added to one needs its match in the other.
  enum { kSmecha, kType, kGuard };
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Must be set before the tcbrtu call below, which takes its address.
  record.holderWord = kHeldInMemory;
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  if (!readField(element, "LTYPLM", kInteger, 1, &record.elementType, status))
    return failAt(status, kChain, kType);
  if (record.elementType != kChamfer) {
    record.valueKind = 1;
    *number = 1;
    return 0;
  }
  std::int32_t& smecha = record.valueBuffer[0];
  // SMECHA lives in the shared buffer, so a word from an earlier call could still be there.
  // Cleared to 0, it fails the range test below if the read delivers nothing.
  smecha = 0;
  const std::int32_t one = 1;
  std::int32_t declared = 0, kind = 0;
  const std::int32_t result =
      source == SmechaSource::kCurrentSet
          ? tcbrtu(&record.holderWord, "SMECHA", &kInteger, &one, &smecha, &declared, &kind, status, 6)
          : tcbrto(element, "SMECHA", &kInteger, &one, &smecha, &declared, &kind, status, 6);
  if (calleeFailed(result, status)) return failAt(status, kChain, kSmecha);
  if (smecha < 1 || smecha > 4) {
    // smecha is a reference into the shared record; the copy fixes the number that the message
    // reports.
    const std::int32_t value = smecha;
    return failAt(status, kChain, kGuard, kBadSmecha, {kor::errInt("SMECHA", value)});
  }
  // SMECHA 1 means one value; 2, 3 and 4 each give two.
  record.valueKind = 2;
  *number = smecha == 1 ? 1 : 2;
  return 0;
}

// The main value's record number and kind: LTYELM and LREELM(1) of the
// element that shows value INUVAL in representation K; PRESENT false when
// the element has no such representation.
bool valueElement(const std::int32_t* element, std::int32_t valueNumber, std::int32_t k,
                  bool* present, std::int32_t* kind, std::int32_t* first, std::int32_t* status,
                  bool* locatorFailed) {
  // A false result means a failed read, whereas a missing representation is a success with PRESENT
  // false. Callers must test both, in that order. LOCATOR_FAILED tells them whether tcgiu2 or a
  // later read failed, which decides the chain entry they report.
  std::int32_t presence = 0, shown = 0;
  *locatorFailed = false;
  if (calleeFailed(tcgiu2(element, &valueNumber, &k, &presence, &shown, status), status)) {
    *locatorFailed = true;
    return false;
  }
  *present = presence == 2;
  // KIND and FIRST are not written in this case, so they must not be used.
  if (!*present) return true;
  return locate::readKind(element, shown, kind, status) &&
         locate::readMember(element, 1, shown, first, status);
}

// MODE changes meaning on the way: first the number of values, then 1, and at the end the stored
// calculation mode. An early return leaves the stage reached, while VALUE is written only at the
// very end.
std::int32_t mainValue(const std::int32_t* element, const std::int32_t* valueNumber,
                       std::int32_t* mode, double* value, SmechaSource source,
                       std::int32_t* status) {
  *status = 0;
  constexpr std::int32_t kChain[] = {71, 51, 81, 130};
  // Indexes into kChain, in its order: kRelated 71, kValue 51, kElement 81, kStep 130.
  enum { kRelated, kValue, kElement, kStep };
  std::int32_t values = 0;
  if (countValues(element, source, &values, status) != 0) return failAt(status, kChain, kStep);
  *mode = values;
  // With two values, a request for number 3 is refused and MODE still holds 2, the count.
  if (*valueNumber < 1 || *valueNumber > values) {
    constexpr std::int32_t kArgument[] = {1};
    return failAt(status, kArgument, 0, kBadValueNumber);
  }
  *mode = 1;
  bool present = false, locatorFailed = false;
  std::int32_t kind = 0, r = 0;
  if (!valueElement(element, *valueNumber, 1, &present, &kind, &r, status, &locatorFailed))
    return failAt(status, kChain, locatorFailed ? kStep : kElement);
  // The main representation has to exist, so its absence is an error here, whereas tcglvn just
  // passes over it.
  if (!present) return failAt(status, kChain, kStep, kModelFault);
  if (kind == 2) {
    // R is both the index and the result. If LREELM(1) gave 4 and LNVREL(4) is 2, R becomes 2 and
    // LVALUE(2) is read below.
    if (!readOccurrence(element, "LNVREL", kInteger, r, &r, status)) return failAt(status, kChain, kValue);
  } else if (kind == 3) {
    // The overriding text's element refers to the text, which names the
    // value it belongs to.
    std::int32_t r2 = 0, t = 0;
    // Two steps lead to the text: R names an element whose first member is R2, and the first
    // member of R2 is the text number T. LNTREL(T) then replaces R with the value's number.
    if (!locate::readMember(element, 1, r, &r2, status) || !locate::readMember(element, 1, r2, &t, status))
      return failAt(status, kChain, kElement);
    if (!readOccurrence(element, "LNTREL", kInteger, t, &r, status)) return failAt(status, kChain, kRelated);
  } else if (kind != 1) {
    // For kind 1, R already is the value's number and needs no step; any kind beyond 1, 2 and 3 is
    // refused.
    return failAt(status, kChain, kStep, kModelFault);
  }
  double v = 0;
  std::int32_t calculation = 0;
  // Both reads go to locals, so VALUE and the final MODE are set together or not at all.
  if (!readOccurrence(element, "LVALUE", kReal, r, &v, status) ||
      !readField(element, "LMOCAL", kInteger, 1, &calculation, status))
    return failAt(status, kChain, kValue);
  *value = v;
  *mode = calculation;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcglnv(const std::int32_t* element, std::int32_t* number,
                                       std::int32_t* status) KOR_ENTRY {
  // STATUS is cleared inside countValues, so nothing needs to be done to it here.
  return countValues(element, SmechaSource::kCurrentSet, number, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglnv2(const std::int32_t* element, std::int32_t* number,
                                        std::int32_t* status) KOR_ENTRY {
  return countValues(element, SmechaSource::kElement, number, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglvn(const std::int32_t* element, const std::int32_t* valueNumber,
                                       double* values, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Cleared before any check, so a refused call, a single representation or a missing one leaves
  // 0.0 in its place.
  values[0] = values[1] = 0.0;
  constexpr std::int32_t kChain[] = {51, 81, 130};
  enum { kValue, kElement, kStep };
  std::int32_t count = 0;
  if (countValues(element, SmechaSource::kCurrentSet, &count, status) != 0)
    return failAt(status, kChain, kStep);
  // The number of values bounds this argument, not the number of representations, which is read
  // only afterwards.
  if (*valueNumber < 1 || *valueNumber > count) {
    constexpr std::int32_t kArgument[] = {1};
    return failAt(status, kArgument, 0, kBadValueNumber);
  }
  std::int32_t representations = 0;
  if (!readField(element, "LMODUA", kInteger, 1, &representations, status))
    return failAt(status, kChain, kElement);
  // The output holds two values: a stored mode other than single or dual
  // is a damaged model, refused before anything is read into it.
  if (representations != 1 && representations != 2) return failAt(status, kChain, kStep, kModelFault);
  // K is at most 2 after the test above, which keeps values[k - 1] inside the caller's two places.
  // With one representation, values[1] stays 0.0.
  for (std::int32_t k = 1; k <= representations; ++k) {
    bool present = false, locatorFailed = false;
    std::int32_t kind = 0, r = 0;
    // A failure at K = 2 does not undo values[0], which may already hold the first number; the
    // result must be checked before the values are used.
    if (!valueElement(element, *valueNumber, k, &present, &kind, &r, status, &locatorFailed))
      return failAt(status, kChain, locatorFailed ? kStep : kElement);
    if (!present) continue;
    switch (kind) {
      case 1: case 20: case 2: case 21: {
        double v = 0;
        if (!readOccurrence(element, "LVALUE", kReal, r, &v, status)) return failAt(status, kChain, kValue);
        values[k - 1] = v;
        break;
      }
      // These kinds are accepted but answer 0.0 without a read, so the caller cannot tell them
      // from a stored zero.
      case 3: case 22:
        values[k - 1] = 0.0;
        break;
      default:
        return failAt(status, kChain, kStep, kModelFault);
    }
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglvr(const std::int32_t* element, const std::int32_t* valueNumber,
                                       std::int32_t* mode, double* value, std::int32_t* status) KOR_ENTRY {
  // Only the source of SMECHA differs from tcglvr2; the value itself is found by the same steps.
  return mainValue(element, valueNumber, mode, value, SmechaSource::kCurrentSet, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglvr2(const std::int32_t* element, const std::int32_t* valueNumber,
                                        std::int32_t* mode, double* value, std::int32_t* status) KOR_ENTRY {
  return mainValue(element, valueNumber, mode, value, SmechaSource::kElement, status);
} KOR_ENTRY_END
