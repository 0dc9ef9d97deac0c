/*
 * Checks the geometry of dimension lines with one terminator, of half dimensions, of end shifts
 * and of the jogged line to a fictive centre. Some tests call a single routine with explicit
 * points (tcbg1p, tcbgr4, tcbgfo) or selectors (tcbgrd, tcbgdm); others run tcbigc and read the
 * combined result. Points travel either through output arguments or through the shared
 * dimensionScratch, so tests that depend on scratch contents set them after open() and before the
 * call under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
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

// Copies the text out of the shared message area and trims its fixed length, so it can be compared
// with a plain literal in the refusal tests.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

void expectPoint(const double* p, Point want, const char* what, double near = 1e-9) {
  EXPECT_NEAR(p[0], want[0], near) << what;
  EXPECT_NEAR(p[1], want[1], near) << what;
}

class OneTerminator : public kor::test::LeakCheckedTest {};

// The kept end and the other end at the length h from it, by the text side
// X and the mode byte m of the first attachment line. The length is
// SLONLC(3) (mode 1 of the one-terminator length).
TEST_F(OneTerminator, KeptEndAndOtherEndByTextSideAndMode) {
  struct Case {
    int kind, side, mode;
    Point a, b;
    int turn;
  };
  // Line (10, 20) to (110, 20), h = 30.
  // Arc around (0, 0) from (10, 0) to (0, 10), h = 5: half a radian.
  const double c = 10 * std::cos(0.5), s = 10 * std::sin(0.5);
  // The mode picks the kept end: 1 the first, 2 the second. Side 1 lays the length from there
  // towards the opposite end, side 2 away from it: 110 - 30 = 80 against 110 + 30 = 140. On the
  // arc, 5 / 10 = 0.5 radian is added to or taken from the kept end's angle, and turn 2 goes with
  // the clockwise rows of kind 2.
  const std::vector<Case> cases = {
      {1, 2, 2, {110, 20}, {140, 20}, 1},
      {1, 2, 1, {10, 20}, {-20, 20}, 1},
      {1, 1, 1, {10, 20}, {40, 20}, 1},
      {1, 1, 2, {110, 20}, {80, 20}, 1},
      {2, 2, 2, {0, 10}, {-s, c}, 1},
      {2, 2, 1, {10, 0}, {c, -s}, 2},
      {2, 1, 1, {10, 0}, {c, s}, 1},
      {2, 1, 2, {0, 10}, {s, c}, 2},
      // Any other kind: length -h in sense 1 for the last row.
      {3, 1, 2, {0, 10}, {s, c}, 1},
      {3, 2, 1, {10, 0}, {c, -s}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("kind " + std::to_string(k.kind) + " side " + std::to_string(k.side) + " mode " +
                 std::to_string(k.mode));
    fx::reset();
    DistanceDimension d;
    d.textSide = k.side;
    d.lines[0].endNumber = k.mode;
    d.standardValues = {{"SLONLC", 3, k.kind == 1 ? 30.0 : 5.0}};
    const std::int32_t e = d.open();
    const bool line = k.kind == 1;
    const double x1 = line ? 10 : 10, y1 = line ? 20 : 0, x2 = line ? 110 : 0, y2 = line ? 20 : 10;
    const double centre[2] = {0, 0};
    const std::int32_t modes[2] = {1, 1}, type = 1, ldemic = 1, secondLeader = 1;
    double first[2] = {}, second[2] = {};
    std::int32_t turn = 0, status = -1;
    ASSERT_EQ(tcbg1p(&e, modes, &type, &ldemic, &secondLeader, &x1, &y1, &x2, &y2, &k.kind, centre, first, second,
                     &turn, &status),
              0)
        << message();
    EXPECT_EQ(status, 0);
    expectPoint(first, k.a, "kept end", 1e-6);
    expectPoint(second, k.b, "other end", 1e-5);
    EXPECT_EQ(turn, k.turn);
  }
}

// Through the initial geometry: a half dimension (LDEMIC 2) on coincident
// ends takes its direction across the reference point.
TEST_F(OneTerminator, HalfDimensionOnCoincidentEnds) {
  DistanceDimension d;
  d.ldemic = 2;
  d.firstEnd = d.secondEnd = {50, 20};
  d.lines[0].from = {50, 0};  // the reference point
  d.lines[0].endNumber = 1;   // keep the first end
  d.lineParts = 1;            // mode 1: the length is SLONLC(3) for side 1 with SPRODM 2
  d.standardValues = {{"SLONLC", 3, 8.0}, {"SPRODM", 1, 2}};
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  // u = (50, 0) - (50, 20) = (0, -20) turned: (20, 0) -> (1, 0); side 1,
  // mode 1: B = A + h u.
  expectPoint(dimensionScratch().firstEnd, {50, 20}, "first end");
  expectPoint(dimensionScratch().secondEnd, {58, 20}, "second end");
  // The middle follows the end as moved: (50 + 58) / 2 = 54, not the 50 of the coincident ends.
  expectPoint(dimensionScratch().middle, {54, 20}, "middle");
}

// The lengths of the one-terminator and half dimensions.
TEST_F(OneTerminator, Lengths) {
  DistanceDimension d;
  // The listed lengths all differ, so a result shows which entry was read: 13 can only be
  // SLDCLA(3), 23 only SLDACA(3).
  d.standardValues = {{"SLDCLA", 1, 11}, {"SLDCLA", 2, 12}, {"SLDCLA", 3, 13}, {"SLDCLA", 4, 14},
                      {"SLDCLA", 5, 15}, {"SLDACA", 3, 23}, {"SLONLC", 3, 30}, {"SPROLO", 1, 2},
                      {"SPROLO", 3, 2}, {"SPRODM", 1, 1}};
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  struct Case {
    bool half;
    int mode, type, side;
    double length;  // -1: refused
  };
  // In mode 2 the type selects a listed length, and types without one are refused. In mode 1 the
  // text side decides as well: side 2 reads SLONLC(3), while side 1 can take the distance between
  // the ends, 110 - 10 = 100, or half of it for a diameter. One-terminator type 1 still reads
  // SLONLC(3) on side 1.
  const std::vector<Case> cases = {
      {false, 2, 1, 1, 11}, {false, 2, 2, 1, 12}, {false, 2, 4, 1, 13}, {false, 2, 5, 1, 14},
      {false, 2, 6, 1, 15}, {false, 2, 3, 1, -1}, {false, 2, 7, 1, -1},
      {false, 1, 4, 1, 100},  // radius: the stored ends
      {false, 1, 5, 1, 50},   // diameter: half of them
      {false, 1, 4, 2, 30},   {false, 1, 1, 1, 30},
      // level 31: SLDCLA 1, 3, 4 for types 1, 4, 5
      {true, 2, 1, 1, 11}, {true, 2, 4, 1, 13}, {true, 2, 5, 1, 14}, {true, 2, 3, 1, 23},
      {true, 2, 2, 1, -1}, {true, 2, 6, 1, -1},
      {true, 1, 1, 1, 100},  // the dimension's own length
      {true, 1, 1, 2, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.half ? "half" : "one-terminator") + " mode " + std::to_string(c.mode) +
                 " type " + std::to_string(c.type) + " side " + std::to_string(c.side));
    const std::int32_t spare = 0;
    double length = -7;
    status = 0;
    // The error number outlives a call, so it is cleared for each row; otherwise a refusal could
    // be credited with the number left by an earlier one.
    kor::clearLastErrorNumber();
    const std::int32_t result = (c.half ? tcbgdm : tcbgrd)(&e, &c.mode, &c.type, &c.side, &spare, &length, &status);
    // A refused type shows in the return value, the message and the error number, while status
    // stays 0. This differs from tcbgfo below, which sets both its result and its status to 1.
    EXPECT_EQ(status, 0);
    if (c.length < 0) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(message(), "TYPE DE COTATION NON UTILISABLE");
      EXPECT_EQ(kor::lastErrorNumber(), c.half ? 69 : 101);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_NEAR(length, c.length, 1e-9);
    }
  }
}

TEST_F(OneTerminator, HalfDimensionLengthsOfEarlyLevels) {
  DistanceDimension d;
  // At this level types 4 and 5 read SLDCLA entries 4 and 5, where the level 31 rows above read
  // entries 3 and 4. Type 4 therefore gives 14 here and 13 there.
  d.lvmeca = 12;
  d.standardValues = {{"SLDCLA", 1, 11}, {"SLDCLA", 4, 14}, {"SLDCLA", 5, 15}};
  const std::int32_t e = d.open();
  for (const auto& [type, want] : std::vector<std::pair<int, double>>{{1, 11}, {4, 14}, {5, 15}}) {
    const std::int32_t mode = 2, side = 1, spare = 0;
    double length = 0;
    std::int32_t status = 0;
    ASSERT_EQ(tcbgdm(&e, &mode, &type, &side, &spare, &length, &status), 0);
    EXPECT_EQ(length, want) << "type " << type;
  }
}

// End shift of SLBRIS 2 along the line, or across the reference point for
// a line of no length.
TEST_F(OneTerminator, EndShift) {
  struct Case {
    const char* what;
    Point p, q, reference;
    int codes[2];
    Point wantP, wantQ;
  };
  // Code 2 moves an end outwards by the shift and code 3 inwards: along the line the first point
  // goes from 10 to 8 and the second from 110 to 108. With direction (0, -1) and code 2 twice, the
  // points part to y = 22 and y = 18.
  const std::vector<Case> cases = {
      {"lengthened and shortened", {10, 20}, {110, 20}, {10, 0}, {2, 3}, {8, 20}, {108, 20}},
      {"other codes stay", {10, 20}, {110, 20}, {10, 0}, {1, 4}, {10, 20}, {110, 20}},
      // (40, 20) - (50, 20) turned by +90 degrees: (0, -1).
      {"no length: across the reference point", {50, 20}, {50, 20}, {40, 20}, {2, 2}, {50, 22}, {50, 18}},
      {"no length, reference on the ends: along (1, 0)", {50, 20}, {50, 20}, {50, 20}, {2, 3}, {48, 20},
       {48, 20}},
  };
  DistanceDimension d;
  d.standardValues = {{"SLBRIS", 1, 2}};
  const std::int32_t e = d.open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reference point is not an argument of tcbgr4, so it has to be laid into the scratch for
    // each row; one dimension serves the whole loop, and a row would otherwise inherit the
    // previous point.
    kor::geom::DimensionScratch& s = dimensionScratch();
    s.firstEnd[0] = c.p[0];
    s.firstEnd[1] = c.p[1];
    s.referencePoint[0] = c.reference[0];
    s.referencePoint[1] = c.reference[1];
    double x1 = c.p[0], y1 = c.p[1], x2 = c.q[0], y2 = c.q[1];
    std::int32_t status = -1;
    ASSERT_EQ(tcbgr4(&e, &x1, &y1, &x2, &y2, c.codes, &status), 0);
    EXPECT_EQ(status, 0);
    const double p[2] = {x1, y1}, q[2] = {x2, y2};
    expectPoint(p, c.wantP, "first point");
    expectPoint(q, c.wantQ, "second point");
  }
}

// The jogged line from the base end E to the fictive centre K: E = (100, 0)
// (mode 0: the second end), O = (0, 0), K = (60, 40); |K - E| = 40 sqrt 2,
// delta = pi/4.
class FictiveCentre : public kor::test::LeakCheckedTest {
 protected:
  std::int32_t call(double beta, double rho, int construction, Point first = {0, 0}, Point second = {100, 0},
                    Point centre = {60, 40}, std::int32_t mode = 0) {
    fx::reset();
    DistanceDimension d;
    d.standardValues = {{"SANTBR", 1, beta}, {"SRAPLN", 1, rho}, {"STRPAR", 1, static_cast<double>(construction)}};
    const std::int32_t e = d.open();
    // The marker -5 is written after open() and just before the call, so any point that tcbgfo
    // stores is visible. The dimension is gone when this helper returns, but the results stay
    // readable in the shared scratch.
    for (auto& p : dimensionScratch().fictiveCentre) p[0] = p[1] = -5;
    status_ = -1;
    return tcbgfo(&e, &first[0], &first[1], &second[0], &second[1], &centre[0], &centre[1], &mode, &status_);
  }
  std::int32_t status_ = 0;
};

TEST_F(FictiveCentre, BothJogConstructions) {
  const double pi = std::acos(-1.0);
  {
    SCOPED_TRACE("jog end on the parallel through the centre");
    // beta = pi/4, rho = 1: h = 40 sqrt 2 (cos + sin cot beta) / 2 = 40.
    ASSERT_EQ(call(pi / 4, 1, 1), 0) << message();
    const auto& f = dimensionScratch().fictiveCentre;
    expectPoint(f[0], {100, 0}, "base end");
    expectPoint(f[1], {60, 0}, "jog start", 1e-5);
    expectPoint(f[2], {100, 40}, "jog end", 1e-5);
    expectPoint(f[3], {60, 40}, "centre");
  }
  {
    SCOPED_TRACE("jog end on the line from the centre to the base end");
    // beta = pi/2: k = 0, h = 40 sqrt 2 / (1 + cos delta) = 33.1370850.
    ASSERT_EQ(call(pi / 2, 1, 2), 0) << message();
    const auto& f = dimensionScratch().fictiveCentre;
    expectPoint(f[0], {100, 0}, "base end");
    expectPoint(f[1], {66.8629150, 0}, "jog start", 1e-5);
    // The jog end lies h cos(pi/4) = 23.43 from the base end towards the centre. That leaves 56.57
    // - 23.43 = 33.14 = h for the last piece, as ratio 1 demands.
    expectPoint(f[2], {83.4314575, 16.5685425}, "jog end", 1e-5);
    expectPoint(f[3], {60, 40}, "centre");
  }
}

TEST_F(FictiveCentre, DegenerateConstructionsAreRefusedAndWriteNothing) {
  const double pi = std::acos(-1.0);
  struct Case {
    const char* what;
    double beta, rho;
    int construction;
    Point first, second, centre;
  };
  // Each row takes away something the construction needs. Coincident points leave no direction,
  // and angle 0 has no cotangent. With ratio -1 the first and last pieces cancel, so their sum
  // cannot fix a length. In construction 2 an angle equal to delta makes the jog parallel to the
  // base line, so the two never meet.
  const std::vector<Case> cases = {
      {"centre on the base end", pi / 4, 1, 1, {0, 0}, {100, 0}, {100, 0}},
      {"ends coincide", pi / 4, 1, 1, {100, 0}, {100, 0}, {60, 40}},
      {"jog angle 0", 0, 1, 1, {0, 0}, {100, 0}, {60, 40}},
      {"ratio 0", pi / 4, 0, 1, {0, 0}, {100, 0}, {60, 40}},
      {"ratio -1", pi / 4, -1, 1, {0, 0}, {100, 0}, {60, 40}},
      {"jog angle equal to delta", pi / 4, 1, 2, {0, 0}, {100, 0}, {60, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(call(c.beta, c.rho, c.construction, c.first, c.second, c.centre), 1);
    EXPECT_EQ(status_, 1);
    EXPECT_EQ(message(), "LE CENTRE FICTIF EST INCORRECT");
    for (const auto& p : dimensionScratch().fictiveCentre) expectPoint(p, {-5, -5}, "untouched");
  }
}

TEST_F(FictiveCentre, InitialGeometryOfAJoggedDimension) {
  DistanceDimension d;
  d.geometryKind = 4;
  d.firstEnd = {0, 0};
  d.secondEnd = {100, 0};
  d.centre = {60, 40};
  d.lines[0].endNumber = 2;  // base end: the second end
  d.standardValues = {{"SANTBR", 1, std::acos(-1.0) / 4}, {"SRAPLN", 1, 1}, {"STRPAR", 1, 1}};
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  const kor::geom::DimensionScratch& s = dimensionScratch();
  // These expected values are unit directions, not the jog points themselves: (60, 0) - (100, 0)
  // for the first piece and (60, 40) - (100, 40) for the last both reduce to (-1, 0).
  expectPoint(s.firstJog, {-1, 0}, "first jog", 1e-6);
  expectPoint(s.secondJog, {-1, 0}, "second jog", 1e-6);
  expectPoint(s.referenceDirection, {-1, 0}, "U", 1e-6);
  expectPoint(s.centre, {60, 40}, "centre");
}

}  // namespace
