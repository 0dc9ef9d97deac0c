// Parameter and user-programming interface: the outermost procedural
// interface for the host's user programs.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Parameters by code ===================================================
// One parameter of the interface parameter dictionary (code 1 to 382) read
// or written for a list of occurrences, converted between stored and
// interface units: lengths scaled by the standard's unit factor SUTUMO,
// angles in degrees at the interface and radians stored.
//
// RESERVED is never read. MODE is handed unchanged to the named parameter
// access (user programs pass 1). COUNT n names |n| occurrences in
// OCCURRENCES; n >= 0 packs VALUES (the k-th value for the k-th listed
// occurrence), n < 0 lays them out by occurrence number (occurrence j at
// position j). VALUES is an untyped buffer of 32-bit integers, 64-bit reals
// or blank-padded texts of the parameter's width; no hidden length goes
// with it. STATE (reading) receives 2, or 1 for a general value of the
// standard. Result 0 done, 1 failed; on failure STATUS is a host message
// number: 5858 (a real) or 5859 (an integer) when the value is out of the
// parameter's limits, with the host message record and the error context
// block filled, else the translator's message (5792) or the one a family
// rule ends with.
extern "C" {
std::int32_t gyblpu(const void* reserved, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences, void* values,
                    std::int32_t* state, std::int32_t* status) noexcept;
std::int32_t gybepu(const void* reserved, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences,
                    const void* values, std::int32_t* status) noexcept;
}

// ==== ISO 286 fit tolerances ===============================================
// TOLERANCE is a four-character, blank-padded fit tolerance: one or two
// letters and one or two digits (H7, H11, js6, ZC10). SIZE is the nominal
// size in millimetres, in (0, 3150]. Deviations are in millimetres.
// STATUS: 0 valid; 1 none of the four forms; 2 unknown letters; 3 grade
// outside 1 to 18 (or the digits 01); 4 size not above 0 or above 3150;
// 5 the class is not defined for this size. KIND: 1 on any failure, 0 a
// valid class of the recommended selection, 2 any other valid class.
// Every routine answers 0 done, 1 failed.
extern "C" {
// Conversion: both deviations preset to 5.0 (kept on failure), the text
// checked, then the deviations computed. TEXT (three characters) is unused.
std::int32_t tczcvt(const char* tolerance, const double* size, const char* text, double* upper,
                    double* lower, std::int32_t* status, std::int32_t* kind,
                    std::size_t toleranceLength, std::size_t textLength) noexcept;
// Syntax check: GRADE (1..18) and the letters' POSITION (1..56) in the letter
// table, odd for shafts and even for holes. KIND 0 when valid.
std::int32_t tczchk(const char* tolerance, std::int32_t* grade, std::int32_t* position,
                    std::int32_t* status, std::int32_t* kind, std::size_t toleranceLength) noexcept;
// FLAG true (-1) when the first COUNT characters are all digits, else 0.
std::int32_t tcznum(const char* characters, const std::int32_t* count, std::int32_t* flag,
                    std::size_t length) noexcept;
// Main step (1..21) and intermediate step (1..41) of SIZE; a size on a step
// limit belongs to the lower step. Outside (0, 3150] both are 0 (answer 1).
std::int32_t tczind(const double* size, std::int32_t* mainStep, std::int32_t* step) noexcept;
// The deviations of the class at GRADE and POSITION for SIZE.
std::int32_t tczcal(const double* size, const std::int32_t* grade, const std::int32_t* position,
                    const char* text, double* upper, double* lower, std::int32_t* status,
                    std::int32_t* kind, std::size_t textLength) noexcept;

// ==== Description access ===================================================
// Whole description records of the current standard by name. FAMILY is the
// dictionary's (1 frames, 2 number formats, 3 graphics, 4 tolerances, 5
// composite tolerances). Only the first eight characters of NAME are used,
// completed with eight blanks. Mode 2 reads RECORD and converts it to the
// interface form (angles in degrees, composite tolerance reals in model
// units); mode 1 converts RECORD back and adds it; any other mode only
// converts. RECORD holds the family's full record (up to 328 bytes).
// A failure answers 1 with the callee's number; a description that exists
// (21), is not found (153) or cannot be stored (12) is reported as 20502,
// 20503 or 20521.
std::int32_t gybacd(const std::int32_t* reserved, const std::int32_t* family, const char* name,
                    const std::int32_t* mode, unsigned char* record, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}
