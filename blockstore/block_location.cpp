// tctloc: locates one annotation block of an element and caches the names
// and descriptors of the attributes of one node of its description, so that
// tctlrp can read them by name without walking the description again.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/description_calls.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"
#include "blockstore/override_block.h"

namespace {

constexpr std::int32_t kNotLocated = 12;
constexpr std::int32_t kListCapacity = 550;
constexpr std::int32_t kAllAttributesOfNode = 12;
constexpr std::int32_t kCountedAttribute = 1;
constexpr std::ptrdiff_t kDescriptionAreaHandle = 628;
constexpr char kWalkName[] = "NOMBID95";

std::uint64_t gList[kListCapacity];

// The descriptor list of a walk: the static list, or a host work area in
// `data` once a node has more attributes. The area is given back on exit.
struct DescriptorList {
  std::uint64_t* entries = gList;
  std::int32_t capacity = kListCapacity;
  std::int32_t handle = 0;
  ~DescriptorList() { release(); }
  void release() {
    if (handle != 0) detes(&handle);
    handle = 0;
    entries = gList;
    capacity = kListCapacity;
  }
  bool grow(std::int32_t n) {
    release();
    const std::int32_t kind = 3;
    std::int64_t index = 0;
    std::int32_t h = 0;
    if (altes(syrcom::data, &kind, &n, &index, &h) != 0 || h == 0) return false;
    handle = h;
    entries = &syrcom::data[index - 1];
    capacity = n;
    return true;
  }
};

// Moves both slices of block k to work areas of `capacity` entries, keeping
// the entries cached so far.
bool growSlices(kor::BlockNameCache& cache, int k, std::int32_t cached, std::int32_t capacity) {
  const std::int32_t kind = 3;
  std::int64_t nameIndex = 0;
  std::int64_t descriptorIndex = 0;
  std::int32_t nameHandle = 0;
  std::int32_t descriptorHandle = 0;
  if (altes(syrcom::data, &kind, &capacity, &nameIndex, &nameHandle) != 0 || nameHandle == 0)
    return false;
  if (altes(syrcom::data, &kind, &capacity, &descriptorIndex, &descriptorHandle) != 0 ||
      descriptorHandle == 0) {
    detes(&nameHandle);
    return false;
  }
  std::memcpy(&syrcom::data[nameIndex - 1], kor::cachedNames(k), 8 * std::size_t(cached));
  std::memcpy(&syrcom::data[descriptorIndex - 1], kor::cachedDescriptors(k),
              8 * std::size_t(cached));
  if (cache.nameHandle[k] != 0) detes(&cache.nameHandle[k]);
  if (cache.descriptorHandle[k] != 0) detes(&cache.descriptorHandle[k]);
  cache.nameHandle[k] = nameHandle;
  cache.descriptorHandle[k] = descriptorHandle;
  cache.nameStart[k] = nameIndex - 1;
  cache.descriptorStart[k] = descriptorIndex - 1;
  cache.capacity[k] = capacity;
  return true;
}

// Reads the 4-byte count of a counted attribute; a count that is not there
// or lies outside the block counts as 0.
std::int32_t countOf(const char* keyword, std::int64_t base, std::int32_t itemWords,
                     std::uint64_t descriptor) {
  const std::int64_t offset = kor::desc::valueOffset(descriptor);
  if (offset < 0 || offset + 4 > 8 * static_cast<std::int64_t>(itemWords)) return 0;
  std::uint8_t byteValue = 0;
  std::int32_t intValue = 0;
  double realValue = 0;
  const kor::desc::ValueRead r =
      kor::desc::readFixed(keyword, base, descriptor, 4, byteValue, intValue, realValue);
  if (r.answer != 0 || r.status != 0) return 0;
  return intValue > 0 ? intValue : 0;
}

void firstUse(kor::BlockNameCache& cache) {
  if (std::memcmp(cache.keywords[0], "HEADBLOC", 8) == 0) return;
  for (int k = 0; k < kor::kBlockCount; ++k) {
    std::memcpy(cache.keywords[k], kor::kBlockKeywords[k].keyword, 8);
    cache.nameStart[k] = kor::kInitialSlices[k].start;
    cache.descriptorStart[k] = kor::kInitialSlices[k].start;
    cache.capacity[k] = kor::kInitialSlices[k].capacity;
    cache.nameHandle[k] = 0;
    cache.descriptorHandle[k] = 0;
  }
}

}  // namespace

extern "C" KOR_API std::int32_t tctloc(const std::int32_t* element, const char* keyword,
                               const char* node, const std::int32_t* index,
                               std::int32_t* status, std::size_t keywordLength,
                               std::size_t nodeLength) KOR_ENTRY {
  *status = 0;
  kor::desc::loadBlockDescription();
  kor::BlockNameCache& cache = kor::blockNameCache();
  firstUse(cache);

  int k = -1;
  for (int i = 0; i < kor::kBlockCount; ++i)
    if (kor::equalsPadded(keyword, keywordLength, std::string_view(cache.keywords[i], 8))) k = i;
  if (k < 0) {
    *status = kNotLocated;
    return 1;
  }
  const std::int32_t code = kor::kFirstBlockCode + k;
  std::int32_t address = 0;
  std::int32_t words = 0;
  if (adres1(element, &code, &address, &words) != 0 || address == 0) {
    *status = kNotLocated;
    return 1;
  }
  const std::int64_t base = kor::baseIndexOfAddress(address);

  // The entry is changed only once the walk can run, so that a failure
  // leaves it describing, consistently, the block it held.
  if (kor::get<std::int32_t>(syrcom::gesvir, kDescriptionAreaHandle) == 0 &&
      !kor::desc::loadStandards()) {
    *status = kNotLocated;
    return 1;
  }

  // The node name as an 8-character field.
  char nodeName[8];
  std::memset(nodeName, ' ', 8);
  std::memcpy(nodeName, node, nodeLength < 8 ? nodeLength : 8);
  const char* blockKeyword = cache.keywords[k];

  DescriptorList list;
  kor::desc::WalkResult walk{};
  for (;;) {
    walk = kor::desc::walk(blockKeyword, base, kAllAttributesOfNode, 1, nodeName, index,
                           kWalkName, list.entries, list.capacity);
    if (walk.answer != 1) {
      // A walk that failed is not looked at: the node is then empty.
      if (walk.answer != 0) walk.count = 0;
      break;
    }
    // Too small a list: take one of the size the walk reports. A count that
    // would not make the list larger ends the walk with an empty node.
    if (walk.count <= list.capacity) {
      walk.count = 0;
      break;
    }
    if (!list.grow(walk.count)) {
      *status = kNotLocated;
      return 1;
    }
  }
  cache.base[k] = base;
  cache.itemWords[k] = words;
  cache.located[k] = 1;
  cache.element[k] = *element;
  cache.atRoot[k] = std::memcmp(nodeName, blockKeyword, 8) == 0 && *index == 1 ? 1 : 0;
  const std::int32_t n = walk.count < list.capacity ? walk.count : list.capacity;
  std::int32_t cached = 0;
  cache.count[k] = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::uint64_t descriptor = list.entries[j - 1];
    const kor::desc::AttributeInfo info = kor::desc::attribute(blockKeyword, descriptor);
    // The list positions that a counted attribute covers are passed over.
    const std::int32_t skip =
        info.kind == kCountedAttribute ? countOf(blockKeyword, base, words, descriptor) : 0;
    if (cached >= cache.capacity[k]) {
      if (!growSlices(cache, k, cached, cached + (n - j) + 1)) {
        cache.count[k] = cached;
        *status = kNotLocated;
        return 1;
      }
    }
    std::memcpy(kor::cachedNames(k)[cached], info.name, 8);
    kor::cachedDescriptors(k)[cached] = descriptor;
    ++cached;
    j += skip < n - j ? skip : n - j;
  }
  cache.count[k] = cached;
  *status = 0;
  return 0;
} KOR_ENTRY_END
