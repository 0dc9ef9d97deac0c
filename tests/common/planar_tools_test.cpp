/*
 * Checks the plane-geometry routines against coordinates worked out by hand, with scalars passed
 * by address and points as pairs of doubles. Many outputs start at a value that no case expects,
 * so a routine that writes nothing is caught. Several cases depend on the distance below which two
 * points count as one, which the first test places between 5e-7 and 2e-6. Some checks build on
 * earlier results: the box made from a centre is the one that is grown, and the point laid off
 * along a line is measured back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/common.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-12;
}  // namespace

TEST(PlanarTools, AnglesOfDirections) {
  struct Case { double qx, qy, angle; };
  // Angles run from above -pi up to pi: (-1, 0) gives +pi, and (-2, -2) gives -3 pi/4 rather than
  // 5 pi/4.
  const Case cases[] = {
      {1, 0, 0},        {0, 1, kPi / 2},   {-1, 0, kPi},
      {0, -1, -kPi / 2}, {-2, -2, -3 * kPi / 4}, {1, 1, kPi / 4},
  };
  // P lies off the origin, so the angle has to come from Q - P and not from Q alone.
  const double p[2] = {2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.qx << "," << c.qy);
    const double q[2] = {p[0] + c.qx, p[1] + c.qy};
    double a = 99;
    tcvoag(p, q, &a);
    EXPECT_NEAR(a, c.angle, kEps);
  }
  // Coincident within the point tolerance: 0, and the code says so.
  const double q[2] = {2 + 5e-7, 3};
  double a = 99;
  tcvoag(p, q, &a);
  EXPECT_EQ(a, 0.0);
  std::int32_t code = 0;
  tcvodf(p, q, &code);
  EXPECT_EQ(code, 2);
  // 2e-6 apart is past the tolerance that joined the points 5e-7 apart, so the code changes from 2
  // to 1.
  const double far[2] = {2 + 2e-6, 3};
  tcvodf(p, far, &code);
  EXPECT_EQ(code, 1);
}

TEST(PlanarTools, ArcAnglesLieInOneTurnAndEndPastStart) {
  struct Case { double a1, a2, start, end; };
  // The start is brought into [0, 2 pi), and an end that is not above it is raised by one turn:
  // -pi/2 becomes 3 pi/2, and the end 0 then becomes 2 pi.
  const Case cases[] = {
      {0, kPi / 2, 0, kPi / 2},
      {-kPi / 2, 0, 3 * kPi / 2, 2 * kPi},          // end below start: raised
      {kPi, -kPi / 2, kPi, 3 * kPi / 2},
      {kPi / 3, kPi / 3, kPi / 3, kPi / 3 + 2 * kPi},  // full circle
  };
  const double z[2] = {1, -1};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << " " << c.a2);
    // P1 at distance 2 sets the radius. P2 at distance 3 supplies a direction and nothing more, so
    // r must stay 2.
    const double p1[2] = {z[0] + 2 * std::cos(c.a1), z[1] + 2 * std::sin(c.a1)};
    const double p2[2] = {z[0] + 3 * std::cos(c.a2), z[1] + 3 * std::sin(c.a2)};
    double r = 0, s = 0, e = 0;
    tcvoar(z, p1, p2, &r, &s, &e);
    EXPECT_NEAR(r, 2, kEps);
    EXPECT_NEAR(s, c.start, 1e-9);
    EXPECT_NEAR(e, c.end, 1e-9);
    EXPECT_GE(s, 0);
    EXPECT_LT(s, 2 * kPi);
  }
}

TEST(PlanarTools, BoxCornersThenGrowth) {
  // Centre (10, 5), direction (0, 1), width 4, height 2: m = (-1, 0).
  const double z[2] = {10, 5}, u[2] = {0, 1}, w = 4, h = 2;
  double box[8];
  tcvobx(z, u, &w, &h, box);
  // Width runs along u and height along m, so the first corner is Z - 2u + 1m = (10 - 1, 5 - 2) =
  // (9, 3).
  const double expected[8] = {9, 3, 9, 7, 11, 7, 11, 3};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(box[i], expected[i], kEps) << i;

  const double d = 0.5;
  double grown[8];
  tcvogp(box, &d, grown);
  // The corners keep their order and move out by d along both box directions: (9, 3) goes to (8.5,
  // 2.5).
  const double g[8] = {8.5, 2.5, 8.5, 7.5, 11.5, 7.5, 11.5, 2.5};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(grown[i], g[i], kEps) << i;
}

TEST(PlanarTools, LineAgainstBoxGivesThreeAnswers) {
  const double box[8] = {0, 0, 2, 0, 2, 2, 0, 2};
  struct Case { double px, py, qx, qy; int answer; };
  // 1 means the line cuts the box, 0 that it merely touches it, -1 that it misses. Coincident P
  // and Q define no line and answer 1 even at (5, 5), outside the box.
  const Case cases[] = {
      {-1, 1, 0, 1, 1},         // through the middle
      {3, 1, 4, 1, 1},          // the line, not the ray, counts
      {-1, 2, -0.5, 2, 0},      // along the top edge
      {3, 1, 4, 2, 0},          // through the corner (2, 0) only
      {-1, 3, 0, 3, -1},        // above the box
      {5, 5, 5, 5 + 1e-9, 1},   // P and Q coincide
      {2, 2, 3, 5, 1},          // P is a corner
      {-3, 0, 0, 3, -1},        // parallel to the diagonal, outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " " << c.qx << "," << c.qy);
    const double p[2] = {c.px, c.py}, q[2] = {c.qx, c.qy};
    std::int32_t answer = 7;
    tcvoin(p, q, box, &answer);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(PlanarTools, CircleAndLinePoints) {
  const double z[2] = {1, 1};
  // Arc length pi/2 on radius 2 is a quarter turn... of pi/4 rad here.
  const double p[2] = {3, 1}, s = kPi / 2;
  std::int32_t sense = 1;
  double out[2];
  tcvoca(z, p, &s, &sense, out);
  EXPECT_NEAR(out[0], 1 + 2 * std::cos(kPi / 4), kEps);
  EXPECT_NEAR(out[1], 1 + 2 * std::sin(kPi / 4), kEps);
  sense = 2;
  tcvoca(z, p, &s, &sense, out);
  EXPECT_NEAR(out[1], 1 - 2 * std::sin(kPi / 4), kEps);
  // A point 1e-7 from the centre gives no usable radius, so it comes back unmoved.
  const double onCentre[2] = {1, 1 + 1e-7};
  tcvoca(z, onCentre, &s, &sense, out);
  EXPECT_EQ(out[1], onCentre[1]);

  // Nearer intersection of the line Z-P with the circle.
  const double r = 2;
  struct Case { double px, py, ox, oy; };
  // The result is Z plus 2 times the unit vector towards P: for (4, 5) that vector is (0.6, 0.8),
  // which gives (2.2, 2.6). P may also lie inside the circle, as (0.5, 0.5) does.
  const Case cases[] = {{1, 5, 1, 3}, {1, -5, 1, -1}, {-4, 1, -1, 1}, {4, 5, 1 + 1.2, 1 + 1.6},
                        {0.5, 0.5, 1 - std::sqrt(2.0), 1 - std::sqrt(2.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
    const double pp[2] = {c.px, c.py};
    double o[2] = {-9, -9};
    tcvopc(&r, z, pp, o);
    EXPECT_NEAR(o[0], c.ox, 1e-12);
    EXPECT_NEAR(o[1], c.oy, 1e-12);
  }
  double untouched[2] = {-9, -9};
  // With P equal to Z there is no direction, and the output keeps its old value.
  tcvopc(&r, z, z, untouched);
  EXPECT_EQ(untouched[0], -9);
}

TEST(PlanarTools, FootMirrorAndUnitVector) {
  const double a[2] = {0, 0}, b[2] = {4, 0}, p[2] = {1, 3};
  double foot[2], mirror[2];
  EXPECT_EQ(tcvopl(a, b, p, foot), 1);
  EXPECT_NEAR(foot[0], 1, kEps);
  EXPECT_NEAR(foot[1], 0, kEps);
  // The image is twice the foot less P: (2 - 1, 0 - 3) = (1, -3).
  tcvosl(a, b, p, mirror);
  EXPECT_NEAR(mirror[0], 1, kEps);
  EXPECT_NEAR(mirror[1], -3, kEps);
  // A point on the line is its own image.
  const double on[2] = {2.5, 1e-8};
  tcvosl(a, b, on, mirror);
  EXPECT_NEAR(mirror[0], 2.5, kEps);
  EXPECT_NEAR(mirror[1], 0, kEps);
  // Coincident A and B: the midpoint and code 2.
  const double a2[2] = {1, 1}, b2[2] = {1 + 4e-7, 1};
  EXPECT_EQ(tcvopl(a2, b2, p, foot), 2);
  EXPECT_NEAR(foot[0], 1 + 2e-7, kEps);

  double v[2];
  tcvovc(a, p, v);
  EXPECT_NEAR(v[0], 1 / std::sqrt(10.0), kEps);
  EXPECT_NEAR(v[1], 3 / std::sqrt(10.0), kEps);
  // Too short to normalise: a zero vector must be written over the 5s.
  const double near[2] = {1e-9, 0};
  v[0] = v[1] = 5;
  tcvovc(a, near, v);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 0);

  // The direction has length 1, so t is a distance: (1 + 3, 3 + 4) = (4, 7), and tcvods must give
  // 5 back.
  const double dir[2] = {0.6, 0.8}, t = 5;
  double q[2];
  tcvoln(p, dir, &t, q);
  EXPECT_NEAR(q[0], 4, kEps);
  EXPECT_NEAR(q[1], 7, kEps);
  double dist = 0;
  tcvods(p, q, &dist);
  EXPECT_NEAR(dist, 5, kEps);
}
