// Common services: the status convention, the error-recording and
// do-nothing entries, the error tables and the host message translator.
//
// Every procedural routine takes its arguments by reference; each text
// argument's length follows all other arguments, by value, in the order of
// the text arguments. A routine used as a function answers 0 when done and 1
// when it failed.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Error-recording entries ---------------------------------------------
// They keep nothing: each answers 1 when the status its first argument points
// to is negative, else 0, and reads no other argument.
std::int32_t ierset(const std::int32_t* status, ...);
std::int32_t ierecv(const std::int32_t* status, ...);
std::int32_t iercod(const std::int32_t* status, ...);
std::int32_t ierabd(const std::int32_t* status, ...);
std::int32_t iersex(const std::int32_t* status, ...);
std::int32_t ierbcl(const std::int32_t* status, ...);
std::int32_t ierdbl(const std::int32_t* status, ...);
std::int32_t ieradc(const std::int32_t* status, ...);
std::int32_t ierdft(const std::int32_t* status, ...);
std::int32_t ierdmp(const std::int32_t* status, ...);
std::int32_t ierdel(const std::int32_t* status, ...);
std::int32_t ierliv(const std::int32_t* status, ...);
std::int32_t ieradv(const std::int32_t* status, ...);
std::int32_t ierrem(const std::int32_t* status, ...);
std::int32_t ierdeb(const std::int32_t* status, ...);

// ---- Do-nothing entries ----------------------------------------------------
// They accept any arguments, change nothing and answer a fixed value.
std::int32_t crkts1(...);   // 11
std::int32_t crkinv(...);   // 10
std::int32_t dtasco(...);   // 9
std::int32_t trcdbsb(...);  // 8
std::int32_t trcnum(...);   // 7
std::int32_t syd49t(...);   // 6
std::int32_t pttsav(...);   // 5
std::int32_t prjinf(...);   // 4
std::int32_t trcprj(...);   // 3
std::int32_t kjsbdb(...);   // 2
std::int32_t vis2db(...);   // 1
std::int32_t plrpar(...);   // 0

// Always true (all bits set).
std::int32_t trcact();

}  // extern "C"

// Each behaviour below has its own section; keep additions inside it.

// ==== Error message tables and host message translation ====================

// ==== Context store and load-time initialisation ===========================

// ==== Font and symbol services =============================================

// ==== Code-page registry ===================================================

// ==== 2D geometry and view tools ===========================================
// Points and vectors are two 64-bit reals x, y. Tolerances are those of the
// host's tolerance record: length (1), squared length (3), angle (4), point
// coincidence (7); the large bound (2) stands for an open end.
//
// Line record: n.x, n.y, c, tmin, tmax: the points X with n.X = c for the
// unit normal n; the parameter of X is X.x n.y - X.y n.x; tmin and tmax bound
// the segment. Arc record: centre x, y, radius, start and end angle.
// Logical flags are single bytes, true when their lowest bit is set.
extern "C" {

// The tcvo family of planar computations.
// Angle of Q - P in (-pi, pi]; 0 when P and Q coincide.
void tcvoag(const double* p, const double* q, double* angle);
// Radius |P1 - Z| and the angles of P1 and P2 around Z in [0, 2 pi); the end
// angle is raised by 2 pi when it does not lie past the start.
void tcvoar(const double* z, const double* p1, const double* p2, double* radius,
            double* start, double* end);
// The four corners of a box of width w and height h centred at Z along the
// unit direction u: top left, top right, bottom right, bottom left.
void tcvobx(const double* z, const double* u, const double* w, const double* h, double* box);
// The point at arc length s from P on the circle of centre Z through P,
// counter-clockwise when sense is 1, clockwise otherwise.
void tcvoca(const double* z, const double* p, const double* s, const std::int32_t* sense,
            double* out);
// 2 when P and Q coincide within the point tolerance, else 1.
void tcvodf(const double* p, const double* q, std::int32_t* code);
// |Q - P|.
void tcvods(const double* p, const double* q, double* distance);
// The box grown by d on every side.
void tcvogp(const double* box, const double* d, double* out);
// Whether the line through P and Q crosses the box: 1 it does (or P and Q
// coincide, or P is a corner), 0 it only touches it, -1 it misses it.
void tcvoin(const double* p, const double* q, const double* box, std::int32_t* answer);
// P + t direction.
void tcvoln(const double* p, const double* direction, const double* t, double* out);
// Where the line Z-P meets the circle of radius r around Z, nearer P.
void tcvopc(const double* r, const double* z, const double* p, double* out);
// Foot of the perpendicular from P on line AB (the midpoint of A and B when
// they coincide); answers tcvodf's code of A and B.
std::int32_t tcvopl(const double* a, const double* b, const double* p, double* out);
// Mirror image of P across line AB.
void tcvosl(const double* a, const double* b, const double* p, double* out);
// Unit vector from P to Q; (0, 0) when they lie within the length tolerance.
void tcvovc(const double* p, const double* q, double* out);

// Line through P and Q, bounded at the points whose flag is set. Answers 1
// when the points coincide within the length tolerance, else 0.
std::int32_t b_ln2pt0(const double* p, const double* q, const std::uint8_t* boundP,
                      const std::uint8_t* boundQ, double* line);
// Intersections of a line with a circle or arc. wanted: 1 points, 2 line
// parameters and arc angles, 3 line directions and arc tangents, 4 the line
// is bounded, 5 the arc is bounded. Status 0, or 6 when there is none.
void b_wdydc(const double* line, const double* arc, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* points, double* lineParameters,
             double* lineDirections, double* arcAngles, double* arcTangents);
// Intersection of two lines; wanted as for b_wdydc (4 and 5 bound the first
// and the second line). Status 0, 6 when there is none, 8 when the lines
// overlap.
void b_wdydd(const double* line1, const double* line2, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* point, double* parameter1, double* direction1,
             double* parameter2, double* direction2);

// Reference plane N of the current element (data item 9 of the element in
// the view record): origin and the two axes, carried through the active axis
// system. Reports through the host message record; answers 1 on failure
// (status 5013 plane number out of range, 5014 record number mismatch, 5015
// current element of kind 2 or 4, 1997 plane or axis-system data missing).
std::int32_t gcrbpl(const std::int32_t* element, const std::int32_t* plane, double* origin,
                    double* axis1, double* axis2, std::int32_t* status);

}  // extern "C"

// ==== Integer and typed-value packing ======================================

// ==== Model element services and diagnostic dumps ==========================

