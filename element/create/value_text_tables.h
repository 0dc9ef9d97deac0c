// The tables that give a value its display parameters from the current
// set: which graphic and height lists a value case takes, the index into
// them, the measure class of a dimension and the lists of the other
// fields, and the dimension type of a chamfer's values.
#pragma once

#include <cstdint>

namespace kor::element::valuetext {

// ---- Value cases (LTPVAL) ---------------------------------------------------

inline constexpr std::int32_t kResolvedTolerance = 1;
inline constexpr std::int32_t kAttributeText = 2;
inline constexpr std::int32_t kProgramText = 3;
inline constexpr std::int32_t kTextLike = 12;

constexpr bool isTextCase(std::int32_t valueCase) {
  return valueCase == kAttributeText || valueCase == kProgramText || valueCase == kTextLike;
}

// ---- Graphic selection -------------------------------------------------------

struct GraphicLists {
  char graphics[7];  // 32-bit integers
  char heights[7];   // 64-bit reals
  std::int32_t count;
};
// Text cases whose sub-text has LORTXT code 9, at entry 1.
inline constexpr GraphicLists kProgramLists = {"UGRPRG", "UECPRG", 3};
// The other text cases, at the entry of their LORTXT code.
inline constexpr GraphicLists kTextLists = {"UGRAPH", "UECTEX", 12};
// Every other case, at the representation.
inline constexpr GraphicLists kValueLists = {"UNMGEC", "UECGEC", 2};

inline constexpr std::int32_t kProgramTextCode = 9;
inline constexpr std::int32_t kLastTextCode = 21;

// Entry G of UGRAPH and UECTEX by LORTXT code (the 6 of codes 12 and above
// included); 0: the code has no entry. Row k is code k.
inline constexpr std::int32_t kTextEntryOfCode[kLastTextCode + 1] = {
    /*  0 */ 0, /*  1 */ 0, /*  2 */ 4,  /*  3 */ 1,  /*  4 */ 2,  /*  5 */ 5,
    /*  6 */ 3, /*  7 */ 2, /*  8 */ 1,  /*  9 */ 0,  /* 10 */ 0,  /* 11 */ 0,
    /* 12 */ 6, /* 13 */ 10, /* 14 */ 7, /* 15 */ 8,  /* 16 */ 11, /* 17 */ 9,
    /* 18 */ 6, /* 19 */ 6,  /* 20 */ 12, /* 21 */ 0,
};

constexpr std::int32_t textEntryOfCode(std::int32_t code) {
  return code >= 0 && code <= kLastTextCode ? kTextEntryOfCode[code] : 0;
}

// ---- Measure class -----------------------------------------------------------

// Measure class (1 linear, 2 angular, 3 slope) by element type 1..8; 0
// none: the chamfer (6) takes it from SMECHA. Row k is type k.
inline constexpr std::int32_t kMeasureClassOfType[9] = {
    /* 0 */ 0, /* 1 */ 1, /* 2 */ 1, /* 3 */ 2, /* 4 */ 1,
    /* 5 */ 1, /* 6 */ 0, /* 7 */ 3, /* 8 */ 1,
};

constexpr std::int32_t measureClassOfType(std::int32_t type) {
  return type >= 1 && type <= 8 ? kMeasureClassOfType[type] : 0;
}

// A chamfer's measure class by SMECHA 1..4 (column) and value number 1..2
// (row); 0 outside.
inline constexpr std::int32_t kChamferMeasureClass[2][4] = {
    /* value 1 */ {1, 1, 1, 2},
    /* value 2 */ {1, 1, 2, 1},
};

constexpr std::int32_t chamferMeasureClass(std::int32_t smecha, std::int32_t value) {
  return smecha >= 1 && smecha <= 4 && value >= 1 && value <= 2
             ? kChamferMeasureClass[value - 1][smecha - 1]
             : 0;
}

// ---- The other fields --------------------------------------------------------

// The current-set list a field is read from: its name and how many entries
// are read. An entry count of 1 takes entry 1; 2 the representation; 6 the
// entry 3 x (representation - 1) + measure class.
struct FieldList {
  char name[7];
  std::int32_t count;
};

struct FieldLists {
  FieldList format;     // LNMFOR
  FieldList precision;  // LPRCFA
  FieldList presented;  // LVAPRE (64-bit reals)
  FieldList figures;    // LNUFAC
};

inline constexpr FieldLists kTextCaseLists = {
    {"UTNFOR", 1}, {"UTNTYP", 1}, {"UTNPRE", 1}, {"UTNFAC", 1}};
inline constexpr FieldLists kResolvedToleranceLists = {
    {"SFAVNU", 2}, {"UPRCFA", 6}, {"UVAPRE", 6}, {"UNUFAC", 6}};
inline constexpr FieldLists kOtherCaseLists = {
    {"UNMFAF", 6}, {"UPRCFA", 6}, {"UVAPRE", 6}, {"UNUFAC", 6}};

constexpr const FieldLists& fieldListsOf(std::int32_t valueCase) {
  if (isTextCase(valueCase)) return kTextCaseLists;
  if (valueCase == kResolvedTolerance) return kResolvedToleranceLists;
  return kOtherCaseLists;
}

// The entry of LIST for REPRESENTATION (1 or 2) and MEASURECLASS (1..3).
constexpr std::int32_t entryOf(const FieldList& list, std::int32_t representation,
                               std::int32_t measureClass) {
  if (list.count == 1) return 1;
  if (list.count == 2) return representation;
  return 3 * (representation - 1) + measureClass;
}

// ---- Dimension type of a chamfer's value -------------------------------------

// 1 linear, 2 angular, -1 no such pair; by value number 1..2 (row) and
// SMECHA 1..4 (column).
inline constexpr std::int32_t kChamferDimensionType[2][4] = {
    /* value 1 */ {1, 1, 1, 2},
    /* value 2 */ {-1, 1, 2, 1},
};

constexpr std::int32_t chamferDimensionType(std::int32_t value, std::int32_t smecha) {
  return smecha >= 1 && smecha <= 4 && value >= 1 && value <= 2
             ? kChamferDimensionType[value - 1][smecha - 1]
             : -1;
}

}  // namespace kor::element::valuetext
