// Model switch, classification, user-data group, entities and the
// line-line intersection of the model database.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/standin.h"

extern "C" {

std::int32_t giuchg(const std::int32_t*, std::int32_t* status, const std::int32_t*) {
  *status = 1;
  if (host::refused<"giuchg">()) return 1;
  *status = 0;
  return 0;
}

std::int32_t giutws(const std::int32_t* element, std::int32_t* kind, char* value,
                    std::size_t valueLength) {
  host::countCall<"giutws">();
  const host::model::Element* e = host::model::find(*element);
  *kind = e ? e->kind : 0;
  if (e == nullptr) return 1;
  std::memcpy(value, e->value.data(), std::min<std::size_t>(valueLength, e->value.size()));
  return 0;
}

std::int32_t giuuty(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype) {
  host::countCall<"giuuty">();
  const host::model::Element* e = host::model::find(*element);
  *type = e ? e->type : 0;
  *subtype = e ? e->subtype : 0;
  return e ? 0 : 1;
}

std::int32_t giucnv(const std::int32_t* number, std::int32_t* element, std::int32_t* status) {
  *element = 0;
  *status = 1;
  if (host::refused<"giucnv">() || host::model::find(*number) == nullptr) return 1;
  *element = *number;
  *status = 0;
  return 0;
}

std::int32_t rececc(const std::int32_t* element, std::int32_t* owner) {
  host::countCall<"rececc">();
  const host::model::Element* e = host::model::find(*element);
  *owner = e ? e->owner : 0;
  return *owner != 0 ? 0 : 1;
}

std::int32_t lecnpl(const std::int32_t* element, std::int32_t* plane) {
  host::countCall<"lecnpl">();
  const host::model::Element* e = host::model::find(*element);
  *plane = e ? e->plane : 0;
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

namespace {
VelmoraModel* modelOf(std::int32_t number) {
  auto& models = host::model::store().models;
  if (number == 0) return nullptr;
  auto it = models.find(number);
  if (it == models.end()) {
    if (number != 1) return nullptr;  // model 1 exists from the start
    it = models.emplace(1, std::make_unique<VelmoraModel>(1)).first;
  }
  return it->second.get();
}
}  // namespace

VelmoraModel* VelmoraModel::GetCurrent() {
  host::countCall("VelmoraModel::GetCurrent");
  return modelOf(host::model::store().currentModel);
}

VelmoraEntity* VelmoraModel::EntityFromJele(std::int32_t element) const {
  host::model::Element* e = host::model::find(element);
  if (e == nullptr || e->model != number_) return nullptr;
  if (!e->entity) e->entity = std::make_unique<VelmoraEntity>(e->id);
  return e->entity.get();
}

void VelmoraModel::MakeCurrent() {
  host::countCall("VelmoraModel::MakeCurrent");
  auto& s = host::model::store();
  if (s.currentModel != number_) host::fixture::requestReload();
  s.currentModel = number_;
}

VelmoraModel* VelmoraEntity::IsOfModel() const {
  const host::model::Element* e = host::model::find(element_);
  return e ? modelOf(e->model) : nullptr;
}

namespace host::fixture {

std::int32_t createModel() {
  auto& s = host::model::store();
  std::int32_t number = 2;
  while (s.models.count(number) != 0) ++number;
  s.models.emplace(number, std::make_unique<VelmoraModel>(number));
  return number;
}

void setCurrentModel(std::int32_t model) { host::model::store().currentModel = model; }
std::int32_t currentModel() { return host::model::store().currentModel; }

}  // namespace host::fixture
