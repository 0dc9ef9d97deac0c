// Stand-in legacy geometry.
#include "host/oldgeom.h"

#include <cmath>

#include "host/syrcom.h"

extern "C" {

// Expects (nx, ny) of unit length and the line as nx*x + ny*y = c. The return is 0 in every case,
// so callers must read count to learn how many points were written.
std::int32_t ylncit(const double* line, const double* centre, const double* radius,
                    std::int32_t* count, double* points) {
  const double nx = line[0], ny = line[1], c = line[2];
  const double r = *radius;
  // Signed distance of the centre from the line, and the foot on the line.
  const double d = nx * centre[0] + ny * centre[1] - c;
  const double fx = centre[0] - d * nx, fy = centre[1] - d * ny;
  const double ad = std::abs(d);
  // Within 1e-12 of tangency the foot alone is returned, so the root below never gets a negative
  // argument.
  if (ad > r + 1e-12) {
    *count = 0;
    return 0;
  }
  if (std::abs(ad - r) <= 1e-12) {
    *count = 1;
    points[0] = fx;
    points[1] = fy;
    return 0;
  }
  const double h = std::sqrt(r * r - d * d);
  // Direction of increasing parameter: (n.y, -n.x).
  *count = 2;
  // Normal (0, 1), c = 3, centre at the origin and radius 5 give foot (0, 3), h = 4, and points
  // (-4, 3) then (4, 3).
  points[0] = fx - h * ny;
  points[1] = fy + h * nx;
  points[2] = fx + h * ny;
  points[3] = fy - h * nx;
  return 0;
}

std::int32_t ln2pt1(const double* p, const double* q, double* line) {
  const double dx = q[0] - p[0], dy = q[1] - p[1];
  // The tolerance is compared with a squared length; leaving here also keeps the divisions by
  // length away from zero.
  if (dx * dx + dy * dy <= syrcom::tolerance(3)) return 1;
  const double length = std::hypot(dx, dy);
  const bool vertical = std::abs(dx) / length <= syrcom::tolerance(4);
  // Sorting the ends makes the result independent of argument order: ny comes out positive, or the
  // normal is exactly (-1, 0) for a vertical line.
  const bool pFirst = vertical ? p[1] <= q[1] : p[0] <= q[0];
  const double* a = pFirst ? p : q;
  const double* b = pFirst ? q : p;
  double nx = -1, ny = 0;
  if (!vertical) {
    nx = -(b[1] - a[1]) / length;
    ny = (b[0] - a[0]) / length;
  }
  line[0] = nx;
  line[1] = ny;
  line[2] = nx * a[0] + ny * a[1];
  // The last two slots are the ends' parameters along (ny, -nx). Ends (3, 0) and (0, 4) give
  // normal (0.8, 0.6), c = 2.4 and parameters -3.2 and 1.8, which lie 5 apart.
  line[3] = a[0] * ny - a[1] * nx;
  line[4] = b[0] * ny - b[1] * nx;
  return 0;
}

}  // extern "C"
