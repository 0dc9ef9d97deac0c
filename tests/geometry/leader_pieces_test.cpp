#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/plane_vectors.h"
#include "host/fixture.h"
#include "tests/label/placement_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using kor::geom::DimensionScratch;
using kor::geom::dimensionScratch;
using kor::geom::setPoint;
using kor::test::DistanceDimension;
using kor::test::setCurrent;

constexpr double kPi = 3.141592653589793;
const double kR = std::sqrt(0.5);

void expectPair(const double* got, double x, double y, const char* what, double near = 1e-9) {
  EXPECT_NEAR(got[0], x, near) << what;
  EXPECT_NEAR(got[1], y, near) << what;
}

// The scratch by hand: middle (0, 0), reference direction (1, 0), screen
// horizontal (1, 0).
void simpleScratch(bool clockwise) {
  DimensionScratch& s = dimensionScratch();
  setPoint(s.middle, 0, 0);
  setPoint(s.referenceDirection, 1, 0);
  setPoint(s.screenHorizontal, 1, 0);
  setPoint(s.screenVertical, 0, 1);
  s.orientationFlag = clockwise ? 255 : 0;
}

class LeaderPieces : public kor::test::LeakCheckedTest {};

// Kind 1: one segment of SLONLC(7) = 5 at the angle of part 3; end point
// and second direction (0, 0).
TEST_F(LeaderPieces, MiddleLeaderOfKindOneHasOneSegment) {
  const std::int32_t e = DistanceDimension{}.open();
  simpleScratch(false);
  setCurrent("SLONLC", 7, 5);
  setCurrent("SMODO3", 1, 2);  // pi/2
  DimensionScratch& s = dimensionScratch();
  setPoint(s.firstLeader[2], 9, 9);
  setPoint(s.firstLeader[5], 9, 9);
  const std::int32_t kind = 1, geometry = 1;
  std::int32_t status = -1;
  EXPECT_EQ(tcbiea(&e, &kind, &geometry, &status), 0);
  EXPECT_EQ(status, 0);
  expectPair(s.firstLeader[0], 0, 0, "start");
  expectPair(s.firstLeader[1], 0, 5, "first bend");
  expectPair(s.firstLeader[2], 0, 0, "end");
  expectPair(s.firstLeader[3], 1, 0, "base direction");
  expectPair(s.firstLeader[4], 0, 1, "first direction");
  expectPair(s.firstLeader[5], 0, 0, "second direction");
}

// Kind 2: first segment SLPPLD(1) = 3 along (1, 0) (part 3 at 0), second
// segment SLONLC(7) = 5 by the code of part 4 (stored angle a4). A
// direction that would point back against the first segment turns by half
// a turn before the view flip; a code other than 1, 3 and 4 counts as 3.
TEST_F(LeaderPieces, MiddleLeaderOfKindTwoByOrientationCode) {
  struct Case {
    const char* what;
    int code;
    double a4;
    bool clockwise, flipped;
    double wx, wy;
  };
  const Case cases[] = {
      {"relative to U", 3, kPi / 2, false, false, 0, 1},
      {"relative to U, clockwise", 3, kPi / 2, true, false, 0, -1},
      {"screen", 1, kPi / 2, false, false, 0, 1},
      {"screen, pointing back", 1, kPi, false, false, 1, 0},
      {"absolute, pointing back", 4, 3 * kPi / 4, false, false, kR, -kR},
      {"absolute", 4, kPi / 4, false, false, kR, kR},
      {"absolute, flipped view", 4, kPi / 4, false, true, kR, -kR},
      // b = -3pi/4 points back: a4 + pi = 7pi/4, flipped -7pi/4.
      {"absolute, flipped view, pointing back", 4, 3 * kPi / 4, false, true, kR, kR},
      {"unknown code", 2, kPi / 2, false, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = DistanceDimension{}.open();
    simpleScratch(c.clockwise);
    if (c.flipped) kor::test::setViewRows(1, 0, 0, -1);
    setCurrent("SLONLC", 7, 5);
    setCurrent("SLPPLD", 1, 3);
    setCurrent("SMODO3", 1, 1);
    setCurrent("SMODO4", 1, 5);
    setCurrent("SVALO4", 1, c.a4);
    setCurrent("SRFDI4", 1, c.code);
    const std::int32_t kind = 2, geometry = 1;
    std::int32_t status = -1;
    EXPECT_EQ(tcbiea(&e, &kind, &geometry, &status), 0);
    const DimensionScratch& s = dimensionScratch();
    expectPair(s.firstLeader[1], 3, 0, "first bend");
    expectPair(s.firstLeader[5], c.wx, c.wy, "second direction");
    expectPair(s.firstLeader[2], 3 + 5 * c.wx, 5 * c.wy, "end");
  }
}

// The second leader piece: from the first end when W is 2 and the end
// selector 1, else from the second end; shifted by SLDACA of the type
// (W 2 only; none for type 4), length SLONLC 5, 4, 2 for W 0, 1, 2 and
// none for W 3; part 2 at pi/2 relative to the base direction.
TEST_F(LeaderPieces, SecondLeaderPieceOnALine) {
  struct Case {
    const char* what;
    int word, type, code;
    double sx, sy, ex, ey;
  };
  const Case cases[] = {
      {"W 2, type 1", 2, 1, 3, 12, 20, 12, 24},
      {"W 2, type 4: no shift", 2, 4, 3, 10, 20, 10, 24},
      {"W 1", 1, 1, 3, 110, 20, 110, 26},
      {"W 0", 0, 1, 3, 110, 20, 110, 27},
      {"W 3: no length", 3, 1, 3, 110, 20, 110, 20},
      {"unknown code counts as 3", 2, 1, 7, 12, 20, 12, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = DistanceDimension{}.open();
    kor::ctx::headerState().symbolCount = static_cast<std::int16_t>(c.word);
    kor::ctx::headerState().typeCode = static_cast<std::int16_t>(c.type);
    DimensionScratch& s = dimensionScratch();
    setPoint(s.firstEnd, 10, 20);
    setPoint(s.secondEnd, 110, 20);
    setPoint(s.referenceDirection, 1, 0);
    s.orientationFlag = 0;
    setCurrent("SLDACA", 1, 2);
    setCurrent("SLONLC", 2, 4);
    setCurrent("SLONLC", 4, 6);
    setCurrent("SLONLC", 5, 7);
    setCurrent("SMODO2", 1, 2);
    setCurrent("SRFDI2", 1, c.code);
    const std::int32_t geometry = 1, turn = 1;
    std::int32_t status = -1;
    EXPECT_EQ(tcbi2p(&e, &geometry, &turn, &status), 0);
    EXPECT_EQ(status, 0);
    expectPair(s.secondLeader[0], c.sx, c.sy, "start");
    expectPair(s.secondLeader[1], c.ex, c.ey, "end");
    expectPair(s.secondLeader[2], 1, 0, "base direction");
    expectPair(s.secondLeader[3], 0, 1, "segment direction");
  }
}

// On the arc of radius 10 about (0, 0): W 2 and end selector 1 go from the
// first end (10, 0) clockwise by the shift 10 pi / 6 to 330 degrees; the
// base direction is the radius turned by -90 degrees. Code 4 tests against
// the radius at the start.
TEST_F(LeaderPieces, SecondLeaderPieceOnAnArc) {
  const double c30 = std::sqrt(3.0) / 2;
  struct Case {
    int code;
    double angle, dx, dy;
  };
  // Code 3 at pi/2 from B = (-0.5, -c30): (c30, -0.5). Code 4 at pi:
  // (-1, 0) points against the radius (c30, -0.5): half a turn.
  const Case cases[] = {{3, kPi / 2, c30, -0.5}, {4, kPi, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fx::reset();
    const std::int32_t e = DistanceDimension{}.open();
    DimensionScratch& s = dimensionScratch();
    setPoint(s.firstEnd, 10, 0);
    setPoint(s.secondEnd, 0, 10);
    setPoint(s.centre, 0, 0);
    s.orientationFlag = 0;
    setCurrent("SLDACA", 1, 10 * kPi / 6);
    setCurrent("SLONLC", 2, 4);
    setCurrent("SMODO2", 1, 5);
    setCurrent("SVALO2", 1, c.angle);
    setCurrent("SRFDI2", 1, c.code);
    const std::int32_t geometry = 2, turn = 1;
    std::int32_t status = -1;
    EXPECT_EQ(tcbi2p(&e, &geometry, &turn, &status), 0);
    expectPair(s.secondLeader[0], 10 * c30, -5, "start", 1e-6);
    expectPair(s.secondLeader[2], -0.5, -c30, "base direction", 1e-6);
    expectPair(s.secondLeader[3], c.dx, c.dy, "segment direction", 1e-6);
    expectPair(s.secondLeader[1], 10 * c30 + 4 * c.dx, -5 + 4 * c.dy, "end", 1e-6);
  }
}

struct Underline {
  double first[2] = {}, second[2] = {};
  std::int32_t turn = 0;
};

Underline underline(std::int32_t e, std::int32_t kind, double x1, double y1, double x2, double y2,
                    std::vector<std::int32_t> modes = {1, 1}) {
  Underline u;
  const double centre[2] = {0, 0};
  tcbgul(&e, modes.data(), &x1, &y1, &x2, &y2, &kind, centre, &u.turn, u.first, u.second);
  return u;
}

// The underline from its end A (end 1 for V 1, Z 1): SLONLC(8) = 30 along
// the line, limited to the other end; on coincident ends across the
// reference point (10, 0) seen from A turned by -90 degrees; around an arc
// the other end stays when the new end lies beyond it or the underline is
// longer than the circle; a jogged end moves outwards by SLBRIS.
TEST_F(LeaderPieces, UnderlineLeader) {
  const double c30 = std::sqrt(3.0) / 2;
  struct Case {
    const char* what;
    std::int32_t kind;
    double length;
    double x1, y1, x2, y2;
    int mode;
    double ax, ay, bx, by;
  };
  const Case cases[] = {
      {"line", 1, 30, 10, 20, 110, 20, 1, 10, 20, 40, 20},
      {"line, limited", 1, 200, 10, 20, 110, 20, 1, 10, 20, 110, 20},
      {"coincident ends", 1, 30, 10, 20, 10, 20, 1, 10, 20, -20, 20},
      {"arc", 2, 10 * kPi / 6, 10, 0, 0, 10, 1, 10, 0, 10 * c30, 5},
      {"arc, beyond the other end", 2, 10 * kPi * 0.75, 10, 0, 0, 10, 1, 10, 0, 0, 10},
      {"arc, longer than its circle", 2, 100, 10, 0, 0, 10, 1, 10, 0, 0, 10},
      {"jogged end", 1, 30, 10, 20, 110, 20, 2, 7, 20, 40, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = DistanceDimension{}.open();
    setPoint(dimensionScratch().referencePoint, 10, 0);
    setCurrent("SRFPOC", 1, 1);
    setCurrent("SPRLDC", 1, 3);
    setCurrent("SLONLC", 8, c.length);
    setCurrent("SLBRIS", 1, 3);
    const Underline u = underline(e, c.kind, c.x1, c.y1, c.x2, c.y2, {c.mode, 1});
    EXPECT_EQ(u.turn, 1);
    expectPair(u.first, c.ax, c.ay, "new first point", 1e-6);
    expectPair(u.second, c.bx, c.by, "new second point", 1e-6);
  }
}

// End 2 carries the underline when V is not 4 and Z is 2: the ends swap,
// and an arc turns in sense 2. Without SPRLDC 3 or 4 the length is kept.
TEST_F(LeaderPieces, UnderlineOnTheSecondEnd) {
  DistanceDimension d;
  d.endRecords = {{1, 2}, {1, 1}};  // V 1, Z 2
  const std::int32_t e = d.open();
  setCurrent("SRFPOC", 1, 1);
  setCurrent("SPRLDC", 1, 1);
  Underline u = underline(e, 1, 10, 20, 110, 20);
  EXPECT_EQ(u.turn, 1);
  expectPair(u.first, 110, 20, "new first point");
  expectPair(u.second, 10, 20, "new second point");
  u = underline(e, 2, 10, 0, 0, 10);
  EXPECT_EQ(u.turn, 2);
}

// The initial geometry builds the middle leader from the middle point and
// the second leader piece from the first end (W 2, end selector 1, shift
// SLDACA(1) 0).
TEST_F(LeaderPieces, InitialGeometryRunsThem) {
  {
    DistanceDimension d;
    d.leader = 2;
    d.leaderPart = 2;
    d.leaderKind = 1;
    d.standardValues = {{"SLONLC", 7, 5}, {"SMODO3", 1, 1}};
    kor::test::openWithGeometry(d);
    const DimensionScratch& s = dimensionScratch();
    expectPair(s.firstLeader[0], 60, 20, "middle leader start");
    expectPair(s.firstLeader[1], 60 + 5 * s.referenceDirection[0], 20 + 5 * s.referenceDirection[1], "bend");
  }
  {
    fx::reset();
    DistanceDimension d;
    d.lineParts = 2;
    d.standardValues = {{"SLONLC", 2, 4}, {"SMODO2", 1, 1}, {"SRFDI2", 1, 3}, {"SLDACA", 1, 0}};
    kor::test::openWithGeometry(d);
    const DimensionScratch& s = dimensionScratch();
    expectPair(s.secondLeader[0], 10, 20, "second piece start");
    expectPair(s.secondLeader[3], s.referenceDirection[0], s.referenceDirection[1], "along U");
  }
}

}  // namespace
