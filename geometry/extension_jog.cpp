// The jog of an extension line drawn in function mode 2: from A the line
// runs to P1, steps across to P2 and P3 at the jog's width from B.
#include <cmath>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"

namespace {

namespace g = kor::geom;
namespace rd = kor::geom::open;

// A jog angle of a right angle (either way) has no slanted piece. The
// standard keeps the angle as a 4-byte real, which never equals the 64-bit
// right angles exactly: both roundings count.
bool rightAngle(double a) {
  constexpr double kHalf = 1.5707963267948966, kThreeHalves = 4.71238898038469;
  const float f = static_cast<float>(a);
  return a == kHalf || a == kThreeHalves || f == static_cast<float>(kHalf) || f == static_cast<float>(kThreeHalves);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgfu(const std::int32_t*, const double* ax, const double* ay,
                                      const double* bx, const double* by, const std::int32_t* endNumber,
                                      double* p1x, double* p1y, double* p2x, double* p2y, double* p3x,
                                      double* p3y, std::int32_t* status) KOR_ENTRY {
  const double s = kor::ctx::currentStandardLength("SLBRIS", 1);
  const double b = kor::ctx::currentStandardLength("SDECBR", 1);
  const double a = kor::ctx::currentStandardReal("SANBRI", 1);
  const double k = rightAngle(a) ? 0.0 : std::fabs(s / std::cos(a));
  double u[2] = {*bx - *ax, *by - *ay};
  if (g::normalise(u) <= 0)
    return kor::reportFailure(status, kor::kKeepStatus, "NORME DU VECTEUR NULLE: DIVISION PAR 0",
                              kor::kFamilyBlockStore, 115);
  double first[2] = {}, second[2] = {};
  rd::pointAt(rd::Part::kGraphic, rd::kStoredFirstEnd, first);
  rd::pointAt(rd::Part::kGraphic, rd::kStoredSecondEnd, second);
  double n[2] = {second[0] - first[0], second[1] - first[1]};
  const double lengthTolerance = syrcom::tolerance(3);
  if (g::normalise(n) <= lengthTolerance) {
    const g::DimensionScratch& d = g::dimensionScratch();
    const double toReference[2] = {d.referencePoint[0] - d.firstEnd[0], d.referencePoint[1] - d.firstEnd[1]};
    g::turnLeft(n, toReference);
    if (g::normalise(n) <= lengthTolerance) g::setPoint(n, 1, 0);
  }
  const double side = *endNumber == 1 ? -s : s;
  *p3x = *bx + side * n[0];
  *p3y = *by + side * n[1];
  *p2x = *p3x - b * u[0];
  *p2y = *p3y - b * u[1];
  const double back = b + k * std::sin(a);
  *p1x = *bx - back * u[0];
  *p1y = *by - back * u[1];
  return 0;
} KOR_ENTRY_END
