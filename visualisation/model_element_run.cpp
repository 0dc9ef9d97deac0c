// A model element drawn by itself: start and compute, without assembly.
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/parameter_set.h"
#include "geometry/geometry.h"
#include "host/syrend.h"
#include "label/label.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using kor::kFamilyVisualisation;

// Computes one element on its own by running a fixed chain of steps that share the session context
// and parameter set. It finds the block that owns the element, then the element's position among
// its system's members, and only then starts the run and computes it. Each checked step reports
// through the same local status, and the first failure ends the chain with that step's name and
// code.
constexpr int kMembers = 128;

// The status comes as a pointer so that it is read after the callee, called in the same argument
// list, has set it.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

}  // namespace

extern "C" KOR_API std::int32_t tcvisu(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t word = 0;
  const std::int32_t scaleSource = (lbatch(&word) & 1) != 0 ? 2 : 1;
  kor::vis::sessionContext().noteFrameSwitch = 0;

  std::int32_t kind = 0, head = 0, step = 0;
  if (failed(tcbgie(element, &kind, &head, &step), &step))
    return kor::reportCalleeFailure(status, 127, "tcbgie", kFamilyVisualisation, step);
  // Kind 1 owns its blocks itself; other kinds use those of their head.
  const std::int32_t blocks = kind == 1 ? *element : head;
  std::int32_t count = 0;
  if (failed(tcbofs(&blocks, &count, &step), &step))
    return kor::reportCalleeFailure(status, 133, "tcbofs", kFamilyVisualisation, step);

  // A member that its system does not list is drawn as the first one.
  std::int32_t position = 1;
  if (kind == 2) {
    std::int32_t members[kMembers] = {};
    if (failed(tcbgm0(&blocks, members, &step), &step))
      return kor::reportCalleeFailure(status, 130, "tcbgm0", kFamilyVisualisation, step);
    const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    const std::int32_t listed = set.firstListedCount + set.secondListedCount;
    // Bounded by the array as well as by the listed count, which comes from the parameter set.
    for (std::int32_t i = 0; i < listed && i < kMembers; ++i)
      if (members[i] == *element) {
        // Positions count from 1, so a match at index 2 gives position 3.
        position = i + 1;
        break;
      }
  }

  tcvmtf();
  if (failed(tcbuni(&step), &step))
    return kor::reportCalleeFailure(status, 135, "tcbuni", kFamilyVisualisation, step);

  const std::int64_t noKey[8] = {};
  // A later member is started after its immediate predecessor only: position 3 starts 2, then 3.
  if (kind == 2 && position >= 2) {
    const std::int32_t previous = position - 1;
    if (failed(tcvini(element, &previous, noKey, &scaleSource, &step), &step))
      return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvini", kFamilyVisualisation,
                                      step);
  }
  if (failed(tcvini(element, &position, noKey, &scaleSource, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvini", kFamilyVisualisation,
                                    step);
  bool notAlone = false;
  // An element drawn only with its set is computed as nothing, not failed.
  if (failed(kor::vis::computeRun(element, &step, &notAlone), &step) && !notAlone)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvmdl", kFamilyVisualisation,
                                    step);
  return 0;
} KOR_ENTRY_END
