// Model switch, classification, user-data group, entities and the
// line-line intersection of the model database.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"

extern "C" {

std::int32_t giuchg(const std::int32_t*, std::int32_t* status, const std::int32_t*) {
  *status = 1;
  if (host::refused<"giuchg">()) return 1;
  *status = 0;
  return 0;
}

std::int32_t giutws(const std::int32_t* element, std::int32_t* kind, std::int32_t* further) {
  host::countCall<"giutws">();
  *further = 0;
  const host::model::Element* e = host::model::find(*element);
  *kind = e ? e->kind : 0;
  return e ? 0 : 1;
}

std::int32_t gmuppl(const char* group, std::int32_t* status, std::size_t groupLength) {
  *status = 1;
  if (host::refused<"gmuppl">()) return 1;
  std::string name(group, groupLength);
  name.erase(name.find_last_not_of(' ') + 1);
  host::model::store().group = name;
  *status = 0;
  return 0;
}

std::int32_t igraplus(const std::int32_t* element, VelmoraEntity** entity) {
  host::countCall<"igraplus">();
  *entity = nullptr;
  host::model::Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  if (!e->entity) e->entity = std::make_unique<VelmoraEntity>(e->id);
  *entity = e->entity.get();
  return 0;
}

std::int32_t ylnln(const double* line1, const double* line2, double* point,
                   std::int32_t* status) {
  host::countCall<"ylnln">();
  // n1.X = c1 and n2.X = c2, solved by Cramer's rule.
  const double det = line1[0] * line2[1] - line1[1] * line2[0];
  const double scale = std::hypot(line1[0], line1[1]) * std::hypot(line2[0], line2[1]);
  if (!(std::fabs(det) > 1e-12 * scale)) {
    *status = 0;
    return 0;
  }
  point[0] = (line1[2] * line2[1] - line1[1] * line2[2]) / det;
  point[1] = (line1[0] * line2[2] - line1[2] * line2[0]) / det;
  *status = 1;
  return 0;
}

}  // extern "C"

VelmoraPlug_var VelmoraEntity::GetPlug() const {
  const host::model::Element* e = host::model::find(element_);
  return e ? e->plug : VelmoraPlug_var{};
}
