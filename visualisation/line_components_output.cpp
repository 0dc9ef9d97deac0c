// The dimension line's part of the output primitive list: one polyline per
// line component, of its segments, arcs and curve pieces.
#include <algorithm>
#include <cstdint>

#include "common/failure_report.h"
#include "visualisation/output_list.h"
#include "visualisation/run_gathering.h"

namespace kor::vis {

namespace {

constexpr std::int32_t kComponentWords = 22;
constexpr std::int32_t kMaxComponents = 3;

// The curve piece: the limitation block (elements 3 to 5 of the curve point
// table) and the curve's description (elements 7 on), N + 3 values for a
// description of N elements; none when the table holds no description.
std::int32_t curveValues() {
  const Descriptor d = descriptor(18);
  return d.handle != 0 && d.count > 6 ? d.count - 3 : 0;
}

}  // namespace

std::int32_t lineComponents(std::int32_t command, std::int32_t* status) {
  *status = 0;
  if (!commandValid(command, status)) return 1;
  const std::int32_t count = std::clamp(workStore().word(kPositionSettingsWord), 0, kMaxComponents);
  const std::int32_t* components = recordTable(9);
  const std::int32_t* segments = recordTable(10);
  const std::int32_t* arcs = recordTable(11);
  const std::int32_t segmentRecords = descriptor(10).count, arcRecords = descriptor(11).count;
  std::int32_t nextSegment = 0, nextArc = 0;
  bool curveTaken = false;
  RunGathering gathering("ERREUR CRCCOP TCVAC0");
  for (std::int32_t c = 0; c < count; ++c) {
    const std::int32_t* comp = components + c * kComponentWords;
    // Pieces beyond the tables' counts are not there to be read.
    const std::int32_t ns = std::clamp(comp[19], 0, std::max(segmentRecords - nextSegment, 0));
    const std::int32_t na = std::clamp(comp[20], 0, std::max(arcRecords - nextArc, 0));
    const std::int32_t curveN = curveValues();
    const std::int32_t nc = comp[21] > 0 && !curveTaken && curveN > 0 ? 1 : 0;
    if (!gathering.reserve(ns + na + nc, 4 * ns + 5 * na + nc * curveN, status)) return 1;
    for (std::int32_t i = 0; i < ns; ++i)
      if (!gathering.add(kRunPolyline, segments + 8 * (nextSegment + i), 4, status)) return 1;
    for (std::int32_t i = 0; i < na; ++i)
      if (!gathering.add(kRunArc, arcs + 10 * (nextArc + i), 5, status)) return 1;
    if (nc == 1) {
      const std::int32_t* table = recordTable(18);
      if (!gathering.add(kRunCurve, table + 4, 3, status) ||
          !gathering.add(kRunCurve, table + 12, curveN - 3, status, true))
        return 1;
      curveTaken = true;
    }
    nextSegment += ns;
    nextArc += na;
    if (gathering.runs().empty()) continue;
    const RunScalars& run = runScalars();
    std::int32_t key = 0;
    if (!buildAttribute(Attribute{run.itemIndex, comp[0], 2, 0}, run.itemIndexBound, key)) {
      const std::int32_t one = 1;
      return reportCalleeFailure(status, kCalleeFailed, "tcvakg", kFamilyVisualisation, one);
    }
    if (command == 1) {
      countGatheredPolyline(gathering);
      continue;
    }
    PolylineShape line;
    line.key = key;
    line.ownColour = comp[3];
    line.style = comp[18];
    line.width = realAt(comp + 4);
    line.selection = 2;
    line.runs = gathering.runs();
    line.values = gathering.values();
    if (emitPolyline(command, line, status) != 0) return 1;
  }
  return 0;
}

}  // namespace kor::vis
