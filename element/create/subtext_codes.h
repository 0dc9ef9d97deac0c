// The codes of a sub-text: what the creating routines' arguments become in
// the text block (the text code LORTXT, the origin code LTPTXT and the
// sub-text kind), and which current-set lists give a sub-text its graphic
// description and character scale.
#pragma once

#include <cstdint>

namespace kor::element::subtext {

// ---- Arguments to stored codes ---------------------------------------------

// Text type argument 0..19 -> LORTXT code. Row k is text type k.
inline constexpr std::int32_t kTextCodeOfType[20] = {
    /*  0 */ 9,  /*  1 */ 3,  /*  2 */ 4,  /*  3 */ 6,  /*  4 */ 2,
    /*  5 */ 5,  /*  6 */ 14, /*  7 */ 15, /*  8 */ 17, /*  9 */ 13,
    /* 10 */ 16, /* 11 */ 1,  /* 12 */ 12, /* 13 */ 20, /* 14 */ 21,
    /* 15 */ 10, /* 16 */ 11, /* 17 */ 18, /* 18 */ 19, /* 19 */ 7,
};
// Text origin argument 1..6 -> LTPTXT code. Row k is origin k + 1.
inline constexpr std::int32_t kOriginCodeOfOrigin[6] = {
    /* 1 */ 1, /* 2 */ 2, /* 3 */ 4, /* 4 */ 5, /* 5 */ 6, /* 6 */ 7,
};
// Sub-text type argument 1..4 -> sub-text kind. Row k is type k + 1.
inline constexpr std::int32_t kKindOfSubTextType[4] = {
    /* 1 */ 3, /* 2 */ 1, /* 3 */ 2, /* 4 */ 4,
};

// Stored codes of particular meaning.
inline constexpr std::int32_t kFileOrigin = 5;             // LTPTXT: from a file
inline constexpr std::int32_t kNumericKeyboardOrigin = 7;  // LTPTXT
inline constexpr std::int32_t kNoCharactersKind = 4;       // kind: LDSCAR in place of characters
inline constexpr std::int32_t kLastTextCode = 21;

// The argument's code, or 0 for an argument outside its table.
constexpr std::int32_t textCodeOfType(std::int32_t type) {
  return type >= 0 && type < 20 ? kTextCodeOfType[type] : 0;
}
constexpr std::int32_t originCodeOfOrigin(std::int32_t origin) {
  return origin >= 1 && origin <= 6 ? kOriginCodeOfOrigin[origin - 1] : 0;
}
constexpr std::int32_t kindOfSubTextType(std::int32_t type) {
  return type >= 1 && type <= 4 ? kKindOfSubTextType[type - 1] : 0;
}

// ---- Graphic and scale lists of the current set ----------------------------

// How the index into a list is found.
enum class IndexRule : std::uint8_t {
  kByTextCode,   // K of the text code + 6 x (dual mode - 1)
  kFirst,        // always 1
  kByAnnotation, // the annotation's entry, + 11 in dual mode 2
  kByDualMode,   // the dual mode
};

struct GraphicLists {
  char graphics[7];  // 32-bit integers
  char scales[7];    // 64-bit reals
  std::int32_t count;
  IndexRule rule;
};

inline constexpr GraphicLists kTextLists = {"UGRAPH", "UECTEX", 12, IndexRule::kByTextCode};
inline constexpr GraphicLists kProgramLists = {"UGRPRG", "UECPRG", 3, IndexRule::kFirst};
inline constexpr GraphicLists kValueLists = {"SPGPRF", "SECPRF", 22, IndexRule::kByAnnotation};
inline constexpr GraphicLists kOverrideLists = {"SPGRAN", "SECPAN", 2, IndexRule::kByDualMode};

// K by LORTXT code (0: the code takes another list). Row k is code k.
inline constexpr std::int32_t kTextListEntry[kLastTextCode + 1] = {
    /*  0 */ 0, /*  1 */ 0, /*  2 */ 4, /*  3 */ 1, /*  4 */ 2, /*  5 */ 5, /*  6 */ 3,
    /*  7 */ 2, /*  8 */ 1, /*  9 */ 0, /* 10 */ 0, /* 11 */ 0, /* 12 */ 0, /* 13 */ 4,
    /* 14 */ 1, /* 15 */ 2, /* 16 */ 5, /* 17 */ 3, /* 18 */ 0, /* 19 */ 0, /* 20 */ 6,
    /* 21 */ 6,
};

// The lists a sub-text of LORTXT code CODE takes.
constexpr const GraphicLists& listsOfTextCode(std::int32_t code) {
  if (code == 9) return kProgramLists;
  if (code == 10 || code == 11) return kValueLists;
  if (code >= 0 && code <= kLastTextCode && kTextListEntry[code] != 0) return kTextLists;
  return kOverrideLists;
}

// The annotation's entry of SPGPRF/SECPRF (before the + 11 of dual mode 2)
// from its LTYPLM, LTYSLM and LMOSPH: the type itself, except a spherical
// radius (8) and diameter (9), a diameter of subtype 6 (10) and a slope of
// subtype 1 (11).
constexpr std::int32_t annotationEntry(std::int32_t type, std::int32_t subtype,
                                       std::int32_t sphere) {
  if (type == 4 && sphere == 2) return 8;
  if (type == 5 && sphere == 2) return 9;
  if (type == 5 && subtype == 6) return 10;
  if (type == 7 && subtype == 1) return 11;
  return type;
}

// The index into LISTS for a sub-text of CODE, or 0 when it falls outside
// the list (a dual mode other than 1 or 2, an entry past the count).
// ANNOTATION is the entry of annotationEntry for the value lists.
constexpr std::int32_t listIndex(const GraphicLists& lists, std::int32_t code,
                                 std::int32_t dualMode, std::int32_t annotation) {
  std::int32_t index = 0;
  switch (lists.rule) {
    case IndexRule::kFirst: return 1;
    case IndexRule::kByTextCode:
      if (dualMode != 1 && dualMode != 2) return 0;
      index = kTextListEntry[code] + 6 * (dualMode - 1);
      break;
    case IndexRule::kByAnnotation:
      if (dualMode != 1 && dualMode != 2) return 0;
      index = annotation + (dualMode == 2 ? 11 : 0);
      break;
    case IndexRule::kByDualMode: index = dualMode; break;
  }
  return index >= 1 && index <= lists.count ? index : 0;
}

}  // namespace kor::element::subtext
