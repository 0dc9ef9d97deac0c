// Line services: a line through two points, and the intersections of a line
// with a circle or arc and with another line, within bounds.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/entry.h"
#include "common/common.h"
#include "host/modbase.h"
#include "host/oldgeom.h"
#include "host/oldmath.h"
#include "host/syrcom.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool isSet(const std::uint8_t* wanted, int k) { return (wanted[k - 1] & 1) != 0; }

// A line record as read from its five reals.
struct Line {
  double nx, ny, c, tmin, tmax;
  explicit Line(const double* r) : nx(r[0]), ny(r[1]), c(r[2]), tmin(r[3]), tmax(r[4]) {}
  double parameter(double x, double y) const { return x * ny - y * nx; }
  // The point of parameter t (n of unit length).
  void at(double t, double* p) const {
    p[0] = c * nx + t * ny;
    p[1] = c * ny - t * nx;
  }
  bool withinBounds(double t, double tol) const { return tmin - tol <= t && t <= tmax + tol; }
};

struct Arc {
  double x, y, r, start, end;
  explicit Arc(const double* a) : x(a[0]), y(a[1]), r(a[2]), start(a[3]), end(a[4]) {}
  void at(double angle, double* p) const {
    p[0] = x + r * std::cos(angle);
    p[1] = y + r * std::sin(angle);
  }
};

struct Candidate {
  double x, y, t, angle;
};

// Step of the line-arc intersection: whether a point passes the bounds that
// are asked for, with its line parameter and its angle around the centre.
bool passes(const Line& line, const Arc& arc, bool lineBounded, bool arcBounded, double tol,
            double x, double y, Candidate& c) {
  c.x = x;
  c.y = y;
  c.t = line.parameter(x, y);
  double a = std::atan2(y - arc.y, x - arc.x);
  if (a < 0) a += kTwoPi;
  const double slack = arc.r > 0 ? tol / arc.r : 0;
  if (arcBounded && a < arc.start - slack) a += kTwoPi;
  c.angle = a;
  if (lineBounded && !line.withinBounds(c.t, tol)) return false;
  if (arcBounded && !(arc.start - slack <= a && a <= arc.end + slack)) return false;
  return true;
}

// Keeps the points that pass; a single point (a tangency) that fails is
// replaced by the foot of the perpendicular from the centre.
std::vector<Candidate> filter(const Line& line, const Arc& arc, bool lineBounded,
                              bool arcBounded, double tol, const double* pts, int n,
                              bool tangencyFoot) {
  std::vector<Candidate> kept;
  Candidate c{};
  if (n == 2) {
    const bool first = passes(line, arc, lineBounded, arcBounded, tol, pts[0], pts[1], c);
    Candidate c2{};
    const bool second = passes(line, arc, lineBounded, arcBounded, tol, pts[2], pts[3], c2);
    if (first) kept.push_back(c);
    if (second) kept.push_back(c2);
  } else if (n == 1) {
    if (passes(line, arc, lineBounded, arcBounded, tol, pts[0], pts[1], c)) {
      kept.push_back(c);
    } else if (tangencyFoot) {
      const double d = line.nx * arc.x + line.ny * arc.y - line.c;
      if (passes(line, arc, lineBounded, arcBounded, tol, arc.x - d * line.nx,
                 arc.y - d * line.ny, c))
        kept.push_back(c);
    }
  }
  return kept;
}

}  // namespace

extern "C" {

KOR_API std::int32_t b_ln2pt0(const double* p, const double* q, const std::uint8_t* boundP,
                      const std::uint8_t* boundQ, double* line) KOR_ENTRY {
  const double dx = q[0] - p[0], dy = q[1] - p[1];
  if (dx * dx + dy * dy <= syrcom::tolerance(3)) return 1;
  const double dist = std::hypot(dx, dy);
  const bool vertical = std::abs(dx) / dist <= syrcom::tolerance(4);
  // A comes first: by increasing y on a vertical line, else by increasing x.
  const bool pFirst = vertical ? p[1] <= q[1] : p[0] <= q[0];
  const double* a = pFirst ? p : q;
  const double* b = pFirst ? q : p;
  const bool boundA = ((pFirst ? *boundP : *boundQ) & 1) != 0;
  const bool boundB = ((pFirst ? *boundQ : *boundP) & 1) != 0;
  double nx = -1, ny = 0;
  if (!vertical) {
    const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
    nx = -(b[1] - a[1]) / l;
    ny = (b[0] - a[0]) / l;
  }
  const double infinity = syrcom::tolerance(2);
  line[0] = nx;
  line[1] = ny;
  line[2] = nx * a[0] + ny * a[1];
  line[3] = boundA ? a[0] * ny - a[1] * nx : -infinity;
  line[4] = boundB ? b[0] * ny - b[1] * nx : infinity;
  return 0;
} KOR_ENTRY_END

KOR_API void b_wdydc(const double* lineRecord, const double* arcRecord, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* points, double* lineParameters,
             double* lineDirections, double* arcAngles, double* arcTangents) KOR_ENTRY {
  *count = 0;
  if (*maximum <= 0) {
    *status = 6;
    return;
  }
  *status = 0;
  const Line line(lineRecord);
  const Arc arc(arcRecord);
  const double tol = *tolerance;
  const bool lineBounded = isSet(wanted, 4), arcBounded = isSet(wanted, 5);

  std::int32_t n = 0;
  double pts[4] = {};
  ylncit(lineRecord, arcRecord, &arcRecord[2], &n, pts);
  std::vector<Candidate> found =
      filter(line, arc, lineBounded, arcBounded, tol, pts, n, /*tangencyFoot=*/true);

  if (found.empty()) {
    // The segment's ends that lie on an end of the arc, E1 before E2.
    double e[2][2], s[2][2];
    line.at(line.tmin, e[0]);
    line.at(line.tmax, e[1]);
    arc.at(arc.start, s[0]);
    arc.at(arc.end, s[1]);
    double ends[4];
    int m = 0;
    for (const auto& end : e) {
      double d1 = 0, d2 = 0;
      cadis(end, s[0], &d1);
      cadis(end, s[1], &d2);
      if (d1 < tol * tol || d2 < tol * tol) {
        ends[2 * m] = end[0];
        ends[2 * m + 1] = end[1];
        ++m;
      }
    }
    found = filter(line, arc, lineBounded, arcBounded, tol, ends, m, /*tangencyFoot=*/false);
  }
  if (found.empty()) {
    *status = 6;
    return;
  }

  const int k = std::min<int>(static_cast<int>(found.size()), *maximum);
  for (int i = 0; i < k; ++i) {
    const Candidate& c = found[i];
    if (isSet(wanted, 1)) {
      points[2 * i] = c.x;
      points[2 * i + 1] = c.y;
    }
    if (isSet(wanted, 2)) {
      lineParameters[i] = c.t;
      arcAngles[i] = c.angle;
    }
    if (isSet(wanted, 3)) {
      lineDirections[2 * i] = line.ny;
      lineDirections[2 * i + 1] = -line.nx;
      arcTangents[2 * i] = arc.y - c.y;
      arcTangents[2 * i + 1] = c.x - arc.x;
    }
  }
  *count = k;
} KOR_ENTRY_END_VOID

KOR_API void b_wdydd(const double* line1, const double* line2, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* point, double* parameter1, double* direction1,
             double* parameter2, double* direction2) KOR_ENTRY {
  *count = 0;
  if (*maximum <= 0) {
    *status = 6;
    return;
  }
  *status = 0;
  const Line l1(line1), l2(line2);
  const double tol = *tolerance;
  const bool bounded1 = isSet(wanted, 4), bounded2 = isSet(wanted, 5);

  double e1[2][2], e2[2][2];
  l1.at(l1.tmin, e1[0]);
  l1.at(l1.tmax, e1[1]);
  l2.at(l2.tmin, e2[0]);
  l2.at(l2.tmax, e2[1]);

  double p[2] = {};
  std::int32_t met = 0;
  ylnln(line1, line2, p, &met);
  if (met != 1) {
    // Parallel: apart, or on one line.
    const double dot = l2.nx * l1.nx + l2.ny * l1.ny;
    const double n2 = l2.nx * l2.nx + l2.ny * l2.ny;
    if (std::abs(dot * l1.c - n2 * l2.c) > tol) {
      *status = 6;
      return;
    }
    if (!(bounded1 && bounded2)) {
      *status = 8;
      return;
    }
    double onA[2], onB[2], d2 = 0, overlap = 0;
    if (ynoall(e1[0], e1[1], e2[0], e2[1], &tol, onA, onB, &d2, &overlap) != 0) {
      *status = 6;
      return;
    }
    if (overlap > 0) {
      *status = 8;
      return;
    }
    if (d2 > tol * tol) {
      *status = 6;
      return;
    }
    // The segments touch at an end: that end is the point.
    p[0] = onA[0];
    p[1] = onA[1];
  } else {
    const bool ok = (!bounded1 || l1.withinBounds(l1.parameter(p[0], p[1]), tol)) &&
                    (!bounded2 || l2.withinBounds(l2.parameter(p[0], p[1]), tol));
    if (!ok) {
      // Closest approach of the two segments, taken without a further bound
      // test when it lies within the tolerance.
      double onA[2], onB[2], d2 = 0, overlap = 0;
      if (ynoall(e1[0], e1[1], e2[0], e2[1], &tol, onA, onB, &d2, &overlap) != 0 ||
          d2 > tol * tol) {
        *status = 6;
        return;
      }
      p[0] = onA[0];
      p[1] = onA[1];
    }
  }

  *count = 1;
  if (isSet(wanted, 1)) {
    point[0] = p[0];
    point[1] = p[1];
  }
  if (isSet(wanted, 2)) {
    *parameter1 = l1.parameter(p[0], p[1]);
    *parameter2 = l2.parameter(p[0], p[1]);
  }
  if (isSet(wanted, 3)) {
    direction1[0] = l1.ny;
    direction1[1] = -l1.nx;
    direction2[0] = l2.ny;
    direction2[1] = -l2.nx;
  }
} KOR_ENTRY_END_VOID

}  // extern "C"
