// Creating an annotation element with its header and the empty blocks that
// its block-existence flags ask for, and removing one node occurrence from a
// block of an element.
#include <array>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "host/modacc.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"
#include "blockstore/path_access.h"
#include "common/typed_values.h"

namespace {

constexpr std::int32_t kNotAByte = 4;
constexpr std::int32_t kNoImage = 5;
constexpr std::int32_t kNotFound = 6;
constexpr std::int32_t kNotWritten = 7;
constexpr std::int32_t kNotRemoved = 9;
constexpr std::int32_t kItemMissing = 18;
constexpr std::int32_t kWalkFailed = 6;
constexpr std::int32_t kListCapacity = 128;

// Flag names of the blocks they create, by index into the eight-keyword
// list (OVERBLOC is 1 .. MODLBLOC 7).
struct BlockFlag {
  char name[7];
  int block;
};
constexpr BlockFlag kBlockFlags[] = {
    {"LEXOVE", 1}, {"LEXREP", 2}, {"LEXGRA", 3}, {"LEXVAL", 4},
    {"LEXTEX", 5}, {"LEXLIB", 6}, {"LEXSYS", 7},
};

// Items written into the header as well (1-based positions in the list).
bool headerItem(std::int32_t j) { return j == 2 || j == 3 || j == 6 || j == 8; }

// Work areas of the description access, given back on every exit.
struct Areas {
  std::array<std::int32_t, 10> handles{};
  std::size_t used = 0;
  void keep(std::int32_t h) {
    if (h != 0 && used < handles.size()) handles[used++] = h;
  }
  ~Areas() {
    for (std::size_t i = 0; i < used; ++i) dtadetes(&handles[i]);
  }
};

struct Image {
  std::uint64_t* words = nullptr;
  std::int32_t size = 0;  // bytes
  std::int32_t lengthWords() const { return (size + 7) / 8; }
};

bool emptyImage(const char* keyword, Image& image, Areas& areas) {
  std::int32_t handle = 0, size = 0, status = 0;
  std::int64_t index = 0;
  if (dtactb(keyword, syrcom::data, &handle, &index, &size, &status, 8) != 0 || status != 0 || handle == 0)
    return false;
  areas.keep(handle);
  if (index < 1 || size < 0) return false;
  image.words = syrcom::data + (index - 1);
  image.size = size;
  return true;
}

void pathIndices(const std::int16_t* path, std::int32_t* levels, std::int32_t* indices) {
  *levels = path[0];
  if (*levels < 0 || *levels > kor::kMaxPathLevels) return;
  for (std::int32_t l = 0; l < *levels; ++l) indices[l] = path[l + 1];
}

}  // namespace

extern "C" KOR_API std::int32_t tctcee(const char* items, const std::int32_t* count, const char* nodes,
                               const std::int16_t* path, const std::int32_t* type,
                               const std::int32_t* subtype, std::int32_t* element, std::int32_t* status,
                               std::int32_t* status2, std::size_t, std::size_t) KOR_ENTRY {
  std::int32_t loadStatus = 0;
  maodld2("MAOGRPT", "S9S1SE  ", &loadStatus, 7, 8);
  *status = 0;
  *status2 = 0;
  auto fail = [&](std::int32_t code) {
    *status = code;
    return 1;
  };
  std::int32_t levels = 0;
  std::int32_t indices[kor::kMaxPathLevels] = {};
  pathIndices(path, &levels, indices);
  if (levels < 0 || levels > kor::kMaxPathLevels) return fail(kNotFound);

  Areas areas;
  Image head;
  if (!emptyImage("HEADBLOC", head, areas)) return fail(kNoImage);

  bool create[8] = {};
  const std::int32_t n = *count;
  if (n < 0) return fail(kNotAByte);
  if (n != 0) {
    std::uint64_t descriptors[4] = {};
    std::uint64_t values[4] = {};
    std::int32_t kept = 0;
    std::int32_t index = 1;
    for (std::int32_t j = 1; j <= n; ++j) {
      std::int32_t decoded = 0;
      index = j;
      if (kor::decodeTypedItem(items, n, &index, &decoded) != 0 || decoded != 0) {
        kor::releaseDecodedLongText();
        return fail(decoded != 0 ? decoded : kNotAByte);
      }
      const unsigned char* item = kor::decodedItem().bytes;
      kor::releaseDecodedLongText();
      if (kor::get<std::int16_t>(item, 0) != 1) return fail(kNotAByte);
      const char* name = reinterpret_cast<const char*>(item) + 2;
      for (const BlockFlag& flag : kBlockFlags)
        if (std::memcmp(name, flag.name, 6) == 0 && item[8] == 2) create[flag.block] = true;
      if (headerItem(j) && kept < 4) {
        char attribute[8];
        std::memcpy(attribute, name, 6);
        attribute[6] = attribute[7] = ' ';
        const std::int32_t mode = 4, capacity = 1;
        std::int32_t flag = 0, found = 0, further = 0, walkStatus = 0;
        const std::int32_t answer = dtatrv("HEADBLOC", head.words, &mode, &levels, nodes, indices, attribute,
                                           &descriptors[kept], &capacity, &flag, &found, &further, &walkStatus,
                                           8, 8, 8);
        if (answer != 0 || walkStatus != 0 || found < 1) return fail(kNotFound);
        std::memcpy(&values[kept], item + 8, 8);
        ++kept;
      }
    }
    if (kept > 0) {
      std::int32_t resized = 0, modStatus = 0, out1 = 0, out2 = 0, handle = 0, newSize = 0;
      std::int64_t offset = 0;
      const std::int32_t answer = dtamod("HEADBLOC", head.words, descriptors, values, &kept, &resized, &kept,
                                         &kept, &modStatus, &out1, &out2, &handle, &offset, &newSize, 8);
      areas.keep(handle);
      if (answer != 0 || modStatus != 0) return fail(kNotWritten);
      if (resized != 0) {
        head.words += offset;
        head.size = newSize;
      }
    }
  }

  // Every empty block image is built before the element exists, so that a
  // refusal leaves no element behind.
  Image blocks[8];
  for (int k = 1; k < kor::kBlockCount; ++k)
    if (create[k] && !emptyImage(kor::kBlockKeywords[k].keyword, blocks[k], areas)) return fail(kNoImage);

  const std::int32_t op = 1, slot = 1;
  std::int32_t setNumber = 0, set = 0, setStatus = 0;
  tcbcx01(&op, &slot, &setNumber);
  giucnz(&setNumber, &set, &setStatus);

  const std::int32_t one = 1, link = 122, zero = 0, headCode = kor::kFirstBlockCode;
  const std::int32_t headWords = head.lengthWords();
  if (d2fel1(&set, type, subtype, &one, &link, &zero, &zero, &zero, &zero, " ", &headCode, &headWords,
             head.words, element, status2, 1) != 0) {
    if (*status2 == 0) *status2 = 1;
    return 1;
  }
  for (int k = 1; k < kor::kBlockCount; ++k) {
    if (!create[k]) continue;
    const std::int32_t code = kor::kBlockKeywords[k].code;
    const std::int32_t words = blocks[k].lengthWords();
    if (defdes(element, &code, &words, blocks[k].words, status2) != 0) {
      if (*status2 == 0) *status2 = 1;
      return 1;
    }
  }
  std::int32_t declared = 0;
  ajoprj(&declared);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctdfe(const std::int32_t* element, const char* keyword, const char* nodes,
                               const std::int16_t* path, const std::int32_t* further, std::int32_t* status,
                               std::int32_t* status2, std::size_t keywordLength, std::size_t) KOR_ENTRY {
  *status = 0;
  *status2 = 0;
  std::int32_t ier = 0;
  tctini(&ier);
  std::int32_t levels = 0;
  std::int32_t indices[kor::kMaxPathLevels] = {};
  pathIndices(path, &levels, indices);
  const std::int32_t code = kor::dataCodeIn(kor::kBlockKeywords, kor::kBlockCount, keyword, keywordLength);
  if (code == 0) {
    *status = kNotAByte;  // 4: not a block keyword
    return 1;
  }
  const char* blockKeyword = kor::kBlockKeywords[code - kor::kFirstBlockCode].keyword;
  std::int32_t address = 0, length = 0;
  if (adres1(element, &code, &address, &length) != 0 || address == 0) {
    *status = kItemMissing;
    return 1;
  }
  if (levels < 1 || levels > kor::kMaxPathLevels) {
    *status2 = kWalkFailed;
    return 1;
  }
  std::uint64_t* image = syrcom::data + kor::baseIndexOfAddress(address);
  std::uint64_t list[kListCapacity];
  const std::int32_t mode = 13, capacity = kListCapacity;
  std::int32_t flag = 0, found = 0, more = 0, walkStatus = 0;
  const std::int32_t answer = dtatrv(blockKeyword, image, &mode, &levels, nodes, indices, "        ", list,
                                     &capacity, &flag, &found, &more, &walkStatus, 8, 8, 8);
  if ((answer != 0 && answer != 1) || walkStatus != 0 || found < 1) {
    *status2 = kWalkFailed;
    return 1;
  }
  const std::int32_t firstOffset = static_cast<std::int32_t>(list[0] >> 32);
  const std::int32_t lastIndex = indices[levels - 1];
  const char* lastNode = nodes + 8 * (levels - 1);
  std::int64_t offset = 0;
  std::int32_t handle = 0, newSize = 0, removeStatus = 0;
  if (dtarmo(blockKeyword, image, further, &firstOffset, &lastIndex, lastNode, &offset, &handle, &newSize,
             &removeStatus, 8, 8) != 0 || removeStatus != 0) {
    if (handle != 0) dtadetes(&handle);
    *status = kNotRemoved;
    return 1;
  }
  const std::int32_t words = (newSize + 7) / 8;
  const std::int32_t rewritten =
      kor::handItemBack(element, code, words, image + offset, 255, &address, status2, false);
  dtadetes(&handle);
  if (rewritten != 0) {
    if (*status2 == 0) *status2 = 1;
    return 1;
  }
  return 0;
} KOR_ENTRY_END
