// Constant data of the attachment lines: the limits, the current-set style
// names by line kind, and the terminator symbol's kind (by annotation type
// and pointing flag), size class and parameter arrays.
#pragma once

#include <cstdint>
#include <string>

namespace kor::element::attachment_tables {

inline constexpr std::int32_t kMostLines = 32;      // LNBLAT
inline constexpr std::int32_t kMostPoints = 16;     // INBPTA
inline constexpr std::int32_t kMostSegments = kMostPoints - 1;
inline constexpr std::int32_t kSymbolKinds = 10;
inline constexpr std::int32_t kSizeClasses = 6;
inline constexpr std::int32_t kArrayRoom = 128;     // values of one current-set array read

struct LineStyleNames {
  std::int32_t kind;  // 0: any other kind
  const char* thickness;
  const char* colour;
  const char* texture;
};

// Thickness (64-bit real), colour, line texture, by line kind.
inline constexpr LineStyleNames kLineStyles[] = {
    {4, "SLDAEP", "SLDACO", "SLDATE"},  // attachment lines
    {3, "SLDREP", "SLDRCO", "SLDRTE"},
    {0, "SLDCEP", "SLDCCO", "SLDCTE"},  // any other kind
};

constexpr const LineStyleNames& lineStyleNames(std::int32_t kind) {
  for (const LineStyleNames& row : kLineStyles)
    if (row.kind == kind) return row;
  return kLineStyles[2];
}

// Symbol kind by pointing flag IFLCPA 1..4, one row per annotation type.
struct SymbolKindRow {
  std::int32_t type;  // 0: any other type
  std::int32_t byPointing[4];
};
inline constexpr SymbolKindRow kSymbolKindRows[] = {
    {12, {10, 10, 10, 10}},  // datum target
    {13, {6, 7, 8, 8}},      // datum feature
    {11, {6, 9, 8, 8}},      // feature control
    {0, {6, 7, 6, 6}},       // any other type
};

constexpr std::int32_t symbolKind(std::int32_t type, std::int32_t pointing) {
  const SymbolKindRow* row = &kSymbolKindRows[3];
  for (const SymbolKindRow& r : kSymbolKindRows)
    if (r.type == type) {
      row = &r;
      break;
    }
  return pointing >= 1 && pointing <= 4 ? row->byPointing[pointing - 1] : 0;
}

// Size class by symbol kind: 4 for kind 8, else 2.
constexpr std::int32_t sizeClass(std::int32_t kind) { return kind == 8 ? 4 : 2; }

// Annotation types whose per-type arrays are read at their first value.
constexpr bool takesFirstValue(std::int32_t type) { return type == 4 || type >= 9; }

// The symbol choice array of kind 1..10: SCHOA2 .. SCHOE2, SNMSA2 .. SNMSE2.
inline std::string choiceArray(std::int32_t kind) {
  const bool first = kind <= 5;
  const char letter = static_cast<char>('A' + (first ? kind - 1 : kind - 6));
  return std::string(first ? "SCHO" : "SNMS") + letter + "2";
}
// The scale array of kind 1..10: SECHE1 .. SECHE5, SECSM1 .. SECSM5.
inline std::string scaleArray(std::int32_t kind) {
  const bool first = kind <= 5;
  return std::string(first ? "SECHE" : "SECSM") + static_cast<char>('0' + (first ? kind : kind - 5));
}

}  // namespace kor::element::attachment_tables
