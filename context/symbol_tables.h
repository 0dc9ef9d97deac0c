// Constant tables of the symbol and separator lookups.
#pragma once

#include <array>
#include <cstdint>

namespace kor::ctx {

// A drafting symbol and its character in the symbol font.
struct SymbolCharacter {
  std::int32_t number;
  std::uint8_t character;
};
inline constexpr std::size_t kSymbolCount = 23;
extern const std::array<SymbolCharacter, kSymbolCount> symbolCharacterTable;

// Separator code k (1..18) is element k - 1.
inline constexpr std::size_t kSeparatorCount = 18;
extern const std::array<std::uint8_t, kSeparatorCount> separatorTable;

}  // namespace kor::ctx
