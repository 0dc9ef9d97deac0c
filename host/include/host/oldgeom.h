// Stand-in for the host's legacy geometry.
#pragma once

#include <cstdint>

extern "C" {

// Intersections of a line (record n.x, n.y, c, tmin, tmax: n.X = c, n of unit
// length; the bounds are not looked at) with the full circle of centre Z and
// radius r: count 0, 1 (tangent, within 1e-12 of the radius) or 2, points as
// x1, y1, x2, y2 in increasing line parameter X.x n.y - X.y n.x.
std::int32_t ylncit(const double* line, const double* centre, const double* radius,
                    std::int32_t* count, double* points);

}  // extern "C"
