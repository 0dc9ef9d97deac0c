// The kinds of the text-line elements of a label (LTYELM) and what class
// each belongs to: a group (its members listed in LREELM, counted by
// LNBGRP) or a leaf showing one item of the value, tolerance or text block.
//
// Kinds 1 to 19 belong to the first value of a dimension and kinds 20 to 38
// are the same kinds for the second value (kind k + 19); kinds 39 to 51 are
// not tied to a value.
#pragma once

#include <cstdint>

namespace kor::element::label {

enum class KindClass : std::uint8_t {
  kNone,           // not a kind (0, above 51)
  kGroup,          // members in LREELM(1..LNBGRP)
  kValueLeaf,      // LREELM(1) is a value, 1..LNBVAL
  kToleranceLeaf,  // LREELM(1) is a tolerance, 1..LNBTOL
  kTextLeaf,       // LREELM(1) is a sub-text, 1..LNBTXT
};

inline constexpr int kFirstKind = 1;
inline constexpr int kLastKind = 51;

// Kinds of particular meaning.
inline constexpr int kSubTextKind = 5;        // a sub-text leaf
inline constexpr int kLineKind = 18;          // a line of sub-texts
inline constexpr int kSecondLineKind = 37;
inline constexpr int kWholeLabelKind = 39;

namespace detail {
using enum KindClass;
// Row k is kind k.
inline constexpr KindClass kKindClasses[kLastKind + 1] = {
    /*  0 */ kNone,
    /*  1 */ kValueLeaf,      // computed value
    /*  2 */ kValueLeaf,      // overridden value
    /*  3 */ kGroup,          // user text replacing the value
    /*  4 */ kToleranceLeaf,  // tolerance of the value
    /*  5 */ kTextLeaf,       // a sub-text
    /*  6 */ kTextLeaf,       // a sub-text of origin 10
    /*  7 */ kTextLeaf,       // a sub-text of origin 11
    /*  8 */ kGroup,          // takes a value's place in its base group
    /*  9 */ kGroup,          // subtotal group
    /* 10 */ kGroup,          // value + tolerance
    /* 11 */ kGroup,
    /* 12 */ kGroup,
    /* 13 */ kGroup,          // text-type groups 13..17
    /* 14 */ kGroup,
    /* 15 */ kGroup,
    /* 16 */ kGroup,
    /* 17 */ kGroup,
    /* 18 */ kGroup,          // line
    /* 19 */ kGroup,          // total group
    /* 20 */ kValueLeaf,      // second value: kinds 20..38 are kinds 1..19
    /* 21 */ kValueLeaf,
    /* 22 */ kGroup,
    /* 23 */ kToleranceLeaf,
    /* 24 */ kTextLeaf,
    /* 25 */ kTextLeaf,
    /* 26 */ kTextLeaf,
    /* 27 */ kGroup,
    /* 28 */ kGroup,
    /* 29 */ kGroup,
    /* 30 */ kGroup,
    /* 31 */ kGroup,
    /* 32 */ kGroup,
    /* 33 */ kGroup,
    /* 34 */ kGroup,
    /* 35 */ kGroup,
    /* 36 */ kGroup,
    /* 37 */ kGroup,          // line of the second value
    /* 38 */ kGroup,          // total group of the second value
    /* 39 */ kGroup,          // whole-label group
    /* 40 */ kTextLeaf,       // a sub-text standing for a whole line
    /* 41 */ kGroup,
    /* 42 */ kGroup,
    /* 43 */ kTextLeaf,       // sub-text of type code 1 (44 the second value's)
    /* 44 */ kTextLeaf,
    /* 45 */ kValueLeaf,      // sub-texts measured as values 45..48
    /* 46 */ kValueLeaf,
    /* 47 */ kValueLeaf,
    /* 48 */ kValueLeaf,
    /* 49 */ kTextLeaf,       // a symbol sub-text
    /* 50 */ kValueLeaf,
    /* 51 */ kValueLeaf,
};
}  // namespace detail

constexpr KindClass kindClass(std::int32_t kind) {
  return kind >= kFirstKind && kind <= kLastKind ? detail::kKindClasses[kind] : KindClass::kNone;
}
constexpr bool isKind(std::int32_t kind) { return kindClass(kind) != KindClass::kNone; }
constexpr bool isGroupKind(std::int32_t kind) { return kindClass(kind) == KindClass::kGroup; }
constexpr bool isLeafKind(std::int32_t kind) { return isKind(kind) && !isGroupKind(kind); }
constexpr bool isLineKind(std::int32_t kind) { return kind == kLineKind || kind == kSecondLineKind; }

// The second value's counterpart of a first-value kind (1..19), else 0: the
// pairs among kinds 39 to 51 follow no rule.
constexpr std::int32_t secondValueKind(std::int32_t kind) {
  return kind >= 1 && kind <= 19 ? kind + 19 : 0;
}

}  // namespace kor::element::label
