// The frame code of a dimension's value parts: which label positions take a
// frame for the current set's frame mode k = SENCAD (3 for a chamfer), dual
// frame mode d = SDUCAD (3 for a single representation) and chamfer frame
// mode m = SCHENC (3 unless a chamfer with two values).
#pragma once

#include <cstdint>

#include "element/properties/value_part_walk.h"

namespace kor::element::parts {

// kFrameCodes[m - 1][d - 1][k - 1].
// clang-format off
inline constexpr std::int32_t kFrameCodes[3][4][3] = {
    //  k = 1    k = 2    k = 3
    {{100033, 100333, 100000},   // m 1, d 1
     {    33,    333,   3000},   //      d 2
     {    11,    111,   1000},   //      d 3
     {    22,    222,   2000}},  //      d 4
    {{100033, 100333, 100000},   // m 2, d 1
     { 30033,  30333,  30000},   //      d 2
     { 10011,  10111,  10000},   //      d 3
     { 20022,  20222,  20000}},  //      d 4
    {{100033, 100333, 100000},   // m 3, d 1
     {    33,    333,  30000},   //      d 2
     {    11,    111,  10000},   //      d 3
     {    22,    222,  20000}},  //      d 4
};
// clang-format on

// Sets to 2 the flags of the positions CODE names: the 100000s digit
// position 1; in each lower digit, from the 10000s down to the units, 1 the
// first value's part, 2 the second value's, 3 both. False when the code
// leaves a rest (a digit the levels cannot take).
bool decodeFrameCode(std::int32_t code, PositionFlags& flags);

}  // namespace kor::element::parts
