// The tables and the packed form of a label that the locators of groups,
// lines and sub-texts share: which kind of element holds the texts of a
// text type, the value kind of an annotation type, the sub-text kind of an
// origin code, and the kinds, member counts and member lists of the whole
// text-line table read in three accesses.
#pragma once

#include <cstdint>

#include "element/create/subtext_codes.h"

namespace kor::element::locate {

// ---- Text types and the groups that hold them --------------------------

inline constexpr std::int32_t kFirstTextType = 0;
inline constexpr std::int32_t kLastTextType = 19;

// Row t: the LORTXT code of text type t (the creating routines' table).
inline constexpr const auto& kTextTypeCodes = subtext::kTextCodeOfType;
static_assert(sizeof(kTextTypeCodes) / sizeof(kTextTypeCodes[0]) == kLastTextType + 1);

// The kind of the element that holds the texts of one LORTXT code, and the
// value (1 first, 2 second; 0 none) they belong to. Kind -1: no element
// has it, so every search for it fails.
struct CodeGroup {
  std::int32_t kind;
  std::int32_t value;
};
inline constexpr std::int32_t kNoKind = -1;
inline constexpr std::int32_t kCodeCount = 21;
// Row c (1..21) is code c.
inline constexpr CodeGroup kCodeGroups[kCodeCount + 1] = {
    /*  0 */ {kNoKind, 0},
    /*  1 */ {3, 1},  /*  2 */ {15, 1}, /*  3 */ {13, 1}, /*  4 */ {14, 1},
    /*  5 */ {16, 1}, /*  6 */ {17, 1}, /*  7 */ {kNoKind, 1}, /*  8 */ {kNoKind, 1},
    /*  9 */ {39, 1}, /* 10 */ {6, 1},  /* 11 */ {7, 1},  /* 12 */ {22, 2},
    /* 13 */ {34, 2}, /* 14 */ {32, 2}, /* 15 */ {33, 2}, /* 16 */ {35, 2},
    /* 17 */ {36, 2}, /* 18 */ {25, 2}, /* 19 */ {26, 2}, /* 20 */ {5, 1},
    /* 21 */ {kNoKind, 0},
};

// The group of a text type 0..19.
constexpr CodeGroup textTypeGroup(std::int32_t textType) {
  return kCodeGroups[kTextTypeCodes[textType]];
}

// ---- Value kinds ----------------------------------------------------------
//
// 2 for chamfer dimensions (annotation type 6), 3 for coordinate dimensions
// (8), 1 for every other annotation type 1..19.

inline constexpr std::int32_t kPlainValues = 1;
inline constexpr std::int32_t kChamferValues = 2;
inline constexpr std::int32_t kCoordinateValues = 3;

constexpr std::int32_t valueKindOf(std::int32_t elementType) {
  return elementType == 6 ? kChamferValues : elementType == 8 ? kCoordinateValues : kPlainValues;
}
// Whether the value-kind table has a row for the annotation type.
constexpr bool hasValueKind(std::int32_t elementType) {
  return elementType >= 1 && elementType <= 19;
}

// ---- Sub-text kinds of the LTPTXT origin codes 1..7 -----------------------

inline constexpr std::int32_t kOriginCodeCount = 7;
// Row o (1..7) is origin code o.
inline constexpr std::int32_t kOriginSubTextKinds[kOriginCodeCount + 1] = {
    /* 0 */ 0, /* 1 */ 2, /* 2 */ 2, /* 3 */ 3, /* 4 */ 2, /* 5 */ 2, /* 6 */ 2, /* 7 */ 2,
};

// ---- Single reads -----------------------------------------------------------
//
// Each answers true when the read succeeded (result 0, status 0); a failed
// read reports nothing itself: the caller fails at its own exit.

// VALUE := the field NAME of record E (LTYELM, LNOCAD, LTPTXT, LTPVAL...).
bool readIndexed(const std::int32_t* element, const char* name, std::int32_t e,
                 std::int32_t* value, std::int32_t* status);
// KIND := LTYELM(E).
bool readKind(const std::int32_t* element, std::int32_t e, std::int32_t* kind,
              std::int32_t* status);
// MEMBER := LREELM(K, G).
bool readMember(const std::int32_t* element, std::int32_t k, std::int32_t g,
                std::int32_t* member, std::int32_t* status);
// VALUE := LNOCAD(E).
bool readFrame(const std::int32_t* element, std::int32_t e, std::int32_t* value,
               std::int32_t* status);
// VALUE := the one value of the element field NAME (LTYPLM, LNMSTD, LNBVAL...).
bool readField(const std::int32_t* element, const char* name, std::int32_t* value,
               std::int32_t* status);
// INTO := the N values of records 1..N of field NAME (LTYELM, LNOREX, LNMVAL...),
// all N delivered.
bool readArray(const std::int32_t* element, const char* name, std::int32_t n, std::int32_t* into,
               std::int32_t* status);

// ---- The whole table in packed form ----------------------------------------
//
// kinds[e-1] and counts[e-1] of element e (1..rows; a leaf counts 1) and the
// member lists one after another in element order, `listed` entries.

struct PackedLabel {
  const std::int32_t* kinds = nullptr;
  const std::int32_t* counts = nullptr;
  const std::int32_t* lists = nullptr;
  std::int32_t rows = 0;
  std::int32_t listed = 0;

  bool holds(std::int32_t e) const { return e >= 1 && e <= rows; }
  // Element E's members: FIRST and COUNT. False for an element outside
  // the table or a list that runs past the lists read.
  bool membersOf(std::int32_t e, const std::int32_t*& first, std::int32_t& count) const;
};

// Words the three tables of ROWS elements and MEMBERS list entries take.
constexpr std::int64_t packedWords(std::int32_t rows, std::int32_t members) {
  return std::int64_t{members} + 2 * std::int64_t{rows};
}

// Reads the kinds, the counts and the packed lists (MEMBERS entries at
// most, as tcbupx answers) of ELEMENT's ROWS elements into AT, which holds
// packedWords(rows, members) words, and describes them in LABEL. Answers 1,
// reporting nothing, when a read fails or delivers too few values; the
// caller fails at its own exit.
std::int32_t readPackedLabel(const std::int32_t* element, std::int32_t rows,
                             std::int32_t members, std::int32_t* at, PackedLabel& label,
                             std::int32_t* status);

// Gives back the work area that a kind search among a group's members kept
// since its load (tcgik3 with mode 2), and forgets its tables. Every caller
// of tcgik3 calls it on every exit; nothing when none is held.
void giveBackKindSearchArea();

// Gives the kind search's work area back when the scope ends.
struct KindSearchArea {
  KindSearchArea() = default;
  KindSearchArea(const KindSearchArea&) = delete;
  KindSearchArea& operator=(const KindSearchArea&) = delete;
  ~KindSearchArea() { giveBackKindSearchArea(); }
};

}  // namespace kor::element::locate
