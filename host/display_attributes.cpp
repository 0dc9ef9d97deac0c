// Display attributes of the model's elements: the host colour and opacity
// switch of a display item, and the model type of an axis element.
#include <cstdint>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"

extern "C" {

std::int32_t velcol(const std::int32_t* item, std::int32_t* colour) {
  host::countCall<"velcol">();
  const host::model::Element* e = host::model::find(*item);
  *colour = e ? e->hostColour : 1;
  return e ? 0 : 1;
}

std::int32_t velopq(const std::int32_t* item, std::int32_t* opaque) {
  host::countCall<"velopq">();
  const host::model::Element* e = host::model::find(*item);
  *opaque = e ? e->opaque : 0;
  return e ? 0 : 1;
}

std::int32_t girtps(const std::int32_t*, const std::int32_t* element, std::int32_t* type,
                    std::int32_t* subtype, std::int32_t* status) {
  *type = 0;
  *subtype = 0;
  *status = 1;
  if (host::refused<"girtps">()) return 1;
  const host::model::Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  *type = e->type;
  *subtype = e->subtype;
  *status = 0;
  return 0;
}

}  // extern "C"
