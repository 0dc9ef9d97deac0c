#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_curves.h"
#include "tests/context/standards_layout.h"

namespace {

namespace fx = host::fixture;
using kortest::message;
constexpr double kPi = 3.14159265358979323846;

struct Points {
  double p1[2] = {}, t1[2] = {}, p2[2] = {}, t2[2] = {};
  std::int32_t direction = 0;
};

std::int32_t curvePoints(std::int32_t curve, std::int32_t p, std::int32_t k, double d, Points& out) {
  std::int32_t status = 6;
  const std::int32_t r = tcbcur(&curve, &p, &k, &d, out.p1, out.t1, out.p2, out.t2, &out.direction, &status);
  EXPECT_EQ(status, 0);
  return r;
}

std::int32_t curveElement(const fx::CurveBuilder& c) {
  const std::int32_t e = fx::createElement(37, 1);
  fx::putCurve(e, c);
  return e;
}

TEST(CurvePoints, StartEndAndDirectionOnALine) {
  // Two segments making one straight line of length 8 along x.
  fx::CurveBuilder line;
  line.line({0, 0}, {2, 0}).line({2, 0}, {8, 0});
  const std::int32_t e = curveElement(line);
  struct Case {
    std::int32_t p, k;
    double d;
    double s, t;
    std::int32_t direction;
  };
  const Case cases[] = {
      {2, 1, 5, 4, 8, 1},  // t clamped from 9
      {1, 2, 3, 8, 5, 2},
      {1, 1, 3, 0, 3, 1},
      {3, 1, 2, 8, 6, 2},
      {3, 2, 2, 0, 2, 1},
      {2, 2, 1, 4, 3, 2},
      {2, 2, 6, 4, 0, 2},  // clamped from -2
      {7, 1, 1, 0, 1, 1},  // any other position code starts at 0
      {7, 2, 1, 0, 1, 1},
      {1, 1, -2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " k " << c.k << " d " << c.d);
    Points out;
    ASSERT_EQ(curvePoints(e, c.p, c.k, c.d, out), 0);
    EXPECT_NEAR(out.p1[0], c.s, 1e-12);
    EXPECT_NEAR(out.p2[0], c.t, 1e-12);
    EXPECT_EQ(out.p1[1], 0.0);
    EXPECT_NEAR(out.t1[0], 1.0, 1e-12);
    EXPECT_NEAR(out.t2[0], 1.0, 1e-12);
    EXPECT_EQ(out.direction, c.direction);
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(CurvePoints, PointsAndUnitTangentsOnAnArc) {
  // A quarter circle of radius 2 around the origin, counter-clockwise from
  // (2, 0) to (0, 2): length pi.
  fx::CurveBuilder arc;
  arc.arc({0, 0}, 2.0, 0.0, kPi / 2);
  const std::int32_t e = curveElement(arc);
  Points out;
  ASSERT_EQ(curvePoints(e, 2, 1, kPi / 4, out), 0);
  const double r2 = std::sqrt(2.0);
  EXPECT_NEAR(out.p1[0], r2, 1e-12);  // middle: 45 degrees
  EXPECT_NEAR(out.p1[1], r2, 1e-12);
  EXPECT_NEAR(out.t1[0], -r2 / 2, 1e-12);
  EXPECT_NEAR(out.t1[1], r2 / 2, 1e-12);
  const double a = 3 * kPi / 8;  // arc length 3 pi / 4 on radius 2
  EXPECT_NEAR(out.p2[0], 2 * std::cos(a), 1e-12);
  EXPECT_NEAR(out.p2[1], 2 * std::sin(a), 1e-12);
  EXPECT_NEAR(out.t2[0], -std::sin(a), 1e-12);
  EXPECT_NEAR(out.t2[1], std::cos(a), 1e-12);
  EXPECT_EQ(out.direction, 1);

  // From the end, back by 1: the angle (pi - 1) / 2.
  ASSERT_EQ(curvePoints(e, 3, 1, 1.0, out), 0);
  EXPECT_NEAR(out.p1[0], 0.0, 1e-12);
  EXPECT_NEAR(out.p1[1], 2.0, 1e-12);
  const double b = (kPi - 1) / 2;
  EXPECT_NEAR(out.p2[0], 2 * std::cos(b), 1e-12);
  EXPECT_NEAR(out.p2[1], 2 * std::sin(b), 1e-12);
  EXPECT_EQ(out.direction, 2);
}

TEST(CurvePoints, OnlyTheSpannedPartCounts) {
  // A line of length 10; the span runs from 0.2 to 0.6 (x = 2 to 6).
  fx::CurveBuilder line;
  line.line({0, 0}, {10, 0}).limits(1, 0.2, 1, 0.6);
  const std::int32_t e = curveElement(line);
  Points out;
  ASSERT_EQ(curvePoints(e, 2, 1, 1.0, out), 0);
  EXPECT_NEAR(out.p1[0], 4.0, 1e-12);
  EXPECT_NEAR(out.p2[0], 5.0, 1e-12);
}

TEST(CurvePoints, FailedReadsStopAndGiveTheAreasBack) {
  // No curve at all: the length lookup fails with its status still 0.
  const std::int32_t bare = fx::createElement(37, 1);
  Points out;
  EXPECT_EQ(curvePoints(bare, 1, 1, 0, out), 1);
  EXPECT_EQ(message(), "ERREUR TCBLC1");
  EXPECT_EQ(fx::callCount("altes"), 0);

  fx::CurveBuilder line;
  line.line({0, 0}, {1, 0});
  // A description without its limitation block.
  const std::int32_t noLimits = fx::createElement(37, 1);
  fx::putItemWords(noLimits, 2, line.descriptionWords());
  EXPECT_EQ(curvePoints(noLimits, 1, 1, 0, out), 1);
  EXPECT_EQ(message(), "RECHERCHE BLOC MATH ET LIM DE LA COURBE");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // Segment numbers that the description does not hold, or last before first.
  for (auto [first, last] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{0, 1}}) {
    SCOPED_TRACE(first * 10 + last);
    fx::CurveBuilder bad;
    bad.line({0, 0}, {1, 0}).limits(first, 0, last, 1);
    EXPECT_EQ(curvePoints(curveElement(bad), 1, 1, 0, out), 1);
    EXPECT_EQ(message(), "RECHERCHE BLOC MATH ET LIM DE LA COURBE");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }

  const std::int32_t good = curveElement(line);
  for (int nth : {1, 2}) {
    SCOPED_TRACE(nth);
    fx::refuse("altes", nth);
    EXPECT_EQ(curvePoints(good, 1, 1, 0, out), 1);
    EXPECT_EQ(message(), "ERREUR D ALLOCATION");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
  EXPECT_TRUE(fx::errors().empty());
}

}  // namespace
