// Stand-in for the host's legacy curve routines (geometry library) and the
// vector normalisation of its mathematics library.
//
// A curve is kept by an element as two data items; see "Curves" in
// host/README.md for the format. Every argument is passed by reference;
// results 0 done, 1 failed (a description or limitation the routine cannot
// read: no segments, an unknown segment kind, segment numbers outside the
// description, a first segment after the last).
#pragma once

#include <cstdint>

extern "C" {

// Lengths of the spanned part of the curve: lengths[k] (k = 0 .. last -
// first) is the length from the start of the span to the end of its segment
// first + k, so the last one equals the total length. The lengths are
// 64-bit reals in an area of (last - first + 1) words.
std::int32_t longa(const void* description, const void* limits, void* lengths, double* total);

// The segment and its parameter at arc length s from the start of the span
// (s taken within 0 .. total), from the lengths of longa.
std::int32_t curviw(const void* description, const void* limits, const void* lengths,
                    const double* s, std::int32_t* segment, double* parameter);

// Point (x, y, z) of segment `segment` at `parameter` (0 at its start, 1 at
// its end); mode 1 also gives the first derivative with respect to the
// parameter. z is 0.
std::int32_t eoptet(const void* description, const std::int32_t* segment,
                    const double* parameter, const std::int32_t* mode, double* point,
                    double* derivative);

// The description restricted to its limitation block: segments first to
// last, the first starting and the last ending at the limitation's
// parameters, renumbered 1 .. m (m = last - first + 1), each again run by a
// parameter from 0 to 1; the first word keeps the segment code. `restricted`
// receives 1 + 8 m words.
std::int32_t resmat(const void* description, const void* limits, void* restricted);

// Nearest orthogonal projection of `point` (x, y, z; z is not looked at) on
// segments 1 .. `count` of the description, the parameter of each segment
// clamped to 0 .. 1: found (-1 when a projection was found, 0 otherwise),
// the segment and its parameter, the foot (x, y, 0) and the unit tangent
// there (3 reals). Result 1, found 0, when a segment cannot be read or
// `count` is below 1.
std::int32_t kuiper(const void* description, const std::int32_t* count, const double* point,
                    std::int32_t* found, std::int32_t* segment, double* parameter, double* foot,
                    double* tangent);

// Word index (from 1) of the first word of segment `segment` in the
// description: 2 + 8 (segment - 1). Result 1 for a segment outside the
// description.
std::int32_t adrarc(const void* description, const std::int32_t* segment, std::int32_t* address);

// Length along the segment that starts at word `address` (from adrarc) from
// parameter 0 to `parameter`; kind 2 or 3 (the stand-in measures both
// alike). Result 1 for another kind or an address that names no segment.
std::int32_t puces(const void* description, const std::int32_t* address, const double* parameter,
                   const std::int32_t* kind, double* length);

// Normalises the vector of `dimension` (2 or 3) components in place and
// answers the square of its former length; a vector of length 0 is left as
// it is.
double devor(double* vector, const std::int32_t* dimension);

}  // extern "C"
