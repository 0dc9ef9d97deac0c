// The short leader pieces of the initial geometry: the leader that starts
// at the middle of the dimension (one or two segments) and the second
// leader piece at one end. Their directions follow the orientation of the
// label parts 3 and 4 (middle leader) and 2 (second piece): code 1 relative
// to the screen, 3 relative to the base direction, 4 absolute. A code the
// orientation does not know is taken as 3.
#include <cmath>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"
#include "label/label.h"

namespace {

namespace g = kor::geom;
namespace rd = kor::geom::open;

constexpr double kPi = 3.141592653589793;

void rotated(const double v[2], double b, double out[2]) {
  const double c = std::cos(b), s = std::sin(b);
  g::setPoint(out, v[0] * c - v[1] * s, v[0] * s + v[1] * c);
}

bool viewFlipped() {
  std::uint8_t mirror = 0, upside = 0;
  tcvflp(&mirror, &upside);
  return (mirror & 1) != 0;
}

bool clockwise() { return (g::dimensionScratch().orientationFlag & 1) != 0; }

// A segment direction by orientation code: relative to the base direction
// (3, and any code other than 1 and 4), to the screen horizontal (1) or to
// the model's x axis (4). For codes 1 and 4 a direction that would point
// back against `test` is turned by half a turn, then the angle is mirrored
// for a flipped view. `flippedTest` makes the test direction use the
// mirrored angle, as the middle leader does.
void segmentDirection(std::int32_t code, double a, const double base[2], const double test[2], bool flippedTest,
                      double out[2]) {
  const g::DimensionScratch& s = g::dimensionScratch();
  const double zero = syrcom::tolerance(1);
  const bool flip = (code == 1 || code == 4) && viewFlipped();
  const double xAxis[2] = {1, 0};
  if (code == 1 || code == 4) {
    const double* reference = code == 1 ? s.screenHorizontal : xAxis;
    double q[2] = {};
    rotated(reference, flip && flippedTest ? -a : a, q);
    if (g::dot(q, test) < -zero) a += kPi;
    if (flip) a = -a;
    rotated(reference, a, out);
    return;
  }
  if (clockwise()) a = -a;
  rotated(base, a, out);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbiea(const std::int32_t* element, const std::int32_t* leaderKind,
                                      const std::int32_t*, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  g::DimensionScratch& s = g::dimensionScratch();
  // The orientation of parts 3 and 4; its status is not looked at.
  const std::int16_t part3 = 3, part4 = 4;
  double a3 = 0, a4 = 0;
  std::int16_t c3 = 0, c4 = 0;
  std::int32_t partStatus = 0;
  tcbglo(element, &part3, &a3, &c3, &partStatus);
  tcbglo(element, &part4, &a4, &c4, &partStatus);
  const double l1 = kor::ctx::currentStandardLength("SLONLC", 7);
  const double firstLength = *leaderKind == 2 ? kor::ctx::currentStandardLength("SLPPLD", 1) : l1;
  g::copyPoint(s.firstLeader[0], s.middle);
  g::copyPoint(s.firstLeader[3], s.referenceDirection);
  if (clockwise()) a3 = -a3;
  double w1[2] = {};
  rotated(s.referenceDirection, a3, w1);
  g::copyPoint(s.firstLeader[4], w1);
  g::setPoint(s.firstLeader[1], s.middle[0] + firstLength * w1[0], s.middle[1] + firstLength * w1[1]);
  if (*leaderKind != 2) {
    g::setPoint(s.firstLeader[2], 0, 0);
    g::setPoint(s.firstLeader[5], 0, 0);
    return 0;
  }
  double w2[2] = {};
  segmentDirection(c4, a4, s.firstLeader[3], w1, true, w2);
  g::copyPoint(s.firstLeader[5], w2);
  g::setPoint(s.firstLeader[2], s.firstLeader[1][0] + l1 * w2[0], s.firstLeader[1][1] + l1 * w2[1]);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbi2p(const std::int32_t* element, const std::int32_t* geometryKind,
                                      const std::int32_t* turnSense, std::int32_t* status) KOR_ENTRY {
  g::DimensionScratch& s = g::dimensionScratch();
  const kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
  const std::int32_t w = h.symbolCount;
  // The shift by annotation type; a type without a column (4, and any
  // other) is not shifted.
  double shift = 0;
  if (w == 2) {
    int k = 0;
    switch (h.typeCode) {
      case 1: k = 1; break;
      case 2: k = 2; break;
      case 3: k = 3; break;
      case 5: k = 4; break;
      case 6: k = 5; break;
      default: break;
    }
    if (k != 0) shift = kor::ctx::currentStandardLength("SLDACA", k);
  }
  const std::int16_t part2 = 2;
  double a = 0;
  std::int16_t code = 0;
  *status = 0;
  if (tcbglo(element, &part2, &a, &code, status) != 0 || *status != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGLO SUR PS LDC", kor::kFamilyBlockStore,
                              kor::kCalleeFailed);
  // The length by arrangement word; no length for W = 3 or any other.
  const double length = w == 0 ? kor::ctx::currentStandardLength("SLONLC", 5) : w == 1 ? kor::ctx::currentStandardLength("SLONLC", 4) : w == 2 ? kor::ctx::currentStandardLength("SLONLC", 2) : 0.0;
  const std::int32_t selector = rd::byteAt(rd::Part::kGraphic, rd::kEndSelector);
  const double* e = w == 2 && selector == 1 ? s.firstEnd : s.secondEnd;
  const double* u = s.referenceDirection;
  double start[2] = {}, base[2] = {}, test[2] = {};
  if (*geometryKind == 2) {
    // Around the arc: the start point at the arc length of the shift, the
    // base direction the tangent there in the sense travelled.
    std::int32_t sense = *turnSense;
    bool counterClockwise = *turnSense == 1;
    if (w == 2) {
      sense = selector == 1 ? 2 : 1;
      counterClockwise = sense == 1;
    }
    tcvoca(s.centre, e, &shift, &sense, start);
    double radial[2] = {start[0] - s.centre[0], start[1] - s.centre[1]};
    if (counterClockwise)
      g::turnLeft(base, radial);
    else
      g::turnRight(base, radial);
    g::normalise(base);
    g::normalise(radial);
    g::copyPoint(test, radial);
  } else {
    // A line, a curve, and a fictive centre alike: along the reference
    // direction.
    g::setPoint(start, e[0] + shift * u[0], e[1] + shift * u[1]);
    g::copyPoint(base, u);
    g::normalise(base);
    g::copyPoint(test, base);
  }
  double direction[2] = {};
  segmentDirection(code, a, base, test, false, direction);
  g::copyPoint(s.secondLeader[0], start);
  g::setPoint(s.secondLeader[1], start[0] + length * direction[0], start[1] + length * direction[1]);
  g::copyPoint(s.secondLeader[2], base);
  g::copyPoint(s.secondLeader[3], direction);
  return 0;
} KOR_ENTRY_END
