// Data-item operations of the model database: locating, adding and
// rewriting an element's items.
#include <cstdint>
#include <string>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"

namespace {

using host::model::Element;
using host::model::Item;

// OPERATION and the name under which its zero-address answer is asked for.
std::int32_t locate(host::Operation& operation, host::Operation& zeroAddress, const std::int32_t* element,
                    const std::int32_t* code, std::int32_t* address, std::int32_t* length) {
  *address = 0;
  *length = 0;
  if (host::refused(operation)) return 1;
  Element* e = host::model::find(*element);
  Item* item = e ? host::model::findItem(*e, *code) : nullptr;
  if (item == nullptr) return 1;
  *length = item->length;
  // A host may answer a present item with address 0; tests ask for that
  // answer to check that callers treat it as missing.
  if (host::refused(zeroAddress)) return 0;
  *address = host::model::addressOf(*item);
  return 0;
}

// Adds an item; status 1 and result 1 on any failure, nothing changed.
std::int32_t add(host::Operation& operation, const std::int32_t* element, const std::int32_t* code,
                 const std::int32_t* length, const void* data, const std::uint8_t* flag,
                 std::int32_t* address, std::int32_t* status) {
  *status = 1;
  if (address) *address = 0;
  if (host::refused(operation)) return 1;
  Element* e = host::model::find(*element);
  if (e == nullptr || *length < 0 || host::model::findItem(*e, *code) != nullptr) return 1;
  const auto bytes = static_cast<std::size_t>(*length) * 8;
  if (!host::model::addItem(*e, *code, data, bytes)) return 1;
  Item& item = e->items.back();
  if (flag) item.flag = *flag;
  if (address) *address = host::model::addressOf(item);
  *status = 0;
  return 0;
}

std::int32_t rewrite(host::Operation& operation, const std::int32_t* element,
                     const std::int32_t* code, const std::int32_t* length, const void* data,
                     const std::uint8_t* flag, std::int32_t* address, std::int32_t* status) {
  *status = 1;
  if (host::refused(operation)) {
    *address = 0;
    return 1;
  }
  Element* e = host::model::find(*element);
  Item* item = e ? host::model::findItem(*e, *code) : nullptr;
  if (item == nullptr || *length < 0) {
    *address = 0;
    return 1;
  }
  if (!host::model::rewriteItem(*item, data, static_cast<std::size_t>(*length) * 8)) {
    *address = host::model::addressOf(*item);
    return 1;
  }
  item->flag = *flag;
  *address = host::model::addressOf(*item);
  *status = 0;
  return 0;
}

}  // namespace

extern "C" {

std::int32_t adres1(const std::int32_t* element, const std::int32_t* code,
                    std::int32_t* address, std::int32_t* length) {
  return locate(host::operation<"adres1">(), host::operation<"adres1 address 0">(), element, code, address,
                length);
}

std::int32_t adress(const std::int32_t* element, const std::int32_t* code,
                    std::int32_t* address, std::int32_t* length, std::int32_t* further) {
  const std::int32_t r =
      locate(host::operation<"adress">(), host::operation<"adress address 0">(), element, code, address, length);
  *further = r;
  return r;
}

std::int32_t defdes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, std::int32_t* status) {
  return add(host::operation<"defdes">(), element, code, length, data, nullptr, nullptr, status);
}

std::int32_t ajodes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status) {
  return add(host::operation<"ajodes">(), element, code, length, data, flag, address, status);
}

std::int32_t moddes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status) {
  return rewrite(host::operation<"moddes">(), element, code, length, data, flag, address, status);
}

std::int32_t moddat(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status) {
  return rewrite(host::operation<"moddat">(), element, code, length, data, flag, address, status);
}

std::int32_t lecila(const std::int32_t* element, std::int32_t* first, std::int32_t* second) {
  *first = 0;
  *second = 0;
  if (host::refused<"lecila">()) return 1;
  return host::model::find(*element) ? 0 : 1;
}

}  // extern "C"
