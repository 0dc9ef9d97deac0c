// The library's own C++ interface of field dictionary and field path: the state
// and helpers that the folder's routines share. The C interface is in
// paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "paramaccess/paramaccess.h"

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
// The one field path record of the session; every named access fills it.
namespace detail {
extern FieldPathRecord sessionFieldPath;
}
inline FieldPathRecord& fieldPathRecord() { return detail::sessionFieldPath; }
// Back to its empty state: blanks, counts and indices 0, text length 24.
void resetFieldPath();

// The field lookup inside every L-name accessor: finds NAME, fills the path
// part of the field path record and answers 0 with the row number in *row;
// reports "PARAMETRE INEXISTANT" (130) and answers 1 for an unknown name,
// STATUS as it was.
std::int32_t lookupField(const char* name, std::size_t nameLength, int* row,
                         std::int32_t* status);
// resetFieldPath() followed by lookupField(), in one copy of the record.
std::int32_t lookupFieldAfresh(const char* name, std::size_t nameLength, int* row, std::int32_t* status);
// The record as lookupFieldAfresh leaves it for row ROW (1..241, checked by
// the caller): copying it is the reset and lookup of that row.
const FieldPathRecord& freshRecordOfRow(int row);

// Six name characters packed into one key, as the name table compares them.
inline std::uint64_t fieldNameKey(const char* six) {
  std::uint32_t low = 0;
  std::uint16_t high = 0;
  std::memcpy(&low, six, 4);
  std::memcpy(&high, six + 4, 2);
  return low | std::uint64_t{high} << 32;
}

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
