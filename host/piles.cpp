// Piles: stacks of fixed-size items kept by value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrend.h"

namespace {

// The items lie end to end in bytes, whose size stays a multiple of itemSize since every change
// adds or removes whole items.
struct Pile {
  // Zero only until inipil sets it; count() divides by it, so it must be set before any other use.
  std::size_t itemSize = 0;
  std::vector<unsigned char> bytes;
  std::size_t count() const { return bytes.size() / itemSize; }
};

struct Piles {
  std::map<std::int32_t, Pile> live;
  // Starts at 1, so 0 is never a live handle and can stand for none.
  std::int32_t nextHandle = 1;
  // Limit on the items in one pile, shared by all piles, not a total.
  std::size_t capacity = std::size_t{1} << 20;
};

Piles& piles() {
  static Piles p;
  return p;
}

// The pointer stays good while the pile lives, as a map does not move its nodes when others come
// or go.
Pile* find(const std::int32_t* handle) {
  auto& live = piles().live;
  auto it = live.find(*handle);
  return it == live.end() ? nullptr : &it->second;
}

}  // namespace

extern "C" {

std::int32_t inipil(std::int32_t* handle, const std::int32_t* itemSize, std::int32_t* status) {
  *handle = 0;
  *status = 1;
  if (host::refused<"inipil">() || *itemSize < 1) return 1;
  auto& p = piles();
  // Handles only count up, so a released one is not given out again before resetPiles.
  const std::int32_t h = p.nextHandle++;
  p.live[h].itemSize = static_cast<std::size_t>(*itemSize);
  *handle = h;
  *status = 0;
  return 0;
}

// Returns 2 for an unknown handle and 1 when refused or full. The item's bytes are copied, so the
// caller may reuse its buffer at once.
std::int32_t empile(const std::int32_t* handle, const void* item) {
  if (host::refused<"empile">()) return 1;
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  if (pile->count() >= piles().capacity) return 1;
  const auto* b = static_cast<const unsigned char*>(item);
  pile->bytes.insert(pile->bytes.end(), b, b + pile->itemSize);
  return 0;
}

// An empty pile returns 1 and leaves item untouched, which lets callers pop in a loop until the
// return is nonzero.
std::int32_t depile(const std::int32_t* handle, void* item) {
  host::countCall<"depile">();
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  if (pile->count() == 0) return 1;
  const std::size_t at = pile->bytes.size() - pile->itemSize;
  std::memcpy(item, pile->bytes.data() + at, pile->itemSize);
  pile->bytes.resize(at);
  return 0;
}

std::int32_t lecpil(const std::int32_t* handle, const std::int32_t* i, void* item) {
  host::countCall<"lecpil">();
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  if (*i < 1 || static_cast<std::size_t>(*i) > pile->count()) return 1;
  // Item 1 is the oldest. With 8-byte items, item 3 is read from byte 16.
  std::memcpy(item, pile->bytes.data() + (static_cast<std::size_t>(*i) - 1) * pile->itemSize,
              pile->itemSize);
  return 0;
}

// Hands out a pointer into the pile's own storage. A later empile may reallocate that storage and
// finpil frees it, so the pointer must not be kept across either.
std::int32_t accpil(const std::int32_t* handle, const std::int32_t* i, void** item) {
  host::countCall<"accpil">();
  *item = nullptr;
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  if (*i < 1 || static_cast<std::size_t>(*i) > pile->count()) return 1;
  *item = pile->bytes.data() + (static_cast<std::size_t>(*i) - 1) * pile->itemSize;
  return 0;
}

std::int32_t infpil(const std::int32_t* handle, std::int32_t* count, std::int32_t* itemSize) {
  host::countCall<"infpil">();
  *count = 0;
  *itemSize = 0;
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  *count = static_cast<std::int32_t>(pile->count());
  *itemSize = static_cast<std::int32_t>(pile->itemSize);
  return 0;
}

// Releasing a handle that is not live is recorded as an error as well as returned. Zeroing the
// caller's handle keeps it from naming the dead pile.
std::int32_t finpil(std::int32_t* handle) {
  host::countCall<"finpil">();
  if (piles().live.erase(*handle) == 0) {
    host::recordError("finpil: pile " + std::to_string(*handle) + " is not held");
    return 2;
  }
  *handle = 0;
  return 0;
}

// Drops the items but keeps the handle and item size, so pushing can go on.
std::int32_t vidpil(const std::int32_t* handle) {
  host::countCall<"vidpil">();
  Pile* pile = find(handle);
  if (pile == nullptr) return 2;
  pile->bytes.clear();
  return 0;
}

}  // extern "C"

namespace host {
namespace state {
// Also restores the default capacity and restarts handles at 1, so handles from before the reset
// may come to name new piles.
void resetPiles() { piles() = Piles{}; }
}  // namespace state
namespace fixture {
std::size_t livePiles() { return piles().live.size(); }
// Lowering the limit removes nothing from existing piles; it only stops further pushes.
void setPileCapacity(std::size_t items) { piles().capacity = items; }
}  // namespace fixture
}  // namespace host
