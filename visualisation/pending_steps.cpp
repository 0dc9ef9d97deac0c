// The steps of a run that later drawing stages supply. Until a stage exists
// its step draws nothing and answers 0, so that a run still starts, computes
// and ends. The assembly is the list's own; the value zone is the
// geometry's; the box count of a GDT line is the element interface's.
#include "common/failure_report.h"
#include "element/properties/element_properties.h"
#include "geometry/geometry.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis::pending {

std::int32_t assemble(const std::int32_t* element, const std::int32_t* colourSource,
                      std::int32_t* status) {
  return tcvamn(element, colourSource, nullptr, nullptr, status);
}

namespace {
// The zone of the geometry: none when the standard's zone switch is 1.
std::int32_t geometryValueZone(const std::int32_t* element, ValueZone* zone, std::int32_t* status) {
  *zone = ValueZone{};
  std::int32_t zoneSwitch = 0, kind = 0;
  double point[2] = {}, angle = 0;
  if (tcbzoc(element, &zoneSwitch, point, &angle, &kind, status) != 0) return 1;
  zone->found = zoneSwitch != 1;
  zone->point = {point[0], point[1]};
  zone->angle = angle;
  zone->kind = kind;
  return 0;
}
}  // namespace

ValueZoneGeometry valueZone = geometryValueZone;

std::int32_t gdtBoxCount(const std::int32_t* element, std::int32_t line, std::int32_t* count,
                        std::int32_t* status) {
  std::int32_t kinds[5] = {}, numbers[5] = {};
  return tcglbx(element, &line, count, kinds, numbers, status);
}

}  // namespace kor::vis::pending
