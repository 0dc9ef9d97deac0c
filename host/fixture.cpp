// Test-facing builders and observers of the stand-in host.
#include "host/fixture.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "formats/bytes.h"
#include "host/model_store.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrcom.h"

namespace host::fixture {

namespace {

std::vector<std::function<void()>>& hooks() {
  static std::vector<std::function<void()>> h;
  return h;
}

model::Element& element(std::int32_t id) {
  model::Element* e = model::find(id);
  if (e == nullptr) throw std::invalid_argument("no element " + std::to_string(id));
  return *e;
}

}  // namespace

void reset() {
  state::resetWorkAreas();  // frees the heap areas first
  state::resetPiles();
  state::resetModel();
  state::resetSwitches();
  state::resetCodeSet();
  state::resetCalls();
  syrcom::resetAreas();
  arena::clear();
  for (const auto& hook : hooks()) hook();
}

void onReset(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

std::int32_t createSet(std::int32_t type, std::int32_t subtype) {
  return model::create(type, subtype, 0).id;
}

std::int32_t createElement(std::int32_t type, std::int32_t subtype, std::int32_t set) {
  if (set != 0 && model::find(set) == nullptr) {
    throw std::invalid_argument("no set " + std::to_string(set));
  }
  return model::create(type, subtype, set).id;
}

void putItem(std::int32_t id, std::int32_t code, const void* bytes, std::size_t count) {
  model::Element& e = element(id);
  bool placed = false;
  if (model::Item* item = model::findItem(e, code)) {
    placed = model::rewriteItem(*item, bytes, count);
  } else {
    placed = model::addItem(e, code, bytes, count);
  }
  if (!placed) throw std::runtime_error("no room in data for item " + std::to_string(code));
}

void putItem(std::int32_t id, std::int32_t code, std::span<const std::byte> bytes) {
  putItem(id, code, bytes.data(), bytes.size());
}

void putItemWords(std::int32_t id, std::int32_t code, std::span<const std::uint64_t> words) {
  putItem(id, code, words.data(), words.size_bytes());
}

bool removeItem(std::int32_t id, std::int32_t code) {
  model::Element* e = model::find(id);
  return e != nullptr && model::removeItem(*e, code);
}

std::vector<std::byte> item(std::int32_t id, std::int32_t code) {
  model::Element* e = model::find(id);
  const model::Item* it = e ? model::findItem(*e, code) : nullptr;
  if (it == nullptr) return {};
  std::vector<std::byte> out(static_cast<std::size_t>(it->length) * 8);
  if (!out.empty()) std::memcpy(out.data(), &syrcom::data[it->base()], out.size());
  return out;
}

bool hasItem(std::int32_t id, std::int32_t code) {
  model::Element* e = model::find(id);
  return e != nullptr && model::findItem(*e, code) != nullptr;
}

std::int64_t itemBase(std::int32_t id, std::int32_t code) {
  model::Element* e = model::find(id);
  const model::Item* it = e ? model::findItem(*e, code) : nullptr;
  return it ? it->base() : -1;
}

std::vector<std::int32_t> itemCodes(std::int32_t id) {
  std::vector<std::int32_t> codes;
  for (const auto& it : element(id).items) codes.push_back(it.code);
  return codes;
}

std::uint8_t itemFlag(std::int32_t id, std::int32_t code) {
  model::Element* e = model::find(id);
  const model::Item* it = e ? model::findItem(*e, code) : nullptr;
  return it ? it->flag : 0;
}

std::vector<std::int32_t> setMembers(std::int32_t set) { return element(set).members; }

std::int64_t directoryImage(std::int32_t id) {
  model::Element* e = model::find(id);
  if (e == nullptr) return -1;
  std::size_t words = 1;
  for (const auto& it : e->items) words += static_cast<std::size_t>(it.length) + 1;
  const std::int64_t p = arena::take(words);
  if (p == arena::kNone) throw std::runtime_error("no room in data for a directory image");
  model::store().snapshots.push_back(p);
  unsigned char* bytes = syrcom::dataBytes();
  kor::put<std::int16_t>(bytes, p * 8, static_cast<std::int16_t>(e->items.size()));
  std::int64_t h = p + 1;
  for (const auto& it : e->items) {
    // The item's own header word already has the directory layout.
    std::memcpy(&syrcom::data[h], &syrcom::data[it.chunk],
                (static_cast<std::size_t>(it.length) + 1) * 8);
    h += it.length + 1;
  }
  return p;
}

void setKind(std::int32_t id, std::int32_t kind) { element(id).kind = kind; }
void setValue(std::int32_t id, const std::string& twelve) {
  std::string v = twelve.substr(0, 12);
  v.resize(12, ' ');
  element(id).value = v;
}
void setOwner(std::int32_t id, std::int32_t owner) { element(id).owner = owner; }
void setPlane(std::int32_t id, std::int32_t plane) { element(id).plane = plane; }

void setPlug(std::int32_t id, VelmoraPlug_var plug) { element(id).plug = std::move(plug); }

std::pair<std::int32_t, std::int32_t> creationLink(std::int32_t id) { return element(id).link; }

std::string currentGroup() { return model::store().group; }

void setParameterList(std::int32_t holder, std::vector<ParameterEntry> entries) {
  element(holder).parameters = std::move(entries);
}

std::vector<ParameterEntry> parameterList(std::int32_t holder) { return element(holder).parameters; }

void setSpaceWord(std::int32_t id, std::int32_t value) { element(id).spaceWord = value; }

void setAttribute(std::int32_t id, std::int32_t code, std::int32_t value) {
  auto& list = element(id).attributes;
  for (auto& a : list)
    if (a.first == code) {
      a.second = value;
      return;
    }
  list.emplace_back(code, value);
}

void setHostColour(std::int32_t id, std::int32_t colour) { element(id).hostColour = colour; }

void setOpacity(std::int32_t id, std::int32_t opaque) { element(id).opaque = opaque; }

void linkChain(std::int32_t head, const std::vector<std::int32_t>& members, std::int32_t link) {
  element(head).chains[link] = members;
  for (std::int32_t m : members) {
    std::vector<std::int32_t> list{head};
    for (std::int32_t other : members)
      if (other != m) list.push_back(other);
    element(m).chains[link] = std::move(list);
  }
}

std::vector<std::int32_t> chainList(std::int32_t id, std::int32_t link) {
  const model::Element& e = element(id);
  const auto it = e.chains.find(link);
  return it == e.chains.end() ? std::vector<std::int32_t>{} : it->second;
}

bool hasElement(std::int32_t id) { return model::find(id) != nullptr; }

}  // namespace host::fixture
