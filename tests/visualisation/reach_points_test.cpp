// Reach points of dimension-line ends against label frames worked out by
// hand: frame corners 1 to 4, diagonals 1-3 and 2-4.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/leak_checked_test.h"
#include "visualisation/visualisation.h"

namespace {

using Point = std::array<double, 2>;
using Frame = std::array<double, 8>;

// A 20 x 4 label from (40, 22) to (60, 26).
constexpr Frame kLabel{40, 22, 60, 22, 60, 26, 40, 26};
// A label wider than the line from (10, 20) to (110, 20).
constexpr Frame kWideLabel{0, 22, 120, 22, 120, 26, 0, 26};
// A label behind (10, 20) seen from (110, 20).
constexpr Frame kLabelBehind{-30, 22, -10, 22, -10, 26, -30, 26};

class ReachPoints : public kor::test::LeakCheckedTest {};

void expectPoint(const double* got, Point want) {
  EXPECT_NEAR(got[0], want[0], 1e-9);
  EXPECT_NEAR(got[1], want[1], 1e-9);
}

TEST_F(ReachPoints, StraightReach) {
  struct Case {
    const char* what;
    bool fromA;
    Point a, b;
    const Frame* frame;
    Point reach;
  } const cases[] = {
      {"label between the ends", false, {10, 20}, {110, 20}, &kLabel, {110, 20}},
      {"label beyond b", false, {110, 20}, {50, 20}, &kLabel, {40, 20}},
      {"label wider than the line", false, {10, 20}, {110, 20}, &kWideLabel, {120, 20}},
      {"coincident points", false, {50, 20}, {50, 20}, &kLabel, {50, 20}},
      {"from a: label ahead", true, {10, 20}, {110, 20}, &kLabel, {60, 20}},
      {"from a: label behind", true, {10, 20}, {110, 20}, &kLabelBehind, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double reach[2] = {-1, -1};
    (c.fromA ? tcvp0l : tcvpel)(c.a.data(), c.b.data(), c.frame->data(), reach);
    expectPoint(reach, c.reach);
  }
}

// The line y = 24 crosses the diagonal from (40, 22) to (60, 26) at
// (50, 24).
TEST_F(ReachPoints, DiagonalCrossing) {
  struct Case {
    const char* what;
    bool turnedBack;  // tcvqqt
    Point a, b;
    std::uint8_t found;
    Point crossing;
  } const cases[] = {
      {"crossing beyond b", true, {10, 24}, {45, 24}, 255, {50, 24}},
      {"crossing on a's side of b", true, {10, 24}, {55, 24}, 255, {55, 24}},
      {"tcvqq2 keeps the crossing", false, {10, 24}, {55, 24}, 255, {50, 24}},
      {"line above the label", true, {10, 30}, {45, 30}, 0, {-1, -1}},
      {"coincident points", false, {10, 24}, {10, 24}, 0, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t found = 7;
    double crossing[2] = {-1, -1};
    (c.turnedBack ? tcvqqt : tcvqq2)(kLabel.data(), c.a.data(), c.b.data(), &found, crossing);
    EXPECT_EQ(found, c.found);
    expectPoint(crossing, c.crossing);
  }
}

// The quarter arc of radius 10 around (0, 0) from (10, 0) to (0, 10).
TEST_F(ReachPoints, ArcReach) {
  const double centre[2] = {0, 0}, end1[2] = {10, 0}, end2[2] = {0, 10};
  // Beyond end 2: corner 1 (-6, 8), at 126.87 degrees, lies farthest from
  // the frame centre's direction and beyond the arc; seen from end 1 the
  // label lies within the arc.
  const Frame beyond{-6, 8, -4, 8, -4, 10, -6, 10};
  // Around 45 degrees: inside the arc on both sides.
  const Frame inside{6, 6, 8, 6, 8, 8, 6, 8};
  struct Case {
    const char* what;
    const Frame* frame;
    std::int32_t side;
    Point reach;
  } const cases[] = {
      {"label beyond end 2, side 1", &beyond, 1, {-6, 8}},
      {"label beyond end 2, side 2", &beyond, 2, {10, 0}},
      {"label inside, side 1", &inside, 1, {0, 10}},
      {"label inside, side 2", &inside, 2, {10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double reach[2] = {-1, -1};
    tcvpec(centre, &c.side, end1, end2, c.frame->data(), reach);
    expectPoint(reach, c.reach);
  }
}

// A frame centred on the circle at (-6, 8): both diagonals cross the circle
// there, 126.87 degrees, beyond end 2 of the quarter arc.
TEST_F(ReachPoints, ArcDiagonalCrossing) {
  const double centre[2] = {0, 0}, end1[2] = {10, 0}, end2[2] = {0, 10};
  const double a1 = 0, a2 = 1.5707963267948966, r = 10;
  const Frame frame{-8, 4, -4, 4, -4, 12, -8, 12};
  struct Case {
    std::int32_t side;
    std::uint8_t found;
    Point crossing;
  } const cases[] = {{1, 255, {-6, 8}}, {2, 0, {-1, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    std::uint8_t found = 7;
    double crossing[2] = {-1, -1};
    tcvqqc(frame.data(), &c.side, &a1, &a2, &r, end1, end2, centre, &found, crossing);
    EXPECT_EQ(found, c.found);
    expectPoint(crossing, c.crossing);
  }
}

}  // namespace
