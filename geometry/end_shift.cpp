// The end shift of a dimension line: an end whose function code is 2 is
// lengthened and one whose code is 3 is shortened by the standard's break
// length, along the line (or, for a line of no length, across the
// reference point).
#include "common/entry.h"
#include "common/common.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

extern "C" KOR_API std::int32_t tcbgr4(const std::int32_t*, double* x1, double* y1, double* x2, double* y2,
                               const std::int32_t* endCodes, std::int32_t* status) KOR_ENTRY {
  namespace g = kor::geom;
  *status = 0;
  const double s = kor::ctx::currentStandardReal("SLBRIS", 1) * kor::ctx::parameterSet().inverseScale;
  const double p[2] = {*x1, *y1}, q[2] = {*x2, *y2};
  double u[2] = {};
  tcvovc(p, q, u);
  if (g::normalise(u) <= syrcom::tolerance(3)) {
    const g::DimensionScratch& scratch = g::dimensionScratch();
    const double toReference[2] = {scratch.referencePoint[0] - scratch.firstEnd[0],
                                   scratch.referencePoint[1] - scratch.firstEnd[1]};
    g::turnLeft(u, toReference);
    if (g::normalise(u) <= syrcom::tolerance(3)) g::setPoint(u, 1, 0);
  }
  // Signed shift of each end along u: outwards for code 2, inwards for 3.
  auto shift = [](std::int32_t code, double outwards) {
    return code == 2 ? outwards : code == 3 ? -outwards : 0.0;
  };
  const double first = shift(endCodes[0], -s), second = shift(endCodes[1], s);
  *x1 += first * u[0];
  *y1 += first * u[1];
  *x2 += second * u[0];
  *y2 += second * u[1];
  return 0;
} KOR_ENTRY_END
