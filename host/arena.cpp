// First-fit arena over the upper part of `data`. Every chunk is followed by
// a guard word; a chunk given back is filled with a marker pattern so that a
// stale address reads visibly wrong data.
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/standin.h"
#include "host/syrcom.h"

namespace host::arena {

namespace {

constexpr std::uint64_t kGuard = 0x5AFE5AFE5AFE5AFEull;
constexpr std::uint64_t kFreed = 0xA5A5A5A5A5A5A5A5ull;
constexpr std::int64_t kFirst = syrcom::kDefaultW;
constexpr std::int64_t kEnd = static_cast<std::int64_t>(syrcom::kDataWords);

// Both maps are ordered by address, which the neighbour merge in release relies on. A used chunk
// of n words occupies n + 1 because of its guard, while a free length counts every word of the
// gap.
struct Arena {
  std::map<std::int64_t, std::size_t> used;  // first word -> words (guard excluded)
  std::map<std::int64_t, std::size_t> free;  // first word -> words
  Arena() { free.emplace(kFirst, static_cast<std::size_t>(kEnd - kFirst)); }
};

Arena& arena() {
  static Arena a;
  return a;
}

void fill(std::int64_t first, std::size_t words, std::uint64_t value) {
  for (std::size_t i = 0; i < words; ++i) syrcom::data[first + static_cast<std::int64_t>(i)] = value;
}

// Returns [first, first + words) to the free list, merging neighbours.
void release(std::int64_t first, std::size_t words) {
  auto& fr = arena().free;
  // Filled before merging, because words grows below when the following gap is absorbed.
  fill(first, words, kFreed);
  auto next = fr.lower_bound(first);
  if (next != fr.end() && first + static_cast<std::int64_t>(words) == next->first) {
    words += next->second;
    next = fr.erase(next);
  }
  // Merging backwards comes second, so a chunk between two gaps joins all three: with gaps 100 (10
  // words) and 120 (5 words), releasing 110 (10 words) leaves one gap at 100 of 25 words.
  if (next != fr.begin()) {
    auto prev = std::prev(next);
    if (prev->first + static_cast<std::int64_t>(prev->second) == first) {
      prev->second += words;
      return;
    }
  }
  fr.emplace(first, words);
}

}  // namespace

std::int64_t firstWord() { return kFirst; }

std::int64_t take(std::size_t words) {
  // An empty request still gets one word, so its chunk has a first word of its own.
  if (words == 0) words = 1;
  // Tested before the guard is added, so that a huge count cannot wrap to a small need; a request
  // for the full range fails too, as no room would be left for the guard.
  if (words >= static_cast<std::size_t>(kEnd - kFirst)) return kNone;
  const std::size_t need = words + 1;  // with the guard word
  auto& a = arena();
  for (auto it = a.free.begin(); it != a.free.end(); ++it) {
    if (it->second < need) continue;
    const std::int64_t first = it->first;
    const std::size_t rest = it->second - need;
    a.free.erase(it);
    if (rest > 0) a.free.emplace(first + static_cast<std::int64_t>(need), rest);
    fill(first, words, 0);
    syrcom::data[first + static_cast<std::int64_t>(words)] = kGuard;
    a.used.emplace(first, words);
    return first;
  }
  return kNone;
}

// Only the exact first word of a live chunk is accepted; an index inside a chunk, or one already
// given back, returns false. A broken guard is recorded but does not stop the release.
bool give(std::int64_t first) {
  auto& a = arena();
  auto it = a.used.find(first);
  if (it == a.used.end()) return false;
  const std::size_t words = it->second;
  if (syrcom::data[first + static_cast<std::int64_t>(words)] != kGuard) {
    recordError("guard word overwritten after the area at data word " + std::to_string(first));
  }
  a.used.erase(it);
  release(first, words + 1);
  return true;
}

// Shortens a chunk in place, so its first word stays valid; growing is refused.
bool shrink(std::int64_t first, std::size_t words) {
  if (words == 0) words = 1;
  auto& a = arena();
  auto it = a.used.find(first);
  if (it == a.used.end() || words > it->second) return false;
  const std::size_t old = it->second;
  if (words == old) return true;
  if (syrcom::data[first + static_cast<std::int64_t>(old)] != kGuard) {
    recordError("guard word overwritten after the area at data word " + std::to_string(first));
  }
  it->second = words;
  syrcom::data[first + static_cast<std::int64_t>(words)] = kGuard;
  // The tail starts after the new guard and takes in the old one. Shrinking 10 words at 100 to 4
  // puts the guard at 104 and frees the 6 words 105 to 110.
  release(first + static_cast<std::int64_t>(words) + 1, old - words);
  return true;
}

std::size_t size(std::int64_t first) {
  const auto& used = arena().used;
  auto it = used.find(first);
  return it == used.end() ? 0 : it->second;
}

std::size_t liveChunks() { return arena().used.size(); }

std::vector<std::int64_t> brokenGuards() {
  std::vector<std::int64_t> broken;
  for (const auto& [first, words] : arena().used)
    if (syrcom::data[first + static_cast<std::int64_t>(words)] != kGuard) broken.push_back(first);
  return broken;
}

// Resets the bookkeeping only: the data words keep their contents, and give no longer knows the
// chunks taken before.
void clear() { arena() = Arena{}; }

}  // namespace host::arena
