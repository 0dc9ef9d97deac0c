// The leader orientation of an underline leader: which attachment record
// reaches the label (record 1 or 2, by the end area's arc-side and end
// codes), the reach switch and gap of that record, and the normal direction
// in which the label lies.
#include <cmath>
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "geometry/attachment_elements.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"
#include "label/label.h"

namespace {

namespace g = kor::geom;
namespace rd = kor::geom::open;
using rd::Part;

constexpr std::int32_t kStepFailed = 14;
constexpr double kPi = 3.141592653589793;

// The status is kept as it stands, so callers with a callee's code put it there before calling
// this.
std::int32_t fail(std::int32_t* status, std::string_view message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kStepFailed);
}

// The normal of a straight annotation whose reach line gives none: from the
// orientation of label part 5, seen in the view.
std::int32_t normalOfLabelPart(const std::int32_t* element, double n[2], std::int32_t* status) {
  const std::int32_t one = 1;
  const double none = 0;
  double v = 0;
  std::int32_t step = 0;
  if (tcvwin(&one, &none, &v, &step) != 0 || step != 0) {
    *status = step;
    return fail(status, "ERREUR TCVWIN SUR COMPENSATION LIBANG");
  }
  // The part number and the returned code are 16-bit, unlike the other integers here, to match
  // what tcbglo takes.
  const std::int16_t part = 5;
  double a = 0;
  std::int16_t code = 0;
  if (tcbglo(element, &part, &a, &code, &step) != 0 || step != 0) {
    *status = step;
    return fail(status, "ERREUR TCBGLO");
  }
  // With code 3 the part's angle counts from a base direction; with code 4 it counts from the
  // screen.
  if (code == 3) {
    const double tolerance = syrcom::tolerance(1);
    const g::DimensionScratch& s = g::dimensionScratch();
    // The base starts as the y axis and keeps it when both the stored ends coincide and the first
    // end lies on the reference point.
    double first[2] = {}, second[2] = {}, b[2] = {0, 1};
    rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, first);
    rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, second);
    const double along[2] = {second[0] - first[0], second[1] - first[1]};
    const double fromReference[2] = {s.firstEnd[0] - s.referencePoint[0], s.firstEnd[1] - s.referencePoint[1]};
    if (along[0] * along[0] + along[1] * along[1] > tolerance)
      g::turnLeft(b, along);
    else if (fromReference[0] * fromReference[0] + fromReference[1] * fromReference[1] > tolerance)
      g::copyPoint(b, fromReference);
    // For stored ends (0,0) and (10,0) the base is (0,10) at a quarter turn, so a part angle of 0
    // gives the normal (0,1).
    a += g::directionAngle(b[0], b[1]);
    g::setPoint(n, std::cos(a), std::sin(a));
    const double seen = std::fmod(v + a + g::kTwoPi, g::kTwoPi);
    // An angle past half a turn points downward on the screen, so the normal is reversed: with v =
    // 0 and a = 3π/2, (0,-1) becomes (0,1).
    if (seen < 0 || seen > kPi) g::setPoint(n, -n[0], -n[1]);
    return 0;
  }
  if (code == 4) {
    // Subtracting the view angle brings a screen angle into the model: 90 degrees in a view turned
    // by 30 gives 60, or (0.5, 0.87), the vertical that screenDirections finds there.
    g::setPoint(n, std::cos(a - v), std::sin(a - v));
    return 0;
  }
  return fail(status, "ERREUR REFER ORIENTATION DE LA LDR");
}

}  // namespace

namespace kor::geom {

std::int32_t reachRecord() {
  const std::int32_t v = rd::byteAt(Part::kEndArea, rd::kArcSide);
  const std::int32_t z = rd::byteAt(Part::kEndArea, rd::kEndCode);
  // The pairs (4,1) and, for example, (3,2) give record 2; (4,2) and (3,1) give 1, as does an end
  // code that is neither 1 nor 2.
  return (v == 4 && z == 1) || (v != 4 && z == 2) ? 2 : 1;
}

}  // namespace kor::geom

extern "C" KOR_API std::int32_t tcbgac(const std::int32_t* element, std::int32_t* recordNumber,
                                      std::int32_t* reachSwitch, double* gap, std::int32_t* spare,
                                      double* firstEnd, double* normal, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The first end and the centre are taken from the scratch, so the end points must have been
  // settled before this call.
  const g::DimensionScratch& s = g::dimensionScratch();
  *recordNumber = g::reachRecord();
  double q[2] = {};
  // The stored end belonging to the chosen record is compared with that record's segment below,
  // whereas the firstEnd output is the scratch's first end for both records.
  rd::pointAt(Part::kGraphic, *recordNumber == 2 ? rd::kStoredSecondEnd : rd::kStoredFirstEnd, q);
  g::copyPoint(firstEnd, s.firstEnd);
  *spare = 0;
  *reachSwitch = 1;
  *gap = 0;

  double n[2] = {};
  if (rd::byteAt(Part::kGraphic, rd::kGeometryKind) == 2) {
    g::setPoint(n, s.firstEnd[0] - s.centre[0], s.firstEnd[1] - s.centre[1]);
  } else {
    rd::FirstSegment line;
    const bool found = rd::firstSegmentOf(*recordNumber, line);
    // Without a segment this vector has no meaning, but the test on found below then replaces it.
    g::setPoint(n, q[0] - line.point[0], q[1] - line.point[1]);
    const double squared = found ? g::normalise(n) : 0;
    // A segment point at the end itself gives no usable direction, so the label part decides, just
    // as when the segment is absent or its second field is 2.
    if (!found || line.second == 2 || squared < syrcom::tolerance(1))
      if (normalOfLabelPart(element, n, status) != 0) return 1;
  }
  // The arc branch and the label part branch arrive here without normalising, so the output is
  // brought to unit length once for all branches.
  g::normalise(n);
  g::copyPoint(normal, n);

  std::int32_t reach = kor::ctx::currentStandardInteger("SPRLDR", 1);
  // Values 3 and 4 are folded onto 2 and 1, so a standard value of 3 also gets the gap below;
  // other values pass unchanged.
  if (reach == 3) reach = 2;
  if (reach == 4) reach = 1;
  *reachSwitch = reach;
  // The gap is read for switch 2 and otherwise keeps the 0 set at the start.
  if (reach == 2) *gap = kor::ctx::currentStandardLength("SDEPCU", 1);
  return 0;
} KOR_ENTRY_END
