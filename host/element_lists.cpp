// Element lists: the host's lists of model elements that a routine builds
// and hands to its caller, read by position and released by the caller.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "host/standin.h"
#include "host/syrend.h"

namespace {

struct List {
  std::size_t itemSize = 0;
  std::vector<unsigned char> bytes;
  std::size_t count() const { return bytes.size() / itemSize; }
};

struct Lists {
  std::map<std::int32_t, List> live;
  std::int32_t nextHandle = 501;
};

Lists& lists() {
  static Lists l;
  static const bool registered = [] {
    host::fixture::onReset([] { lists() = Lists{}; });
    return true;
  }();
  (void)registered;
  return l;
}

List* find(const std::int32_t* handle) {
  auto& live = lists().live;
  auto it = live.find(*handle);
  return it == live.end() ? nullptr : &it->second;
}

}  // namespace

extern "C" {

std::int32_t gusini(std::int32_t* handle, const std::int32_t* itemSize, std::int32_t* status) {
  *handle = 0;
  *status = 1;
  if (host::refused<"gusini">() || *itemSize < 1) return 1;
  Lists& l = lists();
  const std::int32_t h = l.nextHandle++;
  l.live[h].itemSize = static_cast<std::size_t>(*itemSize);
  *handle = h;
  *status = 0;
  return 0;
}

std::int32_t guspus(const std::int32_t* handle, const void* item) {
  if (host::refused<"guspus">()) return 1;
  List* list = find(handle);
  if (list == nullptr) return 2;
  const auto* b = static_cast<const unsigned char*>(item);
  list->bytes.insert(list->bytes.end(), b, b + list->itemSize);
  return 0;
}

std::int32_t gusrea(const std::int32_t* handle, const std::int32_t* position, void* item) {
  if (host::refused<"gusrea">()) return 1;
  List* list = find(handle);
  if (list == nullptr) return 2;
  if (*position < 1 || static_cast<std::size_t>(*position) > list->count()) return 1;
  std::memcpy(item, list->bytes.data() + (*position - 1) * list->itemSize, list->itemSize);
  return 0;
}

std::int32_t gusend(std::int32_t* handle) {
  if (host::refused<"gusend">()) return 1;
  if (lists().live.erase(*handle) == 0) {
    host::recordError("gusend of an unknown element list " + std::to_string(*handle));
    return 2;
  }
  *handle = 0;
  return 0;
}

}  // extern "C"

namespace host::fixture {
std::size_t liveElementLists() { return lists().live.size(); }
std::vector<std::int32_t> elementList(std::int32_t handle) {
  std::vector<std::int32_t> out;
  const List* list = find(&handle);
  if (list == nullptr || list->itemSize != 4) return out;
  out.resize(list->count());
  if (!out.empty()) std::memcpy(out.data(), list->bytes.data(), list->bytes.size());
  return out;
}
}  // namespace host::fixture
