// The tcvo family: small planar computations on points, circles and boxes.
#include <cmath>
#include <numbers>

#include "common/axis_trig.h"
#include "common/entry.h"
#include "common/common.h"
#include "host/syrcom.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double lengthTolerance() { return syrcom::tolerance(1); }
double angleTolerance() { return syrcom::tolerance(4); }
double pointTolerance() { return syrcom::tolerance(7); }

// Angle of (x, y) brought to [0, 2 pi).
double positiveAngle(double x, double y) {
  double a = kor::atan2Of(y, x);
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a -= kTwoPi;
  return a;
}

// Unit vector of (x, y); (0, 0) for the zero vector.
void unit(double x, double y, double* out) {
  const double l = kor::hypotOf(x, y);
  out[0] = l > 0 ? x / l : 0;
  out[1] = l > 0 ? y / l : 0;
}

}  // namespace

extern "C" {

KOR_API void tcvoag(const double* p, const double* q, double* angle) KOR_ENTRY {
  std::int32_t code = 1;
  tcvodf(p, q, &code);
  *angle = code == 2 ? 0.0 : kor::atan2Of(q[1] - p[1], q[0] - p[0]);
} KOR_ENTRY_END_VOID

KOR_API void tcvoar(const double* z, const double* p1, const double* p2, double* radius,
            double* start, double* end) KOR_ENTRY {
  *radius = kor::hypotOf(p1[0] - z[0], p1[1] - z[1]);
  const double s = positiveAngle(p1[0] - z[0], p1[1] - z[1]);
  double e = positiveAngle(p2[0] - z[0], p2[1] - z[1]);
  if (std::abs(e - s) <= angleTolerance() || s >= e) e += kTwoPi;
  *start = s;
  *end = e;
} KOR_ENTRY_END_VOID

KOR_API void tcvobx(const double* z, const double* u, const double* w, const double* h, double* box) KOR_ENTRY {
  const double mx = -u[1], my = u[0];
  const double k0x = z[0] - *w / 2 * u[0] + *h / 2 * mx;
  const double k0y = z[1] - *w / 2 * u[1] + *h / 2 * my;
  const double k1x = k0x + *w * u[0], k1y = k0y + *w * u[1];
  const double out[8] = {k0x, k0y, k1x, k1y, k1x - *h * mx, k1y - *h * my,
                         k0x - *h * mx, k0y - *h * my};
  for (int i = 0; i < 8; ++i) box[i] = out[i];
} KOR_ENTRY_END_VOID

KOR_API void tcvoca(const double* z, const double* p, const double* s, const std::int32_t* sense,
            double* out) KOR_ENTRY {
  const double dx = p[0] - z[0], dy = p[1] - z[1];
  const double r = kor::hypotOf(dx, dy);
  if (r <= lengthTolerance()) {
    out[0] = p[0];
    out[1] = p[1];
    return;
  }
  const double theta = kor::atan2Of(dy, dx) + (*sense == 1 ? *s / r : -*s / r);
  double cosine = 1, sine = 0;
  kor::cosSin(theta, cosine, sine);
  out[0] = z[0] + r * cosine;
  out[1] = z[1] + r * sine;
} KOR_ENTRY_END_VOID

KOR_API void tcvodf(const double* p, const double* q, std::int32_t* code) KOR_ENTRY {
  *code = kor::hypotOf(q[0] - p[0], q[1] - p[1]) <= pointTolerance() ? 2 : 1;
} KOR_ENTRY_END_VOID

KOR_API void tcvods(const double* p, const double* q, double* distance) KOR_ENTRY {
  *distance = kor::hypotOf(q[0] - p[0], q[1] - p[1]);
} KOR_ENTRY_END_VOID

KOR_API void tcvogp(const double* box, const double* d, double* out) KOR_ENTRY {
  const double* p1 = box;
  const double* p2 = box + 2;
  const double* p3 = box + 4;
  const double* p4 = box + 6;
  double u[2], w[2], n[2];
  unit(p2[0] - p1[0], p2[1] - p1[1], u);
  unit(p3[0] - p4[0], p3[1] - p4[1], w);
  const double ax = p2[0] + *d * u[0], ay = p2[1] + *d * u[1];
  const double bx = p1[0] - *d * u[0], by = p1[1] - *d * u[1];
  const double ex = p3[0] + *d * w[0], ey = p3[1] + *d * w[1];
  const double fx = p4[0] - *d * w[0], fy = p4[1] - *d * w[1];
  unit(fx - bx, fy - by, n);
  const double r[8] = {bx - *d * n[0], by - *d * n[1], ax - *d * n[0], ay - *d * n[1],
                       ex + *d * n[0], ey + *d * n[1], fx + *d * n[0], fy + *d * n[1]};
  for (int i = 0; i < 8; ++i) out[i] = r[i];
} KOR_ENTRY_END_VOID

KOR_API void tcvoin(const double* p, const double* q, const double* box, std::int32_t* answer) KOR_ENTRY {
  *answer = -1;
  const double tol = lengthTolerance();
  if (kor::hypotOf(q[0] - p[0], q[1] - p[1]) <= tol) {
    *answer = 1;
    return;
  }
  // Coefficients this close to zero count as zero: the line passes through
  // a corner or runs along an edge.
  constexpr double kZero = 1e-12;
  double e[2];
  unit(q[0] - p[0], q[1] - p[1], e);
  bool touch = false;
  for (int k = 0; k < 4; ++k) {
    const double* c1 = box + 2 * k;
    const double* c2 = box + 2 * ((k + 1) % 4);
    if (kor::hypotOf(c1[0] - p[0], c1[1] - p[1]) <= tol ||
        kor::hypotOf(c2[0] - p[0], c2[1] - p[1]) <= tol) {
      *answer = 1;
      return;
    }
    double a[2], b[2];
    unit(c1[0] - p[0], c1[1] - p[1], a);
    unit(c2[0] - p[0], c2[1] - p[1], b);
    const double ab = a[0] * b[1] - a[1] * b[0];
    if (std::abs(ab) > kZero) {
      // e = s a + t b by Cramer's rule.
      const double s = (e[0] * b[1] - e[1] * b[0]) / ab;
      const double t = (a[0] * e[1] - a[1] * e[0]) / ab;
      if (std::abs(s) <= kZero || std::abs(t) <= kZero) {
        touch = true;
      } else if ((s > 0 && t > 0) || (s < 0 && t < 0)) {
        *answer = 1;
        return;
      }
    } else if (std::abs(a[0] * e[1] - a[1] * e[0]) <= kZero) {
      touch = true;
    }
  }
  *answer = touch ? 0 : -1;
} KOR_ENTRY_END_VOID

KOR_API void tcvoln(const double* p, const double* direction, const double* t, double* out) KOR_ENTRY {
  out[0] = p[0] + *t * direction[0];
  out[1] = p[1] + *t * direction[1];
} KOR_ENTRY_END_VOID

KOR_API void tcvopc(const double* r, const double* z, const double* p, double* out) KOR_ENTRY {
  const double tol = lengthTolerance();
  if (kor::hypotOf(p[0] - z[0], p[1] - z[1]) <= tol) return;
  double c1[2], c2[2];
  if (std::abs(p[0] - z[0]) <= tol) {
    c1[0] = p[0]; c1[1] = z[1] - *r;
    c2[0] = p[0]; c2[1] = z[1] + *r;
  } else if (std::abs(p[1] - z[1]) <= tol) {
    c1[0] = z[0] - *r; c1[1] = p[1];
    c2[0] = z[0] + *r; c2[1] = p[1];
  } else {
    double u[2];
    unit(p[0] - z[0], p[1] - z[1], u);
    c1[0] = z[0] - *r * u[0]; c1[1] = z[1] - *r * u[1];
    c2[0] = z[0] + *r * u[0]; c2[1] = z[1] + *r * u[1];
  }
  const double d1 = kor::hypotOf(c1[0] - p[0], c1[1] - p[1]);
  const double d2 = kor::hypotOf(c2[0] - p[0], c2[1] - p[1]);
  const double* best = d2 < d1 ? c2 : c1;
  out[0] = best[0];
  out[1] = best[1];
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvopl(const double* a, const double* b, const double* p, double* out) KOR_ENTRY {
  std::int32_t code = 1;
  tcvodf(a, b, &code);
  if (code == 2) {
    out[0] = (a[0] + b[0]) / 2;
    out[1] = (a[1] + b[1]) / 2;
    return code;
  }
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy);
  out[0] = a[0] + t * dx;
  out[1] = a[1] + t * dy;
  return code;
} KOR_ENTRY_END

KOR_API void tcvosl(const double* a, const double* b, const double* p, double* out) KOR_ENTRY {
  double foot[2];
  tcvopl(a, b, p, foot);
  if (kor::hypotOf(p[0] - foot[0], p[1] - foot[1]) <= lengthTolerance()) {
    out[0] = foot[0];
    out[1] = foot[1];
    return;
  }
  out[0] = 2 * foot[0] - p[0];
  out[1] = 2 * foot[1] - p[1];
} KOR_ENTRY_END_VOID

KOR_API void tcvovc(const double* p, const double* q, double* out) KOR_ENTRY {
  const double dx = q[0] - p[0], dy = q[1] - p[1];
  const double l = kor::hypotOf(dx, dy);
  if (l <= lengthTolerance()) {
    out[0] = 0;
    out[1] = 0;
    return;
  }
  out[0] = dx / l;
  out[1] = dy / l;
} KOR_ENTRY_END_VOID

}  // extern "C"
