// The tables of the groups that gather a value of a dimension with its
// tolerances and texts: whether a dual element frames the value+tolerance
// group of a value, and the kind of the group that a text type makes.
#pragma once

#include <cstdint>

#include "element/create/label_locators.h"

namespace kor::element::valuegroup {

// ---- Frame of a value+tolerance group ---------------------------------------
//
// A new value+tolerance group is framed when UFRACO is 2 and SENCAD is 2
// and, for a dual element, the pair table says 2 for SDUCAD = P and the
// value v; 1 leaves it without a frame.

inline constexpr std::int32_t kFirstDualFrame = 1, kLastDualFrame = 4;  // SDUCAD
inline constexpr std::int32_t kFramed = 2;
// Row P (1..4) is SDUCAD = P, column v (1, 2) the value.
inline constexpr std::int32_t kDualFrame[kLastDualFrame + 1][3] = {
    /* 0 */ {0, 0, 0},
    /* 1 */ {0, 2, 2},
    /* 2 */ {0, 2, 2},
    /* 3 */ {0, 2, 1},
    /* 4 */ {0, 1, 2},
};

// Whether the pair table has a row for SDUCAD P and a column for value V.
constexpr bool hasDualFrame(std::int32_t p, std::int32_t v) {
  return p >= kFirstDualFrame && p <= kLastDualFrame && (v == 1 || v == 2);
}
// The pair table's word for P and V (hasDualFrame), else 0.
constexpr std::int32_t dualFrame(std::int32_t p, std::int32_t v) {
  return hasDualFrame(p, v) ? kDualFrame[p][v] : 0;
}

// ---- Kinds of the groups of a value --------------------------------------

// The value+tolerance group, its tolerance leaves and the text group of
// text type 3 that may sit in it, for value 1 and for any other value.
constexpr std::int32_t valueToleranceKind(std::int32_t value) { return value == 1 ? 10 : 29; }
constexpr std::int32_t toleranceLeafKind(std::int32_t value) { return value == 1 ? 4 : 23; }
constexpr std::int32_t textTypeThreeKind(std::int32_t value) { return value == 1 ? 17 : 36; }

// Whether the first member of a value's group is the value itself (a value
// leaf, the user text replacing it, or the group that wraps it), or the
// value+tolerance group that holds it.
constexpr bool isBareValue(std::int32_t kind) {
  switch (kind) {
    case 1: case 2: case 3: case 8: case 20: case 21: case 22: case 27: return true;
    default: return false;
  }
}
constexpr bool isValueTolerance(std::int32_t kind) { return kind == 10 || kind == 29; }

// The group of the texts of text types 1..10. Row t is text type t.
inline constexpr std::int32_t kFirstGroupTextType = 1, kLastGroupTextType = 10;
inline constexpr std::int32_t kTextGroupKinds[kLastGroupTextType + 1] = {
    /* 0 */ 0,
    /* 1 */ 13, /* 2 */ 14, /* 3 */ 17, /* 4 */ 15, /* 5 */ 16,
    /* 6 */ 32, /* 7 */ 33, /* 8 */ 36, /* 9 */ 34, /* 10 */ 35,
};
// The kind for text type T, or 0 for a type outside 1..10.
constexpr std::int32_t textGroupKind(std::int32_t t) {
  return t >= kFirstGroupTextType && t <= kLastGroupTextType ? kTextGroupKinds[t] : 0;
}
// The text groups that sit right after the value rather than last.
constexpr bool followsTheValue(std::int32_t kind) { return kind == 17 || kind == 36; }

// The group that takes a value's place for the texts of type 15 (kind 8)
// and 17 (kind 27); 0 for any other text type.
constexpr std::int32_t valueWrapperKind(std::int32_t t) { return t == 15 ? 8 : t == 17 ? 27 : 0; }

// The locators find each of these groups by the same kinds.
constexpr bool agreesWithLocators() {
  for (std::int32_t t = kFirstGroupTextType; t <= kLastGroupTextType; ++t)
    if (locate::textTypeGroup(t).kind != kTextGroupKinds[t]) return false;
  return true;
}
static_assert(agreesWithLocators());

}  // namespace kor::element::valuegroup
