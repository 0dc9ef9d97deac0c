// The label group table: the stored groups of the label being composed,
// rebuilt by every label pass 1 and read by pass 2 and the label layout.
// Program-wide, one instance. Groups are numbered from 1; row 0 is unused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kor::label {

inline constexpr std::int32_t kGroupRows = 512;     // room for 512 groups
inline constexpr std::int32_t kGroupLimit = 511;    // the 512th is never made
inline constexpr std::size_t kGroupTextBytes = 24;  // characters per group text
inline constexpr std::int32_t kRoleSlots = 50;

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
// N characters, N from one to two words, as the first and the last word
// (which overlap when N is not two words).
template <typename Word>
inline void moveFirstAndLastWord(char* to, const char* from, std::size_t n) {
  Word first, last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
  std::memcpy(to, &first, sizeof(Word));
  std::memcpy(to + n - sizeof(Word), &last, sizeof(Word));
}

// Moves N characters of a group text (N at most the 24 a group text holds;
// the two ranges may overlap) in whole words and without a library call:
// every word is read before any is written. Inlined where a short source
// is known (a 4-character separator), the wider branches are still compiled
// for it; the compiler's warnings about reads there are about paths that
// the length never takes.
inline void moveGroupChars(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    const std::size_t middle = n > 16 ? 8 : 0;
    std::uint64_t a, b, c;
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + middle, 8);
    std::memcpy(&c, from + n - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + middle, &b, 8);
    std::memcpy(to + n - 8, &c, 8);
  } else if (n >= 4) {
    moveFirstAndLastWord<std::uint32_t>(to, from, n);
  } else if (n >= 2) {
    moveFirstAndLastWord<std::uint16_t>(to, from, n);
  } else if (n == 1) {
    *to = *from;
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Group kinds with a meaning of their own (value parts are 10 x context +
// part, 200 + part for the value of a false dimension).
enum GroupKind : std::int16_t {
  kKindSymbol = 173,
  kKindFractionBar = 180,
  kKindFractionEnd = 192,
  kKindDirect = 193,
};

// Bytes of the line and column areas kept here for pass 2; the first byte
// of the line area is the false-dimension underline flag.
inline constexpr std::size_t kLineAreaBytes = 8;
inline constexpr std::size_t kColumnAreaBytes = 8;

// Category area: what the category step records for pass 2 and the layout.
struct CategoryArea {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double lineThickness[2] = {}, frameThickness[2] = {}, decorationThickness[2] = {};
  float height1 = 0, height2 = 0, width1 = 0, width2 = 0;
  std::int32_t colour[2] = {}, frameColour[2] = {}, frameShape[2] = {}, decorationColour[2] = {},
               lineType[2] = {}, frameLineType[2] = {}, decorationLineType[2] = {},
               frameKind[2] = {};
  std::int32_t graphic1 = 0, graphic2 = 0, secondElementType = 0, alignmentA = 0,
               alignmentB = 0;
  std::uint8_t framed[2] = {}, underline[2] = {}, bit1[2] = {}, bit0[2] = {};
};

struct LabelGroupTable {
  std::int32_t count = 0;
  std::int32_t textWidth = 0;
  std::int32_t memberSlotWidth = 0;
  std::int32_t memberSlotWidth4 = 0;  // the member-slot width times 4
  std::int16_t kind[kGroupRows + 1] = {};
  std::int16_t component[kGroupRows + 1] = {};
  std::int16_t firstRef[kGroupRows + 1] = {};
  std::int16_t secondRef[kGroupRows + 1] = {};
  std::int16_t textLength[kGroupRows + 1] = {};
  std::int16_t memberSlots[kGroupRows + 1] = {};
  // The newest group of the text chains of text types 1 and 12 (0 none).
  std::int16_t textChain[2] = {};
  std::uint8_t secondValue[kGroupRows + 1] = {};
  char text[kGroupRows + 1][kGroupTextBytes] = {};  // never cleared between labels
  std::int16_t role[kRoleSlots + 1] = {};            // slots 1..50
  // The value record of the last fraction end laid by the placement
  // relations of this label (0 none).
  std::int32_t lastFractionEndRecord = 0;
  std::uint8_t lineArea[kLineAreaBytes] = {};
  std::uint8_t columnArea[kColumnAreaBytes] = {};
  CategoryArea category;

  std::uint8_t& falseDimensionUnderline() { return lineArea[0]; }
  bool holds(std::int32_t g) const { return g >= 1 && g <= count && g <= kGroupRows; }
};

// The one instance.
extern LabelGroupTable gLabelGroupTable;
inline LabelGroupTable& labelGroupTable() { return gLabelGroupTable; }

// Clears everything but the group texts.
void clearLabelGroupTable();

// One new group's columns; the text is written separately.
struct NewGroup {
  std::int16_t kind = 0;
  std::int16_t component = 0;
  std::int16_t firstRef = 0;
  std::int16_t secondRef = 0;
  std::int16_t textLength = 0;
  std::int16_t memberSlots = 0;
  std::uint8_t secondValue = 0;
};

// The one way to make a group. The count is raised first; when it is then
// above the limit, or `needed` groups (this one and the ones the caller
// makes right after it) would pass it, nothing is written, the count is
// left at 512 and the answer is 0: the caller reports its own message with
// error number 98. Otherwise the row is written, with the first
// `text.size()` characters of its text (at most 24; the rest of the text is
// left as it was), and the answer is the group number.
inline std::int32_t createGroup(const NewGroup& group, std::string_view text, std::int32_t needed = 1);

// Error number of a refused group.
inline constexpr std::int32_t kGroupRefused = 98;

// Role slot of the element type of a direct group or text (0 = none).
std::int32_t roleSlotOfType(std::int32_t elementType);

// The highest row that createGroup wrote since the last clear; rows above
// it and above the count are still clear, so a clear stops there.
inline std::int32_t gRowsWritten = kGroupRows;

// Inline: the pass-one builders make every group through it.
inline std::int32_t createGroup(const NewGroup& group, std::string_view text, std::int32_t needed) {
  LabelGroupTable& t = gLabelGroupTable;
  const std::int32_t g = (t.count > 0 ? t.count : 0) + 1;
  if (g > kGroupLimit || g + (needed > 1 ? needed : 1) - 1 > kGroupLimit) {
    t.count = kGroupRows;
    return 0;
  }
  t.count = g;
  if (gRowsWritten < g) gRowsWritten = g;
  t.kind[g] = group.kind;
  t.component[g] = group.component;
  t.firstRef[g] = group.firstRef;
  t.secondRef[g] = group.secondRef;
  t.textLength[g] = group.textLength;
  t.memberSlots[g] = group.memberSlots;
  t.secondValue[g] = group.secondValue;
  moveGroupChars(t.text[g], text.data(), text.size() < kGroupTextBytes ? text.size() : kGroupTextBytes);
  return g;
}

}  // namespace kor::label
