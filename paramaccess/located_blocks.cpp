// The located-block cache: for each of the seven blocks read by attribute
// name, whether the block store's block name cache holds it and for which
// element, so that a block is located once per element and not once per
// field.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "paramaccess/field_dictionary.h"

namespace kor {

namespace {

constexpr const char* kEntryKeywords[kLocatedBlockCount] = {
    "HEADBLOC", "REPRBLOC", "GRPHBLOC", "VALUBLOC", "TEXTBLOC", "TXCTBLOC", "MODLBLOC",
};

// Entry k at index k - 1; constant-initialized, empty at load.
constinit LocatedBlockEntry gEntries[kLocatedBlockCount] = {};

bool validEntry(int entry) { return entry >= 1 && entry <= kLocatedBlockCount; }

}  // namespace

LocatedBlockEntry locatedBlockEntry(int entry) {
  if (!validEntry(entry)) return {0, 0};
  return gEntries[entry - 1];
}

const char* locatedBlockKeyword(int entry) {
  return validEntry(entry) ? kEntryKeywords[entry - 1] : nullptr;
}

void forgetLocatedBlock(int entry) {
  if (validEntry(entry)) gEntries[entry - 1].located = 0;
}

std::int32_t locateBlockFor(int entry, std::int32_t element, std::int32_t* status) {
  if (!validEntry(entry)) return 1;
  LocatedBlockEntry& e = gEntries[entry - 1];
  const char* keyword = kEntryKeywords[entry - 1];
  // The block store's entry must still hold this element's block: it is
  // located afresh after a direct location of another element or node, and
  // after the item was rewritten.
  if ((e.located & 1) != 0 && e.element == element &&
      blockHeldFor(dataCodeIn(kBlockKeywords, kBlockCount, keyword, 8) - kFirstBlockCode, element))
    return 0;
  const std::int32_t rootOccurrence = 1;
  if (tctloc(&element, keyword, keyword, &rootOccurrence, status, 8, 8) != 0 || *status != 0)
    return 1;
  e.located = 0xFF;
  e.element = element;
  return 0;
}

}  // namespace kor

extern "C" KOR_API std::int32_t tcbinl() KOR_ENTRY {
  for (int entry = 1; entry <= kor::kLocatedBlockCount; ++entry) {
    kor::forgetLocatedBlock(entry);
  }
  for (kor::LocatedBlockEntry& e : kor::gEntries) e.element = 0;
  return 0;
} KOR_ENTRY_END
