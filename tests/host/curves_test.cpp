/*
 * Checks routines that measure, locate, restrict and project on a curve made of segments, using
 * one shared shape whose answers can be worked out by hand. A builder supplies two word arrays,
 * the description of the segments and the limitation that picks a span, and both go to the
 * routines as raw pointers. The length table filled by longa is an input of curviw, whose segment
 * and parameter in turn feed eoptet, so those calls must keep that order. A result of 0 means done
 * and 1 means refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/curves.h"
#include "host/fixture_curves.h"

namespace {

namespace fx = host::fixture;
// The arc has radius 2 and sweeps a quarter turn, so its length is 2 * pi / 2 = pi and this
// constant doubles as the arc's expected length.
constexpr double kPi = 3.14159265358979323846;

// A line of length 4 along x, then a quarter circle of radius 2 turning left.
fx::CurveBuilder lineThenArc() {
  fx::CurveBuilder c;
  // The arc starts at angle -pi/2 from centre (4, 2), which is (4, 0), the line's end, and stops
  // at (6, 2). Its direction at the joint is +x like the line's, so the curve has neither gap nor
  // corner there.
  c.line({0, 0}, {4, 0}).arc({4, 2}, 2.0, -kPi / 2, 0.0);
  return c;
}

// An entry of lengths is the distance from the start of the span to the end of that segment, so
// the last entry equals the total.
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
  // From 0.25 the line keeps three quarters of 4, which is 3; up to 0.5 the arc keeps half of pi.
  part.limits(1, 0.25, 2, 0.5);
  // The description is not fetched again: both builders hold the same segments and differ in their
  // limits alone.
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
  // Filled by longa under the same limitation that curviw gets; a table from another span would
  // shift the distances.
  double lengths[2], total;
  ASSERT_EQ(longa(d.data(), l.data(), lengths, &total), 0);
  struct Case {
    double s;
    std::int32_t segment;
    double parameter;
    // dx and dy are derivatives by the segment's own parameter, not unit tangents: the line covers
    // 4 in one unit of parameter, hence (4, 0).
    double x, y, dx, dy;
  };
  const double q = kPi / 4;  // half of the arc's sweep
  // Distances run from the start of the span. For s = 1 the line gives 0.25 + 1/4 = 0.5, so x = 2.
  // At s = 3, the joint, the answer is the line's end and not the arc's start. For s = 3 + pi/4
  // the arc has used a quarter of its length pi, so the parameter is 0.25 and the angle turned is
  // pi/8. A negative s is held at the span's start.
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
    // With mode 1 the derivative is read as well as the point; the mode 0 calls further down read
    // the point alone.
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
  // In turn: a first segment below 1, a span that runs backwards, and a last segment beyond the
  // two that exist.
  for (const Span s : {Span{0, 1}, Span{2, 1}, Span{1, 3}}) {
    // Packs the span into one number for the trace: {2, 1} shows as 21.
    SCOPED_TRACE(s.first * 10 + s.last);
    fx::CurveBuilder c = lineThenArc();
    c.limits(s.first, 0, s.last, 1);
    const std::vector<std::uint64_t> l = c.limitationWords();
    EXPECT_EQ(longa(d.data(), l.data(), lengths, &total), 1);
  }
  // Changed in a copy, because the intact description is needed again for the eoptet call below.
  std::vector<std::uint64_t> odd = d;
  odd[1] = 7;  // segment kind 7 is no kind
  const std::vector<std::uint64_t> l = lineThenArc().limitationWords();
  EXPECT_EQ(longa(odd.data(), l.data(), lengths, &total), 1);
  // The curve has two segments, so number 3 is the first one out of range.
  const std::int32_t three = 3, mode = 1;
  const double u = 0;
  double p[3], dp[3];
  EXPECT_EQ(eoptet(d.data(), &three, &u, &mode, p, dp), 1);
}

// The return value is the squared length before scaling, 9 + 16 = 25, while the vector itself
// becomes (3/5, 4/5). A zero vector returns 0 and stays as it is instead of being divided by zero.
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

// Restricted to the span from the line's middle to half-way round the arc:
// two segments again, run from 0 to 1 between the span's points, the
// segment code kept.
TEST(HostCurves, RestrictionRenumbersTheSpannedSegments) {
  fx::CurveBuilder c = lineThenArc();
  c.code(111).limits(1, 0.5, 2, 0.5);
  const std::vector<std::uint64_t> d = c.descriptionWords(), l = c.limitationWords();
  // The restricted curve has two segments like its source, so the same number of words is enough.
  // The filler cannot pass for the expected count or code if resmat leaves the first word alone.
  std::vector<std::uint64_t> r(d.size(), 0xEEEEu);
  ASSERT_EQ(resmat(d.data(), l.data(), r.data()), 0);
  std::int16_t count = 0, code = 0;
  // The first word packs two 16-bit values, the segment count at byte 0 and the code at byte 2;
  // copying bytes reads them without aliasing the 64-bit words.
  std::memcpy(&count, r.data(), 2);
  std::memcpy(&code, reinterpret_cast<const unsigned char*>(r.data()) + 2, 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(code, 111);
  struct Case {
    std::int32_t segment;
    double u, x, y;
  };
  const double h = std::sqrt(2.0);
  // Half-way round, the arc is at angle -pi/4, so the end is (4 + sqrt 2, 2 - sqrt 2). The joint
  // (4, 0) is asked for twice, as the end of segment 1 and as the start of segment 2.
  const Case cases[] = {{1, 0, 2, 0}, {1, 1, 4, 0}, {2, 0, 4, 0}, {2, 1, 4 + h, 2 - h}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.segment << " " << k.u);
    const std::int32_t mode = 0;
    double p[3], dp[3];
    ASSERT_EQ(eoptet(r.data(), &k.segment, &k.u, &mode, p, dp), 0);
    EXPECT_NEAR(p[0], k.x, 1e-12);
    EXPECT_NEAR(p[1], k.y, 1e-12);
  }
  fx::CurveBuilder backwards = lineThenArc();
  backwards.limits(2, 0, 1, 1);
  EXPECT_EQ(resmat(d.data(), backwards.limitationWords().data(), r.data()), 1);
}

// The nearest orthogonal projection on segments 1..m, parameters clamped:
// on the line, on the arc, before the start; no segments answers 1.
TEST(HostCurves, ProjectionOnTheNearestSegment) {
  const std::vector<std::uint64_t> d = lineThenArc().descriptionWords();
  // (7, 1) seen from the arc's centre (4, 2): direction (3, -1).
  const double r10 = std::sqrt(10.0);
  struct Case {
    double x, y;
    std::int32_t segment;
    double fx, fy, tx, ty;
  };
  // For (7, 1) the foot is the centre plus 2 * (3, -1) / sqrt 10, and the tangent is that
  // direction turned left, (1, 3) / sqrt 10. For (-1, 1) the foot would fall at x = -1 and is held
  // at the line's start, while the tangent stays the line's.
  const Case cases[] = {{3, 1, 1, 3, 0, 1, 0},
                        {7, 1, 2, 4 + 2 * 3 / r10, 2 - 2 / r10, 1 / r10, 3 / r10},
                        {-1, 1, 1, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const std::int32_t m = 2;
    const double point[3] = {c.x, c.y, 0};
    std::int32_t found = 0, segment = 0;
    double u = -1, foot[3], tangent[3];
    ASSERT_EQ(kuiper(d.data(), &m, point, &found, &segment, &u, foot, tangent), 0);
    // Success is reported as -1, not 1, so callers must test against 0.
    EXPECT_EQ(found, -1);
    EXPECT_EQ(segment, c.segment);
    EXPECT_NEAR(foot[0], c.fx, 1e-12);
    EXPECT_NEAR(foot[1], c.fy, 1e-12);
    EXPECT_NEAR(tangent[0], c.tx, 1e-12);
    EXPECT_NEAR(tangent[1], c.ty, 1e-12);
  }
  const std::int32_t none = 0;
  const double point[3] = {0, 0, 0};
  // Starts at 5 so that the 0 expected below must have been written by the refused call.
  std::int32_t found = 5, segment = 0;
  double u, foot[3], tangent[3];
  EXPECT_EQ(kuiper(d.data(), &none, point, &found, &segment, &u, foot, tangent), 1);
  EXPECT_EQ(found, 0);
}

// Segment addresses and the length within a segment from parameter 0.
TEST(HostCurves, SegmentAddressAndLengthWithin) {
  const std::vector<std::uint64_t> d = lineThenArc().descriptionWords();
  std::int32_t address = 0;
  const std::int32_t one = 1, two = 2, three = 3;
  ASSERT_EQ(adrarc(d.data(), &one, &address), 0);
  EXPECT_EQ(address, 2);
  ASSERT_EQ(adrarc(d.data(), &two, &address), 0);
  EXPECT_EQ(address, 10);
  // The refused call must leave address at 10, because the puces calls below still use it for the
  // arc.
  EXPECT_EQ(adrarc(d.data(), &three, &address), 1);
  const double half = 0.5;
  double length = 0;
  // Kinds 2 and 3 give the same length here, half of pi, and kind 4 is refused.
  const std::int32_t kind2 = 2, kind3 = 3, kind4 = 4;
  ASSERT_EQ(puces(d.data(), &address, &half, &kind2, &length), 0);  // address 10: the arc
  EXPECT_NEAR(length, kPi / 2, 1e-12);
  ASSERT_EQ(puces(d.data(), &address, &half, &kind3, &length), 0);
  EXPECT_NEAR(length, kPi / 2, 1e-12);
  EXPECT_EQ(puces(d.data(), &address, &half, &kind4, &length), 1);
  // Lies between the segment addresses 2 and 10, so no segment starts there.
  const std::int32_t between = 5;
  EXPECT_EQ(puces(d.data(), &between, &half, &kind2, &length), 1);
}

}  // namespace
