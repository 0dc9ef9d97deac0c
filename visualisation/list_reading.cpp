// Walking the sub-tables of the output primitive list.
#include "visualisation/list_reading.h"

#include <cstdint>

namespace kor::vis {

namespace {

bool polylines(std::int32_t kind) { return kind == 2; }
bool contours(std::int32_t kind) { return kind >= 3 && kind <= 5; }

// Run-block and value sub-tables of a kind, and its entries in the index.
struct RunTables {
  SubTable blocks, values;
  std::int32_t count;
  std::size_t index;
};
bool runTables(std::int32_t kind, RunTables& t) {
  const RunScalars& run = runScalars();
  if (polylines(kind)) return t = {kPolylineRuns, kPolylineValues, run.polylineCount, 0}, true;
  if (contours(kind)) return t = {kContourRuns, kContourValues, run.contourCount, 1}, true;
  return false;
}

// The run block of item I (within the count) and the number of values
// before its first: from the index, walking on from its last entry for an
// item beyond it.
const std::int32_t* runBlock(const RunTables& t, std::int32_t i, std::int64_t& before) {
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

}  // namespace

std::int32_t itemCount(std::int32_t kind) {
  const RunScalars& run = runScalars();
  if (kind == 1) return run.textCount + (sessionContext().valueZonePresent != 0 ? 1 : 0);
  if (polylines(kind)) return run.polylineCount;
  if (contours(kind)) return run.contourCount;
  return -1;
}

bool isValueZone(std::int32_t i) {
  return i == runScalars().textCount + 1 && sessionContext().valueZonePresent != 0;
}

const std::int32_t* textRecord(std::int32_t i) {
  // The value zone element follows the list's texts.
  if (i >= 1 && i <= runScalars().textCount)
    return subTable(kTextRecords) + static_cast<std::int64_t>(i - 1) * kTextRecordWords;
  return isValueZone(i) ? sessionContext().valueZoneRecord : nullptr;
}

const std::int32_t* header(std::int32_t kind, std::int32_t i) {
  if (i < 1 || i > itemCount(kind)) return nullptr;
  if (polylines(kind))
    return subTable(kPolylineHeaders) + static_cast<std::int64_t>(i - 1) * kPolylineHeaderWords;
  if (contours(kind))
    return subTable(kContourHeaders) + static_cast<std::int64_t>(i - 1) * kContourHeaderWords;
  return nullptr;
}

const std::int32_t* characterBlock(std::int32_t i) {
  if (i < 1 || i > runScalars().textCount) return nullptr;
  constexpr std::int32_t kLast = OutputArea::kIndexedItems;
  const std::int32_t from = i <= kLast ? i : kLast;
  const std::int32_t* block = listWord(outputArea().characterBlockAt[from - 1]);
  for (std::int32_t k = from; k < i; ++k) block += characterBlockWords(block[0]);
  return block;
}

std::int32_t runCountOf(std::int32_t kind, std::int32_t i) {
  RunTables t;
  if (!runTables(kind, t) || i < 1 || i > t.count) return -1;
  std::int64_t before = 0;
  return runBlock(t, i, before)[0];
}

bool runOf(std::int32_t kind, std::int32_t i, std::int32_t j, RunView& run) {
  RunTables t;
  if (!runTables(kind, t) || i < 1 || i > t.count) return false;
  std::int64_t before = 0;
  const std::int32_t* block = runBlock(t, i, before);
  if (j < 1 || j > block[0]) return false;
  for (std::int32_t r = 0; r < j - 1; ++r) before += block[3 + 2 * r];
  run.code = block[2 + 2 * (j - 1)];
  run.count = block[3 + 2 * (j - 1)];
  run.values = reinterpret_cast<const double*>(subTable(t.values)) + before;
  return true;
}

std::int64_t curveValuesFrom(const void* p) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  for (const std::int32_t kind : {2, 3}) {
    const std::int32_t items = kind == 2 ? runScalars().polylineCount : runScalars().contourCount;
    for (std::int32_t i = 1; i <= items; ++i) {
      const std::int32_t runs = runCountOf(kind, i);
      for (std::int32_t j = 1; j <= runs; ++j) {
        RunView r;
        if (!runOf(kind, i, j, r) || r.code != kRunCurve) continue;
        const auto first = reinterpret_cast<std::uintptr_t>(r.values);
        const auto end = first + 8 * static_cast<std::uintptr_t>(r.count);
        if (at >= first && at < end) return static_cast<std::int64_t>((end - at) / 8);
      }
    }
  }
  return -1;
}

}  // namespace kor::vis
