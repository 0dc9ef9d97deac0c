// How the lines of a dimension's text are made, by its text type.
#pragma once

#include <cstdint>

namespace kor::element {

// 1 beside or around the value (the value regrouped first where needed),
// 2 in a text group of its own, 0 not by the dimension text step. Row k is
// text type k.
inline constexpr std::int32_t kDimensionTextModeOfType[20] = {
    /*  0 */ 0, /*  1 */ 2, /*  2 */ 2, /*  3 */ 1, /*  4 */ 2,
    /*  5 */ 2, /*  6 */ 2, /*  7 */ 2, /*  8 */ 1, /*  9 */ 2,
    /* 10 */ 2, /* 11 */ 0, /* 12 */ 0, /* 13 */ 0, /* 14 */ 0,
    /* 15 */ 1, /* 16 */ 1, /* 17 */ 1, /* 18 */ 1, /* 19 */ 0,
};

constexpr std::int32_t dimensionTextModeOf(std::int32_t textType) {
  return textType >= 0 && textType < 20 ? kDimensionTextModeOfType[textType] : 0;
}

}  // namespace kor::element
