#include "host/udbkit.h"

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "host/fixture.h"
#include "host/standin.h"

namespace {

using SlotKey = std::tuple<std::int32_t, std::int32_t, std::string, std::int32_t,
                           std::string, std::int32_t>;  // element, def, slot, levels, path, occ

struct Base {
  std::int32_t model = 0;
  std::map<std::string, std::int32_t> definitions;   // name -> number
  std::set<std::pair<std::int32_t, std::int32_t>> users;  // (element, number)
  std::map<SlotKey, std::array<unsigned char, 80>> slots;
};

struct Store {
  std::map<std::int32_t, Base> bases;          // handle -> base
  std::map<std::int32_t, std::int32_t> byModel;  // model -> handle
  std::int32_t nextHandle = 7001;
};

Store& store() {
  static Store s;
  static const bool registered = [] {
    host::fixture::onReset([] { store() = Store{}; });
    return true;
  }();
  (void)registered;
  return s;
}

std::string text(const char* p, std::size_t n) { return std::string(p, n); }

Base* baseOf(std::int32_t handle) {
  auto it = store().bases.find(handle);
  return it == store().bases.end() ? nullptr : &it->second;
}

std::int32_t refuse(std::int32_t* status) {
  *status = 1;
  return 1;
}

}  // namespace

extern "C" {

std::int32_t gmbrjc(const std::int32_t* model, std::int32_t* word, std::int32_t* handle,
                    std::int32_t* status) {
  *word = 0;
  *handle = 0;
  if (host::refused<"gmbrjc">()) return refuse(status);
  auto it = store().byModel.find(*model);
  *handle = it == store().byModel.end() ? 0 : it->second;
  *status = 0;
  return 0;
}

std::int32_t gmbitd(const std::int32_t* handle, const char* name, std::int32_t* number,
                    std::int32_t* status, std::size_t nameLength) {
  *number = 0;
  if (host::refused<"gmbitd">()) return refuse(status);
  Base* b = baseOf(*handle);
  if (b == nullptr) return refuse(status);
  auto it = b->definitions.find(text(name, nameLength));
  if (it != b->definitions.end()) *number = it->second;
  *status = 0;
  return 0;
}

std::int32_t gmbdec(const std::int32_t* model, const char* name, const char*,
                    const std::int32_t* number, std::int32_t* handle, std::int32_t* status,
                    std::size_t nameLength, std::size_t) {
  if (host::refused<"gmbdec">()) return refuse(status);
  Store& s = store();
  auto it = s.byModel.find(*model);
  if (it == s.byModel.end()) {
    const std::int32_t h = s.nextHandle++;
    s.bases[h].model = *model;
    it = s.byModel.emplace(*model, h).first;
  }
  *handle = it->second;
  s.bases[*handle].definitions[text(name, nameLength)] = *number;
  *status = 0;
  return 0;
}

std::int32_t gmbcud(const std::int32_t*, const std::int32_t* element, const std::int32_t* number,
                    const std::int32_t* handle, std::int32_t* status) {
  Base* b = baseOf(*handle);
  if (b == nullptr) return refuse(status);
  *status = b->users.insert({*element, *number}).second ? 0 : 855;
  return 0;
}

std::int32_t gmbwat(const std::int32_t*, const std::int32_t* element, const std::int32_t* number,
                    const std::int32_t* handle, const char* slot, const std::int32_t* levels,
                    const char* path, const std::int32_t* occurrence, const void* value,
                    std::int32_t* status, std::size_t slotLength, std::size_t pathLength) {
  Base* b = baseOf(*handle);
  if (b == nullptr || b->users.count({*element, *number}) == 0) return refuse(status);
  auto& area = b->slots[{*element, *number, text(slot, slotLength), *levels,
                         text(path, pathLength), *occurrence}];
  std::memcpy(area.data(), value, area.size());
  *status = 0;
  return 0;
}

std::int32_t gmbacc(const std::int32_t*, const std::int32_t*, const std::int32_t*,
                    std::int32_t* status) {
  *status = 0;
  return 0;
}

std::int32_t gmbrat(const std::int32_t*, const std::int32_t* element, const std::int32_t* number,
                    const std::int32_t* handle, const char* slot, const std::int32_t* levels,
                    const char* path, const std::int32_t* occurrence, std::int32_t* further,
                    void* value, std::int32_t* status, std::size_t slotLength,
                    std::size_t pathLength) {
  *further = 0;
  if (host::refused<"gmbrat">()) return refuse(status);
  Base* b = baseOf(*handle);
  if (b == nullptr) return refuse(status);
  auto it = b->slots.find({*element, *number, text(slot, slotLength), *levels,
                           text(path, pathLength), *occurrence});
  if (it == b->slots.end()) return refuse(status);
  std::memcpy(value, it->second.data(), it->second.size());
  *status = 0;
  return 0;
}

}  // extern "C"
