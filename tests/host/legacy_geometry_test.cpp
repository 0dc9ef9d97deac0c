#include <gtest/gtest.h>

#include "host/oldgeom.h"

// The line record through two points, bounded at both, worked out by hand:
// a slanted line given right to left, a vertical line given top down, and
// two coincident points.
TEST(LegacyGeometry, LineThroughTwoPoints) {
  struct Case {
    const char* what;
    double p[2], q[2];
    std::int32_t result;
    double line[5];
  } const cases[] = {
      // A = (0, -2), B = (4, 1), |B - A| = 5, n = (-3, 4) / 5.
      {"slanted, right to left", {4, 1}, {0, -2}, 0, {-0.6, 0.8, -1.6, -1.2, 3.8}},
      // A = (2, 1) (lower y), n = (-1, 0): c = -2, parameters y.
      {"vertical, top down", {2, 5}, {2, 1}, 0, {-1, 0, -2, 1, 5}},
      {"coincident points", {3, 3}, {3, 3}, 1, {7, 7, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double line[5] = {7, 7, 7, 7, 7};
    EXPECT_EQ(ln2pt1(c.p, c.q, line), c.result);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(line[i], c.line[i], 1e-12) << "word " << i;
  }
}
