#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/kept_turn.h"

// A run of angles that comes back to earlier ones, starts away from the
// kept +0 and meets -0 right after +0: every answer is the library's, bit
// for bit, whatever was kept before it.
TEST(KeptTurn, AnswersEachAngleAfterAnyOther) {
  const double angles[] = {0.3, 0.3, 0.0, -0.0, 0.0, 1.2, 0.3, -2.5, -2.5,
                           1e-300, std::numeric_limits<double>::quiet_NaN(), 0.0, 3.141592653589793};
  kor::KeptTurn turn;
  for (const double a : angles) {
    SCOPED_TRACE(a);
    double c = 9, s = 9;
    turn.of(a, c, s);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c), std::bit_cast<std::uint64_t>(std::cos(a)));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s), std::bit_cast<std::uint64_t>(std::sin(a)));
  }
  // A fresh one answers +0 and -0 at once.
  kor::KeptTurn fresh;
  double c = 9, s = 9;
  fresh.of(-0.0, c, s);
  EXPECT_TRUE(std::signbit(s));
  EXPECT_EQ(c, 1.0);
  fresh.of(0.0, c, s);
  EXPECT_FALSE(std::signbit(s));
}
