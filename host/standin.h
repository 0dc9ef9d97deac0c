// Shared machinery of the stand-in host modules (not for the library): call
// counting and injected refusals, the host error log, and the arena that
// places items and work areas inside `data`.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One host operation's call count and the call numbers injected to be
// refused. Found by name once; it lives as long as the process, a reset
// clears it in place.
struct Operation {
  long calls = 0;
  std::vector<long> refusals;
};
Operation& operation(std::string_view name);

// Counts one call of the operation and answers true when a refusal was
// injected for this call (host/fixture.h). Every operation that can be
// refused calls it first and, when it answers true, fails without changing
// anything. A call that nothing is set to refuse costs no look-up.
// The search of the refusals injected, out of line and cold: only a test
// that injects refusals reaches it, and inlined it would make every
// operation's fast path save registers for it.
[[gnu::noinline, gnu::cold]] inline bool refusedAt(Operation& op, long n) {
  auto hit = std::find(op.refusals.begin(), op.refusals.end(), n);
  if (hit == op.refusals.end()) return false;
  op.refusals.erase(hit);
  return true;
}
inline bool refused(Operation& op) {
  const long n = ++op.calls;
  if (op.refusals.empty()) [[likely]] return false;
  return refusedAt(op, n);
}
inline void countCall(Operation& op) { ++op.calls; }

// A fixed operation name as a template argument: the operation is found
// once, on the first call.
template <std::size_t N>
struct OperationName {
  char c[N];
  constexpr OperationName(const char (&s)[N]) { std::copy_n(s, N, c); }
  constexpr std::string_view view() const { return {c, N - 1}; }
};
// The slow half of operation<name>(): finds the operation by name and keeps
// it in SLOT. Out of line and cold, so that the fast half stays a load and a
// test, without a guard variable or the registers the look-up would need.
[[gnu::noinline, gnu::cold]] inline Operation* resolveOperation(std::atomic<Operation*>& slot,
                                                                std::string_view name) {
  Operation* op = &operation(name);
  slot.store(op, std::memory_order_relaxed);
  return op;
}
template <OperationName name>
Operation& operation() {
  // Every look-up of a name answers the same operation, so a relaxed slot
  // suffices: a racing first call stores the same pointer.
  static constinit std::atomic<Operation*> slot{nullptr};
  Operation* op = slot.load(std::memory_order_relaxed);
  if (op == nullptr) [[unlikely]]
    op = resolveOperation(slot, name.view());
  return *op;
}
template <OperationName name>
bool refused() {
  return refused(operation<name>());
}
template <OperationName name>
void countCall() {
  countCall(operation<name>());
}

// The same by a name looked up on every call (set-up and rare calls).
bool refused(std::string_view operation);
void countCall(std::string_view operation);

// Records misuse that the host detects (an unknown handle given back, an
// overwritten guard word, ...). Never aborts.
void recordError(std::string message);

// The arena inside `data`: chunks of whole words, each followed by a guard
// word that must stay untouched. It starts above the element-data base's
// default so that addresses stay positive.
namespace arena {
inline constexpr std::int64_t kNone = -1;
// First word of the arena.
std::int64_t firstWord();
// Takes a chunk of words words (at least 1), zero-filled. Answers its first
// word index in `data`, or kNone when there is no room.
std::int64_t take(std::size_t words);
// Gives a chunk back; false (nothing changed) when first starts no chunk.
// An overwritten guard word is recorded as a host error.
bool give(std::int64_t first);
// Shortens a chunk in place to words words (at least 1), giving the tail
// back; false when first starts no chunk or words is larger than the chunk.
bool shrink(std::int64_t first, std::size_t words);
// Words of the chunk that starts at first (0 when none).
std::size_t size(std::int64_t first);
// Number of chunks held.
std::size_t liveChunks();
// First words of the live chunks whose guard word no longer holds its
// value, in address order.
std::vector<std::int64_t> brokenGuards();
// Forgets every chunk (the caller clears `data`).
void clear();
}  // namespace arena

}  // namespace host
