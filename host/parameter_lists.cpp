// Parameter lists, chain lists, the space word, element attributes and
// element erasure of the model database.
#include <cstdint>
#include <cstring>

#include "host/modbase.h"
#include "host/model_store.h"
#include "host/standin.h"
#include "host/syrend.h"

using host::model::Element;

namespace {

// The element's parameter list, or null when the element is unknown.
auto* parametersOf(std::int32_t id) {
  // The pointer leads into the element itself, so changes made through it, as in suppar, alter the
  // model directly.
  Element* e = host::model::find(id);
  return e != nullptr ? &e->parameters : nullptr;
}

// Positions count from 1; an empty list therefore accepts none.
bool inList(std::int32_t position, std::size_t size) {
  return position >= 1 && static_cast<std::size_t>(position) <= size;
}

}  // namespace

extern "C" {

// The count is zeroed before anything can fail, so a caller that ignores the return code sees an
// empty list.
std::int32_t lectp0(const std::int32_t* element, std::int32_t* count) {
  *count = 0;
  if (host::refused("lectp0")) return 1;
  const auto* list = parametersOf(*element);
  if (list == nullptr) return 1;
  *count = static_cast<std::int32_t>(list->size());
  return 0;
}

// The caller chooses count, usually from lectp0, and list must have room for that many. Asking for
// fewer than the element holds gives the first ones; asking for more fails and writes nothing.
std::int32_t lectp1(const std::int32_t* element, const std::int32_t* count, std::int32_t* list) {
  if (host::refused("lectp1")) return 1;
  const auto* parameters = parametersOf(*element);
  if (parameters == nullptr || *count < 0 || static_cast<std::size_t>(*count) > parameters->size())
    return 1;
  for (std::int32_t i = 0; i < *count; ++i) list[i] = (*parameters)[static_cast<std::size_t>(i)].second;
  return 0;
}

// The unnamed last argument is ignored. The position counts from 1, and a failure leaves parameter
// at 0.
std::int32_t lecpar(const std::int32_t* holder, const std::int32_t* position,
                    std::int32_t* parameter, const std::int32_t*) {
  *parameter = 0;
  if (host::refused("lecpar")) return 1;
  const auto* list = parametersOf(*holder);
  if (list == nullptr || !inList(*position, list->size())) return 1;
  *parameter = (*list)[static_cast<std::size_t>(*position - 1)].second;
  return 0;
}

// Steps through the list: start with previous 0, then pass back the next just received. On a list
// of three, previous 3 returns 1 with all outputs 0, which ends the walk.
std::int32_t lecpsu(const std::int32_t* holder, const std::int32_t* previous, std::int32_t* next,
                    std::int32_t* kind, std::int32_t* parameter) {
  *next = 0;
  *kind = 0;
  *parameter = 0;
  if (host::refused("lecpsu")) return 1;
  const auto* list = parametersOf(*holder);
  if (list == nullptr || *previous < 0 || !inList(*previous + 1, list->size())) return 1;
  // Because previous counts from 1, it is also the zero-based index of the entry after it.
  const auto& entry = (*list)[static_cast<std::size_t>(*previous)];
  *next = *previous + 1;
  *kind = entry.first;
  *parameter = entry.second;
  return 0;
}

// Later entries move down one place. After removing position 2 of 3, the old third entry is at 2,
// so a lecpsu walk must continue with previous 1 to meet it.
std::int32_t suppar(const std::int32_t* holder, const std::int32_t* position) {
  if (host::refused("suppar")) return 1;
  auto* list = parametersOf(*holder);
  if (list == nullptr || !inList(*position, list->size())) return 1;
  list->erase(list->begin() + (*position - 1));
  return 0;
}

std::int32_t recwsp(const std::int32_t* element, std::int32_t* answer) {
  *answer = 0;
  if (host::refused("recwsp")) return 1;
  const Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  *answer = e->spaceWord;
  return 0;
}

// On success the caller owns the new pile and must release it with finpil. An element without
// attributes still yields a pile, empty, with status 0.
std::int32_t lectca(const std::int32_t* element, std::int32_t* pile, std::int32_t* count,
                    std::int32_t* status) {
  *pile = 0;
  *count = 0;
  *status = 1;
  if (host::refused("lectca")) return 1;
  const Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  const std::int32_t recordSize = 8;
  std::int32_t handle = 0, made = 0;
  if (inipil(&handle, &recordSize, &made) != 0) return 1;
  for (const auto& [code, value] : e->attributes) {
    // Each record is the four bytes of the code followed by the four of the value, matching the
    // item size of 8 given to inipil.
    unsigned char record[8];
    std::memcpy(record, &code, 4);
    std::memcpy(record + 4, &value, 4);
    if (empile(&handle, record) != 0) {
      // The handle has not been handed out yet, so nobody else could release the pile; the caller
      // keeps pile 0 and status 1.
      finpil(&handle);
      return 1;
    }
  }
  *pile = handle;
  *count = static_cast<std::int32_t>(e->attributes.size());
  *status = 0;
  return 0;
}

// Here previous is a linked value, not a position, and 0 asks for the first. The search stops at
// its first occurrence, so a walk relies on the values in a chain being distinct.
std::int32_t lecchn(const std::int32_t* link, const std::int32_t* element,
                    const std::int32_t* previous, std::int32_t* next) {
  *next = 0;
  if (host::refused("lecchn")) return 1;
  const Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  const auto chain = e->chains.find(*link);
  if (chain == e->chains.end()) return 1;
  const std::vector<std::int32_t>& list = chain->second;
  std::size_t at = 0;
  if (*previous != 0) {
    while (at < list.size() && list[at] != *previous) ++at;
    ++at;  // after previous; beyond the end when previous is not linked
  }
  if (at >= list.size()) return 1;
  *next = list[at];
  return 0;
}

// A chain that exists but is empty is answered like one that does not: return 1 and count 0.
std::int32_t recchn(const std::int32_t* link, const std::int32_t* element, std::int32_t* count) {
  *count = 0;
  if (host::refused("recchn")) return 1;
  const Element* e = host::model::find(*element);
  if (e == nullptr) return 1;
  const auto chain = e->chains.find(*link);
  if (chain == e->chains.end() || chain->second.empty()) return 1;
  *count = static_cast<std::int32_t>(chain->second.size());
  return 0;
}

// The answer is 1 from the start and becomes 0 only once the element has really been erased.
std::int32_t mbueff(const std::int32_t* element, std::int32_t* answer) {
  *answer = 1;
  if (host::refused("mbueff")) return 1;
  if (!host::model::erase(*element)) return 1;
  *answer = 0;
  return 0;
}

}  // extern "C"
