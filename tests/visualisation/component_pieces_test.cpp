// The geometry of the dimension-line component builders against values
// worked out by hand: pieces from end lengths, reach lengths of ends that
// reach the label frame (corners 1 to 4, diagonals 1-3 and 2-4), the case of
// a component and the far end of a leader piece.
#include "visualisation/component_pieces.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tests/leak_checked_test.h"

namespace {

using namespace kor::vis::pieces;
using Frame = std::array<double, 8>;
using Row = std::vector<double>;

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;

// The plain line from (10, 20) to (110, 20) and labels round it.
constexpr double kEnd1[2] = {10, 20}, kEnd2[2] = {110, 20};
constexpr Frame kBetween{40, 22, 60, 22, 60, 26, 40, 26};
constexpr Frame kWide{0, 22, 120, 22, 120, 26, 0, 26};
constexpr Frame kPastEnd2{100, 22, 130, 22, 130, 26, 100, 26};
constexpr Frame kBehind{-30, 22, -10, 22, -10, 26, -30, 26};

class ComponentPieces : public kor::test::LeakCheckedTest {};

void expectRows(const Pieces& p, const std::vector<Row>& segments, const std::vector<Row>& arcs) {
  ASSERT_EQ(p.segmentCount, static_cast<int>(segments.size()));
  ASSERT_EQ(p.arcCount, static_cast<int>(arcs.size()));
  for (std::size_t i = 0; i < segments.size(); ++i)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.segments[i][k], segments[i][k], 1e-9) << i << "," << k;
  for (std::size_t i = 0; i < arcs.size(); ++i)
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(p.arcs[i][k], arcs[i][k], 1e-9) << i << "," << k;
}

TEST_F(ComponentPieces, StraightPiecesFromEndLengths) {
  struct Case {
    const char* what;
    double l1, l2;
    bool continuous;
    std::vector<Row> segments;
  } const cases[] = {
      {"both prolonged", 5, 5, false, {{5, 20, 10, 20}, {110, 20, 115, 20}}},
      {"end 1 not prolonged", 0, 5, false, {{110, 20, 115, 20}}},
      {"nothing prolonged", 0, 0, false, {}},
      {"continuous symbol", 5, 5, true, {{5, 20, 115, 20}}},
      {"continuous, not prolonged", 0, 0, true, {{10, 20, 110, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pieces p;
    straight(kEnd1, kEnd2, c.l1, c.l2, c.continuous, p);
    expectRows(p, c.segments, {});
    EXPECT_FALSE(p.curvePiece);
  }
}

// The quarter arc of radius 10 around (0, 0) from (10, 0) to (0, 10); arc
// lengths 1 and 2 turn 0.1 and 0.2 radians.
TEST_F(ComponentPieces, ArcPiecesFromEndLengths) {
  const double o[2] = {0, 0}, e1[2] = {10, 0}, e2[2] = {0, 10};
  struct Case {
    const char* what;
    const double* end2;
    bool continuous;
    EqualEnds equal;
    std::vector<Row> arcs;
  } const cases[] = {
      {"both prolonged", e2, false, EqualEnds::FullTurn,
       {{0, 0, 10, -0.1, 0}, {0, 0, 10, kHalfPi, kHalfPi + 0.2}}},
      {"continuous symbol", e2, true, EqualEnds::FullTurn, {{0, 0, 10, -0.1, kHalfPi + 0.2}}},
      {"ends at one angle, full turn", e1, true, EqualEnds::FullTurn, {{0, 0, 10, -0.1, 2 * kPi + 0.2}}},
      {"ends at one angle, zero-length arc", e1, true, EqualEnds::ZeroArc, {{0, 0, 10, -0.1, 0.2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pieces p;
    arc(o, e1, c.end2, 1, 2, c.continuous, c.equal, p);
    expectRows(p, {}, c.arcs);
  }
  Pieces onlyEnd2;
  arc(o, e1, e2, 0, 2, false, EqualEnds::ZeroArc, onlyEnd2);
  expectRows(onlyEnd2, {}, {{0, 0, 10, kHalfPi, kHalfPi + 0.2}});
}

// A radius within the zero-length tolerance (1e-6) turns no angle, for
// either way of raising the end angle: every value stays finite.
TEST_F(ComponentPieces, ArcRadiusWithinToleranceTurnsNoAngle) {
  const double o[2] = {0, 0}, e1[2] = {1e-7, 0}, e2[2] = {0, 1e-7};
  for (EqualEnds equal : {EqualEnds::FullTurn, EqualEnds::ZeroArc}) {
    Pieces whole, ends;
    arc(o, e1, e2, 3, 4, true, equal, whole);
    expectRows(whole, {}, {{0, 0, 1e-7, 0, 0}});
    arc(o, e1, e2, 3, 4, false, equal, ends);
    expectRows(ends, {}, {{0, 0, 1e-7, 0, 0}, {0, 0, 1e-7, kHalfPi, 0}});
  }
}

// Tangent 0 at both ends of a curve from (0, 0) to (10, 0): end 1 goes out
// towards -x, end 2 towards +x; the continuous symbol adds the curve piece.
TEST_F(ComponentPieces, CurvePieces) {
  const double e1[2] = {0, 0}, e2[2] = {10, 0};
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    Pieces p;
    curve(e1, e2, 0, 0, 2, 3, continuous, p);
    expectRows(p, {{-2, 0, 0, 0}, {10, 0, 13, 0}}, {});
    EXPECT_EQ(p.curvePiece, continuous);
  }
  Pieces none;
  curve(e1, e2, kHalfPi, kHalfPi, 0, 0, true, none);
  expectRows(none, {}, {});
  EXPECT_TRUE(none.curvePiece);
}

TEST_F(ComponentPieces, StraightReachLengths) {
  // y = 20 crosses both diagonals of (0..100, 18..22) at (50, 20), and
  // those of (40..120, 18..22) at (80, 20).
  constexpr Frame kCrossedAt50{0, 18, 100, 18, 100, 22, 0, 22};
  constexpr Frame kCrossedAt80{40, 18, 120, 18, 120, 22, 40, 22};
  const double e50[2] = {10, 20}, e60[2] = {60, 20}, e70[2] = {70, 20}, e50b[2] = {50, 20};
  struct Case {
    const char* what;
    const double *end1, *end2;
    bool reach1, reach2, diagonal;
    const Frame* frame;
    double r1, r2;
  } const cases[] = {
      {"label wider on both sides: frame plus gap", kEnd1, kEnd2, true, true, false, &kWide, 10.5, 10.5},
      {"only end 2 reaches", kEnd1, kEnd2, false, true, false, &kPastEnd2, 0, 20.5},
      {"no diagonal crossed: the gap rule", kEnd1, kEnd2, true, true, true, &kWide, 10.5, 10.5},
      {"crossing beyond end 2, without gap", e50, e50b, false, true, true, &kCrossedAt80, 0, 30},
      {"same without the diagonal rule", e50, e50b, false, true, false, &kCrossedAt80, 0, 70.5},
      {"crossing between the ends: the end stays", kEnd1, kEnd2, false, true, true, &kCrossedAt50, 0, 0},
      {"case 3: the crossing serves end 1, end 2 stays", e60, e70, true, true, true, &kCrossedAt50, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReachRule rule{c.frame->data(), 0.5, c.diagonal};
    const ReachLengths r = straightReach(c.end1, c.end2, c.reach1, c.reach2, rule);
    EXPECT_NEAR(r.r1, c.r1, 1e-9);
    EXPECT_NEAR(r.r2, c.r2, 1e-9);
  }
}

// Quarter arc of radius 10 from (10, 0) to (0, 10). Both frames reach end 2
// at (-6, 8), angle pi - atan(4/3): an arc length of 10 (pi/2 - atan(4/3)).
TEST_F(ComponentPieces, ArcReachLengths) {
  const double o[2] = {0, 0}, e1[2] = {10, 0}, e2[2] = {0, 10};
  const double past = 10 * (kHalfPi - std::atan(4.0 / 3));
  // A corner on the circle at (-6, 8); a frame centred there, whose
  // diagonals cross the circle at (-6, 8), seen from end 1 within the arc,
  // and whose corner 1 (-8, 4) projects farthest round the circle: angle
  // pi - atan(1/2).
  const double pastCorner1 = 10 * (kHalfPi - std::atan(0.5));
  constexpr Frame kCorner{-6, 8, -4, 8, -4, 10, -6, 10};
  constexpr Frame kCentred{-8, 4, -4, 4, -4, 12, -8, 12};
  struct Case {
    const char* what;
    bool reach1, reach2, diagonal;
    const Frame* frame;
    double r1, r2;
  } const cases[] = {
      {"end 2 to the frame plus gap", false, true, false, &kCorner, 0, past + 0.5},
      {"end 2 to the diagonal crossing", false, true, true, &kCentred, 0, past},
      {"end 2 without the diagonal rule", false, true, false, &kCentred, 0, pastCorner1 + 0.5},
      // End 1's search finds nothing; end 2's found flag decides for both.
      {"case 3: end 2's crossing takes both gaps", true, true, true, &kCentred, 0, past},
      {"case 3 without the diagonal rule", true, true, false, &kCentred, 0.5, pastCorner1 + 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReachRule rule{c.frame->data(), 0.5, c.diagonal};
    const ReachLengths r = arcReach(o, e1, e2, c.reach1, c.reach2, rule);
    EXPECT_NEAR(r.r1, c.r1, 1e-9);
    EXPECT_NEAR(r.r2, c.r2, 1e-9);
  }
}

// Curve from (0, 0) to (10, 0), tangent 0 at both ends: the reach point is
// looked for beyond 10 units along the outward tangent.
TEST_F(ComponentPieces, CurveReachLengths) {
  const double e1[2] = {0, 0}, e2[2] = {10, 0};
  constexpr Frame kFar{15, -2, 40, -2, 40, 2, 15, 2};
  constexpr Frame kNear{11, -2, 12, -2, 12, 2, 11, 2};
  constexpr Frame kLeft{-25, -2, -5, -2, -5, 2, -25, 2};
  struct Case {
    const char* what;
    bool reach1, reach2;
    const Frame* frame;
    double r1, r2;
  } const cases[] = {
      {"end 2 to the far frame side", false, true, &kFar, 0, 30.5},
      {"end 2 at least 10 out", false, true, &kNear, 0, 10.5},
      {"end 1 out towards -x", true, false, &kLeft, 25.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReachRule rule{c.frame->data(), 0.5, false};
    const ReachLengths r = curveReach(e1, e2, 0, 0, c.reach1, c.reach2, rule);
    EXPECT_NEAR(r.r1, c.r1, 1e-9);
    EXPECT_NEAR(r.r2, c.r2, 1e-9);
  }
}

TEST_F(ComponentPieces, CaseOfAComponent) {
  const double o[2] = {0, 0}, q1[2] = {10, 0}, q2[2] = {0, 10};
  constexpr Frame kArcPastEnd2{-6, 8, -4, 8, -4, 10, -6, 10};
  constexpr Frame kArcInside{6, 6, 8, 6, 8, 8, 6, 8};
  struct Case {
    const char* what;
    std::int32_t trace;
    const double *centre, *end1, *end2;
    const Frame* frame;
    std::int32_t result;
  } const cases[] = {
      {"label between the ends", 1, o, kEnd1, kEnd2, &kBetween, 0},
      {"label wider than the line", 1, o, kEnd1, kEnd2, &kWide, 3},
      {"label past end 2", 1, o, kEnd1, kEnd2, &kPastEnd2, 2},
      {"label behind end 1", 1, o, kEnd1, kEnd2, &kBehind, 1},
      {"ends at one point", 1, o, kEnd1, kEnd1, &kWide, 0},
      {"along a curve", 3, o, kEnd1, kEnd2, &kWide, 0},
      {"arc, label past end 2", 2, o, q1, q2, &kArcPastEnd2, 2},
      {"arc, label inside", 2, o, q1, q2, &kArcInside, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(componentCase(c.trace, c.centre, c.end1, c.end2, c.frame->data()), c.result);
  }
}

TEST_F(ComponentPieces, LeaderEnd) {
  const double a[2] = {10, 20}, b[2] = {30, 20}, a24[2] = {10, 24}, b24[2] = {30, 24};
  struct Case {
    const char* what;
    const double *end1, *end2;
    bool labelReach, diagonal;
    const Frame* frame;
    double x, y;
    bool turned;
  } const cases[] = {
      {"outside label-reach mode", a, b, false, true, &kBetween, 30, 20, false},
      {"to the far side of the label plus gap", a, b, true, false, &kBetween, 60.5, 20, false},
      {"label behind end 1: turned", a, b, true, false, &kBehind, -30.5, 20, true},
      {"stops at the diagonal crossing", a24, b24, true, true, &kBetween, 50, 24, false},
      {"no diagonal crossed: the gap rule", a, b, true, true, &kBetween, 60.5, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReachRule rule{c.frame->data(), 0.5, c.diagonal};
    const LeaderEnd end = leaderEnd(c.end1, c.end2, c.labelReach, rule);
    EXPECT_NEAR(end.target[0], c.x, 1e-9);
    EXPECT_NEAR(end.target[1], c.y, 1e-9);
    EXPECT_EQ(end.turned, c.turned);
  }
}

}  // namespace
