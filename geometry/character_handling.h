// The character handling code of a label group, by group kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kor::geom {

inline constexpr std::size_t kCharacterHandlingKinds = 207;  // kinds 0..206
// -1 for a kind that has no code.
extern const std::array<std::int8_t, kCharacterHandlingKinds> kCharacterHandling;

}  // namespace kor::geom
