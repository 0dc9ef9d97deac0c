// Located reads of the array-field routines: a block is located through its
// located-block cache entry, then fixed-width values of one attribute are
// read by name into a table that grows to the number of values asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kor::located {

// Value type codes read here.
inline constexpr std::int32_t kByte = 1;
inline constexpr std::int32_t kShort = 2;
inline constexpr std::int32_t kReal = 5;

// Reads up to `want` values of attribute `name` (six characters) of type
// `type` (1, 2 or 5) from the located block `keyword`; `out` receives the
// values read (bytes as unsigned, 16-bit integers signed, reals widened).
// Nothing is read when `want` is 0 or less. Answers tctlrp's result.
std::int32_t readValues(const char* keyword, const char* name, std::int32_t type,
                        std::int32_t want, std::vector<double>& out);

// One value, 0 when the block holds none.
std::int32_t readOne(const char* keyword, const char* name, std::int32_t type, double& out);

// The six-character name of a routine's NAME argument, blank-padded.
std::string nameOf(const char* name, std::size_t length);

}  // namespace kor::located
