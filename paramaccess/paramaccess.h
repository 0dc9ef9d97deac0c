// Named parameter access: every field of an annotation and every
// current-state and standard parameter by its six-character name.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Field dictionary and field path ======================================
// Every L-name of an annotation's blocks resolves through the field
// dictionary to its block keyword, value type code, value count and
// description path; a lookup puts the path into the program-wide field path
// record, from which the accessors hand it to the path access. The
// located-block cache remembers for which element each block was last
// located, so that a block is located once per element.
extern "C" {
// Looks NAME (six characters) up: TYPE, COUNT and KEYWORD (eight characters)
// receive the row's value type code, value count and block keyword, and the
// path part of the field path record (node names, indices, level count) is
// filled without resetting the record. "PARAMETRE INEXISTANT" (130), result
// 1, for an unknown name. STATUS is neither set nor cleared.
std::int32_t tcbdic(const char* name, std::int32_t* type, std::int32_t* count, char* keyword,
                    std::int32_t* status, std::size_t nameLength, std::size_t keywordLength);
// Empties the located-block cache; result 0.
std::int32_t tcbinl();
// Number of occurrences of an array field of ELEMENT: all of them (tcbupx)
// or the rows x longest row that hold them (tcbupy). NAME is LIBTXT, LTPLAT,
// LXYLAT, LCASEG, LPTGAP, LXYLAC, LREELM or (tcbupx only) LPTINT.
std::int32_t tcbupx(const std::int32_t* element, const char* name, std::int32_t* dim,
                    std::int32_t* status, std::size_t nameLength);
std::int32_t tcbupy(const std::int32_t* element, const char* name, std::int32_t* dim,
                    std::int32_t* status, std::size_t nameLength);
// One field of every text-line element of ELEMENT's TXCTBLOC: LREELM (all
// references), LNBGRP (group counts), LVADEY (vertical offsets, real64) or,
// for any other name, the frame numbers LNOCAD; int32 values otherwise. At
// most kTextLineValuesMax values are delivered.
std::int32_t tcbve1(const std::int32_t* element, const char* name, std::int32_t* nval,
                    void* buf, std::int32_t* status, std::size_t nameLength);
}

namespace kor {

// ---- Field dictionary --------------------------------------------------
inline constexpr int kFieldRowCount = 241;
inline constexpr int kFieldPathCount = 97;
inline constexpr int kFieldPathMaxLevels = 5;

struct FieldPathLevel {
  char node[9];  // node name of the block description, without padding
  std::int16_t index;  // occurrence; 0 is supplied by the caller
};
struct FieldPath {
  char keyword[9];
  std::int16_t levels;
  FieldPathLevel level[kFieldPathMaxLevels];
};

// Switches of a row.
inline constexpr std::uint8_t kFieldPathRead = 1;  // read by path even for one index
inline constexpr std::uint8_t kFieldResize = 2;    // a write may resize the block's item

struct FieldRow {
  char name[7];
  std::int16_t count;  // 0: an array field addressed by occurrence
  std::int32_t type;   // value type code
  std::uint8_t path;   // index into kFieldPaths
  std::uint8_t switches;
};
extern const FieldPath kFieldPaths[kFieldPathCount];
extern const FieldRow kFieldRows[kFieldRowCount];

// Row `row` (1..241) of the dictionary; nullptr outside.
const FieldRow* fieldRow(int row);
inline const FieldPath& fieldPathOf(const FieldRow& row) { return kFieldPaths[row.path]; }

// Row number of a six-character name (binary search as the lookup does it),
// 0 when the name is unknown. No side effect.
int findFieldRow(const char* name, std::size_t nameLength);

// ---- Field path record -------------------------------------------------
inline constexpr int kFieldPathNodes = 8;
struct FieldPathRecord {
  char text[24];
  char nodes[kFieldPathNodes][8];  // node name of path level j at j - 1
  std::int32_t occurrenceCount;
  std::int32_t textLength;         // 24
  // path[0] is the level count, path[j] the occurrence index of level j:
  // the list form the path access takes.
  std::int16_t path[1 + kFieldPathNodes];
  std::int16_t elementParameter;
};
FieldPathRecord& fieldPathRecord();
// Back to its empty state: blanks, counts and indices 0, text length 24.
void resetFieldPath();

// The field lookup inside every L-name accessor: finds NAME, fills the path
// part of the field path record and answers 0 with the row number in *row;
// reports "PARAMETRE INEXISTANT" (130) and answers 1 for an unknown name,
// STATUS as it was.
std::int32_t lookupField(const char* name, std::size_t nameLength, int* row,
                         std::int32_t* status);

// ---- Located-block cache -----------------------------------------------
enum LocatedBlock : int {
  kLocatedHead = 1,
  kLocatedRepr = 2,
  kLocatedGrph = 3,
  kLocatedValu = 4,
  kLocatedText = 5,
  kLocatedTxct = 6,
  kLocatedModl = 7,
};
inline constexpr int kLocatedBlockCount = 7;
struct LocatedBlockEntry {
  std::uint8_t located;  // logical
  std::int32_t element;
};
// Entry 1..7 as it stands ({0, 0} outside).
LocatedBlockEntry locatedBlockEntry(int entry);
// The block keyword of an entry (eight characters), nullptr outside 1..7.
const char* locatedBlockKeyword(int entry);
// Clears the located flag of one entry (a block of the element may have
// moved); entries outside 1..7 are ignored.
void forgetLocatedBlock(int entry);
// Makes sure the entry's block is located for ELEMENT: nothing when the
// entry already names it, else tctloc(ELEMENT, keyword, keyword, 1) and, on
// success, the entry records ELEMENT. Answers tctloc's result (1 for an
// entry outside 1..7); STATUS is tctloc's status.
std::int32_t locateBlockFor(int entry, std::int32_t element, std::int32_t* status);

// Kind sets of the text-line elements (LTYELM). An element of the
// text-line element kind set (3, 8-19, 22, 27-39, 41, 42) has a stored group
// count LNBGRP and that many references; one of the single-reference kind
// set (1, 2, 4-7, 20, 21, 23-26, 40, 43-51) has exactly one reference.
bool isTextLineGroupKind(std::uint32_t kind);
bool isSingleReferenceKind(std::uint32_t kind);

// Largest number of values tcbve1 delivers into its caller's buffer.
inline constexpr int kTextLineValuesMax = 512;

}  // namespace kor

// ==== Reading block fields by name =========================================

// ==== Writing block fields by name =========================================

// ==== Current-state and standard parameters by name ========================

// ==== Element override parameters ==========================================

// ==== Line group and symbol attributes =====================================

// ==== Text-line element record =============================================

// ==== Font kind and double-byte texts ======================================
extern "C" {

// Whether the font of graphic description NUMGRA is double-byte (KANJI true,
// all bits set). Loads the standards first when they are not loaded.
std::int32_t tcbpkj(const std::int32_t* numgra, std::uint8_t* kanji, std::int32_t* status);
// Whether the font-record lookup gives the font of NUMGRA a kind whose bit 0
// is clear.
std::int32_t tcbpnf(const std::int32_t* numgra, std::uint8_t* answer, std::int32_t* status);
// A text moving from graphic description GRA_OLD to GRA_NEW: when the two
// fonts differ in kind the text becomes a single asterisk in the new kind
// (CODE 2), else it is left as it is (CODE 1). The text's length follows.
std::int32_t tcbtgj(const std::int32_t* graOld, const std::int32_t* graNew, char* text,
                    std::int32_t* len, std::int32_t* code, std::int32_t* status,
                    std::size_t textLength);

}  // extern "C"

// ==== Standard parameters by standard number ===============================

// ==== Current-state element ================================================

// ==== Element block creation and header ====================================

// ==== Initial block images and description comparison =====================

// ==== Carrying element values into the current standard ===================

// ==== Making a standard current ============================================

// ==== Text-line element reference writes ===================================
