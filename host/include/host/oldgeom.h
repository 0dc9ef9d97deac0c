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

// Line record (n.x, n.y, c, tmin, tmax) through P and Q, bounded at both:
// the points ordered so that A comes first (by increasing y on a line whose
// |dx| / |PQ| is within the angle tolerance, toler word 4, with n = (-1, 0);
// else by increasing x with n the unit normal (-(B.y - A.y), B.x - A.x) /
// |B - A|), c = n.A, tmin and tmax the parameters X.x n.y - X.y n.x of A
// and B. Answers 1, the record untouched, when |P - Q|^2 is within the
// length tolerance (toler word 3); else 0.
std::int32_t ln2pt1(const double* p, const double* q, double* line);

}  // extern "C"
