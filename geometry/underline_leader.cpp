// The underline leader: the end that carries the underline becomes the
// first point of the dimension, and the underline is shortened or
// prolonged to its standard length; a jogged end moves outwards.
#include <cmath>

#include "common/common.h"
#include "common/entry.h"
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

constexpr double kTwoPi = 6.283185307179586;

// Unit direction FROM -> TO. For coincident points: the reference point
// seen from the new first point A, turned by -90 degrees (end 1) or +90
// degrees (end 2), and (-1, 0) or (1, 0) when that too has no length; the
// limit of the underline is then the squared length that this
// normalisation returned, else the distance of the two points.
double directionOf(const double from[2], const double to[2], const double a[2], std::int32_t end, double d[2]) {
  const double zero = syrcom::tolerance(1);
  g::setPoint(d, to[0] - from[0], to[1] - from[1]);
  double square = g::normalise(d);
  if (square > zero) return std::sqrt(square);
  const double* reference = g::dimensionScratch().referencePoint;
  const double toReference[2] = {reference[0] - a[0], reference[1] - a[1]};
  if (end == 1)
    g::turnRight(d, toReference);
  else
    g::turnLeft(d, toReference);
  square = g::normalise(d);
  if (square <= zero) g::setPoint(d, end == 1 ? -1 : 1, 0);
  return square;
}

}  // namespace

extern "C" KOR_API void tcbgul(const std::int32_t*, const std::int32_t* functionModes, const double* x1,
                               const double* y1, const double* x2, const double* y2,
                               const std::int32_t* geometryKind, const double* centre, std::int32_t* turnSense,
                               double* newFirst, double* newSecond) KOR_ENTRY {
  using kor::ctx::currentStandardInteger;
  const std::int32_t c6 = currentStandardInteger("SRFPOC", 1);
  const std::int32_t c5 = c6 == 1 ? currentStandardInteger("SPRLDC", 1) : currentStandardInteger("SPRLDE", 1);
  const std::int32_t v = rd::byteAt(rd::Part::kEndArea, rd::kArcSide);
  const std::int32_t z = rd::byteAt(rd::Part::kEndArea, rd::kEndCode);
  const std::int32_t e = (v == 4 && z == 1) || (v != 4 && z == 2) ? 2 : 1;
  *turnSense = *geometryKind == 2 && e == 2 ? 2 : 1;
  const double first[2] = {*x1, *y1}, second[2] = {*x2, *y2};
  double a[2] = {}, b[2] = {};
  g::copyPoint(a, e == 2 ? second : first);
  g::copyPoint(b, e == 2 ? first : second);
  const bool line = *geometryKind == 1;

  if (c5 == 3 || c5 == 4) {
    double length = c6 == 1 ? kor::ctx::currentStandardLength("SLONLC", 8) : kor::ctx::currentStandardLength("SLONGU", 1);
    if (line) {
      double d[2] = {};
      const double limit = directionOf(a, b, a, e, d);
      if (length > limit) length = limit;
      g::setPoint(b, a[0] + length * d[0], a[1] + length * d[1]);
    } else {
      double moved[2] = {};
      tcvoca(centre, a, &length, turnSense, moved);
      std::uint8_t beyond = 0;
      tcbugc(a, b, moved, turnSense, &beyond);
      // An underline longer than the whole circle keeps its end.
      if (length > kTwoPi * std::sqrt(g::squaredDistance(a, centre))) beyond = 255;
      if (beyond == 0) g::copyPoint(b, moved);
    }
  }
  if (line && functionModes[e - 1] == 2) {
    double d[2] = {};
    directionOf(b, a, a, e, d);
    const double out = kor::ctx::currentStandardLength("SLBRIS", 1);
    g::setPoint(a, a[0] + out * d[0], a[1] + out * d[1]);
  }
  g::copyPoint(newFirst, a);
  g::copyPoint(newSecond, b);
} KOR_ENTRY_END_VOID
