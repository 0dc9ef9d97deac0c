// Walking the sub-tables of the output primitive list.
#include "visualisation/list_reading.h"

#include <cstdint>

namespace kor::vis {

namespace {

bool polylines(std::int32_t kind) { return kind == 2; }
bool contours(std::int32_t kind) { return kind >= 3 && kind <= 5; }

// Run-block and value sub-tables of a kind.
struct RunTables {
  SubTable blocks, values;
  std::int32_t count;
};
bool runTables(std::int32_t kind, RunTables& t) {
  const RunScalars& run = runScalars();
  if (polylines(kind)) return t = {kPolylineRuns, kPolylineValues, run.polylineCount}, true;
  if (contours(kind)) return t = {kContourRuns, kContourValues, run.contourCount}, true;
  return false;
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
  return sessionContext().valueZonePresent != 0 && i == runScalars().textCount + 1;
}

const std::int32_t* textRecord(std::int32_t i) {
  if (isValueZone(i)) return sessionContext().valueZoneRecord;
  if (i < 1 || i > runScalars().textCount) return nullptr;
  return subTable(kTextRecords) + static_cast<std::int64_t>(i - 1) * kTextRecordWords;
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
  const std::int32_t* block = subTable(kCharacterBlocks);
  for (std::int32_t k = 1; k < i; ++k) block += characterBlockWords(block[0]);
  return block;
}

std::int32_t runCountOf(std::int32_t kind, std::int32_t i) {
  RunTables t;
  if (!runTables(kind, t) || i < 1 || i > t.count) return -1;
  const std::int32_t* block = subTable(t.blocks);
  for (std::int32_t k = 1; k < i; ++k) block += runBlockWords(block[0]);
  return block[0];
}

bool runOf(std::int32_t kind, std::int32_t i, std::int32_t j, RunView& run) {
  RunTables t;
  if (!runTables(kind, t) || i < 1 || i > t.count) return false;
  const std::int32_t* block = subTable(t.blocks);
  std::int64_t before = 0;
  for (std::int32_t k = 1; k < i; ++k) {
    for (std::int32_t r = 0; r < block[0]; ++r) before += block[3 + 2 * r];
    block += runBlockWords(block[0]);
  }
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
