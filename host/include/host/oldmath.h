// Stand-in for the host's legacy mathematics: distances, segment tools,
// plane points, vector products and 3x4 matrices. Arguments by reference;
// results 0 done, 1 failed.
//
// A 3x4 matrix is twelve 64-bit reals: the 3x3 linear part row by row, then
// the translation.
#pragma once

#include <cstdint>

extern "C" {

// value = |P - Q|^2 (2D points).
std::int32_t cadis(const double* p, const double* q, double* value);

// Closest approach of segments A1-A2 and B1-B2 (2D): the nearest points on
// each, their squared distance, and, when the segments lie on one line
// within tol, the length of their common part (0 when they only touch or are
// apart; always 0 for segments that are not collinear). Result 1 when a
// segment has length 0.
std::int32_t ynoall(const double* a1, const double* a2, const double* b1, const double* b2,
                    const double* tol, double* onA, double* onB, double* distance2,
                    double* overlap);

// t such that A + t (B - A) is the foot of the perpendicular from P on line
// AB (2D). Result 1 when A and B coincide.
std::int32_t ynjool(const double* p, const double* a, const double* b, double* t);

// P = O + x X + y Y (3D point from plane coordinates). Refusable (1).
std::int32_t ynraoo(const double* origin, const double* axisX, const double* axisY,
                    const double* x, const double* y, double* point);

// w = u x v (3D). Refusable (1, W untouched).
std::int32_t ynvvvv(const double* u, const double* v, double* w);

// Mode 2: the oriented angle in [0, 2 pi) from the first 2D vector to the
// second, counter-clockwise (the stand-in's choice of the mode-2 angle).
// Other modes, and a zero vector, answer 1 with the angle left as it was.
std::int32_t ynvrvv(const double* first, const double* second, const std::int32_t* mode,
                    double* angle);

// The 3x4 matrix of an axis system from its stored data (twelve reals).
std::int32_t fmat3(const double* item, double* matrix);
// out = M p (a point: with the translation).
std::int32_t fmat6(const double* matrix, const double* p, double* out);
// out = M v (a vector: without the translation).
std::int32_t fmat61(const double* matrix, const double* v, double* out);

}  // extern "C"
