// Cosine and sine, arc tangent and length exactly as the C library answers
// them, without the library call where the argument lies on an axis: a
// drawing's lines mostly run along the axes, and its terminators and
// extension lines then ask for these same few answers on every display.
//
// - cosSin: the angles 0 and -0 (cosine 1, sine the zero itself), and the
//   quarter turns pi/2, pi, 3 pi/2, -pi/2 and -pi as 64-bit reals, whose
//   answers the library gives once per process.
// - atan2Of: a zero y with a positive x is its own angle; a zero y with a
//   negative x gives the library's pi with the sign of the zero.
// - hypotOf: with one side zero the length is the other side's magnitude.
// - acosOf: the arc cosine of 1 is +0, that of -1 the library's pi.
// Every other argument (NaNs among them) goes to the library.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kor {

namespace detail {

inline std::uint64_t bitsOf(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

struct QuarterTurns {
  static constexpr int kCount = 5;
  double angle[kCount], cosine[kCount], sine[kCount];
  double pi;        // the library's arc tangent of (+0, -1)
  double acosOfMinusOne;  // the library's arc cosine of -1
  QuarterTurns() {
    constexpr double kHalfPi = 1.5707963267948966, kPi = 3.141592653589793;
    const double angles[kCount] = {kHalfPi, kPi, 3 * kHalfPi, -kHalfPi, -kPi};
    for (int i = 0; i < kCount; ++i) {
      // Through a volatile copy, so that the answers are the library's at
      // run time, not the compiler's.
      volatile double a = angles[i];
      angle[i] = a;
      cosine[i] = std::cos(a);
      sine[i] = std::sin(a);
    }
    volatile double zero = 0.0, minusOne = -1.0;
    pi = std::atan2(zero, minusOne);
    acosOfMinusOne = std::acos(minusOne);
  }
};

inline const QuarterTurns& quarterTurns() {
  static const QuarterTurns turns;
  return turns;
}

}  // namespace detail

// std::cos(a) into C and std::sin(a) into S.
inline void cosSin(double a, double& c, double& s) {
  if (a == 0) {
    c = 1.0;
    s = a;
    return;
  }
  const detail::QuarterTurns& q = detail::quarterTurns();
  for (int i = 0; i < detail::QuarterTurns::kCount; ++i)
    if (a == q.angle[i]) {
      c = q.cosine[i];
      s = q.sine[i];
      return;
    }
  c = std::cos(a);
  s = std::sin(a);
}

// std::atan2(y, x).
inline double atan2Of(double y, double x) {
  if (y == 0) {
    if (x > 0) return y;
    if (x < 0) return std::signbit(y) ? -detail::quarterTurns().pi : detail::quarterTurns().pi;
  }
  return std::atan2(y, x);
}

// std::acos(x).
inline double acosOf(double x) {
  if (x == 1) return 0.0;
  if (x == -1) return detail::quarterTurns().acosOfMinusOne;
  return std::acos(x);
}

// std::hypot(x, y).
inline double hypotOf(double x, double y) {
  if (y == 0 && x == x) return std::fabs(x);
  if (x == 0 && y == y) return std::fabs(y);
  return std::hypot(x, y);
}

}  // namespace kor
