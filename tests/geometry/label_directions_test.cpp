#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class LabelDirections : public kor::test::LeakCheckedTest {};

// The reference direction U, the normal direction N and the orientation
// flag of the label. Line ends (10, 20) and (110, 20) unless the case says
// otherwise, so that D1 = D2 = Dm = (1, 0); attachment lines 1 and 2 start
// at (10, 0) and (110, 0).
TEST_F(LabelDirections, ByArrangement) {
  struct Case {
    const char* what;
    DistanceDimension d;
    Point u, n;
    std::uint8_t flag, system;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto change, Point u, Point n, std::uint8_t flag, std::uint8_t system) {
    DistanceDimension d;
    change(d);
    cases.push_back({what, d, u, n, flag, system});
  };
  // Normal arrangement (no end records): U = D2; N = U turned by +90
  // degrees, towards the second end from attachment line 1.
  add("normal line", [](DistanceDimension& d) { d.arrangementWord = 0; }, {1, 0}, {0, 1}, 0, 0);
  // System arrangement, end selector 2 with text side 1: U = -D1, N from
  // attachment line 2 towards the second end: (0, -1) reversed.
  add("system line, selector 2, side 1", [](DistanceDimension& d) { d.endSelector = 2; }, {-1, 0}, {0, 1}, 255,
      255);
  add("system line, selector 2, side 2",
      [](DistanceDimension& d) {
        d.endSelector = 2;
        d.textSide = 2;
      },
      {1, 0}, {0, 1}, 0, 255);
  // A middle leader with W 2 is laid out normally: U = -Dm.
  add("normal line with a middle leader",
      [](DistanceDimension& d) {
        d.leader = 2;
        d.leaderPart = 2;
        d.leaderKind = 1;
      },
      {-1, 0}, {0, 1}, 255, 0);
  // W 3 with a middle leader is the system arrangement: U = -Dm for
  // selector 1; N from attachment line 1 towards the first end.
  add("system line with a middle leader",
      [](DistanceDimension& d) {
        d.leader = 2;
        d.leaderPart = 2;
        d.leaderKind = 1;
        d.arrangementWord = 3;
      },
      {-1, 0}, {0, 1}, 255, 255);
  // Ends given the other way round with attachment line 1 above the second
  // end: U = D2 = (-1, 0) and N = (0, -1) points from the line to the end.
  add("normal line, reversed ends",
      [](DistanceDimension& d) {
        d.arrangementWord = 0;
        d.firstEnd = {110, 20};
        d.secondEnd = {10, 20};
        d.lines[0].from = {10, 40};
      },
      {-1, 0}, {0, -1}, 0, 0);
  // The same with the line's second byte 2: N is recomputed across the
  // stored ends, (0, -1), and turned up the screen.
  add("normal line, reversed ends, recomputed normal",
      [](DistanceDimension& d) {
        d.arrangementWord = 0;
        d.firstEnd = {110, 20};
        d.secondEnd = {10, 20};
        d.lines[0].from = {10, 40};
        d.lines[0].secondByte = 2;
      },
      {-1, 0}, {0, 1}, 255, 0);
  // System arc from (10, 0) to (0, 10) around (0, 0), selector 1, side 1:
  // U = -D1 = (0, 1); N = first end minus centre.
  add("system arc",
      [](DistanceDimension& d) {
        d.geometryKind = 2;
        d.firstEnd = {10, 0};
        d.secondEnd = {0, 10};
      },
      {0, 1}, {1, 0}, 255, 255);
  // With a middle leader the normal runs from the centre to the middle.
  add("normal arc with a middle leader",
      [](DistanceDimension& d) {
        d.geometryKind = 2;
        d.firstEnd = {10, 0};
        d.secondEnd = {0, 10};
        d.leader = 2;
        d.leaderPart = 2;
        d.leaderKind = 1;
      },
      // -Dm: the tangent at (7.07, 7.07) is (0.707, -0.707).
      {-0.7071067811865476, 0.7071067811865476}, {0.7071067811865476, 0.7071067811865476}, 255, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = c.d.open();
    std::int32_t status = 0;
    EXPECT_EQ(tcbigc(&e, &status), 0);
    const kor::geom::DimensionScratch& s = dimensionScratch();
    EXPECT_NEAR(s.referenceDirection[0], c.u[0], 1e-9);
    EXPECT_NEAR(s.referenceDirection[1], c.u[1], 1e-9);
    EXPECT_NEAR(s.normalDirection[0], c.n[0], 1e-9);
    EXPECT_NEAR(s.normalDirection[1], c.n[1], 1e-9);
    EXPECT_EQ(s.orientationFlag, c.flag);
    EXPECT_EQ(s.systemArrangement, c.system);
  }
}

}  // namespace
