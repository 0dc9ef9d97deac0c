// The elements' part of the output primitive list: one polyline per drawn
// extension or leader line, of its segments and arcs.
#include <algorithm>
#include <cstdint>

#include "common/failure_report.h"
#include "visualisation/output_list.h"
#include "visualisation/run_gathering.h"

namespace kor::vis {

namespace {
// Walks the element table in order, taking each element's segments and arcs from two shared tables
// through running cursors, and makes one polyline of every element it draws. Command 1 only counts
// the polylines; other accepted commands emit them.
constexpr std::int32_t kElementWords = 24;
}

std::int32_t elementLines(std::int32_t command, std::int32_t* status) {
  *status = 0;
  if (!commandValid(command, status)) return 1;
  const RunScalars& run = runScalars();
  const std::int32_t* table = recordTable(13);
  const std::int32_t* segments = recordTable(15);
  const std::int32_t* arcs = recordTable(16);
  const std::int32_t segmentRecords = descriptor(15).count, arcRecords = descriptor(16).count;
  const std::int32_t selection =
      run.typeCode < 8 && workStore().word(kPositionSettingsWord + 8) != 2 && run.dataLevel >= 8 ? 1 : 2;
  std::int32_t nextSegment = 0, nextArc = 0;
  std::int32_t previousCode = 0;
  bool first = true;
  RunGathering gathering("ERREUR CRCCOP TCVAAT");
  for (std::int32_t e = 0; e < std::max(run.elementCount, 0); ++e) {
    const std::int32_t* el = table + e * kElementWords;
    // The records left cap the element's own count, and the inner max keeps the upper bound from
    // falling below zero: with 5 segment records, 4 taken and a count of 3, one is used.
    const std::int32_t ns = std::clamp(el[22], 0, std::max(segmentRecords - nextSegment, 0));
    const std::int32_t na = std::clamp(el[23], 0, std::max(arcRecords - nextArc, 0));
    const std::int32_t from = nextSegment, fromArc = nextArc;
    // The cursors move before the skip test, since a skipped element still owns its records;
    // otherwise later elements would take the wrong ones.
    nextSegment += ns;
    nextArc += na;
    const std::int32_t kind = el[1];
    if (el[20] == 2 || kind == 1 || kind == 3 || kind == 4 || ns + na == 0) continue;
    // Two segments and one arc need 3 runs and 13 values.
    if (!gathering.reserve(ns + na, 4 * ns + 5 * na, status)) return 1;
    for (std::int32_t i = 0; i < ns; ++i)
      if (!gathering.add(kRunPolyline, segments + 8 * (from + i), 4, status)) return 1;
    for (std::int32_t i = 0; i < na; ++i)
      if (!gathering.add(kRunArc, arcs + 10 * (fromArc + i), 5, status)) return 1;
    std::int32_t key = 0;
    if (!buildAttribute(Attribute{run.itemIndex, el[0], 3, 0}, run.itemIndexBound, key)) {
      const std::int32_t one = 1;
      return reportCalleeFailure(status, kCalleeFailed, "tcvakg", kFamilyVisualisation, one);
    }
    // Consecutive drawn elements with equal codes carry the key once: 7, 7, 9 give key, 0, key.
    // The first flag stops a leading code 0 from matching the initial previousCode.
    if (!first && el[0] == previousCode) key = 0;
    first = false;
    previousCode = el[0];
    if (command == 1) {
      countGatheredPolyline(gathering);
      continue;
    }
    PolylineShape line;
    line.key = key;
    line.ownColour = el[17];
    line.style = el[16];
    line.width = realAt(el + 18);
    line.selection = selection;
    line.runs = gathering.runs();
    line.values = gathering.values();
    if (emitPolyline(command, line, status) != 0) return 1;
  }
  return 0;
}

}  // namespace kor::vis
