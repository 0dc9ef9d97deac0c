// The output primitive list as the assembly builds it and the accessors
// read it: its eleven sub-tables in the output area, the attribute word, the
// colour rule, the sharing of keys by piece class, and the list's writers.
// The C interface is in visualisation/visualisation.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "visualisation/visualisation_run.h"

namespace kor::vis {

// ---- Sub-tables (0-based here, in storage order) -----------------------------
enum SubTable : std::size_t {
  kTextKeys = 0,
  kTextRecords = 1,
  kCharacterBlocks = 2,
  kPolylineKeys = 3,
  kPolylineHeaders = 4,
  kPolylineRuns = 5,
  kPolylineValues = 6,
  kContourKeys = 7,
  kContourHeaders = 8,
  kContourRuns = 9,
  kContourValues = 10,
};
inline constexpr std::int32_t kTextRecordWords = 42;
inline constexpr std::int32_t kPolylineHeaderWords = 10;
inline constexpr std::int32_t kContourHeaderWords = 12;

// Run codes of the run blocks.
inline constexpr std::int32_t kRunPolyline = 1;
inline constexpr std::int32_t kRunArc = 2;
inline constexpr std::int32_t kRunCurve = 4;

// P moved by N 32-bit words. A work area lies a whole number of words away
// from the static room its position is counted from, in memory of the host
// outside every record of the library, so the address is an integer sum: the
// optimiser must not take the result for a pointer into P's record (it would
// then assume that no access through it reaches other memory, and drop or
// reorder stores). The empty asm statement makes the sum an integer of
// unknown origin, like an address that the host hands back, at no cost.
inline std::int32_t* wordsFrom(std::int32_t* p, std::int64_t n) {
  std::uintptr_t address = reinterpret_cast<std::uintptr_t>(p) + static_cast<std::uintptr_t>(n) * 4;
  __asm__("" : "+r"(address));
  return reinterpret_cast<std::int32_t*>(address);
}

// Word POSITION of the list storage (counted from the first static word; a
// work table lies a whole number of words away from it).
inline std::int32_t* listWord(std::int64_t position) {
  return wordsFrom(outputArea().storage, position);
}
// The first word of sub-table T.
inline std::int32_t* subTable(SubTable t) { return listWord(outputArea().positions[t]); }

// Words of a character block of N characters: the count and the characters
// four to a word, one word at least.
inline std::int64_t characterBlockWords(std::int64_t n) {
  return 1 + (n <= 0 ? 1 : (n + 3) / 4);
}
// Words of a run block of N runs.
inline std::int64_t runBlockWords(std::int64_t n) { return 2 * n + 2; }

// ---- Attribute word ------------------------------------------------------------
struct Attribute {
  std::int32_t index = 0;  // host item index, bits 24-31
  std::int32_t code = 0;   // 12-bit code, bits 12-23
  std::int32_t cls = 0;    // class 1..5, bits 8-11
  std::int32_t low = 0;    // low code, bits 0-7
};
// The word of the attribute; false (nothing built) when a field lies
// outside its range: index 1..bound (bound at most 255), code 0..4095,
// class 1..5, low code 0..255. Inline: every writer builds the key of each
// record it lays, mostly of a constant class and low code.
inline bool buildAttribute(const Attribute& a, std::int32_t bound, std::int32_t& word) {
  if (a.index < 1 || a.index > bound || a.index > 255) return false;
  if (a.code < 0 || a.code > 4095 || a.cls < 1 || a.cls > 5 || a.low < 0 || a.low > 255)
    return false;
  const std::uint32_t w = (static_cast<std::uint32_t>(a.index) << 24) |
                          (static_cast<std::uint32_t>(a.code) << 12) |
                          (static_cast<std::uint32_t>(a.cls) << 8) | static_cast<std::uint32_t>(a.low);
  word = static_cast<std::int32_t>(w);
  return true;
}
// The fields of a word; false when the index lies outside 1..bound or the
// class outside 1..5 (the fields are given all the same).
bool splitAttribute(std::int32_t word, std::int32_t bound, Attribute& a);

// ---- Colour rule -----------------------------------------------------------------
// Host colour and opacity switch of the colour source, read at the start of
// the assembly (session context).
std::int32_t lineColour(std::int32_t own);
std::int32_t outlineColour(std::int32_t own, std::int32_t fill);
std::int32_t fillColour(std::int32_t fill);

// ---- Key sharing by piece class ---------------------------------------------------
enum class KeySharing : std::uint8_t { PerLine, PerLabel, Own };
// The sharing of piece class 1..20 (Own outside the table).
KeySharing keySharing(std::int32_t pieceClass);

// ---- Writers ------------------------------------------------------------------------
// One pass of the assembly: command 1 counts the words of each sub-table,
// command 2 writes them. A record that would pass its sub-table's counted
// words is refused (code 310, "ERREUR DEBORDEMENT LISTE") and not written.
struct Run {
  std::int32_t code;
  std::int32_t count;
};

struct PolylineShape {
  std::int32_t key = 0;
  std::int32_t thirdFlag = 1;  // header word 4
  std::int32_t ownColour = 0;
  std::int32_t style = 0;
  double width = 0;  // times the model unit in the header
  std::int32_t selection = 1;
  std::span<const Run> runs;
  std::span<const double> values;
};
struct ContourShape {
  std::int32_t key = 0;
  std::int32_t thirdFlag = 1;  // header word 4
  std::int32_t ownOutline = 0;
  std::int32_t kind = 5;
  std::int32_t fill = 0;
  std::int32_t selection = 1;
  double width = 0;  // times the model unit in the header
  std::span<const Run> runs;
  std::span<const double> values;
};
// The blanking form of a contour: own outline colour 0, fill value -1,
// selection 1, width 0.1 (as given: it is multiplied by the model unit),
// kind word 5, third flag word 2.
ContourShape blankingForm(std::int32_t key, std::span<const Run> runs,
                         std::span<const double> values);

// The 42-word text record and the characters of one text, as tcvaet lays
// them out.
struct TextShape {
  std::int32_t key = 0;
  const std::int32_t* record = nullptr;  // 42 words
  // With RECORD null: the piece, font, label-wide and position records that
  // fillTextRecord lays the record from, straight into the list.
  const std::int32_t* const* sources = nullptr;
  const char* characters = nullptr;
  std::int32_t count = 0;
};

// The values of RUNS: the sum of their counts, a negative count as none.
inline std::int64_t valueCount(std::span<const Run> runs) {
  std::int64_t n = 0;
  for (const Run& r : runs) n += r.count > 0 ? r.count : 0;
  return n;
}

// Command 1 of the writers below, inline: the words of one record added to
// the counts of its sub-tables (a text of CHARACTERS characters; a polyline
// or contour of RUNS, its key sub-table FIRST, its header of HEADERWORDS).
inline void countText(std::int32_t characters) {
  std::int32_t* counts = outputArea().counts;
  counts[kTextKeys] += 1;
  counts[kTextRecords] += kTextRecordWords;
  counts[kCharacterBlocks] +=
      static_cast<std::int32_t>(characterBlockWords(characters > 0 ? characters : 0));
}
// (RUNS runs holding VALUES values: a caller that has their sum gives it.)
inline void countRunRecord(SubTable first, std::int32_t headerWords, std::size_t runs,
                           std::int64_t values) {
  std::int32_t* counts = outputArea().counts + first;
  counts[0] += 1;
  counts[1] += headerWords;
  counts[2] += static_cast<std::int32_t>(runBlockWords(static_cast<std::int64_t>(runs)));
  counts[3] += static_cast<std::int32_t>(2 * values);
}
inline void countRunRecord(SubTable first, std::int32_t headerWords, std::span<const Run> runs) {
  countRunRecord(first, headerWords, runs.size(), valueCount(runs));
}

// Any other command writes the record (command 2 also indexes it): each
// answers 0, or 1 (reported, status kept) when it finds no room.
std::int32_t writeText(std::int32_t command, const TextShape& text, std::int32_t* status);
std::int32_t writePolyline(std::int32_t command, const PolylineShape& line, std::int32_t* status);
std::int32_t writeContour(std::int32_t command, const ContourShape& contour, std::int32_t* status);

// Command 1 counts the record's words, any other writes it. Each answers 0,
// or 1 (reported, status kept) when pass 2 finds no room.
inline std::int32_t emitText(std::int32_t command, const TextShape& text,
                             std::int32_t* status) {
  if (command != 1) return writeText(command, text, status);
  countText(text.count);
  return 0;
}
inline std::int32_t emitPolyline(std::int32_t command, const PolylineShape& line,
                                 std::int32_t* status) {
  if (command != 1) return writePolyline(command, line, status);
  countRunRecord(kPolylineKeys, kPolylineHeaderWords, line.runs);
  return 0;
}
inline std::int32_t emitContour(std::int32_t command, const ContourShape& contour,
                                std::int32_t* status) {
  if (command != 1) return writeContour(command, contour, status);
  countRunRecord(kContourKeys, kContourHeaderWords, contour.runs);
  return 0;
}

// The text record of a label piece (piece, font, label-wide and position
// records as laid out by the label layout), into RECORD.
void fillTextRecord(const std::int32_t* piece, const std::int32_t* font,
                    const std::int32_t* labelWide, const std::int32_t* position,
                    std::int32_t* record);

// A figure of consecutive (code, n, n 8-byte values) groups in at most
// WORDS 32-bit words, read until the first code or n below 1 or the end of
// the words: at most MAXRUNS runs, their values at most MAXVALUES reals.
// Answers false when a group does not fit (what was read before stays).
struct Figure {
  static constexpr std::int32_t kMaxRuns = 16;
  static constexpr std::int32_t kMaxValues = 64;
  Run runs[kMaxRuns];
  double values[kMaxValues];
  std::int32_t runCount = 0;
  std::int32_t valueCount = 0;
};
// Without VALUES only the runs are read (the value count still grows): a
// count needs no values.
bool readFigure(const std::int32_t* figure, std::int64_t words, Figure& out, bool values = true);

// The command check of every content writer: code 309 "ERREUR CODE DE
// COMMANDE" for a command other than 1 and 2.
bool commandValid(std::int32_t command, std::int32_t* status);

// ---- Records of the work store ----------------------------------------------------
// The label layout area (descriptor 2), the character-metric area
// (descriptor 7), and the record tables of the dimension line, extension
// lines and terminator symbols, wherever they lie. The label-area positions
// of the run scalars are word offsets from the first word of their area.
inline constexpr std::int32_t kLabelAreaWord = 1711;
inline std::int32_t* labelArea() {
  const std::int32_t handle = descriptorHandle(2);
  return wordsFrom(workStore().at(kLabelAreaWord), handle != 0 ? 2 * descriptor(2).start : 0);
}
inline std::int32_t* metricArea() {
  const std::int32_t handle = descriptorHandle(7);
  return wordsFrom(workStore().at(1), handle != 0 ? 48 * descriptor(7).start : 0);
}
namespace detail {
// Static room (first word) and unit (in 32-bit words) of the record tables
// that have one of their own; word 0 for the others.
struct Room {
  std::int32_t word, unit;
};
constexpr Room roomOf(std::int32_t d) {
  switch (d) {
    case 10: return {1397, 8};
    case 11: return {1421, 10};
    case 12: return {1451, 2};
    case 15: return {1453, 8};
    case 16: return {1501, 10};
    case 19: return {1561, 36};
    case 20: return {1669, 4};
    case 18: return {1705, 1};  // the curve point table, its start in words
    default: return {0, 0};
  }
}
// A table of the label layout area (descriptor D of no room of its own).
std::int32_t* labelAreaTable(std::int32_t d);
}  // namespace detail
// First word of the record table of descriptor D (10, 11, 15, 16, 19: in
// the static room or the work area the descriptor holds; 9, 13, 17: in the
// label layout area; 18: the curve point table).
inline std::int32_t* recordTable(std::int32_t d) {
  const detail::Room room = detail::roomOf(d);
  if (room.word == 0) return detail::labelAreaTable(d);
  return wordsFrom(workStore().at(room.word), room.unit * descriptor(d).start);
}
// The label counts: groups G and text width A.
inline std::int32_t labelGroups() { return workStore().word(1708); }
inline std::int32_t labelTextWidth() { return workStore().word(1709); }
inline std::int32_t labelMemberWidth() { return workStore().word(1710); }
inline constexpr std::int32_t kPieceFontWords = 22;
inline constexpr std::int32_t kFrameDescriptionWords = 34;
inline std::int32_t pieceRecordWords() { return 40 + labelTextWidth() + labelMemberWidth(); }

// An 8-byte real at a 32-bit word.
inline double realAt(const std::int32_t* w) {
  double v;
  std::memcpy(&v, w, sizeof v);
  return v;
}
inline void putReal(std::int32_t* w, double value) { std::memcpy(w, &value, sizeof value); }

// ---- The assembly's parts -------------------------------------------------------------
std::int32_t labelTexts(std::int32_t command, std::int32_t* status);
std::int32_t lineComponents(std::int32_t command, std::int32_t* status);
std::int32_t elementLines(std::int32_t command, std::int32_t* status);
std::int32_t terminatorSymbols(std::int32_t command, std::int32_t* status);
std::int32_t blankingContour(std::int32_t command, std::int32_t* status);
std::int32_t regroupTexts(std::int32_t* status);
std::int32_t valueZoneElement(const std::int32_t* element, std::int32_t* status);

}  // namespace kor::vis
