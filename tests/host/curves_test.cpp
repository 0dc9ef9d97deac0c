#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/curves.h"
#include "host/fixture_curves.h"

namespace {

namespace fx = host::fixture;
constexpr double kPi = 3.14159265358979323846;

// A line of length 4 along x, then a quarter circle of radius 2 turning left.
fx::CurveBuilder lineThenArc() {
  fx::CurveBuilder c;
  c.line({0, 0}, {4, 0}).arc({4, 2}, 2.0, -kPi / 2, 0.0);
  return c;
}

TEST(HostCurves, LengthsAreCumulativeAndClippedToTheSpan) {
  fx::CurveBuilder whole = lineThenArc();
  std::vector<std::uint64_t> d = whole.descriptionWords();
  std::vector<std::uint64_t> l = whole.limitationWords();
  double lengths[2] = {}, total = 0;
  ASSERT_EQ(longa(d.data(), l.data(), lengths, &total), 0);
  EXPECT_DOUBLE_EQ(lengths[0], 4.0);
  EXPECT_DOUBLE_EQ(lengths[1], 4.0 + kPi);
  EXPECT_DOUBLE_EQ(total, 4.0 + kPi);

  // From a quarter of the line to half of the arc.
  fx::CurveBuilder part = lineThenArc();
  part.limits(1, 0.25, 2, 0.5);
  l = part.limitationWords();
  ASSERT_EQ(longa(d.data(), l.data(), lengths, &total), 0);
  EXPECT_DOUBLE_EQ(lengths[0], 3.0);
  EXPECT_DOUBLE_EQ(total, 3.0 + kPi / 2);
}

TEST(HostCurves, ArcLengthToPointAndTangent) {
  fx::CurveBuilder c = lineThenArc();
  c.limits(1, 0.25, 2, 0.5);
  const std::vector<std::uint64_t> d = c.descriptionWords();
  const std::vector<std::uint64_t> l = c.limitationWords();
  double lengths[2], total;
  ASSERT_EQ(longa(d.data(), l.data(), lengths, &total), 0);
  struct Case {
    double s;
    std::int32_t segment;
    double parameter;
    double x, y, dx, dy;
  };
  const double q = kPi / 4;  // half of the arc's sweep
  const Case cases[] = {
      {0.0, 1, 0.25, 1, 0, 4, 0},
      {1.0, 1, 0.5, 2, 0, 4, 0},
      {3.0, 1, 1.0, 4, 0, 4, 0},
      {3.0 + kPi / 4, 2, 0.25, 4 + 2 * std::sin(q / 2), 2 - 2 * std::cos(q / 2),
       2 * (kPi / 2) * std::cos(q / 2), 2 * (kPi / 2) * std::sin(q / 2)},
      {100.0, 2, 0.5, 4 + 2 * std::sin(q), 2 - 2 * std::cos(q), kPi * std::cos(q),
       kPi * std::sin(q)},  // beyond the end: the end of the span
      {-1.0, 1, 0.25, 1, 0, 4, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.s);
    std::int32_t segment = 0;
    double u = -1;
    ASSERT_EQ(curviw(d.data(), l.data(), lengths, &k.s, &segment, &u), 0);
    EXPECT_EQ(segment, k.segment);
    EXPECT_NEAR(u, k.parameter, 1e-12);
    double p[3], dp[3];
    const std::int32_t mode = 1;
    ASSERT_EQ(eoptet(d.data(), &segment, &u, &mode, p, dp), 0);
    EXPECT_NEAR(p[0], k.x, 1e-12);
    EXPECT_NEAR(p[1], k.y, 1e-12);
    EXPECT_EQ(p[2], 0.0);
    EXPECT_NEAR(dp[0], k.dx, 1e-12);
    EXPECT_NEAR(dp[1], k.dy, 1e-12);
  }
}

TEST(HostCurves, UnreadableSpansAndSegmentsAreRefused) {
  const std::vector<std::uint64_t> d = lineThenArc().descriptionWords();
  double lengths[4], total;
  struct Span {
    std::int32_t first, last;
  };
  for (const Span s : {Span{0, 1}, Span{2, 1}, Span{1, 3}}) {
    SCOPED_TRACE(s.first * 10 + s.last);
    fx::CurveBuilder c = lineThenArc();
    c.limits(s.first, 0, s.last, 1);
    const std::vector<std::uint64_t> l = c.limitationWords();
    EXPECT_EQ(longa(d.data(), l.data(), lengths, &total), 1);
  }
  std::vector<std::uint64_t> odd = d;
  odd[1] = 7;  // segment kind 7 is no kind
  const std::vector<std::uint64_t> l = lineThenArc().limitationWords();
  EXPECT_EQ(longa(odd.data(), l.data(), lengths, &total), 1);
  const std::int32_t three = 3, mode = 1;
  const double u = 0;
  double p[3], dp[3];
  EXPECT_EQ(eoptet(d.data(), &three, &u, &mode, p, dp), 1);
}

TEST(HostCurves, NormalisingGivesTheFormerSquare) {
  double v[2] = {3, 4};
  const std::int32_t two = 2;
  EXPECT_DOUBLE_EQ(devor(v, &two), 25.0);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_DOUBLE_EQ(v[1], 0.8);
  double zero[2] = {0, 0};
  EXPECT_EQ(devor(zero, &two), 0.0);
  EXPECT_EQ(zero[0], 0.0);
}

}  // namespace
