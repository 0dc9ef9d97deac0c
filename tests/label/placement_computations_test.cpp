#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "context/parameter_set.h"
#include "geometry/dimension_scratch.h"
#include "geometry/plane_vectors.h"
#include "host/fixture.h"
#include "label/label.h"
#include "label/placement_steps.h"
#include "tests/label/placement_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using kor::geom::DimensionScratch;
using kor::geom::dimensionScratch;
using kor::test::DistanceDimension;
using kor::test::setCurrent;

constexpr double kPi = 3.141592653589793;

struct Placed {
  std::int32_t result = -1, arcSense = 0, status = -1;
  std::int16_t reference = 0;
  double attachment[2] = {}, directions[4] = {}, label[2] = {}, centre[2] = {}, angle = 0;
};

enum class Routine { go1, go2, go3, go4, go5, go7, go8, go9 };

Placed place(Routine r, std::int32_t e, std::int32_t placementCase, double gap, std::int32_t mode = 1) {
  Placed p;
  const std::int32_t along = 1;
  auto* a = p.attachment;
  auto* d = p.directions;
  switch (r) {
    case Routine::go1:
      p.result = tcbgo1(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle, &p.status);
      break;
    case Routine::go2:
      p.result = tcbgo2(&e, &mode, &along, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle,
                        &p.arcSense, &p.status);
      break;
    case Routine::go3:
      p.result = tcbgo3(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle, &p.status);
      break;
    case Routine::go4:
      p.result = tcbgo4(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle, &p.status);
      break;
    case Routine::go5:
      p.result = tcbgo5(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle,
                        &p.arcSense, &p.status);
      break;
    case Routine::go7:
      p.result = tcbgo7(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle, &p.status);
      break;
    case Routine::go8:
      p.result = tcbgo8(&e, &mode, &along, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle,
                        &p.arcSense, &p.status);
      break;
    case Routine::go9:
      p.result = tcbgo9(&e, &mode, &gap, &placementCase, a, &p.reference, d, p.label, p.centre, &p.angle, &p.status);
      break;
  }
  EXPECT_EQ(p.result, 0) << kor::test::lastMessage();
  EXPECT_EQ(p.status, 0);
  return p;
}

void expectPair(const double* got, double x, double y, const char* what, double near = 1e-9) {
  EXPECT_NEAR(got[0], x, near) << what;
  EXPECT_NEAR(got[1], y, near) << what;
}

// The plain dimension (10, 20) to (110, 20) after its initial geometry:
// u = (1, 0), n = (0, 1), orientation flag clear; label part 6 at angle 0
// along the dimension (reference 3).
std::int32_t plainLine(std::vector<kor::test::StandardValue> values = {}) {
  DistanceDimension d;
  d.standardValues = {{"SMODO6", 1, 1}, {"SRFDI6", 1, 3}};
  d.standardValues.insert(d.standardValues.end(), values.begin(), values.end());
  return kor::test::openWithGeometry(d);
}

// The arc of radius 10 about (0, 0) from (10, 0) to (0, 10), turn sense 1;
// V 1 and Z 1 (arc sense 1), text side 1.
std::int32_t quarterArc(std::vector<kor::test::StandardValue> values = {}, int version = 31) {
  DistanceDimension d;
  d.geometryKind = 2;
  d.firstEnd = {10, 0};
  d.secondEnd = {0, 10};
  d.lvmeca = version;
  d.standardValues = {{"SMODO6", 1, 1}, {"SRFDI6", 1, 3}};
  d.standardValues.insert(d.standardValues.end(), values.begin(), values.end());
  return kor::test::openWithGeometry(d);
}

class PlacementComputations : public kor::test::LeakCheckedTest {};

// Position codes 1, 2, 3 shift the attachment by 0, L/2 and L from the
// base point; the label point lies the gap further.
TEST_F(PlacementComputations, PositionCodesShiftByNothingHalfAndWholeLength) {
  struct Case {
    int code;
    std::int32_t mode;
    double shift;
  };
  // SLONLC(2) = 8, in mode 2 times the inverse scale 2.
  const Case cases[] = {{1, 1, 0}, {2, 1, 4}, {3, 1, 8}, {3, 2, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.mode);
    fx::reset();
    const std::int32_t e = plainLine({{"SLONLC", 2, 8}, {"SREFLC", 2, static_cast<double>(c.code)}});
    kor::ctx::parameterSet().inverseScale = 2;
    DimensionScratch& s = dimensionScratch();
    kor::geom::setPoint(s.secondLeader[0], 5, 5);
    kor::geom::setPoint(s.secondLeader[3], 0, 1);
    const Placed p = place(Routine::go3, e, 4, 2, c.mode);
    expectPair(p.attachment, 5, 5 + c.shift, "attachment");
    expectPair(p.label, 5, 7 + c.shift, "label point");
    expectPair(p.directions, 0, 1, "u");
    expectPair(p.directions + 2, -1, 0, "v");
    // Along the dimension: plus the angle of v turned by -90 degrees.
    EXPECT_NEAR(p.angle, kPi / 2, 1e-12);
  }
  // On the dimension line (case 3, end selector 1): from the first end
  // against its direction, SLONLC(3) = 8.
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    fx::reset();
    const std::int32_t e = plainLine({{"SLONLC", 3, 8}, {"SREFLC", 1, static_cast<double>(j)}});
    const double shift = j == 1 ? 0 : j == 2 ? 4 : 8;
    const Placed p = place(Routine::go2, e, 3, 1);
    expectPair(p.attachment, 10 - shift, 20, "attachment");
    expectPair(p.label, 9 - shift, 20, "label point");
    expectPair(p.directions, -1, 0, "u");
    expectPair(p.directions + 2, 0, 1, "v");
    EXPECT_EQ(p.arcSense, 2);
    EXPECT_NEAR(p.angle, 0, 1e-12);
    expectPair(dimensionScratch().labelReference, 9 - shift, 20, "label reference");
  }
}

// Cases 7 and 8: the end or middle point moved by the gap along the line,
// or along the arc by that arc length (gap 10 pi / 6: 30 degrees).
TEST_F(PlacementComputations, ValueAlongTheLineAndOnTheArc) {
  struct Case {
    bool arc;
    int placementCase, sreflc;
    double ax, ay, lx, ly, ux, uy, vx, vy, angle;
  };
  const double c30 = std::sqrt(3.0) / 2;
  const Case cases[] = {
      {false, 7, 0, 10, 20, 12, 20, 1, 0, 0, 1, 0},
      {false, 8, 1, 10, 20, 12, 20, 1, 0, 0, 1, 0},
      {false, 8, 3, 110, 20, 112, 20, 1, 0, 0, 1, 0},
      {false, 8, 2, 60, 20, 62, 20, 1, 0, 0, 1, 0},
      // From (10, 0) counter-clockwise to 30 degrees; u the clockwise
      // tangent there, psi its angle (300 degrees).
      {true, 7, 0, 10, 0, 10 * c30, 5, 0.5, -c30, c30, 0.5, 5 * kPi / 3},
      // From (0, 10) to 120 degrees.
      {true, 8, 3, 0, 10, -5, 10 * c30, c30, 0.5, -0.5, c30, kPi / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.arc ? "arc" : "line") << " case " << c.placementCase << " code "
                                    << c.sreflc);
    fx::reset();
    const std::vector<kor::test::StandardValue> values = {{"SREFLC", 7, static_cast<double>(c.sreflc)},
                                                          {"SMODCU", 1, 1}};
    const std::int32_t e = c.arc ? quarterArc(values) : plainLine(values);
    const Placed p = place(Routine::go5, e, c.placementCase, c.arc ? 10 * kPi / 6 : 2);
    expectPair(p.attachment, c.ax, c.ay, "attachment");
    expectPair(p.label, c.lx, c.ly, "label point");
    expectPair(p.directions, c.ux, c.uy, "u");
    expectPair(p.directions + 2, c.vx, c.vy, "v");
    EXPECT_EQ(p.arcSense, 1);
    EXPECT_NEAR(p.angle, c.angle, 1e-9);
    expectPair(dimensionScratch().labelReference, c.lx, c.ly, "label reference");
  }
  // The angle mode of a label along the line: psi (0 here), psi + pi/2,
  // psi + SORLIB, SORLIB.
  const double byMode[] = {0, kPi / 2, 0.25, 0.25};
  for (int mode = 1; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    fx::reset();
    const std::int32_t e = plainLine({{"SMODCU", 1, static_cast<double>(mode)}, {"SORLIB", 1, 0.25}});
    EXPECT_NEAR(place(Routine::go5, e, 7, 2).angle, byMode[mode - 1], 1e-7);
  }
}

// Angle reference 1: the label angle is relative to the screen; a view
// turned by 30 degrees makes it 30 degrees smaller (reduced into [0, 2 pi)
// by the dimension-line computation).
TEST_F(PlacementComputations, ScreenReferenceSubtractsTheViewAngle) {
  const double c30 = std::sqrt(3.0) / 2;
  struct Case {
    Routine routine;
    int placementCase;
    double stored, angle;
  };
  const Case cases[] = {{Routine::go1, 2, 1.0, 1.0 - kPi / 6},
                        {Routine::go8, 11, 1.0, 1.0 - kPi / 6},
                        {Routine::go8, 11, 0.2, 0.2 - kPi / 6 + 2 * kPi}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    fx::reset();
    const std::int32_t e = plainLine({{"SMODO6", 1, 5}, {"SVALO6", 1, c.stored}, {"SRFDI6", 1, 1}});
    kor::geom::setPoint(dimensionScratch().secondLeader[3], 1, 0);
    kor::test::setViewRows(static_cast<float>(c30), -0.5f, 0.5f, static_cast<float>(c30));
    const Placed p = place(c.routine, e, c.placementCase, 0);
    EXPECT_EQ(p.reference, 1);
    EXPECT_NEAR(p.angle, c.angle, 1e-6);
  }
}

// The upright test: a normal pointing down on the screen is reversed for
// references 1 and 4, not for 3.
TEST_F(PlacementComputations, NormalPointingDownIsReversedForScreenAndAbsoluteReferences) {
  const int cases[][2] = {{1, 1}, {4, 1}, {3, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    fx::reset();
    const std::int32_t e = plainLine({{"SRFDI6", 1, static_cast<double>(c[0])}});
    kor::geom::setPoint(dimensionScratch().secondLeader[3], -1, 0);  // v = (0, -1)
    const Placed p = place(Routine::go1, e, 2, 0);
    expectPair(p.directions + 2, 0, c[1], "v");
  }
}

// The fictive-centre computation: SECRPC 1 the jog end to the fictive
// centre along the second jog direction, else the end point to the jog
// start along the first; SREFLC(1) 2 attaches at the middle; reference 3
// adds the angle of u in (-pi, pi].
TEST_F(PlacementComputations, FictiveCentreJogBySecrpc) {
  struct Case {
    int secrpc;
    double f4y, jogY, ax, ay, lx, ly, ux, uy, angle;
  };
  const Case cases[] = {{1, 20, 1, 10, 15, 10, 16, 0, 1, kPi / 2},
                        {1, 0, -1, 10, 5, 10, 4, 0, -1, -kPi / 2},
                        {2, 20, 1, 5, 0, 6, 0, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.secrpc << " " << c.jogY);
    fx::reset();
    const std::int32_t e = plainLine({{"SECRPC", 1, static_cast<double>(c.secrpc)}, {"SREFLC", 1, 2}});
    DimensionScratch& s = dimensionScratch();
    kor::geom::setPoint(s.fictiveCentre[0], 0, 0);
    kor::geom::setPoint(s.fictiveCentre[1], 10, 0);
    kor::geom::setPoint(s.fictiveCentre[2], 10, 10);
    kor::geom::setPoint(s.fictiveCentre[3], 10, c.f4y);
    kor::geom::setPoint(s.firstJog, 1, 0);
    kor::geom::setPoint(s.secondJog, 0, c.jogY);
    const Placed p = place(Routine::go9, e, 13, 1);
    expectPair(p.attachment, c.ax, c.ay, "attachment");
    expectPair(p.label, c.lx, c.ly, "label point");
    expectPair(p.directions, c.ux, c.uy, "u");
    expectPair(p.directions + 2, -c.uy, c.ux, "v");
    EXPECT_NEAR(p.angle, c.angle, 1e-12);
  }
}

// Along the second segment of the middle leader: case 16 by SREFLC(4),
// where a code outside 1..3 takes the base point (the first bend); case
// 17 always at the bend. Along the first segment: case 5 at its start,
// case 6 by SREFLC(6) with SLONLC(7).
TEST_F(PlacementComputations, MiddleLeaderPositions) {
  struct Case {
    Routine routine;
    int placementCase, code;
    double ax, ay;
  };
  const Case cases[] = {{Routine::go7, 16, 0, 20, 30}, {Routine::go7, 16, 7, 20, 30}, {Routine::go7, 16, 3, 20, 38},
                        {Routine::go7, 17, 3, 20, 30}, {Routine::go4, 5, 3, 1, 2},    {Routine::go4, 6, 2, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.placementCase << " code " << c.code);
    fx::reset();
    const double code = c.code;
    const std::int32_t e = plainLine(
        {{"SREFLC", 4, code}, {"SREFLC", 6, code}, {"SLONLC", 2, 8}, {"SLONLC", 7, 6}});
    DimensionScratch& s = dimensionScratch();
    kor::geom::setPoint(s.firstLeader[0], 1, 2);
    kor::geom::setPoint(s.firstLeader[4], 1, 0);
    kor::geom::setPoint(s.firstLeader[1], 20, 30);
    kor::geom::setPoint(s.firstLeader[5], 0, 1);
    const Placed p = place(c.routine, e, c.placementCase, 1);
    expectPair(p.attachment, c.ax, c.ay, "attachment");
    const double* u = c.routine == Routine::go7 ? s.firstLeader[5] : s.firstLeader[4];
    expectPair(p.label, c.ax + u[0], c.ay + u[1], "label point");
  }
}

// On an arc, the dimension-line computations place the label at the arc
// length of the gap and turn u along the tangent there.
TEST_F(PlacementComputations, DimensionLineOnTheArc) {
  const double c30 = std::sqrt(3.0) / 2;
  {
    // Case 13 at the first end (SREFLC 3 = 1): Z 1 and X 1 give arc sense
    // 1; 30 degrees on, u the counter-clockwise tangent, v radial, and the
    // clockwise tangent's angle (300 degrees) added.
    const std::int32_t e = quarterArc({{"SREFLC", 3, 1}});
    const Placed p = place(Routine::go2, e, 13, 10 * kPi / 6);
    expectPair(p.attachment, 10, 0, "attachment");
    expectPair(p.label, 10 * c30, 5, "label point");
    expectPair(p.directions, -0.5, c30, "u");
    expectPair(p.directions + 2, c30, 0.5, "v");
    EXPECT_EQ(p.arcSense, 1);
    EXPECT_NEAR(p.angle, 5 * kPi / 3, 1e-9);
  }
  {
    // Case 11 at the middle (SREFLC 5 = 2, end selector 1): arc sense 1,
    // from 45 to 60 degrees.
    fx::reset();
    const std::int32_t e = quarterArc({{"SREFLC", 5, 2}});
    const Placed p = place(Routine::go8, e, 11, 10 * kPi / 12);
    expectPair(p.attachment, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), "attachment");
    expectPair(p.label, 5, 10 * c30, "label point");
    expectPair(p.directions, -c30, 0.5, "u");
    expectPair(p.directions + 2, 0.5, c30, "v");
    EXPECT_EQ(p.arcSense, 1);
  }
}

// Below version 4, case 13 on an arc keeps u from the previous call: the
// reference direction on the first call, then the u of the last call. (The
// kept direction lives as long as the process: every test case runs in a
// process of its own.)
TEST_F(PlacementComputations, EarlyVersionCaseThirteenOnAnArcKeepsThePreviousDirection) {
  const std::int32_t e = quarterArc({{"SREFLC", 3, 1}, {"SLONLC", 3, 1}}, 3);
  DimensionScratch& s = dimensionScratch();
  kor::geom::setPoint(s.referenceDirection, 0.6, 0.8);
  Placed p = place(Routine::go2, e, 13, 1);
  expectPair(p.directions, 0.6, 0.8, "first call: the reference direction");
  kor::geom::setPoint(s.referenceDirection, 1, 0);
  p = place(Routine::go2, e, 13, 1);
  expectPair(p.directions, 0.6, 0.8, "second call: the kept direction");
  // Case 3 (end selector 1) takes u along its start direction, the first
  // end's direction reversed, before the arc step; case 13 keeps that.
  p = place(Routine::go2, e, 3, 1);
  expectPair(p.directions, -s.firstDirection[0], -s.firstDirection[1], "case 3");
  p = place(Routine::go2, e, 13, 1);
  expectPair(p.directions, -s.firstDirection[0], -s.firstDirection[1], "case 13 after case 3");
}

// A label on the leader of a note: the leader orientation of record 1
// gives the first end Q and the normal (0, 1) from (10, 0) to (10, 20); the
// attachment lies (c - 1) L / 2 along it (c = 1 for case 9, SREFLC 8 = 3 for
// case 10, L = SLONLC 9 = 4), the label point the gap 3 further; the angle
// follows SMODCU from the angle pi/2 of the normal.
TEST_F(PlacementComputations, LabelOnTheLeaderOfANote) {
  struct Case {
    std::int32_t placementCase;
    int smodcu;
    double attachmentY, angle;
  };
  for (const Case& c : {Case{9, 1, 20, kPi / 2}, Case{10, 2, 24, kPi}, Case{9, 3, 20, kPi / 2 + 0.25},
                        Case{9, 4, 20, 0.25}}) {
    SCOPED_TRACE("case " + std::to_string(c.placementCase) + ", SMODCU " + std::to_string(c.smodcu));
    fx::reset();
    DistanceDimension d;
    d.lmocul = 2;
    d.standardValues = {{"SREFLC", 8, 3}, {"SLONLC", 9, 4}, {"SMODCU", 1, static_cast<double>(c.smodcu)},
                        {"SORLIB", 1, 0.25}};
    const std::int32_t e = d.open();
    DimensionScratch& s = dimensionScratch();
    s.firstEnd[0] = 10;
    s.firstEnd[1] = 20;
    Placed p;
    const std::int32_t mode = 1;
    const double gap = 3;
    p.result = tcbgo6(&e, &mode, &gap, &c.placementCase, p.attachment, &p.reference, p.directions, p.label,
                      p.centre, &p.angle, &p.status);
    ASSERT_EQ(p.result, 0) << kor::test::lastMessage();
    expectPair(p.attachment, 10, c.attachmentY, "attachment");
    expectPair(p.label, 10, c.attachmentY + 3, "label point");
    expectPair(p.directions, 0, 1, "u");
    expectPair(p.directions + 2, -1, 0, "v");
    expectPair(s.labelReference, 10, c.attachmentY + 3, "label reference");
    EXPECT_NEAR(p.angle, c.angle, 1e-6);
  }
}

// An angle reduced into [0, 2 pi): the remainder of 2 pi, raised by 2 pi
// when negative, 0 for a remainder that rounds to 2 pi; bit for bit, the
// sign of a zero included.
TEST(PlacementSteps, ReducedAngles) {
  namespace pl = kor::label::placement;
  const double below = std::nextafter(pl::kTwoPi, 0.0);
  const double twoTurns = 2 * pl::kTwoPi;
  const double cases[] = {0.0,  -0.0, 1e-300, -1e-300, 1.0,          kPi,  below, pl::kTwoPi, 7.0, -1.0,
                          -kPi, 100.0, -pl::kTwoPi, 3 * pl::kTwoPi + 0.5, 1e17, -below,
                          std::nextafter(pl::kTwoPi, 10.0), pl::kTwoPi + kPi, 12.0,
                          std::nextafter(twoTurns, 0.0), twoTurns, std::nextafter(twoTurns, 20.0)};
  for (double x : cases) {
    SCOPED_TRACE(x);
    double r = std::fmod(x, pl::kTwoPi);
    if (r < 0) r += pl::kTwoPi;
    const double expected = r >= pl::kTwoPi ? 0.0 : r;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(pl::reduced(x)), std::bit_cast<std::uint64_t>(expected));
  }
}

// The remainder of a half turn and the angle of a direction, bit for bit as
// the library's fmod and atan2 give them (the signs of zeros included),
// around every boundary of a whole number of half turns.
TEST(PlacementSteps, HalfTurnRemaindersAndDirectionAnglesAsTheLibrary) {
  namespace pl = kor::label::placement;
  const double twoTurns = 2 * pl::kTwoPi;
  const double edges[] = {0.0, kPi, pl::kTwoPi, 3 * kPi, twoTurns, 5 * kPi};
  for (double edge : edges) {
    for (double x : {std::nextafter(edge, -1.0), edge, std::nextafter(edge, 100.0), -edge}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(pl::halfTurnRemainder(x)),
                std::bit_cast<std::uint64_t>(std::fmod(x, kPi)));
    }
  }
  for (double x : {1.0, 2.5, 4.0, 7.5, 11.0, 1e-300, 1e17, -2.0, std::nan("")}) {
    SCOPED_TRACE(x);
    const double r = pl::halfTurnRemainder(x), expected = std::fmod(x, kPi);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(r));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(expected));
    }
  }
  const struct {
    double x, y;
  } directions[] = {{1, 0}, {1, -0.0}, {1e-300, 0}, {3, -0.0}, {-1, 0}, {-1, -0.0}, {0, 1},
                    {0, -1}, {1, 1e-300}, {1, -1e-300}, {0.6, 0.8}, {-0.6, -0.8}, {0, 0}, {-0.0, -0.0}};
  for (const auto& d : directions) {
    SCOPED_TRACE(testing::Message() << d.x << ", " << d.y);
    const double expected = d.x == 0 && d.y == 0 ? 0.0 : pl::reduced(std::atan2(d.y, d.x));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(pl::angleOf(d.x, d.y)), std::bit_cast<std::uint64_t>(expected));
  }
}

}  // namespace
