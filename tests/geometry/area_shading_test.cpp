/*
 * Checks the hatch and dot shading of plane regions against results worked out by hand. Each test
 * packs contours into a region record, hands it to shzhat or shzdot with a line {a, b, c} and a
 * pitch, and unloads the pile that comes back. Scan line k is where a x + b y - c equals k times
 * the pitch, so expected segments and dots follow from simple arithmetic. Results are 4-byte reals
 * widened to doubles, which is why expected values are rounded the same way before exact
 * comparison. Refused calls must leave pile 0, and no pile may outlive a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/syrend.h"
#include "tests/leak_checked_test.h"

namespace {

using Point = std::array<double, 2>;

// A region record: contour count, three unread words, then each contour.
std::vector<double> region(const std::vector<std::vector<Point>>& contours) {
  // The count goes in as the integer's bit pattern, not as a number: a count of 4 is the 64-bit
  // integer 4 laid over a double, so converting it with a cast would give a different word.
  auto countWord = [](std::uint64_t n) {
    double w;
    std::memcpy(&w, &n, 8);
    return w;
  };
  // The 7.0 fillers are non-zero, so a reader that wrongly used these words would be likely to
  // show it. The unit square gives 4 + 1 + 4 * 2 = 13 words.
  std::vector<double> r = {countWord(contours.size()), 7.0, 7.0, 7.0};
  for (const auto& c : contours) {
    r.push_back(countWord(c.size()));
    for (const Point& p : c) {
      r.push_back(p[0]);
      r.push_back(p[1]);
    }
  }
  return r;
}

// Contours are not closed explicitly: the last point joins back to the first, so the square has
// four points and not five.
const std::vector<Point> kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Point> kLShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const std::vector<Point> kDiamond = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
// Scan lines y = k * pitch; positions along them are x.
const double kHorizontal[3] = {0, 1, 0};

// Empties a result pile into a vector and releases it, so a pile number may be taken only once. N
// is the number of doubles in a record: 4 for a hatch segment, 2 for a dot. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value.
template <std::size_t N>
std::vector<std::array<double, N>> take(std::int32_t& pile) {
  std::vector<std::array<double, N>> out;
  std::int32_t count = 0, size = 0;
  EXPECT_EQ(infpil(&pile, &count, &size), 0);
  EXPECT_EQ(size, static_cast<std::int32_t>(8 * N));
  // Pile records are numbered from 1, so the loop runs to count inclusive.
  for (std::int32_t i = 1; i <= count; ++i) {
    std::array<double, N> item{};
    EXPECT_EQ(lecpil(&pile, &i, item.data()), 0);
    out.push_back(item);
  }
  EXPECT_EQ(finpil(&pile), 0);
  return out;
}

// Rounds to a 4-byte real and widens back. 0.3 is not exact in either size, so a plain 0.3 would
// fail the EXPECT_EQ comparisons, while 0.5 and 1 need no rounding.
float f(double v) { return static_cast<float>(v); }

// Every test on this fixture must have released its result piles by the time it ends, normally
// through take; a pile still live fails the test.
class AreaShading : public kor::test::LeakCheckedTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(host::fixture::livePiles(), 0u);
    kor::test::LeakCheckedTest::TearDown();
  }
};

// Each segment is x1, y1, x2, y2, listed in order of scan line, and on one line in order of x.
struct HatchCase {
  const char* name;
  std::vector<Point> contour;
  double pitch;
  std::vector<std::array<double, 4>> segments;  // as 4-byte reals
};

TEST_F(AreaShading, HatchSegmentsWorkedByHand) {
  const std::vector<HatchCase> cases = {
      // Bottom edge on scan line 0 (touched from above: no span), top edge
      // between lines; lines 0.3, 0.6, 0.9 cross the square.
      {"unit square", kUnitSquare, 0.3,
       {{0, f(0.3), 1, f(0.3)}, {0, f(0.6), 1, f(0.6)}, {0, f(0.9), 1, f(0.9)}}},
      // Bottom and top edges on lines 0 and 2 give nothing; the inner edge on
      // line 1 leaves the span over the upper arm.
      {"L-shape", kLShape, 0.5, {{0, 0.5, 2, 0.5}, {0, 1, 1, 1}, {0, 1.5, 1, 1.5}}},
      // Vertices on lines 0 and 2 only touch; through the vertices on line 1
      // the contour crosses, one crossing each.
      {"diamond", kDiamond, 1.0, {{0, 1, 2, 1}}},
  };
  for (const HatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = region({c.contour});
    std::int32_t pile = -1, status = -1;
    ASSERT_EQ(shzhat(r.data(), kHorizontal, &c.pitch, &pile, &status), 0);
    EXPECT_EQ(status, 0);
    // Pile 0 means an empty result and cannot be unloaded, so the test stops here before take.
    ASSERT_NE(pile, 0);
    const auto segments = take<4>(pile);
    ASSERT_EQ(segments.size(), c.segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
      for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(segments[i][k], c.segments[i][k]) << i << k;
  }
}

// Lines y = 0 and y = 1 both miss a region lying between 0.1 and 0.2. An empty result is a
// success: return and status are 0, and pile is 0 instead of an empty pile. Starting pile at -1
// shows that the call writes it.
TEST_F(AreaShading, RegionBetweenTwoScanLinesGivesNoResultPile) {
  const auto r = region({{{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2}}});
  const double pitch = 1.0;
  std::int32_t pile = -1, status = -1;
  EXPECT_EQ(shzhat(r.data(), kHorizontal, &pitch, &pile, &status), 0);
  EXPECT_EQ(pile, 0);
  EXPECT_EQ(status, 0);
  const std::int32_t options = 1;
  EXPECT_EQ(shzdot(r.data(), kHorizontal, &pitch, &options, &pile, &status), 0);
  EXPECT_EQ(pile, 0);
}

// On y = 1.5 the two contours are crossed at x = 0, 1, 2 and 3; paired in order these give 0 to 1
// and 2 to 3, leaving out the hole. Lines y = 0 and y = 3 run along outer edges and add nothing.
TEST_F(AreaShading, HoleInsideAContourIsLeftOut) {
  const auto r = region({{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}});
  const double pitch = 1.5;
  std::int32_t pile = 0, status = 0;
  ASSERT_EQ(shzhat(r.data(), kHorizontal, &pitch, &pile, &status), 0);
  const auto s = take<4>(pile);
  const std::vector<std::array<double, 4>> expected = {{0, 1.5, 1, 1.5}, {2, 1.5, 3, 1.5}};
  EXPECT_EQ(s, expected);
}

TEST_F(AreaShading, DotsPlainAndStaggered) {
  const auto r = region({kUnitSquare});
  const double pitch = 0.3;
  for (std::int32_t options : {0, 1}) {
    SCOPED_TRACE(options);
    std::vector<std::array<double, 2>> expected;
    for (int k = 1; k <= 3; ++k) {
      // With option 1 every other line starts half a pitch in, at 0.15. There (1 - 0.15) / 0.3 =
      // 2.83 gives dots 0 to 2, while an unshifted line has 1 / 0.3 = 3.33 and dots 0 to 3.
      const bool shifted = options == 1 && k % 2 == 1;  // spans 1 and 3 of the region
      const double s = shifted ? 0.15 : 0.0;
      const int last = shifted ? 2 : 3;  // (1 - s) / 0.3 rounded inwards
      for (int j = 0; j <= last; ++j) expected.push_back({f(j * 0.3 + s), f(k * 0.3)});
    }
    std::int32_t pile = 0, status = -1;
    ASSERT_EQ(shzdot(r.data(), kHorizontal, &pitch, &options, &pile, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(take<2>(pile), expected);
  }
}

TEST_F(AreaShading, SlantedHatchLiesOnTheBoundaryIn4ByteReals) {
  const auto r = region({kUnitSquare});
  const double line[3] = {0.6, 0.8, 0.05};
  const double pitch = 0.25;
  std::int32_t pile = 0, status = 0;
  ASSERT_EQ(shzhat(r.data(), line, &pitch, &pile, &status), 0);
  const auto s = take<4>(pile);
  // a x + b y - c over the square runs from -0.05 to 1.35: lines 0 to 5.
  ASSERT_EQ(s.size(), 6u);
  // The tolerance 1e-6 covers the rounding of coordinates near 1 to 4-byte reals. The range checks
  // are needed because the distance alone would also accept points on the edges' extensions.
  auto onBoundary = [](double x, double y) {
    const double d = std::min({std::fabs(x), std::fabs(x - 1), std::fabs(y), std::fabs(y - 1)});
    return d < 1e-6 && x > -1e-6 && x < 1 + 1e-6 && y > -1e-6 && y < 1 + 1e-6;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE(i);
    // Passes only if the double holds exactly a 4-byte value. The last check in this loop ties
    // segment i to scan line i, which also fixes the order of the pile.
    for (double v : s[i]) EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v);
    EXPECT_TRUE(onBoundary(s[i][0], s[i][1]));
    EXPECT_TRUE(onBoundary(s[i][2], s[i][3]));
    EXPECT_NEAR(0.6 * s[i][0] + 0.8 * s[i][1] - 0.05, static_cast<double>(i) * 0.25, 1e-6);
  }
}

// Each bad input must give return 1, status 1142 and pile 0 from both entries. In the last case
// the lines would run to 1e5 / 2e-5 = 5e9, above the 32-bit limit of 2147483647.
TEST_F(AreaShading, BadRegionsAndPitchesAreRefused) {
  struct Case {
    const char* name;
    std::vector<double> region;
    double pitch;
  };
  const std::vector<Case> cases = {
      {"no contour", region({}), 0.3},
      {"two points", region({{{0, 0}, {1, 0}}}), 0.3},
      {"second contour of two points", region({kUnitSquare, {{0, 0}, {1, 1}}}), 0.3},
      {"pitch 0", region({kUnitSquare}), 0.0},
      {"pitch negative", region({kUnitSquare}), -0.3},
      {"pitch at the tolerance", region({kUnitSquare}), 1e-6},
      {"pitch NaN", region({kUnitSquare}), std::nan("")},
      {"line index beyond 32 bits", region({{{0, 0}, {1e5, 0}, {1e5, 1e5}}}), 2e-5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t pile = -1, status = 0;
    EXPECT_EQ(shzhat(c.region.data(), kHorizontal, &c.pitch, &pile, &status), 1);
    EXPECT_EQ(status, 1142);
    EXPECT_EQ(pile, 0);
    const std::int32_t options = 1;
    // Cleared so that the 1142 checked next must come from shzdot and not from the hatch call
    // before it.
    status = 0;
    EXPECT_EQ(shzdot(c.region.data(), kHorizontal, &c.pitch, &options, &pile, &status), 1);
    EXPECT_EQ(status, 1142);
  }
  // Called directly, the span search answers the region check's own code.
  const auto none = region({});
  const double pitch = 0.3;
  const std::int32_t first = 0, last = 3;
  std::int32_t spans = -1, flags = -1, status = 0;
  // shalns tells the faults apart, 1 for no contour and 2 for a contour of under three points,
  // where shzhat and shzdot answer 1142 for both.
  EXPECT_EQ(shalns(none.data(), kHorizontal, &pitch, &first, &last, &spans, &flags, &status), 1);
  EXPECT_EQ(status, 1);
  const auto two = region({{{0, 0}, {1, 0}}});
  EXPECT_EQ(shalns(two.data(), kHorizontal, &pitch, &first, &last, &spans, &flags, &status), 1);
  EXPECT_EQ(status, 2);
}

// The line numbers fit in 32 bits here, so the refusal comes from the dot numbers along a line, a
// limit that hatching the same strip does not meet.
TEST_F(AreaShading, DotIndexBeyond32BitsIsRefused) {
  // Lines stay few (tall pitch across a thin strip) but the span is long.
  const auto r = region({{{0, 0}, {5e4, 0}, {5e4, 0.5}, {0, 0.5}}});
  const double line[3] = {0, 1, 0};
  const double pitch = 1e-5;
  std::int32_t pile = -1, status = 0;
  const std::int32_t options = 0;
  // 0.5 / 1e-5 = 50000 lines; 5e4 / 1e-5 = 5e9 dots along each.
  EXPECT_EQ(shzdot(r.data(), line, &pitch, &options, &pile, &status), 1);
  EXPECT_EQ(status, 1142);
  EXPECT_EQ(pile, 0);
}

TEST_F(AreaShading, RefusedPilesAndAreasGiveEverythingBack) {
  const auto r = region({kLShape});
  const double pitch = 0.5;
  struct Case {
    const char* operation;
    int nth;
  };
  // Each entry makes the nth call of one host operation fail. Both the hatch and the dot run must
  // get as far as that call, since a refusal never reached would let the run succeed and fail the
  // rc check. Changing the region or pitch can therefore make the higher numbers unreachable.
  const Case cases[] = {{"inipil", 1}, {"inipil", 2}, {"inipil", 3}, {"inipil", 4},
                        {"empile", 1}, {"empile", 3}, {"empile", 12}, {"empile", 14}, {"empile", 24},
                        {"altes", 1},  {"altes", 3},  {"altes", 4}};
  for (bool dots : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.nth) + (dots ? " dots" : ""));
      host::fixture::refuse(c.operation, c.nth);
      std::int32_t pile = -1, status = 0;
      const std::int32_t options = 1;
      const std::int32_t rc = dots ? shzdot(r.data(), kHorizontal, &pitch, &options, &pile, &status)
                                   : shzhat(r.data(), kHorizontal, &pitch, &pile, &status);
      EXPECT_EQ(rc, 1);
      EXPECT_TRUE(status == 36 || status == 344 || status == 1036) << status;
      EXPECT_EQ(pile, 0);
      EXPECT_EQ(host::fixture::livePiles(), 0u);
      EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
      // Starts the next case on a fresh host; the live counts have to be read before this.
      host::fixture::reset();
    }
}

// shvpin rounds down and shvnin up, but a whole number other than zero is still moved a full step
// away from zero: 2.0 goes up to 3 and -2.0 down to -3, while 2.0 down stays 2 and -2.0 up stays
// -2. Zero stays 0 both ways.
TEST(AreaShadingIndex, OutwardRounding) {
  struct Case { double x; std::int32_t down, up; };
  const Case cases[] = {{2.5, 2, 3}, {2.0, 2, 3}, {-2.5, -3, -2}, {-2.0, -3, -2},
                        {0.0, 0, 0}, {0.4, 0, 1}, {-0.4, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(shvpin(&c.x), c.down);
    EXPECT_EQ(shvnin(&c.x), c.up);
  }
}

}  // namespace
