// Lengths of a dimension drawn with one terminator: the one-terminator
// length (tcbgrd) and the half-dimension length (tcbgdm), by the mode
// (the second-leader byte), the type code and the text side.
#include <cmath>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

// Chooses the length that tcbg1p lays off from the kept end. In both routines mode 2 takes a
// length from the standard by type code and refuses a type that has no entry. In other modes the
// text side and a switch in the standard decide between a length measured on the dimension and one
// fixed standard length. Standard lengths are multiplied by the inverse scale, measured ones are
// not. The terminator code that the caller passes is not used.
constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr const char* kUnusable = "TYPE DE COTATION NON UTILISABLE";
// Both routines refuse with the same text, so this number tells which of them did.
constexpr std::int32_t kOneTerminatorType = 101;
constexpr std::int32_t kHalfDimensionType = 69;

// The routine's own refusal: result 1, the status left as it is.
std::int32_t refuse(std::int32_t* status, std::int32_t number, std::int32_t type) {
  return kor::reportFailure(status, kor::kKeepStatus, kUnusable, kFamily, number, {kor::errInt("TYPE", type)});
}

double scaledLength(const char* name, int occurrence) {
  return kor::ctx::currentStandardReal(name, occurrence) * kor::ctx::parameterSet().inverseScale;
}

// Length from the scratch's first to its second end: straight for a line,
// around the centre for any other kind.
double dimensionLength() {
  // These ends come from the scratch, which must be filled before the call, while tcbgrd measures
  // between the ends stored in the graphic block.
  const g::DimensionScratch& s = g::dimensionScratch();
  if (kor::ctx::headerState().lineKind == 1) return std::sqrt(g::squaredDistance(s.firstEnd, s.secondEnd));
  // The arc runs counter-clockwise, so the order of the ends matters: at radius 10 a quarter turn
  // gives 15.7, and the same ends swapped give 47.1.
  return g::arcLengthAround(s.centre, s.firstEnd, s.secondEnd);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgrd(const std::int32_t*, const std::int32_t* mode, const std::int32_t* typeCode,
                               const std::int32_t* side, const std::int32_t*, double* length,
                               std::int32_t* status) KOR_ENTRY {
  const std::int32_t t = *typeCode;
  if (*mode == 2) {
    int occurrence = 0;
    // The occurrences skip type 3, which is refused here, so the types from 4 on read one place
    // lower than their code.
    switch (t) {
      case 1: occurrence = 1; break;
      case 2: occurrence = 2; break;
      case 4: occurrence = 3; break;
      case 5: occurrence = 4; break;
      case 6: occurrence = 5; break;
      default: return refuse(status, kOneTerminatorType, t);
    }
    *length = scaledLength("SLDCLA", occurrence);
    return 0;
  }
  const bool radiusToEnd = t == 4 && *side == 1 && kor::ctx::currentStandardInteger("SPROLO", 1) == 2;
  const bool diameterToEnd = t == 5 && *side == 1 && kor::ctx::currentStandardInteger("SPROLO", 3) == 2;
  if (radiusToEnd || diameterToEnd) {
    double first[2] = {}, second[2] = {};
    rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, first);
    rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, second);
    // Ends that cannot be read both come back as (0, 0) and give length 0. A diameter takes half
    // the distance, so ends 30 apart give 15.
    const double d = std::sqrt(g::squaredDistance(first, second));
    *length = diameterToEnd ? d / 2 : d;
    return 0;
  }
  *length = scaledLength("SLONLC", 3);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgdm(const std::int32_t*, const std::int32_t* mode, const std::int32_t* typeCode,
                               const std::int32_t* side, const std::int32_t*, double* length,
                               std::int32_t* status) KOR_ENTRY {
  const std::int32_t t = *typeCode;
  if (*mode == 2) {
    if (t == 3) {
      *length = scaledLength("SLDACA", 3);
      return 0;
    }
    if (t != 1 && t != 4 && t != 5) return refuse(status, kHalfDimensionType, t);
    // Below 13 the type code itself is the occurrence, so types 4 and 5 read 4 and 5; from 13 on
    // they read 3 and 4, as in tcbgrd. An unreadable byte is 0 and counts as early.
    const bool early = rd::byteAt(Part::kHead, rd::kLvmeca) < 13;
    *length = scaledLength("SLDCLA", early ? t : (t == 1 ? 1 : t - 1));
    return 0;
  }
  if (*side == 1 && kor::ctx::currentStandardInteger("SPRODM", 1) != 2) {
    *length = dimensionLength();
    return 0;
  }
  *length = scaledLength("SLONLC", 3);
  return 0;
} KOR_ENTRY_END
