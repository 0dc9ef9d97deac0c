// The attachment-line reader and the leader orientation over small
// distance dimensions and notes. The plain dimension runs from (10, 20) to
// (110, 20); its attachment lines start at (10, 0) (end 1) and (110, 0)
// (end 2).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::test::AttachmentLine;
using kor::test::DistanceDimension;
using kor::test::Point;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

struct Elements {
  static constexpr int kRoom = 16;
  std::int32_t result = -1, status = -1, count = -1;  // count: what the display settings report
  std::int32_t kinds[kRoom] = {}, records[kRoom] = {}, words[kRoom] = {}, shapes[kRoom] = {};
  double first[2 * kRoom] = {}, second[2 * kRoom] = {}, third[2 * kRoom] = {};
  std::int32_t lineTypes[kRoom] = {}, colours[kRoom] = {};
  double thicknesses[kRoom] = {};
  std::int32_t constants[kRoom] = {}, frames[kRoom] = {};
  // Element i (from 1).
  Point secondOf(int i) const { return {second[2 * i - 2], second[2 * i - 1]}; }
  Point thirdOf(int i) const { return {third[2 * i - 2], third[2 * i - 1]}; }
};

// The plain dimension with scaled gaps of 0 (unit code 1); unit code 0
// would make the gap a fixed line length of 0.
DistanceDimension dimension() {
  DistanceDimension d;
  for (AttachmentLine& l : d.lines) l.gapUnit = 1;
  return d;
}

// Opened, its initial geometry computed, then read.
Elements read(const DistanceDimension& d, double inverseScale = 1) {
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  EXPECT_EQ(tcbigc(&e, &status), 0) << message();
  kor::ctx::parameterSet().inverseScale = inverseScale;
  Elements r;
  std::int32_t type = 0, subtype = 0, mode = 0, leaders = 0;
  EXPECT_EQ(tcbgse(&e, &type, &subtype, &mode, &leaders, &r.count, &status), 0) << message();
  r.result = tcbgae(&e, r.kinds, r.records, r.words, r.shapes, r.first, r.second, r.third, r.lineTypes, r.colours,
                    r.thicknesses, r.constants, r.frames, &r.status);
  // The display settings count exactly the elements written.
  if (r.result == 0 && r.count >= 1 && r.count < Elements::kRoom) {
    EXPECT_NE(r.records[r.count - 1], 0);
    EXPECT_EQ(r.records[r.count], 0);
  }
  return r;
}

void expectPiece(const Elements& r, int i, Point second, Point third, double near = 1e-9) {
  SCOPED_TRACE("element " + std::to_string(i));
  EXPECT_NEAR(r.secondOf(i)[0], second[0], near);
  EXPECT_NEAR(r.secondOf(i)[1], second[1], near);
  EXPECT_NEAR(r.thirdOf(i)[0], third[0], near);
  EXPECT_NEAR(r.thirdOf(i)[1], third[1], near);
}

TEST(AttachmentElements, StraightExtensionLines) {
  struct Case {
    const char* what;
    AttachmentLine line;
    double inverseScale;
    Point second, third;
  };
  AttachmentLine plain{{10, 0}, 1};
  plain.gapUnit = 1;
  auto with = [&](auto change) {
    AttachmentLine l = plain;
    change(l);
    return l;
  };
  const std::vector<Case> cases = {
      {"from the stored point to the dimension end", plain, 1, {10, 0}, {10, 20}},
      {"end byte 2: from the dimension end", with([](AttachmentLine& l) { l.endByte = 2; }), 1, {10, 20}, {10, 0}},
      {"scaled gap 3 at inverse scale 2", with([](AttachmentLine& l) { l.gap = 3, l.gapUnit = 1; }), 2, {10, 6}, {10, 20}},
      {"scaled gap of unit code 4", with([](AttachmentLine& l) { l.gap = 3, l.gapUnit = 4; }), 1, {10, 3}, {10, 20}},
      {"scaled gap longer than the element", with([](AttachmentLine& l) { l.gap = 30, l.gapUnit = 1; }), 1,
       {10, 20}, {10, 20}},
      {"fixed gap 5 from the third point, unscaled", with([](AttachmentLine& l) { l.gap = 5, l.gapUnit = 2; }), 2,
       {10, 15}, {10, 20}},
      {"fixed gap longer than the element", with([](AttachmentLine& l) { l.gap = 30, l.gapUnit = 2; }), 1,
       {10, -10}, {10, 20}},
      {"overshoot 2 at inverse scale 2", with([](AttachmentLine& l) { l.overshoot = 2; }), 2, {10, 0}, {10, 24}},
      {"gap and overshoot", with([](AttachmentLine& l) { l.gap = 3, l.gapUnit = 1, l.overshoot = 2; }), 1, {10, 3},
       {10, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    d.lines[0] = c.line;
    const Elements r = read(d, c.inverseScale);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.count, 2);
    expectPiece(r, 1, c.second, c.third);
    expectPiece(r, 2, {110, 0}, {110, 20});
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(r.records[i], i + 1);
      EXPECT_EQ(r.kinds[i], 1);
      EXPECT_EQ(r.shapes[i], 1);
      EXPECT_EQ(r.constants[i], 2);
      EXPECT_EQ(r.frames[i], 0);
    }
  }
}

TEST(AttachmentElements, WordsKindsAndOwnAttributes) {
  DistanceDimension d = dimension();
  d.lines[0].word = 7;
  d.lines[0].flags = 8 | 7;  // element kind 2, own thickness, colour and line type
  d.lines[0].secondByte = 1;
  d.lines[0].ownThickness = 0.35;
  d.lines[0].ownColour = 5;
  d.lines[0].ownLineType = 3;
  d.lines[1].flags = 8;  // kind 2 asked, but the polyline's byte 1 is not 1
  const Elements r = read(d);
  ASSERT_EQ(r.result, 0) << message();
  EXPECT_EQ(r.words[0], 7);
  EXPECT_EQ(r.kinds[0], 2);
  EXPECT_EQ(r.kinds[1], 1);
  EXPECT_DOUBLE_EQ(r.thicknesses[0], static_cast<double>(0.35f));
  EXPECT_EQ(r.colours[0], 5);
  EXPECT_EQ(r.lineTypes[0], 3);
  // The own values sit after the record's fixed part: the polyline still
  // reads from (10, 0).
  expectPiece(r, 1, {10, 0}, {10, 20});
}

// Member 1 of a chained system (kind 3) takes the mode byte of its member
// record: mode 4 adds 2 to the kind of both lines, mode 2 to the line of
// end 1, mode 1 to that of end 2, mode 3 to none.
TEST(AttachmentElements, KindsOfASystemMember) {
  struct Case {
    unsigned char mode;
    std::int32_t first, second;
  };
  for (const Case& c : {Case{4, 3, 3}, Case{2, 3, 1}, Case{1, 1, 3}, Case{3, 1, 1}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    fx::reset();
    DistanceDimension d = dimension();
    d.systemKind = 3;
    d.systemMembers = 2;
    const std::int32_t e = d.open(1);
    unsigned char* record = kor::ctx::openRecord(kor::ctx::OpenRecord::member, 1).bytes(0, 6);
    ASSERT_NE(record, nullptr);
    record[0] = 1;  // rank 1, side 1
    record[2] = 1;
    record[4] = c.mode;
    Elements r;
    std::int32_t status = 0;
    ASSERT_EQ(tcbgae(&e, r.kinds, r.records, r.words, r.shapes, r.first, r.second, r.third, r.lineTypes,
                     r.colours, r.thicknesses, r.constants, r.frames, &status),
              0)
        << message();
    EXPECT_EQ(r.kinds[0], c.first);
    EXPECT_EQ(r.kinds[1], c.second);
  }
}

// An end in function mode 2 is drawn as the jog's three pieces: with
// SLBRIS 4, SDECBR 6 and a right jog angle, the line from (10, 0) to
// (10, 20) of end 1 jogs at P1 = (10, 14), P2 = (6, 14), P3 = (6, 20).
TEST(AttachmentElements, JoggedEnd) {
  struct Case {
    const char* what;
    double gap, overshoot;
    int unit;
    Point firstStart, lastEnd;
  };
  const std::vector<Case> cases = {
      {"plain", 0, 0, 1, {10, 0}, {6, 20}},
      {"the overshoot lengthens the last piece", 0, 2, 1, {10, 0}, {6, 22}},
      // Fixed gap g with D = |P1 - end 1| = 6 and SLFLDR 1: g = 10 > D + 1
      // gives 10 - 6; g = 5 gives SLFLDR.
      {"fixed gap above D + SLFLDR", 10, 0, 2, {10, 10}, {6, 20}},
      {"fixed gap below D + SLFLDR", 5, 0, 2, {10, 13}, {6, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    d.lmofun = {2, 1};
    d.standardValues = {{"SLBRIS", 1, 4}, {"SDECBR", 1, 6}, {"SANBRI", 1, kPi / 2}, {"SLFLDR", 1, 1}};
    d.lines[0].gap = c.gap;
    d.lines[0].gapUnit = c.unit;
    d.lines[0].overshoot = c.overshoot;
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.count, 4);
    expectPiece(r, 1, c.firstStart, {10, 14}, 1e-6);
    expectPiece(r, 2, {10, 14}, {6, 14}, 1e-6);
    expectPiece(r, 3, {6, 14}, c.lastEnd, 1e-6);
    expectPiece(r, 4, {110, 0}, {110, 20});
    EXPECT_EQ(r.records[2], 1);
    EXPECT_EQ(r.records[3], 2);
  }
}

// The attributes of each element are those of its own record: the three
// pieces of a jogged line 1 all take line 1's, the line after them takes
// its own or the standard's, whatever line 1 had.
TEST(AttachmentElements, AttributesFollowEachRecordAcrossJogPieces) {
  struct Attributes {
    double thickness;
    std::int32_t colour, lineType;
  };
  struct Case {
    const char* what;
    bool firstOwn, secondOwn;
  };
  const Attributes standard{0.25, 4, 1}, first{static_cast<double>(0.35f), 5, 3},
      second{static_cast<double>(0.5f), 6, 2};
  const std::vector<Case> cases = {
      {"own attributes on the jogged line only", true, false},
      {"own attributes on the line after the jog only", false, true},
      {"different own attributes on both lines", true, true},
      {"no own attributes", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    d.lmofun = {2, 1};
    d.standardValues = {{"SLBRIS", 1, 4},   {"SDECBR", 1, 6}, {"SANBRI", 1, kPi / 2}, {"SLFLDR", 1, 1},
                        {"SLDREP", 1, 0.25}, {"SLDRCO", 1, 4}, {"SLDRTE", 1, 1}};
    if (c.firstOwn) {
      d.lines[0].flags = 7;
      d.lines[0].ownThickness = 0.35;
      d.lines[0].ownColour = 5;
      d.lines[0].ownLineType = 3;
    }
    if (c.secondOwn) {
      d.lines[1].flags = 7;
      d.lines[1].ownThickness = 0.5;
      d.lines[1].ownColour = 6;
      d.lines[1].ownLineType = 2;
    }
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    ASSERT_EQ(r.count, 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("element " + std::to_string(i + 1));
      const bool onFirst = i < 3;
      EXPECT_EQ(r.records[i], onFirst ? 1 : 2);
      const Attributes& want = onFirst ? (c.firstOwn ? first : standard) : (c.secondOwn ? second : standard);
      EXPECT_DOUBLE_EQ(r.thicknesses[i], want.thickness);
      EXPECT_EQ(r.colours[i], want.colour);
      EXPECT_EQ(r.lineTypes[i], want.lineType);
      EXPECT_EQ(r.constants[i], 2);
    }
  }
}

// A circular line of centre (10, 10) from (20, 10) to the dimension end
// (10, 20), a quarter arc of radius 10.
TEST(AttachmentElements, CircularGaps) {
  const double h = 5 * std::sqrt(2.0);
  struct Case {
    const char* what;
    Point from, centre;
    double gap;
    int unit;
    Point second;
  };
  const std::vector<Case> cases = {
      {"scaled gap of an eighth turn", {20, 10}, {10, 10}, 10 * kPi / 4, 1, {10 + h, 10 + h}},
      {"scaled gap past the far end stops there", {20, 10}, {10, 10}, 10 * kPi, 1, {10, 20}},
      {"fixed gap: an eighth turn before the far end", {20, 10}, {10, 10}, 10 * kPi / 4, 2, {10 + h, 10 + h}},
      // The moving end on the centre: radius vector (2, 2), r = 2.828...;
      // the far end (10, 20) lies at pi/2 from (10, 0), the new end at
      // pi/2 - (r pi/4) / r.
      {"moving end on the centre", {10, 0}, {10, 0}, 2.82842712474619 * kPi / 4, 2, {12, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    AttachmentLine& l = d.lines[0];
    l.from = c.from;
    l.segmentType = 2;
    l.centre = c.centre;
    l.endByte = 1;
    l.gap = c.gap;
    l.gapUnit = c.unit;
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.shapes[0], 2);
    EXPECT_DOUBLE_EQ(r.first[0], c.centre[0]);
    EXPECT_DOUBLE_EQ(r.first[1], c.centre[1]);
    // The gap is kept as a 4-byte real.
    expectPiece(r, 1, c.second, {10, 20}, 1e-6);
  }
}

// The underline leader's reach record (record 1 for arc side 1, end code
// 1) overshoots by SDEPLR 1.5, or by the largest of SDEPLR, SLONLC 9 (2.5)
// and its own 0.5 for SPRLDR 1 and 4.
TEST(AttachmentElements, UnderlineLeaderOvershoot) {
  struct Case {
    int sprldr;
    double overshoot;
  };
  for (const Case& c : {Case{1, 2.5}, Case{3, 1.5}, Case{4, 2.5}, Case{2, 1.5}}) {
    SCOPED_TRACE("SPRLDR " + std::to_string(c.sprldr));
    fx::reset();
    DistanceDimension d = dimension();
    d.lmocul = 2;
    d.standardValues = {{"SRFPOC", 1, 2}, {"SPRLDR", 1, static_cast<double>(c.sprldr)}, {"SDEPLR", 1, 1.5},
                        {"SLONLC", 9, 2.5}};
    d.lines[0].overshoot = 0.5;
    d.lines[1].overshoot = 0.5;
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    expectPiece(r, 1, {10, 0}, {10, 20 + c.overshoot}, 1e-6);
    expectPiece(r, 2, {110, 0}, {110, 20.5}, 1e-6);
  }
}

// One interruption of line 1 from (10, 0) to (10, 20), L = 20.
TEST(AttachmentElements, InterruptionRows) {
  struct Case {
    const char* what;
    std::array<double, 4> cut;
    Point firstEnd, nextStart;
  };
  const std::vector<Case> cases = {
      {"S and E inside", {10, 5, 10, 8}, {10, 5}, {10, 8}},
      {"S inside, E past B", {10, 5, 10, 25}, {10, 5}, {10, 20}},
      {"S and E past B", {10, 22, 10, 25}, {10, 20}, {10, 20}},
      {"S behind, E inside", {10, -3, 10, 8}, {10, 0}, {10, 8}},
      {"S behind, E past B", {10, -3, 10, 25}, {10, 0}, {10, 20}},
      {"S and E behind", {10, -3, 10, -1}, {10, 0}, {10, 0}},
      // No cut: the whole element stays and the piece added has no length.
      {"S past B, E inside", {10, 22, 10, 8}, {10, 20}, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    d.interruptions = {1};
    d.interruptionPoints = {c.cut};
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.count, 3);
    expectPiece(r, 1, {10, 0}, c.firstEnd, 1e-6);
    expectPiece(r, 2, c.nextStart, {10, 20}, 1e-6);
    expectPiece(r, 3, {110, 0}, {110, 20});
    EXPECT_EQ(r.records[1], 1);
  }
}

TEST(AttachmentElements, InterruptionsInRecordOrderAndTheirWorkArea) {
  {
    // Two cuts of line 1 in record order, one of line 2 between them.
    DistanceDimension d = dimension();
    d.interruptions = {1, 2, 1};
    d.interruptionPoints = {{10, 5, 10, 8}, {110, 5, 110, 8}, {10, 12, 10, 15}};
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.count, 5);
    expectPiece(r, 1, {10, 0}, {10, 5}, 1e-6);
    expectPiece(r, 2, {10, 8}, {10, 12}, 1e-6);
    expectPiece(r, 3, {10, 15}, {10, 20}, 1e-6);
    expectPiece(r, 4, {110, 0}, {110, 5}, 1e-6);
    expectPiece(r, 5, {110, 8}, {110, 20}, 1e-6);
  }
  // Five interruptions are read in the static room, six in a work area.
  for (int n : {5, 6}) {
    SCOPED_TRACE(std::to_string(n) + " interruptions");
    fx::reset();
    DistanceDimension d = dimension();
    d.interruptions.assign(static_cast<std::size_t>(n), 2);
    d.interruptionPoints.assign(static_cast<std::size_t>(n), {110, -3, 110, -1});
    const std::int32_t e = d.open();
    std::int32_t status = 0;
    ASSERT_EQ(tcbigc(&e, &status), 0);
    Elements r;
    const long areas = fx::callCount("altes");
    EXPECT_EQ(tcbgae(&e, r.kinds, r.records, r.words, r.shapes, r.first, r.second, r.third, r.lineTypes, r.colours,
                     r.thicknesses, r.constants, r.frames, &status),
              0)
        << message();
    EXPECT_EQ(fx::callCount("altes") - areas, n == 6 ? 1 : 0);

    fx::refuse("altes");
    kor::clearLastErrorNumber();
    status = 0;
    EXPECT_EQ(tcbgae(&e, r.kinds, r.records, r.words, r.shapes, r.first, r.second, r.third, r.lineTypes, r.colours,
                     r.thicknesses, r.constants, r.frames, &status),
              n == 6 ? 1 : 0);
    if (n == 6) {
      EXPECT_EQ(message(), "ERREUR SOFT DES PILES");
      EXPECT_EQ(kor::lastErrorNumber(), 110);
      EXPECT_EQ(status, 0);
    }
  }
}

// A circular line of centre (10, 10) from (20, 10) to (10, 20): its
// interruptions are taken by their angle from its start (the one from 20 to
// 30 degrees before the one from 50 to 60 given first) and cut as the
// straight ones, at their points on the circle.
TEST(AttachmentElements, CircularInterruptionsInArcOrder) {
  auto at = [](double degrees) {
    const double a = degrees * kPi / 180;
    return Point{10 + 10 * std::cos(a), 10 + 10 * std::sin(a)};
  };
  DistanceDimension d = dimension();
  AttachmentLine& l = d.lines[0];
  l.from = {20, 10};
  l.segmentType = 2;
  l.centre = {10, 10};
  l.endByte = 1;
  d.interruptions = {1, 1};
  d.interruptionPoints = {{at(50)[0], at(50)[1], at(60)[0], at(60)[1]}, {at(20)[0], at(20)[1], at(30)[0], at(30)[1]}};
  const Elements r = read(d);
  ASSERT_EQ(r.result, 0) << message();
  EXPECT_EQ(r.count, 4);
  expectPiece(r, 1, {20, 10}, at(20), 1e-5);
  expectPiece(r, 2, at(30), at(50), 1e-5);
  expectPiece(r, 3, at(60), {10, 20}, 1e-5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.shapes[i], 2);
}

// Notes: one element per polyline; the last one ends where its record
// attaches.
TEST(AttachmentElements, NoteElements) {
  {
    // Record 1 attaches to itself: its last element ends at note frame
    // point 3. Record 2 ends at polyline 2 of record 1.
    DistanceDimension d;
    d.typeCode = 12;
    d.lines = {AttachmentLine{{50, 50}, 1}, AttachmentLine{{70, 70}, 1}};
    d.lines[0].further = {{60, 50}};
    d.lines[0].polylineNumber = 3;
    d.lines[1].polylineNumber = 2;
    d.lines[1].secondByte = 1;  // kind 2 asked without bit 3 of the flags: kind 1
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.count, 3);
    expectPiece(r, 1, {50, 50}, {60, 50});
    expectPiece(r, 2, {60, 50}, {0, 0});
    expectPiece(r, 3, {70, 70}, {60, 50});
    EXPECT_EQ(r.frames[0], 0);
    EXPECT_EQ(r.frames[1], 3);
    EXPECT_EQ(r.frames[2], 0);
    EXPECT_EQ(r.kinds[2], 1);
    EXPECT_EQ(r.records[2], 2);
  }
  // A record or polyline that the note does not hold is refused.
  for (const auto& [target, polyline] : {std::pair{3, 1}, std::pair{1, 4}}) {
    SCOPED_TRACE("record " + std::to_string(target) + " polyline " + std::to_string(polyline));
    fx::reset();
    DistanceDimension d;
    d.typeCode = 12;
    d.lines = {AttachmentLine{{50, 50}, 1}, AttachmentLine{{70, 70}, target}};
    d.lines[0].further = {{60, 50}};
    d.lines[1].polylineNumber = polyline;
    const Elements r = read(d);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(message(), "ERREUR TCBGA3");
  }
}

// A note of one attachment line from (10, 0) of computation version 23:
// (10, 0) lies beside the first end (10, 20) as seen from the second, so an
// element from the nearer end (10, 20) is added, moved along (0, -1) by
// SDEPLR 1.5 (its start) and SPELRB 2 (its end).
TEST(AttachmentElements, RecentNoteGetsAnElementFromTheNearerEnd) {
  for (int version : {23, 22}) {
    SCOPED_TRACE("version " + std::to_string(version));
    fx::reset();
    DistanceDimension d;
    d.typeCode = 12;
    d.lvmeca = version;
    d.lines = {AttachmentLine{{10, 0}, 1}};
    d.lines[0].word = 6;
    d.standardValues = {{"SDEPLR", 1, 1.5}, {"SPELRB", 1, 2}};
    const Elements r = read(d);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.count, version == 23 ? 2 : 1);
    expectPiece(r, 1, {10, 0}, {0, 0});
    if (version != 23) continue;
    expectPiece(r, 2, {10, -1.5}, {10, 18}, 1e-6);
    EXPECT_EQ(r.words[1], 1);
    EXPECT_EQ(r.constants[0], 2);
    EXPECT_EQ(r.constants[1], 0);
    EXPECT_EQ(r.records[1], 1);
    EXPECT_EQ(r.frames[1], 0);
  }
}

// A record changed after the opening so that it no longer reads: a
// polyline of 7 stored points, or (for a note, which reads them all) more
// polylines than the record holds.
TEST(AttachmentElements, RecordsThatDoNotReadAreRefused) {
  struct Case {
    const char* what;
    int typeCode;
    std::int64_t offset;
    unsigned char value;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"dimension: polyline of 7 points", 1, 16, 7, "ERREUR TCBGB4"},
      {"note: polyline of 7 points", 12, 16, 7, "ERREUR TCBGA3"},
      {"note: polylines past the record", 12, 8, 5, "ERREUR TCBGA3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d = dimension();
    d.typeCode = c.typeCode;
    const std::int32_t e = d.open();
    std::int32_t status = 0;
    ASSERT_EQ(tcbigc(&e, &status), 0) << message();
    unsigned char* p = kor::ctx::openRecord(kor::ctx::OpenRecord::attachment, 2).bytes(c.offset, 1);
    ASSERT_NE(p, nullptr);
    *p = c.value;
    Elements r;
    EXPECT_EQ(tcbgae(&e, r.kinds, r.records, r.words, r.shapes, r.first, r.second, r.third, r.lineTypes, r.colours,
                     r.thicknesses, r.constants, r.frames, &status),
              1);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(kor::lastErrorNumber(), 14);
    EXPECT_EQ(r.records[1], 0);  // nothing of record 2 written
  }
}

// ---- Leader orientation --------------------------------------------------------

struct Orientation {
  std::int32_t result = -1, record = -1, reach = -1, spare = -1, status = -1;
  double gap = -1, firstEnd[2] = {}, normal[2] = {};
};

Orientation orientation(std::int32_t e) {
  Orientation o;
  o.result = tcbgac(&e, &o.record, &o.reach, &o.gap, &o.spare, o.firstEnd, o.normal, &o.status);
  return o;
}

TEST(LeaderOrientation, ReachRecordAndNormalOfAStraightAnnotation) {
  // Line 2 starts at (120, 10): its normal toward (110, 20) is (-1, 1) / sqrt 2.
  const double r = 1 / std::sqrt(2.0);
  struct Case {
    int v, z;
    std::int32_t record;
    Point normal;
  };
  for (const Case& c : {Case{4, 1, 2, {-r, r}}, Case{1, 2, 2, {-r, r}}, Case{1, 1, 1, {0, 1}}, Case{4, 2, 1, {0, 1}}}) {
    SCOPED_TRACE("V " + std::to_string(c.v) + " Z " + std::to_string(c.z));
    fx::reset();
    DistanceDimension d;
    d.lmocul = 2;
    d.endRecords = {{c.v, c.z}, {1, 2}};
    d.lines[1].from = {120, 10};
    const std::int32_t e = d.open();
    const Orientation o = orientation(e);
    ASSERT_EQ(o.result, 0) << message();
    EXPECT_EQ(o.record, c.record);
    EXPECT_EQ(o.spare, 0);
    EXPECT_NEAR(o.normal[0], c.normal[0], 1e-12);
    EXPECT_NEAR(o.normal[1], c.normal[1], 1e-12);
  }
}

// Polyline byte 1 of 2 takes the normal from label part 5 (angle pi/2 for
// orientation mode 2; view angle 0): code 3 adds it to the angle of the
// stored line (100, 0) turned by +90 degrees, code 4 takes it alone.
TEST(LeaderOrientation, NormalFromLabelPartFive) {
  struct Case {
    int code;
    std::int32_t result;
    Point normal;
  };
  for (const Case& c : {Case{3, 0, {-1, 0}}, Case{4, 0, {0, 1}}, Case{1, 1, {}}, Case{2, 1, {}}}) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    fx::reset();
    DistanceDimension d;
    d.lmocul = 2;
    d.lines[0].secondByte = 2;
    d.standardValues = {{"SMODO5", 1, 2}, {"SRFDI5", 1, static_cast<double>(c.code)}};
    const std::int32_t e = d.open();
    const Orientation o = orientation(e);
    ASSERT_EQ(o.result, c.result) << message();
    if (c.result == 1) {
      EXPECT_EQ(message(), "ERREUR REFER ORIENTATION DE LA LDR");
      continue;
    }
    EXPECT_NEAR(o.normal[0], c.normal[0], 1e-12);
    EXPECT_NEAR(o.normal[1], c.normal[1], 1e-12);
  }
}

TEST(LeaderOrientation, CircularNormalAndReachSwitch) {
  {
    DistanceDimension d;
    d.lmocul = 2;
    d.geometryKind = 2;
    d.centre = {60, -30};
    const std::int32_t e = d.open();
    kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
    s.firstEnd[0] = 3, s.firstEnd[1] = 4, s.centre[0] = 0, s.centre[1] = 0;
    const Orientation o = orientation(e);
    ASSERT_EQ(o.result, 0) << message();
    EXPECT_NEAR(o.normal[0], 0.6, 1e-12);
    EXPECT_NEAR(o.normal[1], 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(o.firstEnd[0], 3);
    EXPECT_DOUBLE_EQ(o.firstEnd[1], 4);
  }
  // SPRLDR 3 counts as 2 (the reach with the SDEPCU gap, scaled), 4 as 1.
  struct Case {
    int sprldr;
    std::int32_t reach;
    double gap;
  };
  for (const Case& c : {Case{2, 2, 5}, Case{3, 2, 5}, Case{4, 1, 0}, Case{1, 1, 0}}) {
    SCOPED_TRACE("SPRLDR " + std::to_string(c.sprldr));
    fx::reset();
    DistanceDimension d;
    d.lmocul = 2;
    d.standardValues = {{"SPRLDR", 1, static_cast<double>(c.sprldr)}, {"SDEPCU", 1, 2.5}};
    const std::int32_t e = d.open();
    kor::ctx::parameterSet().inverseScale = 2;
    const Orientation o = orientation(e);
    ASSERT_EQ(o.result, 0) << message();
    EXPECT_EQ(o.reach, c.reach);
    EXPECT_DOUBLE_EQ(o.gap, c.gap);
  }
}

}  // namespace
