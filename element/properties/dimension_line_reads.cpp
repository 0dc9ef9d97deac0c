// Small readers of a dimension's dimension line, leader and settings: the
// layout kind (one or two parts, leader), the line's type, ends and centre,
// SMECHA and the writing parameter as they apply to an element, the
// associated texts its values carry; and the setter of the positioning
// record of the annotation work record.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::calleeFailed;
using kor::element::failAt;

// tcgla1 fills 10 flags, or 20 when two values are shown, so the caller's array must have room for
// 20.
constexpr std::int32_t kFlagsPerValue = 10;
constexpr std::int32_t kChamfer = 6;
// Lies just above the ten bits, 0 to 9, that have a flag each. It is masked out so that this bit
// alone does not count as a text.
constexpr std::int32_t kIgnoredTextBit = 1 << 10;

// Reads integer values; count and kind are dropped, so a caller learns only whether the call
// succeeded.
bool readStandard(const std::int32_t* element, const char* name, std::int32_t want, std::int32_t* values,
                  std::int32_t* status) {
  std::int32_t count = 0, kind = 0;
  return !calleeFailed(tcbrto(element, name, &kInteger, &want, values, &count, &kind, status, 6), status);
}

}  // namespace

// The leader is tested first and outranks the rest: LEADER 2 gives 4 for one LNBLEA part and 5
// otherwise. Without it, LNBPAR 2 gives 3, and LIBPOS separates 1 from 2. On failure LAYOUT is not
// written. tcgmvc relies on 3 and 5 being the layouts in two parts.
extern "C" KOR_API std::int32_t tcgllc(const std::int32_t* element, std::int32_t* layout,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {131};
  auto fail = [&] { return failAt(status, kChain, 0); };
  if (!classIs(element, 2, status)) return fail();
  std::int32_t word = 0;
  if (!readField(element, "LEADER", kInteger, 1, &word, status)) return fail();
  if (word == 2) {
    if (!readField(element, "LNBLEA", kInteger, 1, &word, status)) return fail();
    *layout = word == 1 ? 4 : 5;
    return 0;
  }
  if (!readField(element, "LNBPAR", kInteger, 1, &word, status)) return fail();
  if (word == 2) {
    *layout = 3;
    return 0;
  }
  if (!readField(element, "LIBPOS", kInteger, 1, &word, status)) return fail();
  *layout = word == 1 ? 1 : 2;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglct(const std::int32_t* element, std::int32_t* type, double* first,
                                       double* second, double* centre, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *type = 0;
  // Zeros give the caller defined coordinates when the type has no centre or the call fails early.
  for (int k = 0; k < 2; ++k) first[k] = second[k] = centre[k] = 0;
  constexpr std::int32_t kChain[] = {41, 130};
  if (!classIs(element, 2, status)) return failAt(status, kChain, 1);
  // The order counts: the type must be read before the last condition, which uses it to decide
  // whether LXYLCC is read.
  if (!readField(element, "LTPLDC", kInteger, 1, type, status) ||
      !readField(element, "LXYLC1", kReal, 2, first, status) ||
      !readField(element, "LXYLC2", kReal, 2, second, status) ||
      ((*type == 2 || *type == 4) && !readField(element, "LXYLCC", kReal, 2, centre, status)))
    return failAt(status, kChain, 0);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglch(const std::int32_t* element, std::int32_t* smecha,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *smecha = 0;
  constexpr std::int32_t kChain[] = {21, 130};
  if (!classIs(element, 2, status)) return failAt(status, kChain, 1);
  // Read into a local word so that SMECHA keeps its 0 if the read fails.
  std::int32_t value = 0;
  if (!readStandard(element, "SMECHA", 1, &value, status)) return failAt(status, kChain, 0);
  *smecha = value;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglse(const std::int32_t* element, std::int32_t* value,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {130, 41};
  const std::int32_t notSystemHeads = -3;
  std::int32_t found = 0;
  // The answer of tcgict chooses which parameter is read: SECRIT when FOUND is 1, SECRIC for any
  // other value, including the initial 0.
  if (calleeFailed(tcgict(element, &notSystemHeads, &found, status), status)) return failAt(status, kChain, 0);
  if (!readStandard(element, found == 1 ? "SECRIT" : "SECRIC", 1, value, status)) return failAt(status, kChain, 1);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgla1(const std::int32_t* element, std::int32_t* flags,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {71, 21, 11, 130};
  enum { kTexts, kStandard, kType, kGuard };
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  // Set before the class check, so the shared work record changes even when the element is
  // refused.
  record.valueKind = 1;
  std::int32_t values = 1;
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  if (!readField(element, "LTYPLM", kInteger, 1, &record.elementType, status))
    return failAt(status, kChain, kType);
  // This type may carry two values. SMECHA then decides on the flags: a first value of 1 leaves
  // one set of ten, anything else makes two.
  if (record.elementType == kChamfer) {
    record.valueKind = 2;
    std::int32_t smecha[2] = {};
    if (!readStandard(element, "SMECHA", 2, smecha, status)) return failAt(status, kChain, kStandard);
    values = smecha[0] == 1 ? 1 : 2;
  }
  // 1 means no associated text. Presetting every flag allows the early return below and leaves
  // only the texts present to be marked 2.
  for (std::int32_t k = 0; k < kFlagsPerValue * values; ++k) flags[k] = 1;
  std::int32_t texts = 0;
  if (!readField(element, "LTEXAS", kInteger, 1, &texts, status)) return failAt(status, kChain, kTexts);
  if ((texts & ~kIgnoredTextBit) == 0) return 0;
  if (values == 1) {
    // Bit t - 1 belongs to flag t: a word of 5 has bits 0 and 2 set, so flags[0] and flags[2]
    // become 2 and the rest stay 1.
    for (std::int32_t t = 1; t <= kFlagsPerValue; ++t)
      if ((texts >> (t - 1)) & 1) flags[t - 1] = 2;
    return 0;
  }
  // With two values the word alone does not fill the flags: the dual mode is put in the work
  // record and tcgimv is given the flags.
  if (!readField(element, "LMODUA", kInteger, 1, &record.dualMode, status)) return failAt(status, kChain, kTexts);
  if (calleeFailed(tcgimv(element, &record.valueKind, &values, &values, flags, status), status))
    return failAt(status, kChain, kGuard);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglrh(const std::int32_t* mode, const std::int32_t* a, const std::int32_t* b,
                                       const std::int32_t* c, const std::int32_t* d, const double* x,
                                       const double* y, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // All four codes are checked before the record is touched, so a refused call leaves the earlier
  // positioning whole. MODE, X and Y are stored as given.
  for (const std::int32_t* code : {a, b, c, d})
    if (*code < 1 || *code > 3) {
      constexpr std::int32_t kChain[] = {2};
      return failAt(status, kChain, 0, "VALEUR DE POSITIONNEMENT ENTREES INCORRECTES");
    }
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  record.positioningMode = *mode;
  // The pairs change places: a and b go to entries 2 and 3, c and d to entries 0 and 1. Codes 1,
  // 2, 3, 1 are thus stored as 3, 1, 1, 2.
  record.positioningCodes[2] = *a;
  record.positioningCodes[3] = *b;
  record.positioningCodes[0] = *c;
  record.positioningCodes[1] = *d;
  record.positioningX = *x;
  record.positioningY = *y;
  return 0;
} KOR_ENTRY_END
