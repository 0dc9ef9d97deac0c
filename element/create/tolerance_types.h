// The tolerance types of a value's tolerances (LTPTOL): which type each
// limit of a tolerance description kind gets in each representation, and
// which types hold a number (LTOLER) rather than a text (LTOLAL).
#pragma once

#include <cstdint>

namespace kor::element::tolerance {

inline constexpr std::int32_t kNone = -1;

// Row K (description kind 1..4), representation r, limit c: the type.
// Kind 1 two numeric limits, 2 two numeric limits shown as limit values,
// 3 one text, 4 two texts.
inline constexpr std::int32_t kTypes[5][2][2] = {
    /*        rep. 1        rep. 2   */
    /* 0 */ {{kNone, kNone}, {kNone, kNone}},
    /* 1 */ {{1, 2}, {7, 8}},
    /* 2 */ {{5, 6}, {11, 12}},
    /* 3 */ {{13, kNone}, {14, kNone}},
    /* 4 */ {{3, 4}, {9, 10}},
};

// The type of limit C (1, 2) of kind K in representation R; kNone when the
// table has none.
inline constexpr std::int32_t typeOf(std::int32_t k, std::int32_t r, std::int32_t c) {
  if (k < 1 || k > 4 || r < 1 || r > 2 || c < 1 || c > 2) return kNone;
  return kTypes[k][r - 1][c - 1];
}

// Limits of kind K: 1 for a one-text description, else 2.
inline constexpr std::int32_t limitCount(std::int32_t k) { return k == 3 ? 1 : 2; }

inline constexpr bool isType(std::int32_t t) { return t >= 1 && t <= 14; }

// Types 1, 2, 5, 6, 7, 8, 11, 12 hold numbers; 3, 4, 9, 10, 13, 14 texts.
inline constexpr bool isNumeric(std::int32_t t) {
  return t == 1 || t == 2 || t == 5 || t == 6 || t == 7 || t == 8 || t == 11 || t == 12;
}

}  // namespace kor::element::tolerance
