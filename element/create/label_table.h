// Internal helpers shared by the label-structure routines.
#pragma once

#include <cstdint>

namespace kor::element {

// The member table at OFFSET 32-bit words from the work record's value
// buffer, counted from 1 (a work area's index relative to the value buffer;
// 1 for the value buffer itself).
std::int32_t* memberTableAt(std::int64_t offset);

}  // namespace kor::element
