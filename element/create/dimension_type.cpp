// The dimension type of a value, linear or angular (tcgi10).
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/value_text_tables.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kMeasureRead[] = {21};
constexpr std::int32_t kNoPair[] = {101};
constexpr std::int32_t kUnknownKind[] = {130};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kAngle = 3;

}  // namespace

// The work record's value kind selects the rule, so it must be set before the call. On a failed
// exit the result keeps what the caller had in it.
extern "C" KOR_API std::int32_t tcgi10(const std::int32_t* element,
                                       const std::int32_t* representation,
                                       std::int32_t* dimensionType,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  switch (record.valueKind) {
    // An element type of 3 gives 2, angular; any other type gives 1, linear.
    case 1:
      *dimensionType = record.elementType == kAngle ? 2 : 1;
      return 0;
    case 2: {
      std::int32_t smecha[2] = {};
      const std::int32_t room = 2;
      if (calleeFailed(tcbrto(element, "SMECHA", &kInteger, &room, smecha,
                              &record.declaredCount, &record.elementParameter, status, 6),
                       status))
        return failAt(status, kMeasureRead, 0, "TYPE DE MESURE : SMECHA",
                      {kor::errInt("IGRA", *element)});
      const std::int32_t r = *representation;
      // Representation 1 takes smecha[0] and 2 takes smecha[1]. Any other becomes measure 0
      // instead of an index outside the array, and the table lookup then decides.
      const std::int32_t measure = r == 1 || r == 2 ? smecha[r - 1] : 0;
      const std::int32_t type = kor::element::valuetext::chamferDimensionType(record.valueNumber,
                                                                              measure);
      // A negative answer means the pair of value number and measure has no type. It is tested
      // before the result is stored, so it cannot reach the caller as a type.
      if (type < 0)
        return failAt(status, kNoPair, 0, "PROBLEME DE TRADUCTION DU PARAMETRE ",
                      {kor::errInt("I0CHNF", measure), kor::errInt("I2NVAA", record.valueNumber)});
      *dimensionType = type;
      return 0;
    }
    // Succeeds without writing the result, so the caller must have given it a value beforehand.
    case 3:
      return 0;
    default:
      return failAt(status, kUnknownKind, 0, "PROBLEME DE DETERMINATION DU TYPE DE COTE");
  }
} KOR_ENTRY_END
