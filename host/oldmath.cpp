// Stand-in legacy mathematics.
#include "host/oldmath.h"

#include <algorithm>
#include <cmath>

#include "host/standin.h"

extern "C" {

// The result stays squared, so it must be compared with squared limits: (0, 0) and (3, 4) give 25.
std::int32_t cadis(const double* p, const double* q, double* value) {
  const double dx = p[0] - q[0], dy = p[1] - q[1];
  *value = dx * dx + dy * dy;
  return 0;
}

namespace {

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// Nearest point of segment A-B to P, as the parameter in [0, 1].
double nearestOn(const double* a, const double* b, const double* p) {
  // A and B must differ, since l2 is a divisor. ynoall meets this by turning away zero-length
  // segments before it calls here.
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double l2 = dx * dx + dy * dy;
  return clamp01(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2);
}

}  // namespace

// Gives the closest pair of points, one on each segment, with their squared distance, and
// separately the length the two share when collinear. Note the units: distance2 is squared,
// overlap and tol are plain lengths.
std::int32_t ynoall(const double* a1, const double* a2, const double* b1, const double* b2,
                    const double* tol, double* onA, double* onB, double* distance2,
                    double* overlap) {
  const double ux = a2[0] - a1[0], uy = a2[1] - a1[1];
  const double vx = b2[0] - b1[0], vy = b2[1] - b1[1];
  const double la = std::hypot(ux, uy), lb = std::hypot(vx, vy);
  if (la == 0 || lb == 0) return 1;
  *overlap = 0;
  // Distances of B's ends from A's line: collinear when both are within tol.
  const double d1 = std::abs((b1[0] - a1[0]) * uy - (b1[1] - a1[1]) * ux) / la;
  const double d2 = std::abs((b2[0] - a1[0]) * uy - (b2[1] - a1[1]) * ux) / la;
  if (d1 <= *tol && d2 <= *tol) {
    // Positions of B's ends along A, as lengths from a1. With A 10 long and B's ends at 12 and 4,
    // the clipped range is 4..10 and the overlap 6; a range no longer than tol leaves it at 0.
    const double s1 = ((b1[0] - a1[0]) * ux + (b1[1] - a1[1]) * uy) / la;
    const double s2 = ((b2[0] - a1[0]) * ux + (b2[1] - a1[1]) * uy) / la;
    const double lo = std::max(0.0, std::min(s1, s2)), hi = std::min(la, std::max(s1, s2));
    if (hi - lo > *tol) *overlap = hi - lo;
  }
  // Closest approach: the best of the four end-to-segment projections, or a
  // proper crossing.
  double best = INFINITY;
  auto consider = [&](double ta, double tb) {
    const double px = a1[0] + ta * ux, py = a1[1] + ta * uy;
    const double qx = b1[0] + tb * vx, qy = b1[1] + tb * vy;
    const double d = (px - qx) * (px - qx) + (py - qy) * (py - qy);
    // The strict comparison lets the first of equal candidates win, so the order of the calls
    // below decides which pair is reported for parallel segments.
    if (d < best) {
      best = d;
      onA[0] = px; onA[1] = py; onB[0] = qx; onB[1] = qy;
    }
  };
  // Zero means parallel directions. No crossing is needed then, because the closest approach of
  // segments that do not cross always involves an end of one of them.
  const double den = ux * vy - uy * vx;
  if (den != 0) {
    // For A (0, 0)-(4, 0) and B (1, -1)-(1, 3), den is 16 and both parameters are 0.25, which meet
    // at (1, 0).
    const double ta = ((b1[0] - a1[0]) * vy - (b1[1] - a1[1]) * vx) / den;
    const double tb = ((b1[0] - a1[0]) * uy - (b1[1] - a1[1]) * ux) / den;
    if (ta >= 0 && ta <= 1 && tb >= 0 && tb <= 1) consider(ta, tb);
  }
  consider(0, nearestOn(b1, b2, a1));
  consider(1, nearestOn(b1, b2, a2));
  consider(nearestOn(a1, a2, b1), 0);
  consider(nearestOn(a1, a2, b2), 1);
  *distance2 = best;
  return 0;
}

// The parameter is not clamped: below 0 lies before a, above 1 beyond b. When a equals b it
// returns 1 and leaves t unwritten.
std::int32_t ynjool(const double* p, const double* a, const double* b, double* t) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double l2 = dx * dx + dy * dy;
  if (l2 == 0) return 1;
  *t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2;
  return 0;
}

// Counter-clockwise angle from first to second, in [0, 2π). Any mode but 2, or a zero vector,
// returns 1 with angle unwritten.
std::int32_t ynvrvv(const double* first, const double* second, const std::int32_t* mode,
                    double* angle) {
  if (*mode != 2) return 1;
  if ((first[0] == 0 && first[1] == 0) || (second[0] == 0 && second[1] == 0)) return 1;
  const double turn = std::atan2(first[0] * second[1] - first[1] * second[0],
                                 first[0] * second[0] + first[1] * second[1]);
  const double twoPi = 2 * std::acos(-1.0);
  // atan2 gives -π..π, so a full turn is added before the remainder: from (1, 0) to (0, -1) the
  // turn -π/2 becomes 3π/2.
  double a = std::fmod(turn + twoPi, twoPi);
  if (a >= twoPi) a -= twoPi;
  *angle = a;
  return 0;
}

// The axes are used as given, not normalised, so their lengths scale x and y.
std::int32_t ynraoo(const double* origin, const double* axisX, const double* axisY,
                    const double* x, const double* y, double* point) {
  if (host::refused<"ynraoo">()) return 1;
  for (int i = 0; i < 3; ++i) point[i] = origin[i] + *x * axisX[i] + *y * axisY[i];
  return 0;
}

std::int32_t ynvvvv(const double* u, const double* v, double* w) {
  if (host::refused<"ynvvvv">()) return 1;
  // The product is built in a local array so that w may be the same array as u or v.
  const double r[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                       u[0] * v[1] - u[1] * v[0]};
  for (int i = 0; i < 3; ++i) w[i] = r[i];
  return 0;
}

// The twelve values are, as fmat6 reads them, three rows of three followed by an offset for each
// row.
std::int32_t fmat3(const double* item, double* matrix) {
  for (int i = 0; i < 12; ++i) matrix[i] = item[i];
  return 0;
}

std::int32_t fmat6(const double* m, const double* p, double* out) {
  double r[3];
  // Row i uses m[3i] to m[3i+2] and the offset m[9+i]. The temporary lets out share storage with
  // p.
  for (int i = 0; i < 3; ++i) r[i] = m[3 * i] * p[0] + m[3 * i + 1] * p[1] + m[3 * i + 2] * p[2] + m[9 + i];
  for (int i = 0; i < 3; ++i) out[i] = r[i];
  return 0;
}

// As fmat6 but without the offset, so it suits directions, which must not move with the origin.
std::int32_t fmat61(const double* m, const double* v, double* out) {
  double r[3];
  for (int i = 0; i < 3; ++i) r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
  for (int i = 0; i < 3; ++i) out[i] = r[i];
  return 0;
}

}  // extern "C"
