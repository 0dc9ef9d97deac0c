#include <gtest/gtest.h>

#include <cmath>

#include "bridge/DraftingPRJTools.h"
#include "common/common.h"
#include "userprog/userprog.h"

#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;

// The view transform from its six reals m1..m6: the images of the unit
// vectors are (m1, -m2) and (-m3, m4), of the origin (m5, m6).
void setTransform(float m1, float m2, float m3, float m4, float m5, float m6) {
  float matrix[12] = {};
  matrix[0] = m1;
  matrix[1] = m2;
  matrix[3] = m3;
  matrix[4] = m4;
  matrix[9] = m5;
  matrix[10] = m6;
  tcvcox(matrix);
}

TEST(PointTransform, WithoutViewTransformNothingChanges) {
  KorDrwPtTransform t;
  float x = 1.5f, y = -2.5f, a = 0.7f, len = 3.0f;
  float xy[4] = {1, 2, 3, 4};
  float arc[5] = {1, 2, 3, 0.5f, 1.5f};
  double arcd[5] = {1, 2, 3, 0.5, 1.5};
  t.ApplyToPoint(x, y);
  t.ApplyToPolyLine(2, xy);
  t.ApplyToAngle(a);
  t.Scale(len);
  t.ApplyToCircle(arc);
  t.ApplyToCircle(arcd);
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(y, -2.5f);
  EXPECT_EQ(a, 0.7f);
  EXPECT_EQ(len, 3.0f);
  EXPECT_EQ(xy[3], 4.0f);
  EXPECT_EQ(arc[4], 1.5f);
  EXPECT_EQ(arcd[3], 0.5);
}

TEST(PointTransform, RotationsOfAnAngle) {
  struct Case { float m1, m2, m3, m4; float expected; };
  const Case cases[] = {
      {0, -1, 1, 0, kPi / 2},      // +90 degrees: (1, 0) goes to (0, 1)
      {0, 1, -1, 0, 3 * kPi / 2},  // -90 degrees: (1, 0) goes to (0, -1)
      {-1, 0, 0, -1, kPi},         // half turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    setTransform(c.m1, c.m2, c.m3, c.m4, 0, 0);
    KorDrwPtTransform t;
    float a = 0.0f;
    t.ApplyToAngle(a);
    EXPECT_NEAR(a, c.expected, 1e-6);
  }
}

TEST(PointTransform, PointsPolylinesAndScale) {
  // Scale 2 with a quarter turn, then moved by (10, 20).
  setTransform(0, -2, 2, 0, 10, 20);
  KorDrwPtTransform t;
  float x = 1, y = 3;
  t.ApplyToPoint(x, y);
  EXPECT_FLOAT_EQ(x, 10 - 6);
  EXPECT_FLOAT_EQ(y, 20 + 2);
  float xy[4] = {0, 0, 1, 0};
  t.ApplyToPolyLine(2, xy);
  EXPECT_FLOAT_EQ(xy[0], 10);
  EXPECT_FLOAT_EQ(xy[1], 20);
  EXPECT_FLOAT_EQ(xy[2], 10);
  EXPECT_FLOAT_EQ(xy[3], 22);
  t.ApplyToPolyLine(0, xy);
  EXPECT_FLOAT_EQ(xy[0], 10);
  float len = 1.5f;
  t.Scale(len);
  EXPECT_FLOAT_EQ(len, 3.0f);
}

TEST(PointTransform, MirroredArcComesBackSwappedWithPositiveSweep) {
  // Mirror in the x axis: (1, 0) stays, (0, 1) goes to (0, -1).
  setTransform(1, 0, 0, -1, 0, 0);
  KorDrwPtTransform t;
  // The quarter arc of the first quadrant becomes that of the fourth.
  float arc[5] = {1, 2, 0.5f, 0, kPi / 2};
  t.ApplyToCircle(arc);
  EXPECT_FLOAT_EQ(arc[0], 1);
  EXPECT_FLOAT_EQ(arc[1], -2);
  EXPECT_FLOAT_EQ(arc[2], 0.5f);
  EXPECT_NEAR(arc[3], 3 * kPi / 2, 1e-5);
  EXPECT_NEAR(arc[4], 2 * kPi, 1e-5);
  // The same arc in 8-byte reals, scaled by 2 under a plain scaling.
  setTransform(2, 0, 0, 2, 0, 0);
  KorDrwPtTransform scaled;
  double arcd[5] = {1, 1, 1, kPi / 4, 3 * kPi / 4};
  scaled.ApplyToCircle(arcd);
  EXPECT_NEAR(arcd[0], 2, 1e-6);
  EXPECT_NEAR(arcd[2], 2, 1e-6);
  EXPECT_NEAR(arcd[3], kPi / 4, 1e-6);
  EXPECT_NEAR(arcd[4], 3 * kPi / 4, 1e-6);
}

TEST(ToleranceServices, CheckAlphaTolerance) {
  struct Case { const char* text; std::int32_t result; };
  const Case cases[] = {{"H7", 0},   {"H7  ", 0}, {"js11", 0}, {"H01", KorE_FAIL},
                        {"HH", KorE_FAIL}, {"Q7", KorE_FAIL}, {"", KorE_FAIL},
                        {nullptr, KorE_FAIL}, {"H7  junk", 0}, {"H7xyz", KorE_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "null");
    EXPECT_EQ(KorDrwToleranceServices::CheckAlphaTolerance(c.text), c.result);
  }
  EXPECT_LT(KorE_FAIL, 0);
}

TEST(ToleranceServices, ConvertTolerance) {
  struct Case {
    double nominal;
    const char* tolerance;
    std::int32_t result;
    double upper, lower;
  };
  const Case cases[] = {
      {25, "H7", 0, 0.021, 0},                  // recommended, NUL-ended
      {25, "g8  ", 1, -0.007, -0.040},          // valid, outside the selection
      {3150.00000004, "H7", 0, 0.210, 0},       // rounded into range
      {3150.001, "H7", KorE_FAIL, 0, 0},
      {25, "Q7", KorE_FAIL, 0, 0},              // unknown letter: outputs 0
      {20, "t6", KorE_FAIL, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tolerance) + " " + std::to_string(c.nominal));
    double upper = 9, lower = 9;
    EXPECT_EQ(KorDrwToleranceServices::ConvertTolerance(c.nominal, c.tolerance, "   ", upper, lower),
              c.result);
    EXPECT_NEAR(upper, c.upper, 1e-12);
    EXPECT_NEAR(lower, c.lower, 1e-12);
  }
  // Without the rounding the converter alone refuses the same size.
  double size = 3150.00000004, upper = 0, lower = 0;
  std::int32_t status = 0, kind = 0;
  EXPECT_EQ(tczcvt("H7  ", &size, "   ", &upper, &lower, &status, &kind, 4, 3), 1);
  EXPECT_EQ(status, 4);
}

}  // namespace
