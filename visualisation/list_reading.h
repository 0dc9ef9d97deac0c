// Locating the items of a finished output primitive list for the read-out
// accessors. Every look-up answers null for an item or run outside the
// list's counts.
#pragma once

#include <cstdint>

#include "visualisation/output_list.h"

namespace kor::vis {

// Run J of item I: its code, value count and values.
struct RunView {
  std::int32_t code = 0;
  std::int32_t count = 0;
  const double* values = nullptr;
};

// The look-ups are small and the read-out entries call them for every item
// they read: they are defined here, so that each entry reads the list
// directly.
namespace reading {

inline bool polylines(std::int32_t kind) { return kind == 2; }
inline bool contours(std::int32_t kind) { return kind >= 3 && kind <= 5; }

// Run-block and value sub-tables of a kind, and its entries in the index.
struct RunTables {
  SubTable blocks, values;
  std::int32_t count;
  std::size_t index;
};
inline bool runTables(std::int32_t kind, RunTables& t) {
  const RunScalars& run = runScalars();
  if (polylines(kind)) return t = {kPolylineRuns, kPolylineValues, run.polylineCount, 0}, true;
  if (contours(kind)) return t = {kContourRuns, kContourValues, run.contourCount, 1}, true;
  return false;
}

// The run block of item I (within the count) and the number of values
// before its first: from the index, walking on from its last entry for an
// item beyond it.
inline const std::int32_t* runBlock(const RunTables& t, std::int32_t i, std::int64_t& before) {
  constexpr std::int32_t kLast = OutputArea::kIndexedItems;
  const OutputArea& area = outputArea();
  const std::int32_t from = i <= kLast ? i : kLast;
  const std::int32_t* block = listWord(area.runBlockAt[t.index][from - 1]);
  before = area.valuesBefore[t.index][from - 1];
  for (std::int32_t k = from; k < i; ++k) {
    for (std::int32_t r = 0; r < block[0]; ++r) before += block[3 + 2 * r];
    block += runBlockWords(block[0]);
  }
  return block;
}

}  // namespace reading

// Number of items of a kind (1 texts, with the value zone element; 2
// polylines; 3, 4, 5 contours); -1 for any other kind.
inline std::int32_t itemCount(std::int32_t kind) {
  const RunScalars& run = runScalars();
  if (kind == 1) return run.textCount + (sessionContext().valueZonePresent != 0 ? 1 : 0);
  if (reading::polylines(kind)) return run.polylineCount;
  if (reading::contours(kind)) return run.contourCount;
  return -1;
}

// Whether text I is the value zone element (text count + 1, when present).
inline bool isValueZone(std::int32_t i) {
  return i == runScalars().textCount + 1 && sessionContext().valueZonePresent != 0;
}

// The 42-word record of text I of the list itself (null for the value zone
// element and outside the texts).
inline const std::int32_t* listTextRecord(std::int32_t i) {
  if (i >= 1 && i <= runScalars().textCount)
    return subTable(kTextRecords) + static_cast<std::int64_t>(i - 1) * kTextRecordWords;
  return nullptr;
}

// The 42-word record of text I (the value zone element's record for text
// count + 1 when it is present).
inline const std::int32_t* textRecord(std::int32_t i) {
  // The value zone element follows the list's texts.
  if (const std::int32_t* r = listTextRecord(i)) return r;
  return isValueZone(i) ? sessionContext().valueZoneRecord : nullptr;
}

// Header of polyline or contour I of KIND.
inline const std::int32_t* header(std::int32_t kind, std::int32_t i) {
  if (i < 1 || i > itemCount(kind)) return nullptr;
  if (reading::polylines(kind))
    return subTable(kPolylineHeaders) + static_cast<std::int64_t>(i - 1) * kPolylineHeaderWords;
  if (reading::contours(kind))
    return subTable(kContourHeaders) + static_cast<std::int64_t>(i - 1) * kContourHeaderWords;
  return nullptr;
}

// Character block of text I of the list (not the value zone element).
inline const std::int32_t* characterBlock(std::int32_t i) {
  if (i < 1 || i > runScalars().textCount) return nullptr;
  constexpr std::int32_t kLast = OutputArea::kIndexedItems;
  const std::int32_t from = i <= kLast ? i : kLast;
  const std::int32_t* block = listWord(outputArea().characterBlockAt[from - 1]);
  for (std::int32_t k = from; k < i; ++k) block += characterBlockWords(block[0]);
  return block;
}

// Run count of item I (-1 outside the list).
inline std::int32_t runCountOf(std::int32_t kind, std::int32_t i) {
  reading::RunTables t;
  if (!reading::runTables(kind, t) || i < 1 || i > t.count) return -1;
  std::int64_t before = 0;
  return reading::runBlock(t, i, before)[0];
}

// Run J of item I.
inline bool runOf(std::int32_t kind, std::int32_t i, std::int32_t j, RunView& run) {
  reading::RunTables t;
  if (!reading::runTables(kind, t) || i < 1 || i > t.count) return false;
  std::int64_t before = 0;
  const std::int32_t* block = reading::runBlock(t, i, before);
  if (j < 1 || j > block[0]) return false;
  for (std::int32_t r = 0; r < j - 1; ++r) before += block[3 + 2 * r];
  run.code = block[2 + 2 * (j - 1)];
  run.count = block[3 + 2 * (j - 1)];
  run.values = reinterpret_cast<const double*>(subTable(t.values)) + before;
  return true;
}

// The values of the list's curve runs that hold P, from P to their end;
// -1 when P lies in none of them.
std::int64_t curveValuesFrom(const void* p);

}  // namespace kor::vis
