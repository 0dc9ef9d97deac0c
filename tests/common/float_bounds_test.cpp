#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <math.h>

#include "common/float_bounds.h"

namespace {

// The library's own answers, called through pointers the compiler cannot
// see through, so that none of them is worked out at compile time.
double (*volatile libraryMin)(double, double) = ::fmin;
double (*volatile libraryMax)(double, double) = ::fmax;

// A value the compiler cannot know, so that the helpers run as they do on
// measured values rather than being folded.
double unknown(double v) {
  volatile double kept = v;
  return kept;
}

}  // namespace

// Every pair of a set of awkward values, both orders, bit for bit against
// the library: signed zeros, subnormals, infinities and NaNs of both signs.
TEST(FloatBounds, AnswersAsTheLibraryBitForBit) {
  using L = std::numeric_limits<double>;
  const double values[] = {-L::infinity(), -L::max(), -1.5, -L::denorm_min(), -0.0, 0.0,
                           L::denorm_min(), L::min(), 1.5, 2.0, L::max(), L::infinity(),
                           L::quiet_NaN(), -L::quiet_NaN(),
                           std::bit_cast<double>(std::uint64_t{0x7FF8000000000123}),
                           L::signaling_NaN(), std::bit_cast<double>(std::uint64_t{0xFFF0000000000456})};
  for (const double xs : values) {
    for (const double ys : values) {
      const double x = unknown(xs), y = unknown(ys);
      SCOPED_TRACE(testing::Message() << std::bit_cast<std::uint64_t>(x) << " "
                                      << std::bit_cast<std::uint64_t>(y));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(kor::fminOf(x, y)),
                std::bit_cast<std::uint64_t>(libraryMin(x, y)));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(kor::fmaxOf(x, y)),
                std::bit_cast<std::uint64_t>(libraryMax(x, y)));
    }
  }
}
