// Settings of the dimension line: label-reach mode, leader side, length
// selectors, prolongation kinds, gap, default prolongation and line symbol
// code, over the plain distance dimension changed case by case. Expected
// values are worked out by hand from the settings rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "context/parameter_set.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

using kor::test::DistanceDimension;
using kor::test::StandardValue;

constexpr double kPi = 3.14159265358979323846;

// The plain dimension's standard: SOULIB(3) 2 (two ends, one component),
// lengths 3 and 5, gap 1.5, arrowheads of symbol 1, SEXILI(1) 2 and (2) 1,
// no prolongation settings.
std::vector<StandardValue> baseStandard() {
  return {{"SOULIB", 1, 2}, {"SOULIB", 3, 2}, {"SDEPAS", 1, 3}, {"SDEPAS", 2, 5}, {"SDEPSO", 1, 1.5},
          {"SCHOA2", 1, 1}, {"SCHOA2", 4, 1}, {"SCHOA2", 5, 1}, {"SEXILI", 1, 2}, {"SEXILI", 2, 1},
          {"SPRODM", 1, 0}, {"SPRODM", 2, 0}, {"SPROLO", 2, 0}, {"SPROLO", 3, 0}, {"SPROLO", 4, 0},
          {"SLAVPS", 1, 2.5}, {"SLAPPS", 1, 7}};
}

struct Settings {
  std::int32_t result = -9, status = -9, mode = -9, side = -9, selectors[3] = {9, 9, 9}, kinds[2] = {9, 9};
  std::int32_t code = -9;
  double lengths[2] = {-1, -1}, gap = -1, defaultProlongation = -1, prolongation = -1;
};

Settings settings(std::int32_t e) {
  Settings s;
  s.result = tcbgc1(&e, &s.mode, &s.side, s.selectors, s.kinds, s.lengths, &s.gap, &s.defaultProlongation,
                    &s.prolongation, &s.code, &s.status);
  return s;
}

struct Expected {
  std::int32_t mode, side, selectors[2], kinds[2];
  double prolongation, gap, defaultProlongation;
  std::int32_t code;
};

void expectSettings(const Settings& s, const Expected& x) {
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.mode, x.mode);
  EXPECT_EQ(s.side, x.side);
  EXPECT_EQ(s.selectors[0], x.selectors[0]);
  EXPECT_EQ(s.selectors[1], x.selectors[1]);
  EXPECT_EQ(s.selectors[2], 9) << "a third selector was written";
  EXPECT_EQ(s.kinds[0], x.kinds[0]);
  EXPECT_EQ(s.kinds[1], x.kinds[1]);
  EXPECT_DOUBLE_EQ(s.lengths[0], 3);
  EXPECT_DOUBLE_EQ(s.lengths[1], 5);
  EXPECT_NEAR(s.prolongation, x.prolongation, 1e-9);
  EXPECT_DOUBLE_EQ(s.gap, x.gap);
  EXPECT_DOUBLE_EQ(s.defaultProlongation, x.defaultProlongation);
  EXPECT_EQ(s.code, x.code);
}

class LineSettings : public kor::test::LeakCheckedTest {};

// An arc of radius 10 around (0, 0) from angle pi/2 to angle 0: measured
// counter-clockwise it is 2 pi - pi/2 + 0 round, 15 pi long.
void arcAcrossZero(DistanceDimension& d, int type) {
  d.typeCode = type;
  d.geometryKind = 2;
  d.centre = {0, 0};
  d.firstEnd = {0, 10};
  d.secondEnd = {10, 0};
  d.arrangementWord = 1;
  d.endRecords = {{1, 1}};
}

TEST_F(LineSettings, DimensionsByCase) {
  struct Case {
    const char* what;
    std::function<void(DistanceDimension&)> change;
    std::vector<StandardValue> values;
    Expected expected;
  };
  const Case cases[] = {
      {"plain dimension", [](DistanceDimension&) {}, {}, {2, 2, {2, 2}, {2, 2}, 0, 1.5, 0, 21}},
      {"R 2", [](DistanceDimension& d) { d.endArrangement = 2; }, {}, {2, 2, {1, 1}, {2, 2}, 0, 1.5, 0, 22}},
      {"R 4, end code 1", [](DistanceDimension& d) { d.endArrangement = 4; }, {},
       {2, 2, {2, 1}, {2, 2}, 0, 1.5, 0, 21}},
      {"R 4, end code 2",
       [](DistanceDimension& d) {
         d.endArrangement = 4;
         d.endRecords = {{1, 2}, {1, 1}};
       },
       {}, {2, 2, {1, 2}, {2, 2}, 0, 1.5, 0, 21}},
      {"R 5, end code 1", [](DistanceDimension& d) { d.endArrangement = 5; }, {},
       {2, 2, {1, 2}, {2, 2}, 0, 1.5, 0, 21}},
      {"R 3 leaves the selectors as passed", [](DistanceDimension& d) { d.endArrangement = 3; }, {},
       {2, 2, {9, 9}, {2, 2}, 0, 1.5, 0, 23}},
      {"symbol 5 on both ends takes length 2", [](DistanceDimension& d) { d.endArrangement = 2; },
       {{"SCHOA2", 1, 5}}, {2, 2, {2, 2}, {2, 2}, 0, 1.5, 0, 22}},
      {"own symbols 14 and 3 keep the selectors",
       [](DistanceDimension& d) {
         d.endArrangement = 2;
         d.endRecordFlags = {{0, 8, 14}, {0, 8, 3}};
       },
       {{"SCHOA2", 1, 5}}, {2, 2, {1, 1}, {2, 2}, 0, 1.5, 0, 22}},
      // Record 1 carries a field before and one after its own symbol, so
      // record 2 starts 20 bytes after it; with end code 2 the second
      // record's symbol selects end 1.
      {"second record behind optional fields, end code 2",
       [](DistanceDimension& d) {
         d.endArrangement = 2;
         d.endRecords = {{1, 2}, {1, 1}};
         d.endRecordFlags = {{1, 9, 14}};
       },
       {{"SCHOA2", 1, 5}}, {2, 2, {2, 1}, {2, 2}, 0, 1.5, 0, 22}},
      {"half dimension inside, SPRODM(1) 3", [](DistanceDimension& d) { d.ldemic = 2; },
       {{"SPRODM", 1, 3}, {"SDPASY", 1, 4}}, {2, 2, {2, 2}, {2, 3}, 4, 1.5, 0, 21}},
      {"half dimension on side 2 prolonged by its length",
       [](DistanceDimension& d) {
         d.ldemic = 2;
         d.textSide = 2;
       },
       {{"SPRODM", 2, 1}}, {2, 2, {2, 2}, {3, 1}, 100, 1.5, 0, 21}},
      {"half dimension with a zero prolongation", [](DistanceDimension& d) { d.ldemic = 2; d.textSide = 2; },
       {{"SPRODM", 2, 2}, {"SVAPRD", 2, 0}}, {2, 2, {2, 2}, {2, 1}, 0, 1.5, 0, 21}},
      {"radius along an arc across angle 0",
       [](DistanceDimension& d) {
         arcAcrossZero(d, 4);
         d.textSide = 2;
       },
       {{"SPROLO", 2, 2}}, {2, 1, {2, 2}, {3, 1}, 15 * kPi, 1.5, 0, 4}},
      {"radius prolonged by SVALPR(1)",
       [](DistanceDimension& d) {
         arcAcrossZero(d, 4);
         d.textSide = 2;
       },
       {{"SPROLO", 2, 1}, {"SVALPR", 1, 6}}, {2, 1, {2, 2}, {3, 1}, 6, 1.5, 0, 4}},
      {"diameter on side 2 by half its arc",
       [](DistanceDimension& d) {
         arcAcrossZero(d, 5);
         d.textSide = 2;
       },
       {}, {2, 1, {2, 2}, {3, 1}, 7.5 * kPi, 1.5, 0, 4}},
      {"diameter on side 1 to the centre", [](DistanceDimension& d) { arcAcrossZero(d, 5); },
       {{"SPROLO", 3, 2}, {"SDPCEN", 2, 6}}, {2, 2, {2, 2}, {2, 3}, 6, 1.5, 0, 4}},
      {"one component with a short label", [](DistanceDimension& d) { d.arrangementWord = 2; },
       {{"SOULIB", 3, 1}}, {1, 2, {2, 2}, {2, 2}, 0, 0, 0, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DistanceDimension d;
    d.standardValues = baseStandard();
    d.standardValues.insert(d.standardValues.end(), c.values.begin(), c.values.end());
    c.change(d);
    expectSettings(settings(d.open()), c.expected);
  }
}

// A note gets reach mode 2 and the two note lengths; the rest is left.
TEST_F(LineSettings, NoteTakesTheNoteLengths) {
  DistanceDimension d;
  d.typeCode = 8;
  d.standardValues = baseStandard();
  const Settings s = settings(d.open());
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.mode, 2);
  EXPECT_DOUBLE_EQ(s.lengths[0], 2.5);
  EXPECT_DOUBLE_EQ(s.lengths[1], 7);
  EXPECT_EQ(s.side, -9);
  EXPECT_EQ(s.selectors[0], 9);
  EXPECT_EQ(s.kinds[1], 9);
  EXPECT_EQ(s.gap, -1);
  EXPECT_EQ(s.code, -9);
}

// A gap or default prolongation below the zero-length tolerance is 0.
TEST_F(LineSettings, GapBelowTheToleranceIsZero) {
  const double t = syrcom::tolerance(1);
  ASSERT_GT(t, 0);
  DistanceDimension d;
  d.standardValues = baseStandard();
  d.standardValues.push_back({"SDEPSO", 1, 0.5 * t});
  EXPECT_EQ(settings(d.open()).gap, 0);
}

// A computation version below 16 gives every end of an unusual symbol
// length 2; a third end record (the leader's) has no selector and sets none.
TEST_F(LineSettings, ThirdEndRecordSetsNoSelector) {
  DistanceDimension d;
  d.lvmeca = 15;
  d.leader = 2;
  d.leaderPart = 2;
  d.leaderKind = 1;
  d.arrangementWord = 3;
  d.endArrangement = 2;
  d.endRecords = {{1, 1}, {1, 2}, {2, 1}};
  d.endRecordFlags = {{0, 8, 1}, {0, 8, 1}};
  d.standardValues = baseStandard();
  d.standardValues.push_back({"SCHOB2", 1, 5});
  const Settings s = settings(d.open());
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.selectors[0], 1);
  EXPECT_EQ(s.selectors[1], 1);
  EXPECT_EQ(s.selectors[2], 9);
}

// With a leader the reach mode is SOULEA entry n - 1; a count of 4 has no
// entry and reads 0.
TEST_F(LineSettings, LeaderReachModeOutsideItsEntries) {
  struct Case {
    int leaderKind, expected;
  } const cases[] = {{1, 2}, {2, 1}, {3, 0}};  // n = 2, 3, 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaderKind);
    DistanceDimension d;
    d.leader = 2;
    d.leaderPart = 2;
    d.leaderKind = c.leaderKind;
    d.arrangementWord = 3;
    d.endRecords = {{1, 1}, {1, 2}, {1, 1}};
    d.standardValues = baseStandard();
    d.standardValues.push_back({"SOULEA", 1, 2});
    d.standardValues.push_back({"SOULEA", 2, 1});
    const Settings s = settings(d.open());
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.mode, c.expected);
  }
}

// Members of a dimension system: which ends take prolongation kind 2, by
// the system kind, the rank k, the count ns and the two listed counts.
TEST_F(LineSettings, SystemMembers) {
  struct Case {
    int kind, count, rank, m, m2;
    std::int32_t kinds[2];
  } const cases[] = {
      {1, 3, 1, 2, 1, {1, 1}}, {1, 3, 2, 2, 1, {2, 1}}, {1, 3, 3, 2, 1, {1, 2}}, {1, 2, 1, 2, 0, {1, 2}},
      {2, 3, 1, 1, 2, {2, 1}}, {2, 3, 2, 1, 2, {1, 2}}, {2, 3, 3, 1, 2, {2, 2}}, {3, 3, 1, 3, 0, {2, 1}},
      {3, 3, 2, 3, 0, {1, 1}}, {3, 3, 3, 3, 0, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " rank " + std::to_string(c.rank));
    DistanceDimension d;
    d.systemKind = c.kind;
    d.systemMembers = c.count;
    d.standardValues = baseStandard();
    const std::int32_t e = d.open(c.rank);
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    ASSERT_EQ(set.inSystem & 1, 1);
    set.memberNumber = c.rank;
    set.memberCount = c.count;
    set.firstListedCount = c.m;
    set.secondListedCount = c.m2;
    set.coincidentPreviousPoint = 0;
    const Settings s = settings(e);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.kinds[0], c.kinds[0]);
    EXPECT_EQ(s.kinds[1], c.kinds[1]);
    EXPECT_EQ(s.code, 21);
  }
}

// A member of a kind-1 system whose first end lies on its predecessor's
// point draws its line with symbol code 1.
TEST_F(LineSettings, ChainedMemberOnItsPredecessor) {
  DistanceDimension d;
  d.systemKind = 1;
  d.systemMembers = 3;
  d.standardValues = baseStandard();
  const std::int32_t rank = 2;
  const std::int32_t e = d.open(rank);
  kor::ctx::parameterSet().coincidentPreviousPoint = 255;
  EXPECT_EQ(settings(e).code, 1);
}

}  // namespace
