// What a sub-text's stored origin code answers in the codes the creating
// routines take: the text origin (1..6) and the sub-text type (1..4).
#pragma once

#include <cstdint>

namespace kor::element::subtextread {

// Row k is the text's LTPTXT code k (1..7).
inline constexpr std::int32_t kFirstOriginCode = 1;
inline constexpr std::int32_t kLastOriginCode = 7;
// clang-format off
//                                         LTPTXT:   1  2  3  4  5  6  7
inline constexpr std::int32_t kTextOriginOfCode[7]  = {1, 2, 2, 3, 4, 5, 6};
inline constexpr std::int32_t kSubTextTypeOfCode[7] = {3, 3, 1, 3, 3, 3, 3};
// clang-format on

// A symbol sub-text answers this type; a value sub-text the value type.
inline constexpr std::int32_t kSymbolSubTextType = 4;
inline constexpr std::int32_t kValueSubTextType = 2;

// A value's LTPVAL (2, 3 or 12) as a text origin; 0 for any other code.
constexpr std::int32_t textOriginOfValueCode(std::int32_t code) {
  return code == 2 ? 1 : code == 3 ? 2 : code == 12 ? 6 : 0;
}

}  // namespace kor::element::subtextread
