// Element store of the stand-in model: elements, sets and items in `data`.
#include "host/model_store.h"

#include <algorithm>
#include <cstring>

#include "formats/bytes.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrcom.h"

namespace host::model {

namespace {

std::size_t wordsFor(std::size_t bytes) { return (bytes + 7) / 8; }

void writeHeader(std::int64_t chunk, std::int32_t code, std::int32_t length) {
  unsigned char* h = syrcom::dataBytes() + chunk * 8;
  std::memset(h, 0, 8);
  kor::put<std::int16_t>(h, 2, static_cast<std::int16_t>(code));
  kor::put<std::int32_t>(h, 4, length + 1);
}

}  // namespace

Store& store() {
  static Store s;
  return s;
}

constinit std::vector<Element*> elementsById;

Element& create(std::int32_t type, std::int32_t subtype, std::int32_t set) {
  auto& s = store();
  const std::int32_t id = s.nextId++;
  Element& e = s.elements[id];
  elementsById.resize(static_cast<std::size_t>(id - Store::kFirstId) + 1, nullptr);
  elementsById[static_cast<std::size_t>(id - Store::kFirstId)] = &e;
  e.id = id;
  e.model = s.currentModel;
  e.type = type;
  e.subtype = subtype;
  if (set != 0) {
    if (Element* owner = find(set)) owner->members.push_back(id);
  }
  return e;
}

bool addItem(Element& element, std::int32_t code, const void* bytes, std::size_t count) {
  const std::size_t words = wordsFor(count);
  if (words >= syrcom::kDataWords) return false;
  const std::int64_t chunk = arena::take(words + 1);
  if (chunk == arena::kNone) return false;
  writeHeader(chunk, code, static_cast<std::int32_t>(words));
  if (count > 0) std::memcpy(syrcom::dataBytes() + (chunk + 1) * 8, bytes, count);
  Item item;
  item.code = code;
  item.chunk = chunk;
  item.length = static_cast<std::int32_t>(words);
  element.items.push_back(item);
  return true;
}

bool rewriteItem(Item& item, const void* bytes, std::size_t count) {
  const std::size_t words = wordsFor(count);
  if (words >= syrcom::kDataWords) return false;
  // The source may be the item's own data: take a copy first, into a
  // buffer kept from call to call.
  static std::vector<unsigned char> copy;
  copy.assign(words * 8, 0);
  if (count > 0) std::memcpy(copy.data(), bytes, count);
  std::int64_t chunk = item.chunk;
  if (words > static_cast<std::size_t>(item.length)) {
    chunk = arena::take(words + 1);
    if (chunk == arena::kNone) return false;
    arena::give(item.chunk);
  } else {
    arena::shrink(chunk, words + 1);
  }
  writeHeader(chunk, item.code, static_cast<std::int32_t>(words));
  if (!copy.empty()) std::memcpy(syrcom::dataBytes() + (chunk + 1) * 8, copy.data(), copy.size());
  item.chunk = chunk;
  item.length = static_cast<std::int32_t>(words);
  return true;
}


bool removeItem(Element& element, std::int32_t code) {
  auto it = std::find_if(element.items.begin(), element.items.end(),
                         [code](const Item& i) { return i.code == code; });
  if (it == element.items.end()) return false;
  arena::give(it->chunk);
  element.items.erase(it);
  return true;
}

bool erase(std::int32_t id) {
  auto& els = store().elements;
  auto it = els.find(id);
  if (it == els.end()) return false;
  for (const Item& item : it->second.items) arena::give(item.chunk);
  elementsById[static_cast<std::size_t>(id - Store::kFirstId)] = nullptr;
  els.erase(it);
  for (auto& [other, e] : els) {
    std::erase(e.members, id);
    for (auto& [link, list] : e.chains) std::erase(list, id);
    std::erase_if(e.parameters, [id](const auto& p) { return p.second == id; });
  }
  return true;
}

}  // namespace host::model

namespace host::state {
void resetModel() {
  model::store() = model::Store{};
  model::elementsById.clear();
}
}  // namespace host::state
