// The code-set kind of a legacy font, as the element interface asks it.
//
// The font characteristics service (cgqcfo) has no "no such font" answer of
// its own; the kind it writes is what tells. This helper presets the kind to
// 0, asks the service and answers the font type: 1 single-byte, 2
// double-byte, or kNoFont when the service wrote no kind.
#pragma once

#include <cstdint>

namespace kor::element {

inline constexpr std::int32_t kNoFont = 0;

// Font type of the 8-character legacy font NAME into TYPE (kNoFont when the
// service found none). Answers the service's result (1 failed); STATUS is
// the status word handed to it.
std::int32_t legacyFontType(const char* name, std::int32_t* type, std::int32_t* status);

}  // namespace kor::element
