#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/common.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::uint8_t T = 255, F = 0;

struct Out {
  std::int32_t count = -1, status = -1;
  double points[4] = {}, params[2] = {}, dirs[4] = {}, angles[2] = {}, tangents[4] = {};
};

Out lineArc(const double* line, const double* arc, std::uint8_t lineBounded,
            std::uint8_t arcBounded, double tol = 1e-6, std::int32_t maximum = 2) {
  const std::uint8_t wanted[5] = {T, T, T, lineBounded, arcBounded};
  Out o;
  b_wdydc(line, arc, wanted, &tol, &maximum, &o.count, &o.status, o.points, o.params, o.dirs,
          o.angles, o.tangents);
  return o;
}

void line2(double px, double py, double qx, double qy, bool bp, bool bq, double* line) {
  const double p[2] = {px, py}, q[2] = {qx, qy};
  const std::uint8_t fp = bp ? T : F, fq = bq ? T : F;
  ASSERT_EQ(b_ln2pt0(p, q, &fp, &fq, line), 0);
}

}  // namespace

TEST(LineThroughTwoPoints, OrdersPointsAndBoundsThem) {
  double line[5];
  // Q left of P, both bounded: tmin lies at Q.
  line2(5, 1, 1, 1, true, true, line);
  EXPECT_NEAR(line[0], 0, 1e-15);
  EXPECT_NEAR(line[1], 1, 1e-15);
  EXPECT_NEAR(line[2], 1, 1e-15);
  EXPECT_NEAR(line[3], 1, 1e-15);
  EXPECT_NEAR(line[4], 5, 1e-15);
  // Only P bounded: P is the upper end, the lower end is open.
  line2(5, 1, 1, 1, true, false, line);
  EXPECT_EQ(line[3], -1e30);
  EXPECT_NEAR(line[4], 5, 1e-15);
  // Vertical: normal (-1, 0), ordered by y, parameter = y.
  line2(2, 7, 2, 3, true, true, line);
  EXPECT_EQ(line[0], -1);
  EXPECT_EQ(line[1], 0);
  EXPECT_EQ(line[2], -2);
  EXPECT_EQ(line[3], 3);
  EXPECT_EQ(line[4], 7);
  // Coincident points: no line.
  const double p[2] = {1, 1}, q[2] = {1 + 5e-7, 1};
  const std::uint8_t t = T;
  EXPECT_EQ(b_ln2pt0(p, q, &t, &t, line), 1);
}

TEST(LineAndArc, SecantTangentMissAndBounds) {
  double line[5];
  const double circle[5] = {0, 0, 1, 0, 2 * kPi};
  // Secant y = 0.5 across the unbounded circle: two points, parameter order.
  line2(-3, 0.5, 3, 0.5, false, false, line);
  Out o = lineArc(line, circle, F, F);
  ASSERT_EQ(o.status, 0);
  ASSERT_EQ(o.count, 2);
  EXPECT_NEAR(o.points[0], -std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(o.points[2], std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(o.params[1], std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(o.angles[1], kPi / 6, 1e-12);
  EXPECT_NEAR(o.dirs[0], 1, 1e-12);
  EXPECT_NEAR(o.tangents[2], -0.5, 1e-12);  // (Z.y - y, x - Z.x)
  EXPECT_NEAR(o.tangents[3], std::sqrt(0.75), 1e-12);
  // Maximum 1 keeps the first.
  o = lineArc(line, circle, F, F, 1e-6, 1);
  EXPECT_EQ(o.count, 1);
  // Tangent y = 1: one point.
  line2(-3, 1, 3, 1, false, false, line);
  o = lineArc(line, circle, F, F);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.points[0], 0, 1e-9);
  EXPECT_NEAR(o.points[1], 1, 1e-12);
  // Missing line, and a maximum of 0.
  line2(-3, 2, 3, 2, false, false, line);
  EXPECT_EQ(lineArc(line, circle, F, F).status, 6);
  line2(-3, 0.5, 3, 0.5, false, false, line);
  o = lineArc(line, circle, F, F, 1e-6, 0);
  EXPECT_EQ(o.status, 6);
  EXPECT_EQ(o.count, 0);
  // The segment covers only the right point; then a quarter arc keeps only
  // the point within its angles.
  line2(0, 0.5, 3, 0.5, true, true, line);
  o = lineArc(line, circle, T, F);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.points[0], std::sqrt(0.75), 1e-12);
  line2(-3, 0.5, 3, 0.5, false, false, line);
  const double upperLeft[5] = {0, 0, 1, kPi / 2, kPi};
  o = lineArc(line, upperLeft, F, T);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.points[0], -std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(o.angles[0], 5 * kPi / 6, 1e-12);
}

TEST(LineAndArc, AngleBelowStartIsRaisedByOneTurn) {
  double line[5];
  // Arc from 300 to 420 degrees; the point at 30 degrees lies on it.
  const double arc[5] = {0, 0, 1, 5 * kPi / 3, 7 * kPi / 3};
  line2(-3, 0.5, 3, 0.5, false, false, line);
  Out o = lineArc(line, arc, F, T);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.angles[0], kPi / 6 + 2 * kPi, 1e-12);
}

TEST(LineAndArc, SegmentEndNearAnArcEndIsTakenOnTheSecondPass) {
  // A nearly tangent segment x = 1 - 1e-7 from y = -1 to y = 0 passes the
  // quarter arc's start (1, 0) by less than the tolerance: neither crossing
  // of the circle passes the bounds, the segment's end does.
  double line[5];
  line2(1 - 1e-7, -1, 1 - 1e-7, 0, true, true, line);
  const double arc[5] = {0, 0, 1, 0, kPi / 2};
  Out o = lineArc(line, arc, T, T);
  ASSERT_EQ(o.status, 0);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.points[0], 1 - 1e-7, 1e-15);
  EXPECT_NEAR(o.points[1], 0, 1e-15);
  // Moved away by more than the tolerance: nothing.
  line2(1 - 1e-7, -1, 1 - 1e-7, -2e-6, true, true, line);
  EXPECT_EQ(lineArc(line, arc, T, T).status, 6);
}

namespace {

Out lineLine(const double* l1, const double* l2, std::uint8_t b1, std::uint8_t b2,
             double tol = 1e-6) {
  const std::uint8_t wanted[5] = {T, T, T, b1, b2};
  const std::int32_t maximum = 1;
  Out o;
  b_wdydd(l1, l2, wanted, &tol, &maximum, &o.count, &o.status, o.points, &o.params[0], o.dirs,
          &o.params[1], o.dirs + 2);
  return o;
}

}  // namespace

TEST(LineAndLine, CrossingParallelOverlapAndTouch) {
  double a[5], b[5];
  line2(0, 0, 4, 4, true, true, a);
  line2(0, 4, 4, 0, true, true, b);
  Out o = lineLine(a, b, T, T);
  ASSERT_EQ(o.status, 0);
  ASSERT_EQ(o.count, 1);
  EXPECT_NEAR(o.points[0], 2, 1e-12);
  EXPECT_NEAR(o.points[1], 2, 1e-12);
  EXPECT_NEAR(o.params[0], 2 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(o.dirs[0], std::sqrt(0.5), 1e-12);

  struct Case { double x1, x2, x3, x4; int status; double px; };
  const Case cases[] = {
      {0, 2, 1, 3, 8, 0},          // overlap over a length
      {0, 2, 2 + 5e-7, 3, 0, 2},   // touch at one end, within the tolerance
      {0, 2, 2.5, 3, 6, 0},        // apart on one line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x3);
    line2(c.x1, 1, c.x2, 1, true, true, a);
    line2(c.x3, 1, c.x4, 1, true, true, b);
    o = lineLine(a, b, T, T);
    EXPECT_EQ(o.status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(o.count, 1);
      EXPECT_NEAR(o.points[0], c.px, 1e-6);
      EXPECT_NEAR(o.points[1], 1, 1e-12);
    } else {
      EXPECT_EQ(o.count, 0);
    }
  }
  // Collinear but not both bounded: overlap. Distinct parallels: none.
  line2(0, 1, 2, 1, true, true, a);
  line2(5, 1, 6, 1, true, true, b);
  EXPECT_EQ(lineLine(a, b, T, F).status, 8);
  line2(0, 2, 2, 2, true, true, b);
  EXPECT_EQ(lineLine(a, b, T, T).status, 6);
}

TEST(LineAndLine, BoundsAndClosestApproach) {
  double a[5], b[5];
  // The crossing of the full lines lies past the end of segment a.
  line2(0, 0, 1, 0, true, true, a);
  line2(2, -1, 2, 1, true, true, b);
  EXPECT_EQ(lineLine(a, b, T, T).status, 6);
  EXPECT_EQ(lineLine(a, b, F, T).count, 1);
  // Just short of it, within the tolerance: the closest approach is taken.
  line2(0, 0, 2 - 5e-7, 0, true, true, a);
  Out o = lineLine(a, b, T, T, 1e-6);
  EXPECT_EQ(o.status, 0);
  EXPECT_NEAR(o.points[0], 2, 1e-6);
  // Beyond the bound by more than the tolerance, nearly parallel lines:
  line2(0, 0, 1, 0, true, true, a);
  const std::int32_t zero = 0;
  const std::uint8_t wanted[5] = {T, T, T, T, T};
  const double tol = 1e-6;
  std::int32_t count = 9, status = 9;
  double pt[2], t1, t2, d1[2], d2[2];
  b_wdydd(a, b, wanted, &tol, &zero, &count, &status, pt, &t1, d1, &t2, d2);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(count, 0);
}
