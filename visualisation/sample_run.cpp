// The standalone sample of the drafting-standard editor (element -99) drawn
// whole: start, compute and assemble.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/common.h"
#include "common/context_store.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/stannor.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using kor::kFamilyVisualisation;

constexpr std::int32_t kSample = -99;

bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

// Whether the host's project mode is on, asked once.
bool projectMode() {
  static const bool on = [] {
    std::int32_t answer = 0;
    tcbpjm(&answer);
    return (answer & 1) != 0;
  }();
  return on;
}

// Steps 1 to 4 of the sample run; a failure answers 1 with its report made
// (none for the project standard's test and load).
std::int32_t drawSample(const std::int32_t* element, const std::int64_t* key,
                        const std::int32_t* colourSource, std::int32_t* status) {
  kor::vis::SessionContext& session = kor::vis::sessionContext();
  tcvflp(&session.viewFlip[0], &session.viewFlip[1]);
  std::int32_t step = 0;
  if (projectMode()) {
    std::int32_t standard = 0;
    if (tcbfpj(element, &standard) != 0 || tctpji(&standard) != 0) return 1;
    const std::int32_t zero = 0;
    if (failed(tctprj(&standard, &zero, &step), &step)) return 1;
  }
  if (failed(tcbuni(&step), &step))
    return kor::reportCalleeFailure(status, 135, "tcbuni", kFamilyVisualisation, step);
  const std::int32_t sample = kSample, first = 1, fromContext = 1;
  if (failed(tcvini(&sample, &first, key, &fromContext, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvini", kFamilyVisualisation,
                                    step);
  session.noteFrameSwitch = kor::kLogicalTrue;
  // The sample is the host's only item of the drawing.
  kor::vis::runScalars().itemIndex = kor::vis::runScalars().itemIndexBound = 1;
  bool notAlone = false;
  if (failed(kor::vis::computeRun(&sample, &step, &notAlone), &step) && !notAlone)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvmdl", kFamilyVisualisation,
                                    step);
  if (failed(kor::vis::pending::assemble(&sample, colourSource, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvamn", kFamilyVisualisation,
                                    step);
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcvstc(const std::int32_t* element, const std::int64_t* key,
                               const std::int32_t* colourSource, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t on = 1, off = 0;
  tcbmvs(&on);
  // Success leaves the visualisation mode on: the host's end of the run
  // switches it off.
  if (drawSample(element, key, colourSource, status) == 0) return 0;
  std::int32_t ended = 0;
  tcvend(&ended);
  *status = 1;
  tcbmvs(&off);
  return 1;
} KOR_ENTRY_END
