// Element queries of the model database: type, numbers, records and the
// searches by type in a set and in the whole model.
#include <algorithm>
#include <cstdint>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"

using host::model::Element;

extern "C" {

std::int32_t lectyp(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* status) {
  host::countCall<"lectyp">();
  const Element* e = host::model::find(*element);
  *type = e ? e->type : 0;
  *subtype = e ? e->subtype : 0;
  if (status) *status = e ? 0 : 1;
  return e ? 0 : 1;
}

// Numbers and identifiers coincide in the stand-in model.
std::int32_t giucnz(const std::int32_t* number, std::int32_t* element, std::int32_t* status) {
  *element = 0;
  *status = 1;
  if (host::refused<"giucnz">() || host::model::find(*number) == nullptr) return 1;
  *element = *number;
  *status = 0;
  return 0;
}

std::int32_t giupla(const std::int32_t* element, std::int32_t* number) {
  host::countCall<"giupla">();
  const bool known = host::model::find(*element) != nullptr;
  *number = known ? *element : 0;
  return known ? 0 : 1;
}

std::int32_t giunum(std::int32_t* number, std::int32_t* status, std::int32_t* checked) {
  if (checked != nullptr) {
    // Check form: the first argument is the status; the others are not touched.
    const bool refused = host::refused<"giunum">();
    *number = refused ? 1 : 0;
    return refused ? 1 : 0;
  }
  *number = 0;
  *status = 1;
  if (host::refused<"giunum">()) return 1;
  *number = host::model::store().currentModel;
  *status = 0;
  return 0;
}

std::int32_t giurec(const std::int32_t* element, std::int32_t* record, std::int32_t* status) {
  *record = 0;
  *status = 1;
  if (host::refused<"giurec">() || host::model::find(*element) == nullptr) return 1;
  *record = *element;
  *status = 0;
  return 0;
}

std::int32_t recesc(const std::int32_t* set, const std::int32_t* previous, std::int32_t* next,
                    const std::int32_t* type) {
  host::countCall<"recesc">();
  *next = 0;
  const Element* s = host::model::find(*set);
  if (s == nullptr) return 1;
  const auto& members = s->members;
  auto it = members.begin();
  if (*previous != 0) {
    it = std::find(members.begin(), members.end(), *previous);
    if (it == members.end()) return 1;
    ++it;
  }
  for (; it != members.end(); ++it) {
    const Element* e = host::model::find(*it);
    if (e && e->type == *type) {
      *next = e->id;
      return 0;
    }
  }
  return 1;
}

std::int32_t reclin(const std::int32_t* type, const std::int32_t* previous, std::int32_t* next,
                    std::int32_t* subtype) {
  host::countCall<"reclin">();
  *next = 0;
  *subtype = 0;
  const auto& els = host::model::store().elements;
  for (auto it = els.upper_bound(*previous); it != els.end(); ++it) {
    if (it->second.type == *type && it->second.model == host::model::store().currentModel) {
      *next = it->first;
      *subtype = it->second.subtype;
      return 0;
    }
  }
  return 1;
}

}  // extern "C"
