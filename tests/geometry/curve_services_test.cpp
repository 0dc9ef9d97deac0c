#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/fixture_curves.h"
#include "tests/label/placement_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;
using kor::test::lastMessage;
using kor::test::setCurrent;

constexpr double kPi = 3.141592653589793;

// (0, 0) to (10, 0), then (10, 0) to (10, 10): 20 long.
fx::CurveBuilder corner() {
  fx::CurveBuilder c;
  c.line({0, 0}, {10, 0}).line({10, 0}, {10, 10});
  return c;
}

std::int32_t curveElement(const fx::CurveBuilder& c) {
  const std::int32_t e = fx::createElement(37, 1);
  fx::putCurve(e, c);
  return e;
}

class CurveServices : public kor::test::LeakCheckedTest {};

// Tangent angles at the span's ends: a line along x, then a quarter circle
// of radius 2 turning left (its end tangent points up); half-way into
// the arc the tangent is at 45 degrees.
TEST_F(CurveServices, AnglesAtTheEndsOfTheSpan) {
  struct Case {
    double endParameter, startAngle, endAngle;
  };
  const Case cases[] = {{1.0, 0, kPi / 2}, {0.5, 0, kPi / 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endParameter);
    fx::CurveBuilder b;
    b.line({0, 0}, {4, 0}).arc({4, 2}, 2.0, -kPi / 2, 0.0).limits(1, 0.5, 2, c.endParameter);
    const std::int32_t e = curveElement(b);
    std::vector<std::uint64_t> description(17), limits(3);
    double start = -1, end = -1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbgrv(&e, description.data(), limits.data(), &start, &end, &status), 0);
    EXPECT_NEAR(start, c.startAngle, 1e-12);
    EXPECT_NEAR(end, c.endAngle, 1e-12);
  }
  // A curve that cannot be read: status 1.
  const std::int32_t bare = fx::createElement(37, 1);
  std::vector<std::uint64_t> description(17), limits(3);
  double start = 0, end = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tcbgrv(&bare, description.data(), limits.data(), &start, &end, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lastMessage(), "ERREUR TCBLCU DANS TCBGRV");
}

// The signed arc length from the middle of the span: -Lt/2 for a point
// before the start, +Lt/2 beyond the end; the foot and the tangent there.
TEST_F(CurveServices, ProjectionGivesTheDistanceFromTheMiddle) {
  struct Case {
    const char* what;
    bool restricted;
    double x, y, distance, fx, fy, tx, ty;
  };
  const Case cases[] = {
      {"before the start", false, -5, 1, -10, 0, 0, 1, 0},
      {"beyond the end", false, 12, 15, 10, 10, 10, 0, 1},
      {"on the first segment", false, 4, -3, -6, 4, 0, 1, 0},
      {"on the second segment", false, 11, 6, 6, 10, 6, 0, 1},
      // The span from (5, 0) to (10, 5): 10 long.
      {"restricted span", true, 11, 3, 3, 10, 3, 0, 1},
      {"restricted, before its start", true, 2, 1, -5, 5, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::CurveBuilder b = corner();
    if (c.restricted) b.limits(1, 0.5, 2, 0.5);
    const std::int32_t e = curveElement(b);
    const double point[2] = {c.x, c.y};
    double distance = 99, foot[3] = {9, 9, 9}, tangent[3] = {9, 9, 9};
    std::int32_t status = -1;
    ASSERT_EQ(tcbppv(&e, point, &distance, foot, tangent, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(distance, c.distance, 1e-12);
    EXPECT_NEAR(foot[0], c.fx, 1e-12);
    EXPECT_NEAR(foot[1], c.fy, 1e-12);
    EXPECT_NEAR(tangent[0], c.tx, 1e-12);
    EXPECT_NEAR(tangent[1], c.ty, 1e-12);
  }
}

// Failures: a refused work area (first or second), a curve without
// description, a limitation block whose last segment lies before its
// first. Status 1, result 1, outputs 0 and every work area given back
// (the test listener checks that none is held).
TEST_F(CurveServices, ProjectionFailuresHoldNothing) {
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    fx::reset();
    const std::int32_t e = curveElement(corner());
    fx::refuse("altes", nth);
    const double point[2] = {4, 1};
    double distance = 99, foot[3] = {9, 9, 9}, tangent[3] = {9, 9, 9};
    std::int32_t status = 0;
    EXPECT_EQ(tcbppv(&e, point, &distance, foot, tangent, &status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(foot[0], 0);
    EXPECT_EQ(lastMessage(), "ERREUR D ALLOCATION");
  }
  fx::reset();
  const double point[2] = {4, 1};
  double distance = 99, foot[3], tangent[3];
  std::int32_t status = 0;
  const std::int32_t bare = fx::createElement(37, 1);
  EXPECT_EQ(tcbppv(&bare, point, &distance, foot, tangent, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(distance, 0);
  fx::CurveBuilder backwards = corner();
  backwards.limits(2, 0, 1, 1);
  const std::int32_t e = curveElement(backwards);
  status = 0;
  EXPECT_EQ(tcbppv(&e, point, &distance, foot, tangent, &status), 1);
  EXPECT_EQ(status, 1);
}

// Side of Q against A->B: sense 1 left (cross product at least 0), sense 2
// right (at most 0); Q or B on A, and any other sense, give 0.
TEST_F(CurveServices, SideTest) {
  struct Case {
    double bx, by, qx, qy;
    int sense;
    int flag;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 1, 255}, {1, 0, 0, 1, 2, 0},   {1, 0, 0, -1, 1, 0}, {1, 0, 0, -1, 2, 255},
      {1, 0, 2, 0, 1, 255}, {1, 0, 2, 0, 2, 255}, {1, 0, 0, 0, 1, 0},  {1, 0, 0, 0, 2, 0},
      {0, 0, 0, 1, 1, 0},   {1, 0, 0, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bx << "," << c.by << " " << c.qx << "," << c.qy << " sense " << c.sense);
    const double a[2] = {0, 0}, b[2] = {c.bx, c.by}, q[2] = {c.qx, c.qy};
    std::uint8_t flag = 7;
    tcbugc(a, b, q, &c.sense, &flag);
    EXPECT_EQ(flag, c.flag);
  }
}

// The jog of an extension line from (0, 0) to (0, 10) beside the stored
// dimension line (10, 20)-(110, 20): n = (1, 0), u = (0, 1); SLBRIS 2,
// SDECBR 3. A right angle (kept as a 4-byte real) has no slanted piece:
// P1 = B - b u; at 45 degrees k sin a = 2.
TEST_F(CurveServices, ExtensionLineJog) {
  struct Case {
    double angle;
    int end;
    double p1y, p3x;
  };
  const Case cases[] = {{kPi / 2, 1, 7, -2}, {3 * kPi / 2, 2, 7, 2}, {kPi / 4, 1, 5, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    fx::reset();
    const std::int32_t e = DistanceDimension{}.open();
    setCurrent("SLBRIS", 1, 2);
    setCurrent("SDECBR", 1, 3);
    setCurrent("SANBRI", 1, c.angle);
    const double ax = 0, ay = 0, bx = 0, by = 10;
    double p[6] = {};
    std::int32_t status = 0;
    ASSERT_EQ(tcbgfu(&e, &ax, &ay, &bx, &by, &c.end, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &status), 0);
    EXPECT_NEAR(p[0], 0, 1e-6);
    EXPECT_NEAR(p[1], c.p1y, 1e-5);
    EXPECT_NEAR(p[2], c.p3x, 1e-6);
    EXPECT_NEAR(p[3], 7, 1e-6);
    EXPECT_NEAR(p[4], c.p3x, 1e-6);
    EXPECT_NEAR(p[5], 10, 1e-6);
  }
  // An element of zero length.
  fx::reset();
  const std::int32_t e = DistanceDimension{}.open();
  const double a = 5;
  const std::int32_t endNumber = 1;
  double p[6] = {};
  std::int32_t status = 0;
  kor::clearLastErrorNumber();
  EXPECT_EQ(tcbgfu(&e, &a, &a, &a, &a, &endNumber, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &status), 1);
  EXPECT_EQ(lastMessage(), "NORME DU VECTEUR NULLE: DIVISION PAR 0");
  EXPECT_EQ(kor::lastErrorNumber(), 115);
}

// Angular layout on the plain dimension: SOULIB(3) 2 takes case 1 (from
// the first end (10, 20) along (1, 0)), 1 takes case 3 (against it);
// SPOREL 1 or 3 = 1 the gap, SPLCLB 2 the distance; part 6 at the
// absolute angle th. For a0 in the first quadrant the offsets are
// (w cos + h sin)/2 along and (h cos + w sin)/2 across; in the second
// |w cos - h sin|/2 and |w sin - h cos|/2. w 12, h 4.
TEST_F(CurveServices, AngularLabelLayoutOffsetsByQuadrant) {
  const double c30 = std::sqrt(3.0) / 2;
  const double first = (12 * c30 + 4 * 0.5) / 2, second = (4 * c30 + 12 * 0.5) / 2;
  struct Case {
    int soulib;
    double th, x, y;
  };
  const Case cases[] = {
      {2, kPi / 6, 10 + 1 + first, 20 + 2 + second},       // a0 = pi/6
      {2, 2 * kPi / 3, 10 + 1 + second, 20 + 2 + first},   // a0 = 2pi/3
      {1, kPi / 6, 10 - 1 - first, 20 + 2 + second},       // d = (-1, 0): a0 = pi/6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.soulib << " " << c.th);
    fx::reset();
    DistanceDimension d;
    d.standardValues = {{"SOULIB", 3, static_cast<double>(c.soulib)},
                        {"SPOREL", 1, 1},
                        {"SPOREL", 3, 1},
                        {"SJUSTI", 1, 1},
                        {"SJUSTI", 3, 1},
                        {"SREFLC", 1, 1},
                        {"SPLCLB", 1, 2},
                        {"SRFLBE", 1, 1},
                        {"SECRIC", 1, 1},
                        {"SMODO6", 1, 5},
                        {"SVALO6", 1, c.th},
                        {"SRFDI6", 1, 4}};
    const std::int32_t e = kor::test::openWithGeometry(d);
    const double extent[2] = {12, 4};
    double point[2] = {}, angle = 0;
    std::int32_t code = 0, side = 0, status = -1;
    ASSERT_EQ(tcbgsl(&e, extent, &code, point, &angle, &side, &status), 0) << lastMessage();
    EXPECT_EQ(code, 5);
    EXPECT_EQ(side, 1);
    EXPECT_NEAR(angle, c.th, 1e-12);
    EXPECT_NEAR(point[0], c.x, 1e-9);
    EXPECT_NEAR(point[1], c.y, 1e-9);
  }
}

}  // namespace
