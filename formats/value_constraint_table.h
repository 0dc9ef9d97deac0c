// The constraint codes of parameter values: which integers and which reals
// each code accepts, and the bounds a refusal reports. One table, read by the
// library's value check (tcbver) and by the stand-in's project reader, so a
// project file is refused with the bounds the library itself would report.
// Header only, no dependency beyond the standard library.
#pragma once

#include <array>
#include <cstdint>

namespace kor::constraint {

enum Violation : std::int32_t { kAccepted = 0, kOutOfRange = 1, kNotInSet = 2 };

// Integer constraints. For a set the bounds are its smallest and largest
// member; `members` lists it (memberCount 0 for a plain range).
struct IntConstraint {
  std::int32_t code;
  std::int32_t low, high;
  std::int32_t kind;  // violation kind when refused
  std::int32_t memberCount;
  std::array<std::int32_t, 5> members;
};

// Code 3 has no upper end; the largest 32-bit value is shown as its bound.
// Code 21 accepts 0 to 14 and reports the bounds 0 and 13 when it refuses.
inline constexpr std::int32_t kNoUpperEnd = INT32_MAX;
inline constexpr std::int32_t kCode21Accepts = 14;

inline constexpr IntConstraint kIntConstraints[] = {
    {3, 0, kNoUpperEnd, kOutOfRange, 0, {}},
    {8, 1, 2, kOutOfRange, 0, {}},
    {9, 3, 4, kOutOfRange, 0, {}},
    {10, 1, 3, kOutOfRange, 0, {}},
    {11, 2, 4, kOutOfRange, 0, {}},
    {12, 1, 4, kNotInSet, 3, {1, 3, 4}},
    {13, 1, 4, kNotInSet, 3, {1, 2, 4}},
    {14, 1, 4, kOutOfRange, 0, {}},
    {15, -1, 3, kNotInSet, 4, {-1, 1, 2, 3}},
    {16, 1, 5, kOutOfRange, 0, {}},
    {17, 1, 6, kNotInSet, 5, {1, 2, 4, 5, 6}},
    {18, 0, 125, kOutOfRange, 0, {}},
    {19, 0, 8, kOutOfRange, 0, {}},
    {20, 0, 9, kOutOfRange, 0, {}},
    {21, 0, 13, kOutOfRange, 0, {}},
    {22, 1, 9, kOutOfRange, 0, {}},
    {23, 0, 20, kOutOfRange, 0, {}},
    {24, 1, 6, kOutOfRange, 0, {}},
    {25, 1, 3, kNotInSet, 2, {1, 3}},
    {26, 4, 6, kOutOfRange, 0, {}},
    {27, -99, 99, kOutOfRange, 0, {}},
    {29, 0, 18, kOutOfRange, 0, {}},
    {30, 1, 8, kOutOfRange, 0, {}},
    {31, 0, 3, kOutOfRange, 0, {}},
};

// The row of an integer code, nullptr when the code has none.
constexpr const IntConstraint* intConstraint(std::int32_t code) {
  for (const IntConstraint& c : kIntConstraints)
    if (c.code == code) return &c;
  return nullptr;
}

constexpr bool intAccepted(const IntConstraint& c, std::int32_t v) {
  if (c.memberCount != 0) {
    for (std::int32_t i = 0; i < c.memberCount; ++i)
      if (c.members[static_cast<std::size_t>(i)] == v) return true;
    return false;
  }
  const std::int32_t high = c.code == 21 ? kCode21Accepts : c.high;
  return v >= c.low && v <= high;
}

// Real constraints: accepted when low + slack * kEpsilon <= x <= high +
// kEpsilon. Bounds that depend on the host's large bound ("infinity") or on
// the unit the value is written in are worked out by realBounds.
inline constexpr double kEpsilon = 1e-6;
inline constexpr double kPi = 3.141592653589793;

struct RealBounds {
  bool known = false;
  double low = -1e38, high = 1e38;
  int slack = -1;
};

// The bounds of real code CODE for values in a unit of UNIT millimetres,
// with INFINITY the large bound; known false for a code with no row.
constexpr RealBounds realBounds(std::int32_t code, double infinity, double unit) {
  switch (code) {
    case 0: return {true, -infinity, infinity, -1};
    case 2: return {true, 0, infinity, +1};
    case 3: return {true, 0, infinity, 0};
    case 4: return {true, 1e-6, 1e6, 0};
    case 5: return {true, -2 * kPi, 2 * kPi, -1};
    case 6: return {true, 1e-6, kPi / 2, -1};
    case 7: return {true, 0.1 / unit, 3.2 / unit, -1};
    case 28: return {true, 0, kPi / 2 - 1e-6, 0};
    case 32: return {true, -kPi / 4, kPi / 4, -1};
    default: return {};
  }
}

// A value that is not a number lies within no bounds: it is refused.
constexpr bool realAccepted(const RealBounds& b, double x) {
  return x >= b.low + b.slack * kEpsilon && x <= b.high + kEpsilon;
}

}  // namespace kor::constraint
