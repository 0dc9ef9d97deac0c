// The host's four visualisation entries.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "bridge/bridge.h"
#include "common/common.h"
#include "common/context_store.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrend.h"
#include "label/label.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

// The status comes as a pointer because callers write the call and its status in one argument
// list, whose evaluation order is unspecified. Reading it here, in the body, guarantees the value
// that the call left.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

// Switches the host's visualisation mode on for the scope and off on every
// way out.
class VisualisationMode {
 public:
  // The switch is tied to the object's lifetime, so an early return cannot leave the mode on. An
  // entry declares it before its first host call that needs the mode.
  VisualisationMode() {
    const std::int32_t on = 1;
    tcbmvs(&on);
  }
  ~VisualisationMode() {
    const std::int32_t off = 0;
    tcbmvs(&off);
  }
  VisualisationMode(const VisualisationMode&) = delete;
  VisualisationMode& operator=(const VisualisationMode&) = delete;
};

// Steps 4 to 6 of the preparation: true when the element is ready.
bool prepare(std::int32_t element) {
  std::int32_t standard = 0, status = 0;
  // The steps form a chain: the standard found here feeds the next two calls, and the first
  // failure ends the preparation without running the rest.
  if (tcbfpj(&element, &standard) != 0 || tctpji(&standard) != 0) return false;
  if (tctprj(&standard, &element, &status) != 0) return false;
  if (failed(tcbuni(&status), &status)) return false;
  std::int32_t count = 0;
  // The count is required by the call but not used; only success matters here.
  return !failed(tcbofs(&element, &count, &status), &status);
}

}  // namespace

extern "C" {

KOR_API void v2sco1(const std::int32_t* number, const void*, const void*, std::int32_t* subtype,
            std::int32_t* word, std::int32_t* ready) KOR_ENTRY {
  *word = 0;
  VisualisationMode mode;
  std::int32_t element = 0, status = 0, type = 0;
  giucnz(number, &element, &status);
  lectyp(&element, &type, subtype);
  static bool projectServicesStarted = false;
  // The project services are started once per process, by the first call, and before prepare needs
  // a project standard. The flag is set after the call, so an exception out of stproj would leave
  // the start to be tried again.
  if (!projectServicesStarted) {
    stproj();
    projectServicesStarted = true;
  }
  *ready = prepare(element) ? 1 : 0;
} KOR_ENTRY_END_VOID

KOR_API void v2sco2(const std::int32_t* number, const std::int32_t* mode, std::int32_t* members) KOR_ENTRY {
  VisualisationMode on;
  std::int32_t element = 0, status = 0;
  giucnz(number, &element, &status);
  // Written before the mode is looked at, so the first member is set even when no system is read.
  members[0] = element;
  // The members of the system: a failure is recorded by the reader and
  // dropped here.
  if (*mode >= 2) tcbgm0(&element, members, &status);
} KOR_ENTRY_END_VOID

KOR_API void v2sco3(const std::int32_t* element, const std::int32_t* index, const std::int32_t* bound,
            const std::int32_t* noteFrames, const std::int32_t* colourSource) KOR_ENTRY {
  VisualisationMode mode;
  const std::int64_t noKey[8] = {};
  const std::int32_t fromContext = 1;
  std::int32_t status = 0;
  std::int32_t result = tcvini(element, index, noKey, &fromContext, &status);
  // The item position and the frame switch are set after a successful start and before the compute
  // step, so that both compute and assembly run with the values of this call.
  if (result == 0) {
    kor::vis::RunScalars& run = kor::vis::runScalars();
    run.itemIndex = *index;
    run.itemIndexBound = *bound;
    // Any nonzero value from the host is turned into the one logical true value.
    kor::vis::sessionContext().noteFrameSwitch = *noteFrames != 0 ? kor::kLogicalTrue : 0;
    result = tcvmdl(element, &status);
    if (result == 0) result = kor::vis::pending::assemble(element, colourSource, &status);
  }
  // One exit serves all three steps: result holds the first nonzero answer, because each later
  // step runs only after a 0.
  if (result != 0) kor::vis::tcvwrn(*element);
} KOR_ENTRY_END_VOID

KOR_API void v2sco4() KOR_ENTRY {
  std::int32_t status = 0;
  // The status is dropped, so the mode is switched off below whether or not the clean-up reported
  // a failure.
  tcvend(&status);
  const std::int32_t off = 0;
  tcbmvs(&off);
} KOR_ENTRY_END_VOID

}  // extern "C"
