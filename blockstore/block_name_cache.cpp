// The block name cache: one program-wide record that keeps, per annotation
// block, where the block lies in the element last located and the names and
// descriptors of the attributes of its description node.
#include <cstring>

#include "blockstore/blockstore.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"

namespace kor {

// Slices of the two static pools, by block, in pool entries.
extern constexpr InitialSlice kInitialSlices[8] = {
    {0, 40},      // HEADBLOC
    {40, 1},      // OVERBLOC
    {41, 100},    // REPRBLOC
    {141, 550},   // GRPHBLOC
    {691, 100},   // VALUBLOC
    {791, 550},   // TEXTBLOC
    {1341, 550},  // TXCTBLOC
    {1891, 250},  // MODLBLOC
};

namespace {
BlockNameCache gCache;
}  // namespace

BlockNameCache& blockNameCache() { return gCache; }

char (*cachedNames(int k))[8] {
  if (gCache.nameHandle[k] == 0) return &gCache.names[gCache.nameStart[k]];
  return reinterpret_cast<char(*)[8]>(&syrcom::data[gCache.nameStart[k]]);
}

std::uint64_t* cachedDescriptors(int k) {
  if (gCache.descriptorHandle[k] == 0) return &gCache.descriptors[gCache.descriptorStart[k]];
  return &syrcom::data[gCache.descriptorStart[k]];
}

void resetBlockNameCache() {
  for (int k = 0; k < kBlockCount; ++k) {
    std::memcpy(gCache.keywords[k], kBlockKeywords[k].keyword, 8);
    if (gCache.nameHandle[k] != 0) detes(&gCache.nameHandle[k]);
    if (gCache.descriptorHandle[k] != 0) detes(&gCache.descriptorHandle[k]);
    gCache.nameHandle[k] = 0;
    gCache.descriptorHandle[k] = 0;
    gCache.nameStart[k] = kInitialSlices[k].start;
    gCache.descriptorStart[k] = kInitialSlices[k].start;
    gCache.capacity[k] = kInitialSlices[k].capacity;
    gCache.count[k] = 0;
    gCache.base[k] = 0;
    gCache.itemWords[k] = 0;
    gCache.located[k] = 0;
    gCache.element[k] = 0;
    gCache.atRoot[k] = 0;
  }
}

bool blockHeldFor(int k, std::int32_t element) {
  if (k < 0 || k >= kBlockCount) return false;
  return gCache.located[k] != 0 && gCache.atRoot[k] != 0 && gCache.element[k] == element;
}

void forgetRewrittenBlock(std::int32_t element, std::int32_t code) {
  const int k = code - kFirstBlockCode;
  if (k < 0 || k >= kBlockCount) return;
  if (gCache.element[k] == element) gCache.located[k] = 0;
}

}  // namespace kor
