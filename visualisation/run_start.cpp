// Start of a visualisation run: the run's records are set afresh, the
// element is opened and its initial geometry computed.
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/zero_fill.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/session_context.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

constexpr std::int32_t kOpenFailed = 122;
constexpr std::int32_t kInitialGeometryFailed = 132;
constexpr int kLargeBound = 2;
constexpr int kAngleTolerance = 4;

void clearRunRecords() {
  using namespace kor::vis;
  // A run that was not ended still holds its work areas: give them back
  // before their handles are wiped.
  giveBackEverything();

  const double large = syrcom::tolerance(kLargeBound);
  RunScalars& run = runScalars();
  kor::zeroRecord(run);  // every member starts at 0
  run.extentLow = -large;
  run.extentHigh = large;
  run.boxMinX = run.boxMinY = large;
  run.boxMaxX = run.boxMaxY = -large;
  workStore().clear();
  outputArea().clear();

  SessionContext& session = sessionContext();
  session.angleCheck = 1000.0 * syrcom::tolerance(kAngleTolerance);
  session.viewAngle = 0;
  session.frameOrientation = 0;
  session.noteFramePoints = NoteFramePoints{};
  startTerminatorSymbols();
  session.valueZonePresent = 0;
  // The current component, with the kind-3 choice of end 1, starts afresh:
  // an earlier annotation's choice does not carry over.
  kor::zeroRecord(dimline::geometry());  // every member starts at 0
}

}  // namespace

extern "C" KOR_API std::int32_t tcvini(const std::int32_t* element, const std::int32_t* index,
                               const std::int64_t* key, const std::int32_t* scaleSource,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  clearRunRecords();
  std::int32_t step = 0;
  if (tcbgtr(element, index, key, scaleSource, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kOpenFailed, "tcbgtr", kor::kFamilyVisualisation, step);
  step = 0;
  if (tcbigc(element, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kInitialGeometryFailed, "tcbigc",
                                    kor::kFamilyVisualisation, step);
  return 0;
} KOR_ENTRY_END
