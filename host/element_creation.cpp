// Creation of elements with their first data item.
#include <cstdint>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"

namespace {

// Presetting the outputs means that every early return leaves element 0 and status 1; success sets
// both and returns the same 0 as the status.
std::int32_t createWithItem(const char* operation, const std::int32_t* set,
                            const std::int32_t* type, const std::int32_t* subtype,
                            std::pair<std::int32_t, std::int32_t> link, const std::int32_t* code,
                            const std::int32_t* length, const void* data, std::int32_t* element,
                            std::int32_t* status) {
  *element = 0;
  *status = 1;
  if (host::refused(operation)) return 1;
  // The sign test must precede the cast to size_t below, where a negative length would become a
  // huge byte count.
  if (host::model::find(*set) == nullptr || *length < 0) return 1;
  // Place the item first, so that a lack of room leaves the model unchanged.
  host::model::Element scratch;
  // The length counts 8-byte units, so 3 means 24 bytes.
  if (!host::model::addItem(scratch, *code, data, static_cast<std::size_t>(*length) * 8)) return 1;
  // No failure return follows this call, so a created element always receives its item and link.
  host::model::Element& e = host::model::create(*type, *subtype, *set);
  e.items = std::move(scratch.items);
  e.link = link;
  *element = e.id;
  *status = 0;
  return 0;
}

}  // namespace

extern "C" {

// Unnamed parameters are ignored but keep their places in the C-linkage signature.
std::int32_t defele(const std::int32_t* set, const std::int32_t* type,
                    const std::int32_t* subtype, const std::int32_t*, const std::int32_t*,
                    const std::int32_t*, const std::int32_t*, const char*,
                    const std::int32_t* code, const std::int32_t* length, const void* data,
                    std::int32_t* element, std::int32_t* status, std::size_t) {
  // This entry point has no link arguments, so the pair is zero.
  return createWithItem("defele", set, type, subtype, {0, 0}, code, length, data, element, status);
}

std::int32_t d2fel1(const std::int32_t* set, const std::int32_t* type,
                    const std::int32_t* subtype, const std::int32_t* one,
                    const std::int32_t* link, const std::int32_t*, const std::int32_t*,
                    const std::int32_t*, const std::int32_t*, const char*,
                    const std::int32_t* code, const std::int32_t* length, const void* data,
                    std::int32_t* element, std::int32_t* status, std::size_t) {
  // The link pair is passed on unchecked, so no lookup confirms that it refers to an element.
  return createWithItem("d2fel1", set, type, subtype, {*one, *link}, code, length, data, element,
                        status);
}

}  // extern "C"
