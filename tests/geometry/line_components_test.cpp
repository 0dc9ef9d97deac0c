/*
 * Opens small distance dimensions and checks what tcbgpe reports about the dimension line and what
 * tcbgc2 reports about its components. A test describes the dimension in a DistanceDimension,
 * takes the element number e from it, and reads the outputs through positionSettings and
 * components. Where a test calls tcbigc, it does so before components, because that call leaves
 * the line's ends in the shared dimensionScratch. The middle-leader test fills the scratch by hand
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

namespace fx = host::fixture;
using kor::geom::dimensionScratch;
using kor::test::DistanceDimension;
using kor::test::Point;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

struct Settings {
  // The start values differ from the results expected of a written word, so an output that is
  // never set shows up as a mismatch. The end words also serve the opposite check: a word left
  // alone must still read 77.
  std::int32_t n = -1, word2 = -1, word3 = -1, ends[2] = {77, 77}, leader = -1, lfalco = -1, underline = -1,
               radiusCentre = -1;
};

Settings positionSettings(std::int32_t e) {
  Settings s;
  std::int32_t status = -1;
  tcbgpe(&e, &s.n, &s.word2, &s.word3, s.ends, &s.leader, &s.lfalco, &s.underline, &s.radiusCentre, &status);
  EXPECT_EQ(status, 0);
  return s;
}

struct Components {
  std::int32_t types[8] = {}, traces[8] = {}, lineTypes[8] = {}, colours[8] = {};
  // Points are stored flat as x, y pairs, so component i has its coordinates at 2 * i and 2 * i +
  // 1. The third run, for example, starts at ends1[4], ends1[5].
  double firstPoints[16] = {}, ends1[16] = {}, ends2[16] = {}, thicknesses[8] = {};
};

Components components(std::int32_t e) {
  Components c;
  std::int32_t status = -1;
  EXPECT_EQ(tcbgc2(&e, c.types, c.traces, c.firstPoints, c.ends1, c.ends2, c.lineTypes, c.colours,
                   c.thicknesses, &status),
            0)
      << message();
  EXPECT_EQ(status, 0);
  return c;
}

// The index i counts from 0, while the trace text counts from 1. Direction matters: a run with its
// two ends exchanged fails.
void expectRun(const Components& c, int i, Point from, Point to, double near = 1e-9) {
  SCOPED_TRACE("component " + std::to_string(i + 1));
  EXPECT_NEAR(c.ends1[2 * i], from[0], near);
  EXPECT_NEAR(c.ends1[2 * i + 1], from[1], near);
  EXPECT_NEAR(c.ends2[2 * i], to[0], near);
  EXPECT_NEAR(c.ends2[2 * i + 1], to[1], near);
}

const std::vector<kor::test::StandardValue> kLineStandard = {
    {"SLDCTE", 1, 3}, {"SLDCEP", 1, 0.25}, {"SLDCCO", 1, 4}, {"SECRPC", 1, 2}};

class LineComponents : public kor::test::LeakCheckedTest {};

TEST_F(LineComponents, PlainDimensionHasOneStraightLine) {
  DistanceDimension d;
  d.standardValues = kLineStandard;
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  const Settings s = positionSettings(e);
  EXPECT_EQ(s.n, 1);
  EXPECT_EQ(s.word2, 0);
  EXPECT_EQ(s.word3, 1);
  EXPECT_EQ(s.ends[0], 1);
  EXPECT_EQ(s.ends[1], 1);
  EXPECT_EQ(s.leader, 1);
  EXPECT_EQ(s.lfalco, 0);
  EXPECT_EQ(s.underline, 1);
  EXPECT_EQ(s.radiusCentre, 1);
  const Components c = components(e);
  EXPECT_EQ(c.types[0], 1);
  EXPECT_EQ(c.traces[0], 1);
  expectRun(c, 0, {10, 20}, {110, 20});
  EXPECT_EQ(c.lineTypes[0], 3);
  EXPECT_EQ(c.colours[0], 4);
  EXPECT_DOUBLE_EQ(c.thicknesses[0], static_cast<double>(0.25f));
}

TEST_F(LineComponents, PositionSettingWords) {
  struct Case {
    const char* what;
    int lmodua, sprldu, lmocul, leader, srfpoc;
    std::array<int, 2> lmofun;
    int word2, underline, end1, end2;
  };
  // The expected word2 is 2 for lmodua 2 plus the SPRLDU value: 2 + 1 = 3, 2 + 0 = 2 and 0 + 1 =
  // 1. End codes 2 and 3 both give word 2, so {2, 3} is expected as 2, 2. The underline word is 1
  // for lmocul 1 and takes the SRFPOC value, here 5, for lmocul 2.
  const std::vector<Case> cases = {
      {"underlined dimension line", 2, 1, 1, 1, 5, {2, 3}, 3, 1, 2, 2},
      {"no underline standard", 2, 0, 1, 1, 5, {1, 2}, 2, 1, 1, 2},
      // End codes outside 1 to 3 leave their words as they were (77).
      {"underline leader", 1, 1, 2, 1, 5, {4, 0}, 1, 5, 77, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.lmodua = c.lmodua;
    d.lmocul = c.lmocul;
    d.leader = c.leader;
    d.lmofun = c.lmofun;
    d.lfalco = 6;
    d.standardValues = {{"SPRLDU", 1, static_cast<double>(c.sprldu)}, {"SRFPOC", 1, static_cast<double>(c.srfpoc)}};
    const Settings s = positionSettings(d.open());
    EXPECT_EQ(s.word2, c.word2);
    EXPECT_EQ(s.underline, c.underline);
    EXPECT_EQ(s.ends[0], c.end1);
    EXPECT_EQ(s.ends[1], c.end2);
    EXPECT_EQ(s.lfalco, 6);
  }
}

// A radius to a fictive centre with one piece of its own and no leader:
// three straight components along the fictive-centre points.
TEST_F(LineComponents, RadiusToAFictiveCentre) {
  DistanceDimension d;
  d.typeCode = 4;
  d.ltyslm = 2;
  d.lmorlm = 2;
  d.geometryKind = 4;
  d.firstEnd = {0, 0};
  d.secondEnd = {100, 0};
  d.centre = {60, 40};
  d.lines[0].endNumber = 2;
  d.standardValues = kLineStandard;
  d.standardValues.insert(d.standardValues.end(),
                          {{"SANTBR", 1, std::acos(-1.0) / 4}, {"SRAPLN", 1, 1}, {"STRPAR", 1, 1}});
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  const Settings s = positionSettings(e);
  EXPECT_EQ(s.radiusCentre, 2);
  EXPECT_EQ(s.n, 3);
  const Components c = components(e);
  // SECRPC 2: type 7 for the first component, 6 for the others.
  EXPECT_EQ(c.types[0], 7);
  EXPECT_EQ(c.types[1], 6);
  EXPECT_EQ(c.types[2], 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.traces[i], 1);
  // The three runs join end to start through four points: base end (100, 0), jog start (60, 0),
  // jog end (100, 40) and centre (60, 40). With ratio 1 the first and last pieces have the same
  // length, 40.
  expectRun(c, 0, {100, 0}, {60, 0}, 1e-5);
  expectRun(c, 1, {60, 0}, {100, 40}, 1e-5);
  expectRun(c, 2, {100, 40}, {60, 40}, 1e-5);
}

// A middle leader of kind 2: line pieces + 2 components, the last two
// along the leader with the leader's own attributes.
TEST_F(LineComponents, MiddleLeaderOfKindTwo) {
  DistanceDimension d;
  d.leader = 2;
  d.leaderPart = 2;
  d.leaderKind = 2;
  d.geometryKind = 2;
  d.firstEnd = {10, 0};
  d.secondEnd = {0, 10};
  d.standardValues = kLineStandard;
  const std::int32_t e = [&] {
    // build() is used here instead of open() so that the graphic block can be changed and put back
    // before tcbgtr runs. In the other order the call would meet the element without its own
    // attributes.
    const std::int32_t built = d.build();
    // Own colour 9 of the dimension line, own thickness 0.5 of the leader.
    host::fixture::Block g = d.endArea(d.graphic());
    // Just one attribute is overridden on each side, to show that the others still come from the
    // standard. Component 1 gets its own colour 9 but keeps thickness 0.25; component 2 gets its
    // own thickness 0.5 but keeps colour 4.
    g.set("LGRLDC", 2).set("GRPHDIML(1) ALIGNEM(1) COLOLDC(1)", "LCOLDC", 9);
    g.set("GRPHLEAD(1) HEADLEAD(1)", "LGRLEA", 1).set("GRPHLEAD(1) EPAILEA(1)", "LEPLEA", 0.5);
    DistanceDimension::put(built, 163, g);
    const std::int64_t noKey[8] = {};
    const std::int32_t one = 1;
    std::int32_t status = 0;
    EXPECT_EQ(tcbgtr(&built, &one, noKey, &one, &status), 0) << message();
    return built;
  }();
  const Settings s = positionSettings(e);
  EXPECT_EQ(s.n, 3);
  // The leader pieces come from their own step; lay them into the scratch.
  kor::geom::DimensionScratch& scratch = dimensionScratch();
  // Clearing the whole scratch drops values from earlier work and gives the zeros relied on below:
  // setting one coordinate per end is enough for (10, 0) and (0, 10). The three leader points then
  // make two pieces that share (12, 14).
  scratch = kor::geom::DimensionScratch{};
  scratch.firstEnd[0] = 10;
  scratch.secondEnd[1] = 10;
  const double leader[3][2] = {{7, 7}, {12, 14}, {20, 14}};
  for (int i = 0; i < 3; ++i) {
    scratch.firstLeader[i][0] = leader[i][0];
    scratch.firstLeader[i][1] = leader[i][1];
  }
  const Components c = components(e);
  EXPECT_EQ(c.types[0], 1);
  EXPECT_EQ(c.types[1], 3);
  EXPECT_EQ(c.types[2], 4);
  EXPECT_EQ(c.traces[0], 2);
  EXPECT_EQ(c.traces[1], 1);
  EXPECT_EQ(c.traces[2], 1);
  EXPECT_EQ(c.firstPoints[0], 0);  // the stored centre (0, 0)
  expectRun(c, 0, {10, 0}, {0, 10});
  expectRun(c, 1, {7, 7}, {12, 14});
  expectRun(c, 2, {12, 14}, {20, 14});
  EXPECT_EQ(c.colours[0], 9);
  EXPECT_DOUBLE_EQ(c.thicknesses[0], static_cast<double>(0.25f));
  EXPECT_EQ(c.colours[1], 4);
  EXPECT_DOUBLE_EQ(c.thicknesses[1], 0.5);
  EXPECT_DOUBLE_EQ(c.thicknesses[2], 0.5);
  EXPECT_EQ(c.lineTypes[2], 3);
}

// The underline leader makes the underlined end (the second, for V 1 and
// Z 2) the first end of the scratch; the line runs reversed, from the
// other end to it.
TEST_F(LineComponents, UnderlineLeaderReversesTheLine) {
  DistanceDimension d;
  d.lmocul = 2;
  d.endRecords = {{1, 2}, {1, 1}};  // V 1, Z 2
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  EXPECT_EQ(tcbigc(&e, &status), 0);
  // Checking the exchanged end first keeps the run below meaningful: it matches the plain
  // dimension's run, so it would also pass if the ends had never been exchanged in the scratch.
  EXPECT_DOUBLE_EQ(dimensionScratch().firstEnd[0], 110);
  const Components c = components(e);
  expectRun(c, 0, {10, 20}, {110, 20});
}

}  // namespace
