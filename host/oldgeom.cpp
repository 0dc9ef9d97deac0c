// Stand-in legacy geometry.
#include "host/oldgeom.h"

#include <cmath>

extern "C" {

std::int32_t ylncit(const double* line, const double* centre, const double* radius,
                    std::int32_t* count, double* points) {
  const double nx = line[0], ny = line[1], c = line[2];
  const double r = *radius;
  // Signed distance of the centre from the line, and the foot on the line.
  const double d = nx * centre[0] + ny * centre[1] - c;
  const double fx = centre[0] - d * nx, fy = centre[1] - d * ny;
  const double ad = std::abs(d);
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
  points[0] = fx - h * ny;
  points[1] = fy + h * nx;
  points[2] = fx + h * ny;
  points[3] = fy - h * nx;
  return 0;
}

}  // extern "C"
