/*
 * Checks the angle, window conversion, mirror and orientation routines against small hand-computed
 * placements. The helpers write shared view state, either the first two components of rows u and v
 * or a placement matrix, and the routines read it on the next call, so state must be set before
 * each call. Outputs start at values such as 7 or 9 that no expected result uses, which shows
 * whether a call wrote them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/common.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/placement_matrix.h"
#include "tests/support/view_rows.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Sets the view placement's rows u and v (first two components each).
void setRows(float ux, float uy, float vx, float vy) { kor::test::setViewRows(ux, uy, vx, vy); }

void setMatrix(std::int32_t flag) {
  const std::int32_t store = 2;
  double m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  tcvco3(&store, &flag, m);
}

}  // namespace

TEST(ViewTools, ViewAngleOfThePlacement) {
  float a = -1;
  std::uint8_t flag = 0;
  // Needs rows that nothing has changed yet, so this call must come before the first setRows.
  angfen(&a, &flag);  // the placement at load: u = (14.36842, 0, 0)
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(flag, 255);
  struct Case { float ux, vx; double angle; };
  // The angle is that of (ux, vx), brought into 0 to 2 pi: (1, -1) gives -pi / 4, hence 7 pi / 4.
  // The zero vector gives 0.
  const Case cases[] = {{1, 0, 0},           {0, 1, kPi / 2},  {-1, 0, kPi},
                        {0, -1, 3 * kPi / 2}, {1, -1, 7 * kPi / 4}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ux << " " << c.vx);
    setRows(c.ux, 0, c.vx, 1);
    angfen(&a, &flag);
    EXPECT_NEAR(a, c.angle, 1e-6);
  }
}

TEST(ViewTools, WindowModesKeepTheRemaindersSign) {
  setRows(0, 0, 1, 1);  // view angle pi / 2
  std::int32_t mode = 2, status = 9;
  double value[2] = {0, 0}, out[2] = {7, 7};
  EXPECT_EQ(tcvwin(&mode, value, out, &status), 0);
  EXPECT_EQ(status, 0);
  // 0 - pi / 2 stays negative; it is not folded up to 3 pi / 2.
  EXPECT_NEAR(out[0], -kPi / 2, 1e-6);
  EXPECT_NEAR(kor::vis::sessionContext().viewAngle, kPi / 2, 1e-6);
  value[0] = 3 * kPi;
  tcvwin(&mode, value, out, &status);
  EXPECT_NEAR(out[0], std::fmod(3 * kPi - kPi / 2, 2 * kPi), 1e-6);
  mode = 1;
  tcvwin(&mode, value, out, &status);
  EXPECT_NEAR(out[0], kPi / 2, 1e-6);
  // Mode 3 turns the pair by minus the view angle: (1, 0) turned by -pi / 2 is (0, -1).
  mode = 3;
  value[0] = 1;
  value[1] = 0;
  tcvwin(&mode, value, out, &status);
  EXPECT_NEAR(out[0], 0, 1e-6);
  EXPECT_NEAR(out[1], -1, 1e-6);
  // With a placement matrix nothing is computed.
  setMatrix(1);
  mode = 1;
  out[0] = 7;
  tcvwin(&mode, value, out, &status);
  EXPECT_EQ(out[0], 7);
}

TEST(ViewTools, MirrorAndUpsideDown) {
  struct Case { float ux, uy, vx, vy; std::uint8_t mirror, upside; };
  // Mirror goes with a negative ux * vy - uy * vx: the last case gives 0 * 0 - 1 * 1 = -1. Upside
  // is set only where vy is negative.
  const Case cases[] = {{1, 0, 0, 1, 0, 0},
                        {1, 0, 0, -1, 255, 255},
                        {-1, 0, 0, 1, 255, 0},
                        {0, 1, 1, 0, 255, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ux << c.uy << c.vx << c.vy);
    setRows(c.ux, c.uy, c.vx, c.vy);
    std::uint8_t m = 9, u = 9;
    tcvflp(&m, &u);
    EXPECT_EQ(m, c.mirror);
    EXPECT_EQ(u, c.upside);
  }
  // The rows still hold the last mirrored case, so the zeros below come from the matrix and
  // support type.
  setMatrix(1);
  kor::vis::placementContext().supportType = 37;
  std::uint8_t m = 9, u = 9;
  tcvflp(&m, &u);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(u, 0);
}

TEST(ViewTools, OrientationFlagsThroughThePlacementMatrix) {
  const double p1[2] = {0, 0};
  std::uint8_t set = 9, a = 9, b = 9;
  const double x1[2] = {1, 0}, y1[2] = {0, 1};
  tcvfdt(p1, x1, y1, &set, &a, &b);
  EXPECT_EQ(set, 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);

  setMatrix(1);
  auto& pc = kor::vis::placementContext();
  pc.planeOrigin = {5, 5, 0};
  pc.planeAxis1 = {1, 0, 0};
  pc.planeAxis2 = {0, 1, 0};
  struct Case { double p2x, p2y, p3x, p3y; std::uint8_t a, b; };
  // With p1 at zero and unit axes, d1 is p2 and d2 is p3. The sign of d1.x * d2.y - d1.y * d2.x
  // gives the turn: (-1, 0), (0, 1) yields -1, clockwise.
  const Case cases[] = {
      {1, 0, 0, 1, 0, 0},       // counter-clockwise, d1.x > 0: neither
      {-1, 0, 0, -1, 255, 255}, // counter-clockwise, d1.x < 0: both
      {-1, 0, 0, 1, 0, 255},    // clockwise, d1.x < 0: B
      {1, 0, 0, -1, 255, 0},    // clockwise, d1.x > 0: A
      {0, 1, 1, 0, 255, 0},     // clockwise, d1.x = 0, d2.x > 0: A
      {0, -1, -1, 0, 0, 255},   // clockwise, d1.x = 0, d2.x < 0: B
      {0, 1, -1, 0, 0, 0},      // counter-clockwise, d1.x = 0, d2.x < 0: neither
      {0, -1, 1, 0, 255, 255},  // counter-clockwise, d1.x = 0, d2.x > 0: both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p2x << "," << c.p2y << " " << c.p3x << "," << c.p3y);
    const double p2[2] = {c.p2x, c.p2y}, p3[2] = {c.p3x, c.p3y};
    tcvfdt(p1, p2, p3, &set, &a, &b);
    EXPECT_EQ(set, 255);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}
