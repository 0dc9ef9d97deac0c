// The creation of a value of a dimension in each of its representations
// (tcgcva; tcgcvv the second representation only): its value record, its
// label elements (tcgivb), its tolerances (tcgito) and its associated texts,
// then how it is measured. A failed creation leaves the element as it was.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/create/value_creation_steps.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kChamfer = 6;
constexpr std::int32_t kMaxLabelElements = 255;

// Exits of the value creation, in chain order.
constexpr std::int32_t kChain[] = {12, 130, 91, 81, 11, 2};
// Positions in kChain, to be kept in the same order: kMeasureWrite selects 12, kClass 2.
enum Exit : std::size_t { kMeasureWrite, kStep, kParameter, kLabelRead, kElementRead, kClass };
constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kCount[] = {133};
constexpr std::int32_t kTextWarning[] = {136};
// Exits of the tolerance step, in chain order.
constexpr std::int32_t kToleranceChain[] = {130, 91};
// Separate from Exit because tcgito reports through kToleranceChain; mixing the two enums would
// pick the wrong exit code.
enum ToleranceExit : std::size_t { kToleranceStep, kToleranceParameter };
constexpr std::int32_t kLabelChain[] = {130};

enum Selector { kAll = 1, kSecondOnly = 2 };

// Value case of the value record by measuring mode 1..3.
constexpr std::int32_t kValueCase[4] = {0, 4, 9, 5};

// Common body of both entries. Arguments and element state are checked first, then each
// representation gets its value record, label, tolerances and texts in that order, and the
// measuring mode is stored last.
std::int32_t createValue(Selector selector, const std::int32_t* element,
                         const std::int32_t* valueNumber, const std::int32_t* measuringMode,
                         const double* value, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.takeOverSwitch = 0;
  *status = 0;
  record.holderWord = 2;
  const std::int32_t dimensionClass = 2;
  if (calleeFailed(tcgict(element, &dimensionClass, &record.elementClass, status), status))
    return failAt(status, kChain, kClass);
  const std::int32_t inuval = *valueNumber, mode = *measuringMode;
  // This range also protects the kValueCase lookup below: mode 2 gives case 9, while index 0 is
  // just a filler.
  if (mode < 1 || mode > 3)
    return failAt(status, kArgument, 0, "L ARGUMENT : IMDVAL NE CONVIENT PAS");
  if (inuval < 1) return failAt(status, kArgument, 0, "L ARGUMENT : INUVAL NE CONVIENT PAS");
  if (!kor::element::readElementInteger(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kChain, kElementRead);

  // Kind 1 is the ordinary single value and kind 2 a chamfer value. tcgivb adds a step for kind 2.
  std::int32_t valueKind = 1;
  if (record.elementType == kChamfer) {
    // A chamfer takes value number 1 or 2; other element types take only 1.
    if (inuval > 2)
      return failAt(status, kArgument, 0, "NOMBRE DE VALEUR INCORRECTE CAS CHANFREIN =1 OU 2");
    valueKind = 2;
    std::int32_t elements = 0;
    if (calleeFailed(tcgjll(element, &elements, status), status))
      return failAt(status, kChain, kStep);
    // Exactly 255 label elements still pass this check; it is made before anything is added.
    if (elements > kMaxLabelElements)
      return failAt(status, kCount, 0, "NOMBRE ELEMENT BLOC LIBELLE A ATTEINT MAXI MODELE");
    // The second chamfer value needs the label the first one began, because tcgivb runs its
    // opening steps for value 1 only. An empty label therefore means value 1 is absent.
    if (elements == 0 && inuval == 2)
      return failAt(status, kCount, 0, "LA PREMIERE VALEUR N A PAS ETE CREE");
  } else if (inuval > 1) {
    return failAt(status, kArgument, 0, "NOMBRE DE VALEUR INCORECTE CAS NORMAL");
  }

  std::int32_t representations = 0;
  if (!kor::element::readElementInteger(element, "LMODUA", &representations, status))
    return failAt(status, kChain, kElementRead);
  // The count bounds the loop and the two-entry arrays indexed by r - 1, so anything but 1 or 2
  // must stop here.
  if (representations < 1 || representations > 2)
    return failAt(status, kChain, kElementRead, "LMODUA HORS DES BORNES 1 ET 2",
                  {kor::errInt("LMODUA", representations)});
  record.dualMode = representations;

  // Which representations get texts and tolerances.
  bool texts[2] = {true, true}, tolerances[2] = {true, true};
  if (valueKind == 2) {
    std::int32_t chosen[2] = {};
    if (calleeFailed(kor::element::readCurrentSet("SCHVAL", kInteger, 2, chosen, status), status))
      return failAt(status, kChain, kParameter);
    // SCHVAL names, per representation, which chamfer value gets texts and tolerances, 3 meaning
    // both. With {3, 1} and value 2, the first representation gets them and the second does not.
    // The value record and label are made either way.
    for (int r = 0; r < 2; ++r) texts[r] = tolerances[r] = chosen[r] == 3 || chosen[r] == inuval;
  }
  const std::int32_t valueCase = kValueCase[mode];
  record.valueNumber = inuval;
  record.valueKind = valueKind;

  // Everything above only reads the element or fills the work record. From here on the element
  // changes, and only the final keep accepts those changes.
  kor::element::RestoreGuard guard(*element);
  // For kSecondOnly on an element with one representation the loop does not run, but the measuring
  // mode is still written for value 1.
  for (std::int32_t r = selector == kAll ? 1 : 2; r <= representations; ++r) {
    // Each representation's value record is appended.
    record.modeWord = 2;
    if (calleeFailed(tcgiva(element, &valueCase, value, &r, status), status))
      return failAt(status, kChain, kStep);
    // The appended record's number is saved now, since later steps share the work record; tcgito
    // needs it to attach the tolerances to this value.
    const std::int32_t written = record.valueCount;
    if (calleeFailed(tcgivb(element, &inuval, &r, &valueKind, status), status))
      return failAt(status, kChain, kStep);
    // Being selected here does not guarantee a tolerance: tcgito still looks at the current set's
    // mode and may return successfully without adding one.
    if (tolerances[r - 1] &&
        calleeFailed(tcgito(element, &valueKind, &inuval, &r, &written, nullptr, status), status))
      return failAt(status, kChain, kStep);
    if (texts[r - 1]) {
      std::int32_t failed = 0;
      if (kor::element::associatedTexts(element, inuval, r, &failed, status) != 0) {
        // A prefix or suffix that cannot be made: the value goes on without it.
        if (failed != 136) return failAt(status, kChain, kStep);
        // The result of failAt is deliberately not returned: 136 is only a warning, and the sign
        // of status decides. A negative status ends the creation; otherwise the loop goes on.
        failAt(status, kTextWarning, 0);
        if (*status < 0) return 1;
      }
      // Puts the full representation count back after the texts step, so the next pass does not
      // start from a mode left by the texts of this one.
      record.dualMode = representations;
    }
  }
  // The measuring mode is stored once per dimension, with value 1. A second chamfer value leaves
  // it alone, though its own mode still chose the value case.
  if (inuval == 1) {
    const std::int32_t one = 1;
    std::int32_t delivered = 0;
    if (calleeFailed(tcbmte(element, "LMOCAL", &kInteger, &one, &mode, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kMeasureWrite);
  }
  return guard.keep(0);
}

}  // namespace

extern "C" {

// Covers every representation LMODUA announces, so an element with two gets two value records from
// one call, both from the same value.
KOR_API std::int32_t tcgcva(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* measuringMode, const double* value,
                            std::int32_t* status) KOR_ENTRY {
  return createValue(kAll, element, valueNumber, measuringMode, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgcvv(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* measuringMode, const double* value,
                            std::int32_t* status) KOR_ENTRY {
  // The first representation is left out, but the argument and element checks are the same as for
  // tcgcva.
  return createValue(kSecondOnly, element, valueNumber, measuringMode, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgivb(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* representation, const std::int32_t* valueKind,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The opening steps run for value 1 only, and tcgigg only for the second representation. An
  // ordinary value in representation 2 goes through tcgigg, tcgitt, tcgiv1; the second chamfer
  // value in representation 1 goes through tcgist, tcgiv1. Each step starts only if the one before
  // it succeeded.
  if (*valueNumber == 1) {
    if (*representation == 2 && calleeFailed(tcgigg(element, status), status))
      return failAt(status, kLabelChain, 0);
    if (calleeFailed(tcgitt(element, representation, valueKind, status), status))
      return failAt(status, kLabelChain, 0);
  }
  if (*valueKind >= 2 && calleeFailed(tcgist(element, representation, valueKind, status), status))
    return failAt(status, kLabelChain, 0);
  // The one step common to every value and representation, which is why it stands outside the
  // conditions.
  if (calleeFailed(tcgiv1(element, representation, valueKind, status), status))
    return failAt(status, kLabelChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgito(const std::int32_t* element, const std::int32_t* valueKind,
                            const std::int32_t* valueNumber, const std::int32_t* representation,
                            const std::int32_t* newValue, const void* unused,
                            std::int32_t* status) KOR_ENTRY {
  (void)unused;
  // The number and kind are stored again although createValue has set them, so the work record
  // also matches the arguments when this entry is called directly.
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.valueNumber = *valueNumber;
  record.valueKind = *valueKind;
  *status = 0;
  record.holderWord = 2;
  const std::int32_t r = *representation;
  // Checked before r - 1 is used as an index into the two-entry arrays.
  if (r < 1 || r > 2)
    return failAt(status, kArgument, 0, "L ARGUMENT : REPRESENTATION NE CONVIENT PAS",
                  {kor::errInt("I0REPR", r)});
  std::int32_t modes[2] = {}, descriptions[2] = {};
  if (calleeFailed(kor::element::readCurrentSet("UMODTO", kInteger, 2, modes, status), status))
    return failAt(status, kToleranceChain, kToleranceParameter);
  // Mode 2 alone asks for a tolerance. Any other mode is a normal end with status 0, not a
  // failure.
  if (modes[r - 1] != 2) return 0;
  if (calleeFailed(kor::element::readCurrentSet("UNMDTE", kInteger, 2, descriptions, status),
                   status))
    return failAt(status, kToleranceChain, kToleranceParameter);
  std::int32_t dimensionType = 0;
  if (calleeFailed(tcgi10(element, &r, &dimensionType, status), status))
    return failAt(status, kToleranceChain, kToleranceStep);
  // The description number is the one for this representation, and newValue is the record the
  // tolerance belongs to. In createValue that is the record just appended, so it must exist before
  // this call.
  if (calleeFailed(tcgio3(element, &descriptions[r - 1], newValue, &r, &dimensionType, status),
                   status))
    return failAt(status, kToleranceChain, kToleranceStep);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
