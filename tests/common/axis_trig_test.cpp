/*
 * Compares the sine, cosine, arc cosine, arc tangent and length routines in kor with the math
 * library's own results, bit for bit. Inputs come from tables of axis angles, their nearest
 * neighbours, zeros of both signs, extreme magnitudes, infinities and NaNs. Each value passes
 * through a volatile before use, and the library is reached through volatile pointers, so both
 * sides are computed at run time. Results are compared as raw bits except where a NaN is expected,
 * where being a NaN is enough.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <math.h>

#include "common/axis_trig.h"

namespace {

// The library's own answers, called through pointers the compiler cannot
// see through, so that none of them is worked out at compile time.
double (*volatile libraryCos)(double) = ::cos;
double (*volatile librarySin)(double) = ::sin;
double (*volatile libraryAtan2)(double, double) = ::atan2;
double (*volatile libraryHypot)(double, double) = ::hypot;
double (*volatile libraryAcos)(double) = ::acos;

// The volatile copy stops the compiler from folding the constant tables into the routines under
// test.
double unknown(double v) {
  volatile double kept = v;
  return kept;
}

// Comparing bits tells -0.0 from 0.0, which compare equal as doubles.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

using L = std::numeric_limits<double>;
constexpr double kPi = 3.141592653589793, kHalfPi = 1.5707963267948966, kTwoPi = 6.283185307179586;

// Axis angles as the drawing steps form them (sums and remainders among
// them), their neighbours one step away, and ordinary and awkward values.
const double kAngles[] = {0.0, -0.0, kHalfPi, kPi, 3 * kHalfPi, -kHalfPi, -kPi, kTwoPi - kHalfPi,
                          kPi + kHalfPi, kTwoPi, -kTwoPi, std::nextafter(kPi, 4.0), std::nextafter(kPi, 3.0),
                          std::nextafter(kHalfPi, 0.0), std::nextafter(0.0, 1.0), -L::denorm_min(),
                          0.2617993877991494, 1.0, -2.5, 1e300, L::infinity(), -L::infinity(),
                          L::quiet_NaN()};

const double kSides[] = {0.0, -0.0, 1.0, -1.0, 123.456, -10.0, L::denorm_min(), -L::denorm_min(), 1e-300,
                         1e300, L::max(), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()};

}  // namespace

TEST(AxisTrig, CosineAndSineAsTheLibraryBitForBit) {
  for (const double known : kAngles) {
    const double a = unknown(known);
    SCOPED_TRACE(testing::Message() << "angle bits " << bits(a));
    double c = 7, s = 7;
    kor::cosSin(a, c, s);
    // Infinite angles do not take this branch, so the NaN they give must match the library's in
    // sign and payload too.
    if (std::isnan(a)) {
      EXPECT_TRUE(std::isnan(c) && std::isnan(s));
      continue;
    }
    EXPECT_EQ(bits(c), bits(libraryCos(a)));
    EXPECT_EQ(bits(s), bits(librarySin(a)));
  }
}

TEST(AxisTrig, ArcCosineAsTheLibraryBitForBit) {
  // The neighbours of 1 and -1 probe both sides of the domain's edge; beyond it the expected
  // answer is a NaN.
  const double values[] = {1.0, -1.0, 0.0, -0.0, 0.5, -0.5, std::nextafter(1.0, 0.0), std::nextafter(-1.0, 0.0),
                           std::nextafter(1.0, 2.0), -1.5, L::infinity(), L::quiet_NaN()};
  for (const double known : values) {
    const double x = unknown(known);
    SCOPED_TRACE(testing::Message() << "bits " << bits(x));
    const double got = kor::acosOf(x), expected = libraryAcos(x);
    if (std::isnan(expected))
      EXPECT_TRUE(std::isnan(got));
    else
      EXPECT_EQ(bits(got), bits(expected));
  }
}

TEST(AxisTrig, ArcTangentAndLengthAsTheLibraryBitForBit) {
  for (const double ys : kSides) {
    for (const double xs : kSides) {
      const double y = unknown(ys), x = unknown(xs);
      SCOPED_TRACE(testing::Message() << "y bits " << bits(y) << " x bits " << bits(x));
      const double angle = kor::atan2Of(y, x), expectedAngle = libraryAtan2(y, x);
      // The length takes x first while the arc tangent takes y first.
      const double length = kor::hypotOf(x, y), expectedLength = libraryHypot(x, y);
      if (std::isnan(expectedAngle))
        EXPECT_TRUE(std::isnan(angle));
      else
        EXPECT_EQ(bits(angle), bits(expectedAngle));
      // An infinite side gives an infinite length even beside a NaN, so such pairs go to the
      // bitwise comparison.
      if (std::isnan(expectedLength))
        EXPECT_TRUE(std::isnan(length));
      else
        EXPECT_EQ(bits(length), bits(expectedLength));
    }
  }
}
