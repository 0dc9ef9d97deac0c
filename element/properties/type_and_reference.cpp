// The type words of an annotation element (tcglty) and the reference point
// and angle of a text or slope dimension (tcgltr).
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::annotationWorkRecord;
using kor::element::failAt;

// The one LTYPLM value for which tcgltr accepts an element of class 2.
constexpr std::int32_t kSlope = 7;

}  // namespace

// The answers are filled one after the other, each only once its read has succeeded. Whatever is
// not reached keeps -1, and a failure midway leaves the earlier answers in place. SIXTH is -1 on
// every path.
extern "C" KOR_API std::int32_t tcglty(const std::int32_t* element, std::int32_t* type,
                                       std::int32_t* subtype, std::int32_t* representation,
                                       std::int32_t* typeCode, std::int32_t* sixth,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *type = *subtype = *representation = *typeCode = *sixth = -1;
  constexpr std::int32_t kChain[] = {11};
  std::uint8_t flag = 0;
  // An element that is no annotation fails at the first read.
  (void)tcztyp(element, &annotationWorkRecord().elementClass, &flag, status);
  *status = 0;
  std::int32_t word = 0;
  // Reading into a local word keeps -1 in the caller's variable when the read fails.
  if (!readField(element, "LTYPLM", kInteger, 1, &word, status)) return failAt(status, kChain, 0);
  *type = word;
  // For class 1 the type is the whole answer: the call succeeds with the other four still at -1.
  if (annotationWorkRecord().elementClass == 1) return 0;
  std::int32_t demic = 0;
  if (!readField(element, "LTYSLM", kInteger, 1, &word, status)) return failAt(status, kChain, 0);
  *subtype = word;
  if (!readField(element, "LMORLM", kInteger, 1, &word, status)) return failAt(status, kChain, 0);
  *representation = word;
  if (!readField(element, "LDEMIC", kInteger, 1, &demic, status)) return failAt(status, kChain, 0);
  // LMOCUL is consulted only when LDEMIC is 1. So LDEMIC 0 gives code 2 at once, LDEMIC 1 with
  // LMOCUL 1 gives 1, and LDEMIC 1 with any other LMOCUL gives 3.
  if (demic != 1) {
    *typeCode = 2;
    return 0;
  }
  if (!readField(element, "LMOCUL", kInteger, 1, &word, status)) return failAt(status, kChain, 0);
  *typeCode = word == 1 ? 1 : 3;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgltr(const std::int32_t* element, double* point, double* angle,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {11, 130};
  // A reference to the shared work record: the class and type read below stay there after the
  // call, also when the element is then refused.
  kor::element::AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t wanted = -3;
  if (kor::element::calleeFailed(tcgict(element, &wanted, &record.elementClass, status), status))
    return failAt(status, kChain, 1);
  if (!readField(element, "LTYPLM", kInteger, 1, &record.elementType, status)) return failAt(status, kChain, 0);
  // Class 4 is refused whatever its type, class 2 unless its type is 7; other classes go on to the
  // reads. Both words must have been read before this test.
  if (record.elementClass == 4 || (record.elementClass == 2 && record.elementType != kSlope)) {
    return kor::element::failWithoutNumber(status, "TRAVAIL DEMANDE IMPOSSIBLE AVEC INFO MODELE",
                                           {kor::errInt("I2TELT", record.elementClass),
                                            kor::errInt("LTYPLM", record.elementType)});
  }
  double xy[2] = {}, a = 0;
  // Both fields go into locals first, so the caller's point and angle change only when both reads
  // succeed. If LXYREF fails, LANREF is not tried.
  if (!readField(element, "LXYREF", kReal, 2, xy, status) || !readField(element, "LANREF", kReal, 1, &a, status))
    return failAt(status, kChain, 0);
  point[0] = xy[0];
  point[1] = xy[1];
  *angle = a;
  return 0;
} KOR_ENTRY_END
