// The stand-in model's element store (internal to the host modules).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/modbase.h"
#include "host/syrcom.h"

namespace host::model {

// One data item: an arena chunk whose first word is the item header (int16
// data code in bytes 2-3, int32 length in words with the header in bytes
// 4-7), followed by the item's data.
struct Item {
  std::int32_t code = 0;
  std::int64_t chunk = -1;   // header word in `data`
  std::int32_t length = 0;   // data words
  std::uint8_t flag = 0;     // flag byte of the last ajodes/moddes/moddat
  std::int64_t base() const { return chunk + 1; }
};

struct Element {
  std::int32_t id = 0;
  std::int32_t model = 1;  // the model that was current when it was made
  std::int32_t type = 0;
  std::int32_t subtype = 0;
  std::vector<std::int32_t> members;  // when it serves as a set, in joining order
  std::vector<Item> items;            // in the order they were added
  // Where the item of each annotation block code (160 to 175) was last
  // found in items: a hint that findItem checks against the item's code
  // before it trusts it, so that adding, removing or moving items never
  // makes it answer a wrong item.
  static constexpr std::int32_t kHintedFirstCode = 160;
  static constexpr std::uint32_t kHintedCodes = 16;
  std::uint8_t itemHint[kHintedCodes] = {};
  std::int32_t kind = 1;              // giutws classification
  std::string value = std::string(12, ' ');  // giutws value
  std::int32_t owner = 0;             // rececc
  std::int32_t plane = 0;             // lecnpl
  std::pair<std::int32_t, std::int32_t> link{0, 0};  // recorded by d2fel1
  // Parameter list: (kind, element) in order (lectp0, lecpar, suppar, ...).
  std::vector<std::pair<std::int32_t, std::int32_t>> parameters;
  std::int32_t spaceWord = 0;  // recwsp
  // Element attributes (lectca): (attribute code, value) in the order set.
  std::vector<std::pair<std::int32_t, std::int32_t>> attributes;
  std::int32_t hostColour = 1;  // velcol
  std::int32_t opaque = 0;      // velopq
  // Chain lists by link number (lecchn): the elements linked, in order.
  std::map<std::int32_t, std::vector<std::int32_t>> chains;
  VelmoraPlug_var plug;
  std::unique_ptr<VelmoraEntity> entity;
};

// Elements by identifier; identifiers grow, so the map order is the
// creation order.
struct Store {
  std::map<std::int32_t, Element> elements;
  static constexpr std::int32_t kFirstId = 1001;
  std::int32_t nextId = kFirstId;
  // Models by number (1 exists from the start); 0 = no current model.
  std::map<std::int32_t, std::unique_ptr<VelmoraModel>> models;
  std::int32_t currentModel = 1;
  std::string group;
  std::vector<std::int64_t> snapshots;  // directory images
};

Store& store();

// The elements by identifier - Store::kFirstId (null once erased): a direct
// index for find, kept by create, erase and the reset of the store, the only
// writers of its map. Apart from the store so that find reaches it without
// the store's first-use check.
extern std::vector<Element*> elementsById;
inline Element* find(std::int32_t id) {
  // An identifier below the first wraps round to a large index.
  const std::size_t k = static_cast<std::size_t>(static_cast<std::int64_t>(id) - Store::kFirstId);
  return k < elementsById.size() ? elementsById[k] : nullptr;
}
// An element holds at most one item of a code (every writer that adds one
// looks for it first), so an item found at the hint with the code asked
// for is the one a walk of the items would find.
inline Item* findItem(Element& element, std::int32_t code) {
  std::vector<Item>& items = element.items;
  const std::uint32_t slot =
      static_cast<std::uint32_t>(code) - static_cast<std::uint32_t>(Element::kHintedFirstCode);
  const bool hinted = slot < Element::kHintedCodes;
  if (hinted) {
    const std::size_t at = element.itemHint[slot];
    if (at < items.size() && items[at].code == code) return &items[at];
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code != code) continue;
    if (hinted && i <= 0xFF) element.itemHint[slot] = static_cast<std::uint8_t>(i);
    return &items[i];
  }
  return nullptr;
}
// A new element, in the set when set is not 0 (the set must exist).
Element& create(std::int32_t type, std::int32_t subtype, std::int32_t set);
// Adds an item of the bytes padded to whole words; false when there is no
// room (nothing changed).
bool addItem(Element& element, std::int32_t code, const void* bytes, std::size_t count);
// Rewrites an item with the bytes padded to whole words (the bytes may lie
// anywhere, the item's own data included). Not longer: in place; longer:
// the item moves. False when there is no room (nothing changed).
bool rewriteItem(Item& item, const void* bytes, std::size_t count);
// Address of an item as adres1 reports it.
inline std::int32_t addressOf(const Item& item) {
  return static_cast<std::int32_t>(item.base() - syrcom::baseW() + 1);
}
bool removeItem(Element& element, std::int32_t code);
// Erases the element: its items, its place in every set, chain list and
// parameter list, and its own lists. False when it is unknown.
bool erase(std::int32_t id);

}  // namespace host::model
