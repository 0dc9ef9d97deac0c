/*
 * Checks the display queries for colour, opacity and element type, and the oriented angle between
 * two plane vectors. Elements come from the fixture, which is reset at the start of the tests that
 * create them, and the queries answer through pointers while returning 0 for success and 1 for
 * failure. A refusal is armed by operation name before the call it should hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "host/fixture.h"
#include "host/modbase.h"
#include "host/oldmath.h"

namespace {

namespace fx = host::fixture;

TEST(DisplayAttributes, ColourAndOpacityDefaultsAndSettings) {
  fx::reset();
  const std::int32_t plain = fx::createElement(98, 1);
  const std::int32_t set = fx::createElement(98, 1);
  fx::setHostColour(set, 7);
  fx::setOpacity(set, 1);
  // Neither -5 is an expected answer, so the checks below prove that both values were written.
  std::int32_t colour = -5, opaque = -5;
  EXPECT_EQ(velcol(&plain, &colour), 0);
  EXPECT_EQ(velopq(&plain, &opaque), 0);
  EXPECT_EQ(colour, 1);
  EXPECT_EQ(opaque, 0);
  EXPECT_EQ(velcol(&set, &colour), 0);
  EXPECT_EQ(velopq(&set, &opaque), 0);
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(opaque, 1);
  // The outputs hold 7 and 1 from the element before, so the 1 and 0 expected after these failures
  // show that a failed query writes the defaults.
  const std::int32_t unknown = 99999;
  EXPECT_EQ(velcol(&unknown, &colour), 1);
  EXPECT_EQ(velopq(&unknown, &opaque), 1);
  EXPECT_EQ(colour, 1);
  EXPECT_EQ(opaque, 0);
}

TEST(DisplayAttributes, AxisElementTypeAsLectypAndRefusable) {
  fx::reset();
  const std::int32_t axis = fx::createElement(37, 4);
  const std::int32_t model = 1;
  std::int32_t type = 0, subtype = 0, status = 9;
  EXPECT_EQ(girtps(&model, &axis, &type, &subtype, &status), 0);
  EXPECT_EQ(type, 37);
  EXPECT_EQ(subtype, 4);
  EXPECT_EQ(status, 0);
  const std::int32_t unknown = 99999;
  EXPECT_EQ(girtps(&model, &unknown, &type, &subtype, &status), 1);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(status, 1);
  // The refusal is used up by one call: the next identical call succeeds again.
  fx::refuse("girtps");
  EXPECT_EQ(girtps(&model, &axis, &type, &subtype, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(girtps(&model, &axis, &type, &subtype, &status), 0);
  EXPECT_EQ(type, 37);
}

// The angle lies in [0, 2 pi): from (0, 1) to (1, 0) is a quarter turn clockwise, which is given
// as 3 pi / 2 and not as -pi / 2. Lengths do not matter, as (2, 2) and (-3, 3) show.
TEST(DisplayAttributes, OrientedAngleCounterClockwiseFromFirstToSecond) {
  const double pi = std::acos(-1.0);
  struct Case {
    double u[2], v[2], angle;
  } cases[] = {
      {{1, 0}, {0, 1}, pi / 2},       {{0, 1}, {1, 0}, 3 * pi / 2}, {{1, 0}, {1, 0}, 0},
      {{1, 0}, {-1, 0}, pi},          {{2, 2}, {-3, 3}, pi / 2},    {{1, 0}, {1, -1}, 7 * pi / 4},
  };
  const std::int32_t two = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    double a = -1;
    EXPECT_EQ(ynvrvv(c.u, c.v, &two, &a), 0);
    EXPECT_NEAR(a, c.angle, 1e-12);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 2 * pi);
  }
  const std::int32_t one = 1;
  const double u[2] = {1, 0}, zero[2] = {0, 0};
  // Both a dimension of 1 and a zero vector are refused, and the output keeps its 42.
  double a = 42;
  EXPECT_EQ(ynvrvv(u, u, &one, &a), 1);
  EXPECT_EQ(ynvrvv(u, zero, &two, &a), 1);
  EXPECT_EQ(a, 42);
}

}  // namespace
