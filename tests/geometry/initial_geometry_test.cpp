#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

namespace fx = host::fixture;
using kor::geom::dimensionScratch;
using kor::test::DistanceDimension;

constexpr double kNear = 1e-9;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

void expectPoint(const double* p, double x, double y, const char* what, double near = kNear) {
  EXPECT_NEAR(p[0], x, near) << what;
  EXPECT_NEAR(p[1], y, near) << what;
}

std::int32_t initialGeometry(std::int32_t e, std::int32_t* status) { return tcbigc(&e, status); }

class InitialGeometry : public kor::test::LeakCheckedTest {};

TEST_F(InitialGeometry, PlainDistanceDimension) {
  const std::int32_t e = DistanceDimension{}.open();
  std::int32_t status = -1;
  ASSERT_EQ(initialGeometry(e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  const kor::geom::DimensionScratch& s = dimensionScratch();
  expectPoint(s.firstEnd, 10, 20, "first end");
  expectPoint(s.secondEnd, 110, 20, "second end");
  expectPoint(s.middle, 60, 20, "middle");
  expectPoint(s.firstDirection, 1, 0, "first direction");
  expectPoint(s.secondDirection, 1, 0, "second direction");
  expectPoint(s.middleDirection, 1, 0, "middle direction");
  expectPoint(s.referencePoint, 10, 0, "reference point");
  expectPoint(s.centre, 0, 0, "centre");
  expectPoint(s.referenceDirection, 1, 0, "U");
  expectPoint(s.normalDirection, 0, 1, "N");
  EXPECT_EQ(s.orientationFlag, 0);
  EXPECT_EQ(s.systemArrangement, 255);  // W 2 with LEADER 1
  expectPoint(s.screenHorizontal, 1, 0, "screen horizontal");
  expectPoint(s.screenVertical, 0, 1, "screen vertical");
  EXPECT_EQ(kor::geom::initialGeometryState().turnSense, 1);
}

TEST_F(InitialGeometry, FixtureStandardValuesAndNumberFormatReachTheOpening) {
  DistanceDimension d;
  d.standardValues = {{"SLBRIS", 1, 2.5}, {"SOULIB", 2, 7}};
  d.open();
  EXPECT_DOUBLE_EQ(kor::ctx::currentStandardReal("SLBRIS", 1), 2.5);
  EXPECT_EQ(kor::ctx::currentStandardInteger("SOULIB", 2), 7);
  EXPECT_EQ(kor::ctx::parameterSet().inverseScale, 1.0);
  const std::int32_t format = DistanceDimension::millimetreFormat();
  EXPECT_GE(kor::ctx::parameterSet().bases[kor::ctx::kNumberDes].count, format);
  ASSERT_EQ(kor::ctx::blockOffsetMap().valueCount, 1);
  EXPECT_EQ(kor::ctx::blockOffsetMap().textLineCount, 2);
}

// Coincident line ends take the perpendicular of the direction to the
// reference point, (1, 0) when that point coincides too, and are pushed
// apart by the zero-length tolerance (1e-6) along it.
TEST_F(InitialGeometry, CoincidentLineEnds) {
  struct Case {
    const char* what;
    kor::test::Point reference;
    double dx, dy;
  };
  const double r5 = std::sqrt(5.0);
  // (10, 0) - (50, 20) = (-40, -20), turned by +90 degrees: (20, -40).
  for (const Case& c : {Case{"across the reference point", {10, 0}, 1 / r5, -2 / r5},
                        Case{"reference point on the ends", {50, 20}, 1, 0}}) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.firstEnd = d.secondEnd = {50, 20};
    d.lines[0].from = c.reference;
    const std::int32_t e = d.open();
    std::int32_t status = 0;
    ASSERT_EQ(initialGeometry(e, &status), 0) << message();
    const kor::geom::DimensionScratch& s = dimensionScratch();
    expectPoint(s.firstDirection, c.dx, c.dy, "first direction");
    expectPoint(s.secondDirection, c.dx, c.dy, "second direction");
    expectPoint(s.middleDirection, c.dx, c.dy, "middle direction");
    expectPoint(s.middle, 50, 20, "middle");
    expectPoint(s.firstEnd, 50 - 1e-6 * c.dx, 20 - 1e-6 * c.dy, "first end", 1e-12);
    expectPoint(s.secondEnd, 50 + 1e-6 * c.dx, 20 + 1e-6 * c.dy, "second end", 1e-12);
  }
}

// Arcs around (0, 0) of radius 10 with the turn sense 1 (counter-clockwise).
TEST_F(InitialGeometry, ArcMiddlePointAndTangents) {
  struct Case {
    const char* what;
    kor::test::Point first, second;
    double value;
    kor::test::Point wantFirst, wantSecond, middle, middleDirection;
  };
  const double h = std::sqrt(0.5);
  const double a = 2e-7;  // arc length 2e-6 at radius 10
  const std::vector<Case> cases = {
      // A quarter from angle 0 to pi/2: the tangent is the radius from the
      // centre turned by -90 degrees.
      {"quarter", {10, 0}, {0, 10}, 100.27, {10, 0}, {0, 10}, {10 * h, 10 * h}, {h, -h}},
      // Ends at equal angles: a full turn, the middle half a turn away.
      {"equal angles", {10, 0}, {10, 0}, 100.27, {10, 0}, {10, 0}, {-10, 0}, {0, 1}},
      // Coincident ends with a value of 0 are pulled apart along the circle:
      // the first end clockwise, the second counter-clockwise; the short
      // way between them holds the middle.
      {"pulled apart", {10, 0}, {10, 0}, 0.0, {10 * std::cos(a), -10 * std::sin(a)},
       {10 * std::cos(a), 10 * std::sin(a)}, {10, 0}, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.geometryKind = 2;
    d.centre = {0, 0};
    d.firstEnd = c.first;
    d.secondEnd = c.second;
    d.value = c.value;
    const std::int32_t e = d.open();
    std::int32_t status = 0;
    ASSERT_EQ(initialGeometry(e, &status), 0) << message();
    const kor::geom::DimensionScratch& s = dimensionScratch();
    expectPoint(s.firstEnd, c.wantFirst[0], c.wantFirst[1], "first end", 1e-12);
    expectPoint(s.secondEnd, c.wantSecond[0], c.wantSecond[1], "second end", 1e-12);
    expectPoint(s.middle, c.middle[0], c.middle[1], "middle", 1e-9);
    expectPoint(s.middleDirection, c.middleDirection[0], c.middleDirection[1], "middle direction", 1e-9);
    expectPoint(s.centre, 0, 0, "centre");
    // First end (10, 0) seen from the centre: the tangent points down.
    expectPoint(s.firstDirection, 0, -1, "first direction", 1e-6);
  }
}

// A later display never sees the geometry of an earlier one: the scratch
// starts cleared; notes and texts of level 23 get their ends only.
TEST_F(InitialGeometry, TypesThatGetLittleOrNothing) {
  struct Case {
    int type, level;
    bool ends;
  };
  for (const Case& c : {Case{7, 31, false}, Case{8, 31, false}, Case{10, 31, false}, Case{11, 22, false},
                        Case{20, 23, false}, Case{11, 23, true}, Case{15, 31, true}, Case{19, 23, true}}) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
    fx::reset();
    std::int32_t status = 0;
    ASSERT_EQ(initialGeometry(DistanceDimension{}.open(), &status), 0) << message();
    DistanceDimension d;
    d.typeCode = c.type;
    d.lvmeca = c.level;
    d.firstEnd = {1, 2};
    d.secondEnd = {3, 4};
    ASSERT_EQ(initialGeometry(d.open(), &status), 0) << message();
    const kor::geom::DimensionScratch& s = dimensionScratch();
    expectPoint(s.firstEnd, c.ends ? 1 : 0, c.ends ? 2 : 0, "first end");
    expectPoint(s.secondEnd, c.ends ? 3 : 0, c.ends ? 4 : 0, "second end");
    expectPoint(s.middle, 0, 0, "middle");
    expectPoint(s.referencePoint, 0, 0, "reference point");
    expectPoint(s.referenceDirection, 0, 0, "U");
    expectPoint(s.screenVertical, 0, 0, "screen vertical");
  }
}

// Members of a dimension system join the point the previous member left.
class SystemAdjustment : public kor::test::LeakCheckedTest {
 protected:
  // Opens member `rank` of a system of `count` members of kind `kind`,
  // with m members listed first and the previous member's point q.
  std::int32_t openMember(int kind, int count, int rank, int m, kor::test::Point q,
                          DistanceDimension d = DistanceDimension{}) {
    d.systemKind = kind;
    d.systemMembers = count;
    const std::int32_t e = d.open(rank);
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    EXPECT_EQ(set.inSystem & 1, 1);
    EXPECT_EQ(set.memberNumber, rank);
    set.firstListedCount = m;
    set.secondListedCount = count - m;
    kor::geom::initialGeometryState().previousFirstPoint[0] = q[0];
    kor::geom::initialGeometryState().previousFirstPoint[1] = q[1];
    return e;
  }
};

TEST_F(SystemAdjustment, ChainedLineMembers) {
  struct Case {
    const char* what;
    int rank, m;
    kor::test::Point q, second;
    std::uint8_t coincident;
  };
  // Ends (10, 20) and (110, 20), 100 apart.
  const std::vector<Case> cases = {
      {"first member of its list", 1, 3, {50, 20}, {110, 20}, 0},
      {"first member of the second list", 4, 3, {50, 20}, {110, 20}, 0},
      {"previous point nearer than the second end", 2, 3, {50, 20}, {50, 20}, 0},
      {"previous point on the first end", 2, 3, {10, 20}, {110, 20}, 255},
      {"previous point farther", 2, 3, {200, 20}, {110, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = openMember(1, 5, c.rank, c.m, c.q);
    std::int32_t status = 0;
    ASSERT_EQ(initialGeometry(e, &status), 0) << message();
    const kor::geom::DimensionScratch& s = dimensionScratch();
    expectPoint(s.firstEnd, 10, 20, "first end");
    expectPoint(s.secondEnd, c.second[0], c.second[1], "second end");
    expectPoint(s.middle, (10 + c.second[0]) / 2, 20, "middle");
    EXPECT_EQ(kor::ctx::parameterSet().coincidentPreviousPoint, c.coincident);
    expectPoint(kor::geom::initialGeometryState().previousFirstPoint, 10, 20, "kept point");
  }
}

TEST_F(SystemAdjustment, StackedLineMembersShortenByTheNextMembersBreak) {
  struct Case {
    const char* what;
    int rank;
    kor::test::Point first, second, kept;
  };
  // The member list is (e, next, e); next breaks its ends (LMOFUN 2, SLBRIS
  // 5), e does not. Q is (30, 40) before the call.
  const std::vector<Case> cases = {
      {"first member: shortened towards the next", 1, {10, 20}, {105, 20}, {105, 20}},
      {"middle member: from the previous point", 2, {30, 40}, {110, 20}, {110, 20}},
      {"last member: from the previous point, nothing kept", 3, {30, 40}, {110, 20}, {30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension next;
    next.lmofun = {2, 2};
    next.standardValues = {{"SLBRIS", 1, 5}};
    const std::int32_t other = next.build();
    const std::int32_t e = openMember(3, 3, c.rank, 3, {30, 40});
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    set.systemMembers[0] = c.rank == 2 ? other : e;
    set.systemMembers[1] = c.rank == 2 ? e : other;
    set.systemMembers[2] = e;
    std::int32_t status = 0;
    ASSERT_EQ(initialGeometry(e, &status), 0) << message();
    const kor::geom::DimensionScratch& s = dimensionScratch();
    expectPoint(s.firstEnd, c.first[0], c.first[1], "first end");
    expectPoint(s.secondEnd, c.second[0], c.second[1], "second end");
    expectPoint(kor::geom::initialGeometryState().previousFirstPoint, c.kept[0], c.kept[1], "kept point");
  }
}

TEST_F(SystemAdjustment, MissingNextMemberFailsTheInitialGeometry) {
  const std::int32_t e = openMember(3, 3, 1, 3, {0, 0});
  kor::ctx::parameterSet().systemMembers[0] = e;
  kor::ctx::parameterSet().systemMembers[1] = 0;
  std::int32_t status = 0;
  EXPECT_EQ(initialGeometry(e, &status), 1);
  EXPECT_NE(status, 0);
  EXPECT_EQ(message(), "ERREUR SUR INITIALISATION DE TCCINI");
}

// A failure that a step reports with its status still 0 fails the initial
// geometry all the same, with a status that is not 0.
TEST_F(InitialGeometry, FailuresReportedWithStatusZeroStillFail) {
  struct Case {
    const char* what;
    DistanceDimension d;
  };
  DistanceDimension halfLength;  // half dimension of a length: no length in mode 2
  halfLength.typeCode = 2;
  halfLength.ldemic = 2;
  halfLength.lineParts = 2;
  for (const Case& c : {Case{"half dimension", halfLength}}) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = c.d.open();
    std::int32_t status = 0;
    EXPECT_EQ(initialGeometry(e, &status), 1);
    EXPECT_NE(status, 0);
    EXPECT_EQ(message(), "ERREUR SUR INITIALISATION DE TCCINI");
    // What was written before the failing step stays.
    expectPoint(dimensionScratch().firstEnd, 10, 20, "first end");
  }
}

TEST_F(InitialGeometry, CurveWorkAreaIsGivenBackOnEveryExit) {
  DistanceDimension d;
  d.geometryKind = 3;
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  // No mathematical block: no size to take a work area of.
  EXPECT_EQ(tcbig1(&e, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBLC1");

  const std::vector<std::uint64_t> curve(12, 0);
  fx::putItemWords(e, 2, curve);
  fx::refuse("altes");
  status = 0;
  EXPECT_EQ(initialGeometry(e, &status), 1);
  EXPECT_EQ(status, 110);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // With its work area the curve stops at the curve angles, and gives the
  // area back there too.
  status = 0;
  const auto taken = fx::callCount("altes");
  EXPECT_EQ(tcbig1(&e, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBGRV");
  EXPECT_EQ(fx::callCount("altes"), taken + 1);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
