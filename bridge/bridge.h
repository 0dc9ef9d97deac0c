// Host bridge: the class-based interface for the host's current drafting
// modules and the visualisation entry routines that the host calls.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Text primitive version ===============================================
namespace kor::bridge {

// The program-wide text graphic-primitive version number (0 at load). The
// text measuring service reads it directly.
std::int32_t& textGpVersionNumber();

// Maps a version number to the text primitive level: 51803 and 51904 give
// 18300; then below 51800 0, below 52000 18000, below 62100 20000, else 21000.
std::int32_t mapTextGpVersion(std::int32_t version);

}  // namespace kor::bridge
