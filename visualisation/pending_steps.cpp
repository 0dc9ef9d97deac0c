// The steps of a run that later drawing stages supply. Until a stage exists
// its step draws nothing and answers 0, so that a run still starts, computes
// and ends. The assembly is the list's own.
#include "common/failure_report.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis::pending {

std::int32_t notePath(const std::int32_t*, std::int32_t* status) {
  *status = 0;
  return 0;
}

std::int32_t assemble(const std::int32_t* element, const std::int32_t* colourSource,
                      std::int32_t* status) {
  return tcvamn(element, colourSource, nullptr, nullptr, status);
}

namespace {
std::int32_t noValueZone(const std::int32_t*, ValueZone* zone, std::int32_t* status) {
  *zone = ValueZone{};
  *status = 0;
  return 0;
}
}  // namespace

ValueZoneGeometry valueZone = noValueZone;

std::int32_t readLink(std::int32_t, std::int32_t, LinkRead* link) {
  *link = LinkRead{};
  return 0;
}

std::int32_t gdtBoxCount(const std::int32_t*, std::int32_t, std::int32_t* count, std::int32_t* status) {
  *count = 0;
  *status = 0;
  return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcglbx", kor::kFamilyVisualisation, *status);
}

}  // namespace kor::vis::pending

// ---- Steps of the label layout ---------------------------------------------

namespace kor::vis::pending {

void arcLengthSymbol() {}

}  // namespace kor::vis::pending
