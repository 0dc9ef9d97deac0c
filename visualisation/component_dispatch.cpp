// The dispatchers of the component builders, one per number of components
// of the line: each picks the builder of the current component by the
// line's mode (leader, radius to a fictive centre) and the component type.
// A builder is judged failed by its result or its status.
#include "common/entry.h"
#include "common/failure_report.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;

constexpr std::int32_t kBadMode = 302, kBadComponent = 303;
// Below this data level the outer piece of a radius to a fictive centre is
// drawn without reaching the label.
constexpr std::int32_t kOuterPieceReachLevel = 28;

using Builder = std::int32_t (*)(const std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                                 double*, double*, double*, std::int32_t*) noexcept;

struct Call {
  const std::int32_t* element;
  std::int32_t *segments, *arcs, *curves;
  double *segmentSlot, *arcSlot, *realSlot;
  std::int32_t* status;

  std::int32_t refuse(std::int32_t code, const char* message) const {
    return kor::reportFailure(status, code, message, kor::kFamilyVisualisation, code);
  }
  std::int32_t run(Builder builder, const char* name) const {
    std::int32_t step = 0;
    if (builder(element, segments, arcs, curves, segmentSlot, arcSlot, realSlot, &step) != 0 || step != 0) {
      *segments = *arcs = *curves = 0;
      return kor::reportCalleeFailure(status, kor::kCalleeFailed, name, kor::kFamilyVisualisation, step);
    }
    return 0;
  }
  // The point-to-point builder of the component's case.
  std::int32_t byCase() const {
    std::int32_t kase = 0;
    tcvtc1(&kase);
    switch (kase) {
      case 1: return run(tcvc11, "tcvc11");
      case 2: return run(tcvc12, "tcvc12");
      case 3: return run(tcvc13, "tcvc13");
      default: return run(tcvc10, "tcvc10");
    }
  }
};

// Counts and status cleared on entry.
Call start(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs, std::int32_t* curves,
           double* segmentSlot, double* arcSlot, double* realSlot, std::int32_t* status) {
  *segments = *arcs = *curves = 0;
  *status = 0;
  return Call{element, segments, arcs, curves, segmentSlot, arcSlot, realSlot, status};
}

}  // namespace

extern "C" KOR_API std::int32_t tcvc1p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Call call = start(element, segments, arcs, curves, segmentSlot, arcSlot, realSlot, status);
  const Geometry& g = geometry();
  if (g.leader) return call.refuse(kBadMode, "MODE LEADER IMPOSSIBLE");
  if (g.type != 1) return call.refuse(kBadComponent, "COMPOSANTE NON PP");
  return call.byCase();
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc2p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Call call = start(element, segments, arcs, curves, segmentSlot, arcSlot, realSlot, status);
  const Geometry& g = geometry();
  if (g.leader) {
    if (g.type == 1) return call.run(tcvc10, "tcvc10");
    if (g.type == 3) return call.run(tcvc22, "tcvc22");
    return call.refuse(kBadComponent, "PROBLEME DE COMPOSANTE");
  }
  if (g.type == 1) {
    // Any other leader side gives no piece.
    if (g.leaderSide == 1) return call.run(tcvc23, "tcvc23");
    if (g.leaderSide == 2) return call.run(tcvc24, "tcvc24");
    return 0;
  }
  if (g.type == 2) return call.run(tcvc22, "tcvc22");
  return call.refuse(kBadComponent, "PROBLEME DE COMPOSANTE");
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc3p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Call call = start(element, segments, arcs, curves, segmentSlot, arcSlot, realSlot, status);
  const Geometry& g = geometry();
  if (g.leader) {
    if (g.type == 1) return call.run(tcvc10, "tcvc10");
    if (g.type == 3) return call.run(tcvc32, "tcvc32");
    if (g.type == 4) return call.run(tcvc22, "tcvc22");
    return call.refuse(kBadComponent, "COMP NON PP,PPL OU PSL");
  }
  if (g.radiusCentre) {
    if (g.type == 7) {
      if (runScalars().dataLevel < kOuterPieceReachLevel) return call.run(tcvc10, "tcvc10");
      return call.byCase();
    }
    if (g.type == 6) return call.run(tcvc32, "tcvc32");
    return call.refuse(kBadComponent, "COMP NON PP OU PPL");
  }
  return call.refuse(kBadMode, "NON LEAD OU NON FOR IMP");
} KOR_ENTRY_END
