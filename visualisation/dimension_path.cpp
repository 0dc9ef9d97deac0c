// The dimension path: the label laid out, placed and mirrored, then the
// dimension line, the extension lines, the terminator symbols and, when the
// display settings ask for them, the rearrangements of a crowded line. Also
// the loading of the curve that a dimension line runs along.
#include <climits>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "host/syrend.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/dimension_path.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace kor::vis::path {

// ---- Steps of the path ---------------------------------------------------------------
// The terminator symbols and the crowded-line rearrangements; the
// extension lines are the element table's own (tcvlda).

// The terminator symbols.
std::int32_t terminatorSymbols(const std::int32_t* element, std::int32_t* status) {
  return tcvsyb(element, status);
}

// The rearrangements of a crowded dimension line.
std::int32_t crowdedLine(const std::int32_t* element, std::int32_t* status) {
  return tcvrsl(element, status);
}

}  // namespace kor::vis::path

namespace {

using kor::kFamilyVisualisation;
using namespace kor::vis;

constexpr std::int32_t kAxisKind3d = 37;
constexpr std::int32_t kMirrorWordVertical = 17;
constexpr std::int32_t kMirrorWordHorizontal = 18;
constexpr std::int32_t kMirrored = 2;
constexpr std::int32_t kSwitchOn = 2;
constexpr std::uint8_t kSet = 255;

constexpr std::int32_t kCurveLengthFailed = 118;
constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kCurveReadFailed = 119;
constexpr std::int32_t kCurveHead = 6;  // elements before the description

// A step failed when it answered 1 or left a status.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

}  // namespace

namespace kor::vis::path {

// A placement set on an axis system of kind 37: the three-dimensional
// placement test decides the mirror flags.
bool threeDimensionalView() {
  const PlacementContext& placement = placementContext();
  return placement.matrixSet == 1 && placement.supportType == kAxisKind3d;
}

// The mirror flags: the placement context's with a placement set (after the
// three-dimensional test for an axis system of kind 37), else the
// label-wide line record's mirror words.
void decideMirror() {
  dimline::MirrorFlags& flags = dimline::mirrorFlags();
  const PlacementContext& placement = placementContext();
  if (placement.matrixSet == 1) {
    flags.horizontal = placement.mirrorHorizontal != 0 ? kSet : 0;
    flags.vertical = placement.mirrorVertical != 0 ? kSet : 0;
  } else {
    const std::int32_t* line = layout::labelLine();
    flags.horizontal = layout::word(line, kMirrorWordHorizontal) == kMirrored ? kSet : 0;
    flags.vertical = layout::word(line, kMirrorWordVertical) == kMirrored ? kSet : 0;
  }
  if (flags.horizontal != 0 || flags.vertical != 0) tcvmir(&flags.horizontal, &flags.vertical);
}

}  // namespace kor::vis::path

extern "C" {

KOR_API std::int32_t tcvcot(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  dimline::mirrorFlags() = dimline::MirrorFlags{};
  *status = 0;
  auto stepFailed = [status](const char* step, std::int32_t stepStatus) {
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, step, kFamilyVisualisation, stepStatus);
  };
  std::int32_t step = 0;
  if (failed(tcvlib(element, &step), &step)) return stepFailed("tcvlib", step);
  // Below type 7 tcvlib has just measured the label with tcvllc and kept the
  // box in the label extents; the label move takes that box rather than
  // measuring the unchanged pieces a second time.
  if (runScalars().typeCode < 7) {
    double kept[6];
    std::memcpy(kept, sessionContext().labelExtents, sizeof kept);
    layout::moveLabelToAnchor(kept);
  } else {
    tcvmlt();
  }
  // A failed three-dimensional test leaves both flags clear: the label is
  // then drawn without mirroring.
  if (path::threeDimensionalView()) tcvite();
  path::decideMirror();
  step = 0;
  if (failed(tcvldc(element, &step), &step)) return stepFailed("tcvldc", step);
  step = 0;
  if (failed(tcvlda(element, &step), &step)) return stepFailed("tcvlda", step);
  step = 0;
  if (failed(path::terminatorSymbols(element, &step), &step)) return stepFailed("tcvsyb", step);
  const SessionContext::DisplaySettings& display = sessionContext().display;
  if (display.switchA == kSwitchOn || display.switchB == kSwitchOn) {
    step = 0;
    if (failed(path::crowdedLine(element, &step), &step)) return stepFailed("tcvrsl", step);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvcur(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t n = 0, step = 0;
  if (failed(tcblc1(element, &n, &step), &step) || n < 0 || n > INT32_MAX - kCurveHead)
    return kor::reportCalleeFailure(status, kCurveLengthFailed, "tcblc1", kFamilyVisualisation, step);
  // A curve loaded before in this run goes back first: one curve per line.
  layout::giveBackArea(dimline::kCurveDescriptor);
  const std::int32_t count = n + kCurveHead;
  setDescriptor(dimline::kCurveDescriptor, Descriptor{count, 0, 0});
  std::int32_t* base = workStore().at(1705);
  const std::int32_t kind = 3;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  if (altes(base, &kind, &count, &index, &handle) != 0 || handle == 0) {
    setDescriptor(dimline::kCurveDescriptor, Descriptor{0, 0, 0});
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);
  }
  setDescriptor(dimline::kCurveDescriptor, Descriptor{count, 2 * index - 2, handle});
  std::uint64_t* table = dimline::curvePoints();
  double angles[2] = {};
  step = 0;
  if (failed(tcbgrv(element, table + kCurveHead, table + 2, &angles[0], &angles[1], &step), &step)) {
    layout::giveBackArea(dimline::kCurveDescriptor);
    setDescriptor(dimline::kCurveDescriptor, Descriptor{0, 0, 0});
    return kor::reportCalleeFailure(status, kCurveReadFailed, "tcbgrv", kFamilyVisualisation, step);
  }
  std::memcpy(table, angles, sizeof angles);
  table[5] = 0;
  std::memcpy(table + 5, &n, sizeof n);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
