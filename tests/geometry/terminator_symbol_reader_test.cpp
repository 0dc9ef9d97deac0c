// The terminator symbol reader over the plain distance dimension: each end's
// values from its own record fields or the standard's tables, the refusals,
// and what carries from one end to the next. Expected values are worked
// out by hand from the reader's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/parameter_set.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

using kor::test::DistanceDimension;
using kor::test::StandardValue;
namespace fx = host::fixture;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// Kind 1 ends take symbol 2 at scale 1.5; family 1 row 2: size 3, angle
// 0.5, thickness 0.35, colour 4, line type 6. Kind 3 ends take symbol 1
// (family 5 row 1: size 2). Kind 2 ends take symbol 15, which has no row.
std::vector<StandardValue> symbolStandard() {
  return {{"SCHOA2", 1, 2},   {"SECHE1", 1, 1.5}, {"SSYLO1", 2, 3},  {"SSYAN1", 2, 0.5}, {"SSYEP1", 2, 0.35},
          {"SSYCO1", 2, 4},   {"SSYTE1", 2, 6},   {"SCHOC2", 1, 1},  {"SECHE3", 1, 1},   {"SSYLO5", 1, 2},
          {"SSYAN5", 1, 0.9}, {"SCHOB2", 1, 15},  {"SECHE2", 1, 1}};
}

struct Ends {
  static constexpr int kRoom = 8;
  std::int32_t first[kRoom], number[kRoom], code[kRoom], lineType[kRoom], colour[kRoom], colour2[kRoom],
      frame[kRoom];
  double angle[kRoom], size[kRoom], direction[kRoom], position[2 * kRoom], thickness[kRoom];
  std::int32_t status = -1;
  Ends() {
    for (int i = 0; i < kRoom; ++i) {
      first[i] = number[i] = code[i] = lineType[i] = colour[i] = colour2[i] = frame[i] = -7;
      angle[i] = size[i] = direction[i] = thickness[i] = position[2 * i] = position[2 * i + 1] = -7;
    }
  }
  std::int32_t read(std::int32_t e) {
    return tcbgye(&e, first, number, code, angle, size, direction, position, lineType, colour, thickness, colour2,
                  frame, &status);
  }
};

void layScratch() { kor::test::layStraightScratch(); }

TEST(TerminatorSymbolReader, PlainDimensionEndsFromTheTables) {
  DistanceDimension d;
  d.standardValues = symbolStandard();
  const std::int32_t e = d.open();
  layScratch();
  Ends out;
  ASSERT_EQ(out.read(e), 0);
  EXPECT_EQ(out.status, 0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(out.first[i], 1);
    EXPECT_EQ(out.number[i], i + 1);
    EXPECT_EQ(out.code[i], 2);
    EXPECT_FLOAT_EQ(out.angle[i], 0.5);
    EXPECT_FLOAT_EQ(out.size[i], 4.5);  // 3 x 1.5
    EXPECT_FLOAT_EQ(out.thickness[i], 0.35);
    EXPECT_EQ(out.colour[i], 4);
    EXPECT_EQ(out.colour2[i], 4);
    EXPECT_EQ(out.lineType[i], 6);
    EXPECT_EQ(out.frame[i], 0);
  }
  // End 1 at the first end along +x; end 2 at the second end, turned by pi
  // (LMOCUL 1 on a straight line).
  EXPECT_DOUBLE_EQ(out.position[0], 10);
  EXPECT_DOUBLE_EQ(out.position[1], 20);
  EXPECT_DOUBLE_EQ(out.direction[0], 0);
  EXPECT_DOUBLE_EQ(out.position[2], 110);
  EXPECT_DOUBLE_EQ(out.position[3], 20);
  EXPECT_DOUBLE_EQ(out.direction[1], kPi);
  EXPECT_EQ(out.first[2], -7);  // nothing past the two ends
}

TEST(TerminatorSymbolReader, EachEndTakesTheAngleOfItsOwnDirection) {
  // End 1 points along the scratch's first direction, end 2 along the
  // second one turned by pi (LMOCUL 1 on a straight line). The second
  // angle is its own even where the two directions differ only in the sign
  // of a zero.
  struct Case {
    double first[2], second[2];
  };
  for (const Case& c : {Case{{1, 0}, {1, 0}}, Case{{1, 0}, {0, 1}}, Case{{-1, 0}, {-1, -0.0}},
                        Case{{-1, -0.0}, {-1, 0}}, Case{{0.6, -0.8}, {0.6, -0.8}}}) {
    SCOPED_TRACE(std::to_string(c.second[0]) + " " + std::to_string(c.second[1]));
    DistanceDimension d;
    d.standardValues = symbolStandard();
    const std::int32_t e = d.open();
    layScratch();
    kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
    std::memcpy(s.firstDirection, c.first, sizeof c.first);
    std::memcpy(s.secondDirection, c.second, sizeof c.second);
    Ends out;
    ASSERT_EQ(out.read(e), 0) << message();
    EXPECT_EQ(out.direction[0], std::atan2(c.first[1], c.first[0]));
    EXPECT_EQ(out.direction[1], std::atan2(c.second[1], c.second[0]) + kPi);
  }
}

TEST(TerminatorSymbolReader, TextAnnotationHasNoEnds) {
  for (const int type : {7, 9, 16, 18}) {
    SCOPED_TRACE(type);
    DistanceDimension d;
    d.typeCode = type;
    d.standardValues = symbolStandard();
    const std::int32_t e = d.open();
    Ends out;
    EXPECT_EQ(out.read(e), 0);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.first[0], -7);
  }
}

TEST(TerminatorSymbolReader, OwnSymbolNumberZeroGivesZeros) {
  DistanceDimension d;
  d.standardValues = symbolStandard();
  // End 1 names its own symbol 0 (B bit 3).
  d.endRecordFlags = {{0, 8, 0}};
  const std::int32_t e = d.open();
  layScratch();
  Ends out;
  ASSERT_EQ(out.read(e), 0);
  EXPECT_EQ(out.code[0], 0);
  EXPECT_EQ(out.size[0], 0);
  EXPECT_EQ(out.angle[0], 0);
  EXPECT_EQ(out.thickness[0], 0);
  EXPECT_EQ(out.colour[0], 0);
  EXPECT_EQ(out.lineType[0], 0);
  EXPECT_EQ(out.code[1], 2);
}

TEST(TerminatorSymbolReader, SymbolWithoutTableRowFails) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 2>> records;
    std::vector<std::array<int, 3>> flags;
  };
  const Case cases[] = {
      {"own symbol 15", {{1, 1}, {1, 2}}, {{0, 8, 15}}},
      {"standard symbol 15", {{1, 1}, {2, 2}}, {}},
      // Six ends hold two work areas when the fifth fails: both go back.
      {"fifth of six ends", {{1, 1}, {1, 2}, {1, 1}, {1, 2}, {2, 1}, {1, 2}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceDimension d;
    d.standardValues = symbolStandard();
    d.endRecords = c.records;
    d.arrangementWord = static_cast<int>(c.records.size());
    d.endRecordFlags = c.flags;
    const std::int32_t e = d.open();
    layScratch();
    Ends out;
    EXPECT_EQ(out.read(e), 1);
    EXPECT_EQ(message(), "ERREUR TCBGY2");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

TEST(TerminatorSymbolReader, OpeningAngleOfKinds3And4CarriesWithinACallOnly) {
  // Ends: kind 1 (angle 0.5 from its row), then kind 3 (keeps 0.5).
  DistanceDimension d;
  d.standardValues = symbolStandard();
  d.endRecords = {{1, 1}, {3, 2}};
  std::int32_t e = d.open();
  layScratch();
  Ends out;
  ASSERT_EQ(out.read(e), 0);
  EXPECT_EQ(out.code[1], 1);
  EXPECT_FLOAT_EQ(out.angle[1], 0.5);
  EXPECT_FLOAT_EQ(out.size[1], 2);

  // A fresh call whose first end is of kind 3 starts from no angle.
  d.endRecords = {{3, 1}, {3, 2}};
  e = d.open();
  layScratch();
  Ends again;
  ASSERT_EQ(again.read(e), 0);
  EXPECT_EQ(again.angle[0], 0);
  EXPECT_EQ(again.angle[1], 0);
}

// Six arrow ends: 54 words of attributes, more than the static 48.
std::int32_t openSixEnds() {
  DistanceDimension d;
  d.standardValues = symbolStandard();
  d.arrangementWord = 6;
  d.endRecords = {{1, 1}, {1, 2}, {1, 1}, {1, 2}, {1, 1}, {1, 2}};
  const std::int32_t e = d.open();
  layScratch();
  return e;
}

TEST(TerminatorSymbolReader, RefusedWorkAreaFailsHoldingNothing) {
  const std::int32_t e = openSixEnds();
  fx::refuse("altes");
  Ends out;
  kor::clearLastErrorNumber();
  EXPECT_EQ(out.read(e), 1);
  EXPECT_EQ(message(), "ERREUR D ALLOCATION");
  EXPECT_EQ(kor::lastErrorNumber(), 110);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(out.first[0], -7);
}

TEST(TerminatorSymbolReader, SixEndsInWorkAreasGivenBack) {
  const std::int32_t e = openSixEnds();
  Ends out;
  ASSERT_EQ(out.read(e), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out.code[i], 2) << i;
}


TEST(TerminatorSymbolReader, EachEndTakesTheRowsOfItsOwnKindAndSymbol) {
  // Four ends: kind 1, kind 3, kind 1 again, and kind 1 naming its own
  // symbol 3 (family 1 row 3: size 7, angle 0.25, thickness 0.5, colour 9,
  // line type 11). The standard's values an end reads are its own even
  // when the end before it read other rows; a second call reads the
  // standard as it then stands.
  struct Expected {
    std::int32_t code;
    double size, angle, thickness;
    std::int32_t colour, lineType;
  };
  auto check = [](const Ends& out, const std::vector<Expected>& want) {
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("end " + std::to_string(i + 1));
      const Expected& w = want[i];
      EXPECT_EQ(out.code[i], w.code);
      EXPECT_FLOAT_EQ(out.size[i], w.size);
      EXPECT_FLOAT_EQ(out.angle[i], w.angle);
      EXPECT_FLOAT_EQ(out.thickness[i], w.thickness);
      EXPECT_EQ(out.colour[i], w.colour);
      EXPECT_EQ(out.colour2[i], w.colour);
      EXPECT_EQ(out.lineType[i], w.lineType);
    }
  };
  DistanceDimension d;
  d.standardValues = symbolStandard();
  for (const StandardValue& v : std::vector<StandardValue>{
           {"SSYLO1", 3, 7}, {"SSYAN1", 3, 0.25}, {"SSYEP1", 3, 0.5}, {"SSYCO1", 3, 9}, {"SSYTE1", 3, 11}})
    d.standardValues.push_back(v);
  d.arrangementWord = 4;
  d.endRecords = {{1, 1}, {3, 2}, {1, 1}, {1, 2}};
  d.endRecordFlags = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 8, 3}};
  std::int32_t e = d.open();
  layScratch();
  Ends out;
  ASSERT_EQ(out.read(e), 0) << message();
  // The kind 3 end keeps the angle of the end before it (its family reads
  // none) and takes the standard's thickness of family 5 row 1 (0.35) and
  // no colour or line type.
  check(out, {{2, 4.5, 0.5, 0.35, 4, 6}, {1, 2, 0.5, 0.35, 0, 0}, {2, 4.5, 0.5, 0.35, 4, 6}, {3, 10.5, 0.25, 0.5, 9, 11}});

  // The same ends under a standard whose row 2 and kind 1 scale changed.
  for (StandardValue& v : d.standardValues) {
    if (std::string(v.name) == "SSYLO1" && v.occurrence == 2) v.value = 5;
    if (std::string(v.name) == "SSYCO1" && v.occurrence == 2) v.value = 8;
    if (std::string(v.name) == "SECHE1") v.value = 2;
  }
  e = d.open();
  layScratch();
  Ends again;
  ASSERT_EQ(again.read(e), 0) << message();
  check(again, {{2, 10, 0.5, 0.35, 8, 6}, {1, 2, 0.5, 0.35, 0, 0}, {2, 10, 0.5, 0.35, 8, 6}, {3, 14, 0.25, 0.5, 9, 11}});
}
TEST(TerminatorSymbolReader, ThreeEntryTablesReadZeroBeyondThem) {
  // SCHOD2 has three entries: a type-5 dimension's kind-4 ends read 0
  // there, never the next parameter's bytes.
  DistanceDimension d;
  d.typeCode = 5;
  d.standardValues = symbolStandard();
  d.standardValues.push_back({"SCHOD2", 3, 9});
  d.standardValues.push_back({"SCHOD3", 1, 9});
  d.endRecords = {{4, 1}, {4, 2}};
  const std::int32_t e = d.open();
  layScratch();
  Ends out;
  ASSERT_EQ(out.read(e), 0);
  EXPECT_EQ(out.code[0], 0);
  EXPECT_EQ(out.size[0], 0);
}

// ---- Chained dimension systems ----------------------------------------------------

// Member MEMBER of a three-member system of kind S opened for display; the
// chain record names joint symbol JOINT (own, flag bit 3) and, with
// OWN_CODE, the joint code 2 (flag bit 7) in its chain byte 2; each
// member's side word from SIDES.
std::int32_t openMember(std::int32_t s, std::int32_t member, std::int32_t joint, bool ownCode,
                        std::array<int, 3> sides = {1, 1, 1}) {
  DistanceDimension d;
  d.standardValues = symbolStandard();
  d.standardValues.push_back({"SEXSIN", 1, 1});
  d.systemKind = s;
  d.systemMembers = 3;
  const std::int32_t e = d.build();
  fx::Block m("MODLBLOC");
  m.set("LTYSYS", s).set("LNCSYS", 3);
  if (s == 3) {
    m.set("CHAIN(1)", "LTPINT", joint).set("CHAIN(1)", "LPRESY", 2);
    m.set("CHAIN(1)", "LFLINT", ownCode ? 8 + 128 : 8);
  }
  for (int k = 1; k <= 3; ++k)
    m.set(kor::test::indexedPath("CTCHAI", k), "LSYNO1", k).set(kor::test::indexedPath("CTCHAI", k), "LSYNO2", sides[k - 1]);
  DistanceDimension::put(e, 167, m);
  std::int32_t status = 0, count = 0;
  EXPECT_EQ(tcbofs(&e, &count, &status), 0);
  const std::int64_t noKey[8] = {};
  const std::int32_t scaleFromView = 1;
  EXPECT_EQ(tcbgtr(&e, &member, noKey, &scaleFromView, &status), 0);
  layScratch();
  return e;
}

TEST(TerminatorSymbolReader, ThirdMemberShowsThePreviousJointAtItsFirstEnd) {
  struct Case {
    const char* name;
    std::int32_t joint;
    bool ownCode;
    std::int32_t secondEnd, thirdFirstEnd;  // member 2's end 2, member 3's end 1
  };
  const Case cases[] = {
      {"arrow-like joint", 3, true, 3, 3},
      {"circle joint, sign made negative", 6, true, 6, -6},
      {"stroke joint suppresses the end", 5, true, 5, 0},
      {"joint code not 2: both ends normal", 3, false, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::ctx::parameterSet().jointState = 0;
    std::int32_t e = openMember(3, 2, c.joint, c.ownCode);
    Ends second;
    ASSERT_EQ(second.read(e), 0) << message();
    EXPECT_EQ(second.code[1], c.secondEnd);
    e = openMember(3, 3, c.joint, c.ownCode);
    Ends third;
    ASSERT_EQ(third.read(e), 0) << message();
    EXPECT_EQ(third.code[0], c.thirdFirstEnd);
    if (c.thirdFirstEnd == 0) {
      // A suppressed end gets nothing else written.
      EXPECT_EQ(third.size[0], -7);
      EXPECT_EQ(third.direction[0], -7);
      EXPECT_EQ(third.position[0], -7);
    }
    EXPECT_EQ(third.code[1], 2);  // the last member's end 2 is normal
  }
}

TEST(TerminatorSymbolReader, SideWordSignsAnEndOfAPlainSystem) {
  struct Case {
    std::int32_t member, side;
    std::int32_t first, second;
  };
  const Case cases[] = {{2, 2, 2, -2}, {2, 1, -2, 2}, {1, 2, 2, 2}};
  for (const Case c : cases) {
    SCOPED_TRACE(std::to_string(c.member) + " side " + std::to_string(c.side));
    kor::ctx::parameterSet().jointState = 0;
    const std::int32_t e = openMember(1, c.member, 0, false, {c.side, c.side, c.side});
    Ends out;
    ASSERT_EQ(out.read(e), 0) << message();
    EXPECT_EQ(out.code[0], c.first);
    EXPECT_EQ(out.code[1], c.second);
    EXPECT_EQ(kor::ctx::parameterSet().jointState, 1);
  }
}

}  // namespace

namespace {

TEST(SymbolDrawingRecord, TenRealsThenFiveWords) {
  DistanceDimension d;
  d.standardValues = {{"SLNARC", 1, 2.0}, {"SLRARC", 1, 0.25}, {"SERARC", 1, 0.5}, {"STMXRC", 1, 7}};
  d.open();
  kor::ctx::parameterSet().inverseScale = 4;
  unsigned char record[100];
  std::memset(record, 0x5A, sizeof record);
  tcbgyc(record);
  EXPECT_EQ(kor::get<double>(record, 0), 8.0);   // SLNARC x 4
  EXPECT_EQ(kor::get<double>(record, 8), 0.25);  // SLRARC unscaled
  EXPECT_EQ(kor::get<double>(record, 72), 0.5);  // SERARC unscaled
  EXPECT_EQ(kor::get<std::int32_t>(record, 96), 7);
}

}  // namespace
