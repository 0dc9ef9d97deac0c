// Reach points of a dimension-line end: how far an end must be prolonged to
// reach the label frame (four corners, corner 1 to corner 4), along a
// straight line or around an arc, and where the line or the arc crosses a
// diagonal of the frame (used when the label blanks the lines under it).
#include <cmath>
#include <cstdint>

#include "common/axis_trig.h"
#include "common/common.h"
#include "common/entry.h"
#include "host/oldgeom.h"
#include "host/syrcom.h"
#include "visualisation/visualisation.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
// The same byte that marks a yes in the `wanted` flags below.
constexpr std::uint8_t kFound = 255;

const double* corner(const double* frame, int k) { return frame + 2 * (k - 1); }

// std::fmod keeps the sign of its first argument, so a negative remainder gets one turn added:
// -pi/2 becomes 3pi/2, while 5pi/2 comes down to pi/2.
double angle0To2Pi(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// Angle of V measured from the direction of angle `from`, in (-pi, pi].
double angleFrom(double vx, double vy, double from) {
  // Turns V back by `from` and takes the angle of the result, so no difference of two angles has
  // to be wrapped: V at 10 degrees seen from 350 gives 20, not -340.
  double c = 1, s = 0;
  kor::cosSin(from, c, s);
  return kor::atan2Of(vy * c - vx * s, vx * c + vy * s);
}

// Reach point along the line from a through b: the farthest projection of a
// corner when it lies beyond `ahead` (|b - a| for tcvpel, 0 for tcvp0l);
// otherwise `start`.
void straightReach(const double* a, const double* b, const double* frame, bool fromA, double* reach) {
  const double* start = fromA ? a : b;
  reach[0] = start[0];
  reach[1] = start[1];
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double d = kor::hypotOf(dx, dy);
  // Coinciding points give no direction, and d is a divisor below; reach keeps the start point
  // already stored.
  if (d == 0) return;
  const double ux = dx / d, uy = dy / d;
  const double ahead = fromA ? 0.0 : d;
  // Corners that project short of `ahead` never count. With a (0,0), b (10,0) and corners from x 4
  // to 14 the reach is (14,0) either way; with corners from x 4 to 9 it is b itself, or (9,0) when
  // fromA.
  double tMax = ahead;
  bool beyond = false;
  for (int k = 1; k <= 4; ++k) {
    const double* c = corner(frame, k);
    const double t = (c[0] - a[0]) * ux + (c[1] - a[1]) * uy;
    if (t > tMax) {
      tMax = t;
      beyond = true;
    }
  }
  // Leaves the start point's own coordinates, which a + d * u might miss by a rounding error.
  if (!beyond) return;
  reach[0] = a[0] + tMax * ux;
  reach[1] = a[1] + tMax * uy;
}

// Crossing of the line a-b with the diagonal 1-3, then 2-4, of the frame.
bool diagonalCrossing(const double* frame, const double* a, const double* b, double* crossing) {
  const std::uint8_t unbounded = 0;
  double line[5] = {};
  if (b_ln2pt0(a, b, &unbounded, &unbounded, line) != 0) return false;
  const std::uint8_t wanted[5] = {255, 0, 0, 0, 255};  // the point; the diagonal bounded
  const double tolerance = syrcom::tolerance(1);
  const std::int32_t maximum = 1;
  // The first diagonal that gives a crossing wins, even if the other one crosses nearer to b. A
  // diagonal that cannot be built only passes the turn to the next; when neither answers, crossing
  // is left unwritten.
  for (int first = 1; first <= 2; ++first) {
    double diagonal[5] = {};
    if (ln2pt1(corner(frame, first), corner(frame, first + 2), diagonal) != 0) continue;
    std::int32_t count = 0, status = 0;
    double point[2] = {}, p1 = 0, d1[2] = {}, p2 = 0, d2[2] = {};
    b_wdydd(line, diagonal, wanted, &tolerance, &maximum, &count, &status, point, &p1, d1, &p2, d2);
    if (status == 0 && count >= 1) {
      crossing[0] = point[0];
      crossing[1] = point[1];
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" KOR_API void tcvpel(const double* a, const double* b, const double* frame, double* reach) KOR_ENTRY {
  straightReach(a, b, frame, false, reach);
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvp0l(const double* a, const double* b, const double* frame, double* reach) KOR_ENTRY {
  straightReach(a, b, frame, true, reach);
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvpec(const double* centre, const std::int32_t* side, const double* end1,
                               const double* end2, const double* frame, double* reach) KOR_ENTRY {
  const double a1 = angle0To2Pi(kor::atan2Of(end1[1] - centre[1], end1[0] - centre[0]));
  double a2 = angle0To2Pi(kor::atan2Of(end2[1] - centre[1], end2[0] - centre[0]));
  // Puts end 2 after end 1 so that m falls inside the arc: ends at 350 and 30 degrees become 350
  // and 390, with the middle at 370. Equal angles count as a full turn.
  if (a2 <= a1) a2 += kTwoPi;
  const double m = (a1 + a2) / 2;
  const double r = kor::hypotOf(end1[0] - centre[0], end1[1] - centre[1]);
  const double* c1 = corner(frame, 1);
  const double* c3 = corner(frame, 3);
  const double mx = (c1[0] + c3[0]) / 2 - centre[0], my = (c1[1] + c3[1]) / 2 - centre[1];
  const double sM = angleFrom(mx, my, m);
  // Corners are compared by their angle from the frame centre's direction, not from m: for a frame
  // opposite the arc's middle, angles from m would jump from pi to -pi between two corners and
  // upset the comparison.
  const double toM = kor::atan2Of(my, mx);
  double q[4][2] = {};
  double g[4] = {};
  for (int k = 0; k < 4; ++k) {
    tcvopc(&r, centre, corner(frame, k + 1), q[k]);
    g[k] = angleFrom(q[k][0] - centre[0], q[k][1] - centre[1], toM);
  }
  const bool side1 = *side == 1;
  int chosen = 0;
  // Side 1 seeks the corner farthest in rising angle, any other side the one farthest in falling
  // angle. Corner 1 stays chosen if no corner lies on the sought side of the frame centre.
  double best = side1 ? std::fmax(g[0], 0.0) : std::fmin(g[0], 0.0);
  for (int k = 0; k < 4; ++k) {
    if (side1 ? g[k] >= best : g[k] <= best) {
      best = g[k];
      chosen = k;
    }
  }
  double phi = angleFrom(q[chosen][0] - centre[0], q[chosen][1] - centre[1], m);
  const double* end = end2;
  bool atEnd = false;
  if (side1) {
    // Undoes the jump at pi: a frame centre 170 degrees past m with a corner 20 degrees further on
    // gives phi -170, which becomes 190.
    if (sM >= 0 && phi < 0) phi += kTwoPi;
    // The end moves only for a corner past it. With ends at 0 and 60 degrees, m is 30: phi 20
    // keeps end2, phi 45 takes the corner's point on the circle.
    atEnd = phi <= a2 - m;
  } else {
    if (sM < 0 && phi > 0) phi -= kTwoPi;
    atEnd = phi >= a1 - m;
    end = end1;
  }
  const double* chosenPoint = atEnd ? end : q[chosen];
  reach[0] = chosenPoint[0];
  reach[1] = chosenPoint[1];
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvqqt(const double* frame, const double* a, const double* b, std::uint8_t* found,
                               double* crossing) KOR_ENTRY {
  *found = 0;
  if (!diagonalCrossing(frame, a, b, crossing)) return;
  *found = kFound;
  // A crossing on a's side of b is not beyond b: the end stays where it is.
  double toA[2] = {}, toCrossing[2] = {};
  tcvovc(b, a, toA);
  tcvovc(b, crossing, toCrossing);
  const double t = syrcom::tolerance(1);
  if (std::fabs(toA[0] - toCrossing[0]) <= t && std::fabs(toA[1] - toCrossing[1]) <= t) {
    // found stays 255 here, so the caller gets b as a valid answer; tcvqq2 hands out the crossing
    // unchanged instead.
    crossing[0] = b[0];
    crossing[1] = b[1];
  }
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvqq2(const double* frame, const double* a, const double* b, std::uint8_t* found,
                               double* crossing) KOR_ENTRY {
  *found = diagonalCrossing(frame, a, b, crossing) ? kFound : 0;
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvqqc(const double* frame, const std::int32_t* side, const double* startAngle,
                               const double* endAngle, const double* radius, const double* end1,
                               const double* end2, const double* centre, std::uint8_t* found,
                               double* crossing) KOR_ENTRY {
  *found = 0;
  const double a1 = *startAngle, a2 = *endAngle;
  const bool side1 = *side == 1;
  const double middle = (a1 + a2) / 2;
  // The arc searched runs from the far end, through the dimension arc, up to the point opposite
  // its middle. For angles 30 to 90 degrees, side 1 searches 30 to 240, the other side 240 to 450.
  double from = angle0To2Pi(side1 ? a1 : middle - kPi);
  double to = angle0To2Pi(side1 ? middle + kPi : a2);
  if (to < from) to += kTwoPi;
  const double arc[5] = {centre[0], centre[1], *radius, from, to};
  const std::uint8_t wanted[5] = {255, 0, 0, 255, 255};  // the points; both bounded
  const double tolerance = syrcom::tolerance(1);
  const std::int32_t maximum = 2;
  for (int first = 1; first <= 2; ++first) {
    double diagonal[5] = {};
    if (ln2pt1(corner(frame, first), corner(frame, first + 2), diagonal) != 0) continue;
    std::int32_t count = 0, status = 0;
    double points[4] = {}, parameters[2] = {}, directions[4] = {}, angles[2] = {}, tangents[4] = {};
    b_wdydc(diagonal, arc, wanted, &tolerance, &maximum, &count, &status, points, parameters, directions, angles,
            tangents);
    if (status != 0 || count < 1) continue;
    *found = kFound;
    // Up to two crossings are asked for, but the first one returned is the one used.
    crossing[0] = points[0];
    crossing[1] = points[1];
    const double ang = angle0To2Pi(kor::atan2Of(points[1] - centre[1], points[0] - centre[0]));
    const double span = angle0To2Pi(a2 - a1);
    // A crossing inside the dimension arc needs no prolonging, so the end itself is answered. With
    // angles 30 to 90, a crossing at 70 is 40 past the start, within the span of 60, and gives
    // end2; one at 120 is kept.
    if (side1 && angle0To2Pi(ang - a1) <= span) {
      crossing[0] = end2[0];
      crossing[1] = end2[1];
    } else if (!side1 && angle0To2Pi(a2 - ang) <= span) {
      crossing[0] = end1[0];
      crossing[1] = end1[1];
    }
    return;
  }
} KOR_ENTRY_END_VOID
