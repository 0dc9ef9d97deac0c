// Small planar helpers of the geometry routines: points and vectors are
// (x, y) pairs of 64-bit reals.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/axis_trig.h"
#include "host/curves.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

inline constexpr double kTwoPi = 6.283185307179586;

inline void setPoint(double out[2], double x, double y) {
  out[0] = x;
  out[1] = y;
}
inline void copyPoint(double out[2], const double in[2]) { setPoint(out, in[0], in[1]); }
// (x, y) turned by +90 degrees: (-y, x).
inline void turnLeft(double out[2], const double in[2]) { setPoint(out, -in[1], in[0]); }
inline void turnRight(double out[2], const double in[2]) { setPoint(out, in[1], -in[0]); }
// Normalises in place with the host's vector normalisation and answers the
// square of the former length.
inline double normalise(double v[2]) {
  const std::int32_t two = 2;
  return devor(v, &two);
}
inline double squaredDistance(const double a[2], const double b[2]) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  return dx * dx + dy * dy;
}
inline double dot(const double a[2], const double b[2]) { return a[0] * b[0] + a[1] * b[1]; }
// Direction angle of (dx, dy) in [0, 2 pi).
inline double directionAngle(double dx, double dy) { return std::fmod(kor::atan2Of(dy, dx) + kTwoPi, kTwoPi); }
// Length of the arc around `centre` from `from` to `to`, counter-clockwise,
// with the radius |from - centre|: r (a2 - a1), or r (2 pi - a1 + a2) when
// the second angle lies below the first.
inline double arcLengthAround(const double centre[2], const double from[2], const double to[2]) {
  const double a1 = directionAngle(from[0] - centre[0], from[1] - centre[1]);
  const double a2 = directionAngle(to[0] - centre[0], to[1] - centre[1]);
  const double r = std::sqrt(squaredDistance(centre, from));
  return a1 <= a2 ? r * (a2 - a1) : r * (kTwoPi - a1 + a2);
}

}  // namespace kor::geom
