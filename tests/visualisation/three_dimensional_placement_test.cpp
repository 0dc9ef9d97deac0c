// The three-dimensional placement test: the mirror flags by the depth of
// the label's normal and the x components of its reading and upward
// directions, on both sides of the tolerance; no matrix; failed
// transformations.
#include <gtest/gtest.h>

#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis;

class ThreeDimensionalPlacement : public kor::test::LabelLayoutTest {
 protected:
  // Label frame corners c2 (0, 0), c4 (1, 0), c1 (0, 1): the reading
  // direction is the axis system's X, the upward one its Y. The placement
  // matrix is the identity.
  static void place(Point3 x, Point3 y) {
    double* c1 = layout::frameCorner(1);
    double* c2 = layout::frameCorner(2);
    double* c4 = layout::frameCorner(4);
    c1[0] = 0, c1[1] = 1, c2[0] = 0, c2[1] = 0, c4[0] = 1, c4[1] = 0;
    PlacementContext& p = placementContext();
    p.planeOrigin = {0, 0, 0};  // so that the directions keep the bounds exactly
    p.planeAxis1 = x;
    p.planeAxis2 = y;
    p.mirrorHorizontal = p.mirrorVertical = 255;
    const std::int32_t store = 2;
    std::int32_t set = 1;
    double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    tcvco3(&store, &set, identity);
  }
  static std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }
};

TEST_F(ThreeDimensionalPlacement, MirrorFlagsByNormalAndDirections) {
  const double t = syrcom::tolerance(1);
  struct Case {
    const char* what;
    Point3 x, y;  // reading and upward directions; N = X x Y
    bool horizontal, vertical;
  };
  const Case cases[] = {
      {"front, reading backwards", {-1, 0, 0}, {0, -1, 0}, true, true},
      {"front, reading forwards", {1, 0, 0}, {0, 1, 0}, false, false},
      {"front, end-on, up to the right", {0, -1, 0}, {1, 0, 0}, true, true},
      {"front, end-on, up to the left", {0, 1, 0}, {-1, 0, 0}, false, false},
      {"behind, reading backwards", {-1, 0, 0}, {0, 1, 0}, false, true},
      {"behind, reading forwards", {1, 0, 0}, {0, -1, 0}, true, false},
      {"behind, end-on, up to the right", {0, 1, 0}, {1, 0, 0}, true, false},
      {"behind, end-on, up to the left", {0, -1, 0}, {-1, 0, 0}, false, true},
      // On the bounds: seen from the front, t reads forwards and -t is
      // end-on; from behind t is still end-on.
      {"front, reading x at t", {t, -1, 0}, {1, 0, 0}, false, false},
      {"front, reading x at -t", {-t, -1, 0}, {1, 0, 0}, true, true},
      {"behind, reading x at t", {t, -1, 0}, {-1, 0, 0}, false, true},
      {"behind, reading x just above t", {2 * t, -1, 0}, {-1, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place(c.x, c.y);
    EXPECT_EQ(tcvite(), 0);
    EXPECT_EQ(placementContext().mirrorHorizontal, c.horizontal ? 255 : 0);
    EXPECT_EQ(placementContext().mirrorVertical, c.vertical ? 255 : 0);
  }
}

TEST_F(ThreeDimensionalPlacement, WithoutAMatrixOrAfterAFailedTransformationTheFlagsAreClear) {
  place({-1, 0, 0}, {0, -1, 0});
  const std::int32_t store = 2;
  std::int32_t none = 0;
  double matrix[12] = {};
  tcvco3(&store, &none, matrix);
  EXPECT_EQ(tcvite(), 0);
  EXPECT_EQ(placementContext().mirrorHorizontal, 0);
  EXPECT_EQ(placementContext().mirrorVertical, 0);

  for (const char* refused : {"ynraoo", "ynvvvv"}) {
    SCOPED_TRACE(refused);
    place({-1, 0, 0}, {0, -1, 0});
    host::fixture::refuse(refused);
    EXPECT_EQ(tcvite(), 1);
    EXPECT_EQ(message(), std::string("ERREUR ") + (refused[2] == 'r' ? "YNRAOO" : "YNVVVV"));
    EXPECT_EQ(placementContext().mirrorHorizontal, 0);
    EXPECT_EQ(placementContext().mirrorVertical, 0);
  }
}

}  // namespace
