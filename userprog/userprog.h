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
