// tctlrp: reads the values of one attribute of a block through the block
// name cache that the last tctloc of that block filled, by attribute name.
#include <cstring>
#include <limits>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/description_calls.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"
#include "blockstore/block_location.h"
#include "blockstore/override_block.h"

namespace {

constexpr std::int32_t kFailed = 12;

struct Reader {
  const char* keyword;
  std::int64_t base;
  std::int64_t itemBytes;
  unsigned char* buf;
  std::int64_t capacity;

  bool inItem(std::int64_t offset, std::int64_t width) const {
    return offset >= 0 && width >= 0 && offset + width <= itemBytes;
  }
  bool inBuffer(std::int64_t at, std::int64_t width) const {
    return at >= 0 && width >= 0 && at + width <= capacity;
  }

  // Reads a fixed-width value through the description.
  bool number(std::uint64_t d, std::int32_t type, std::uint8_t& b, std::int32_t& i,
              double& r) const {
    const kor::desc::ValueRead v = kor::desc::readFixed(keyword, base, d, type, b, i, r);
    return v.answer == 0 && v.status == 0;
  }

  // Copies a text of `length` characters straight from the block's data.
  bool text(std::uint64_t d, std::int64_t length, std::int64_t at) const {
    const std::int64_t offset = kor::desc::valueOffset(d);
    if (!inItem(offset, length) || !inBuffer(at, length)) return false;
    std::memcpy(buf + at, syrcom::dataBytes() + 8 * base + offset, static_cast<std::size_t>(length));
    return true;
  }
};

std::int32_t fixedWidth(std::int32_t type) {
  switch (type) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
    case 5:
      return 4;
    case 8:
      return 8;
    default:
      return 0;
  }
}

std::int32_t readAttribute(const char* keyword, std::size_t keywordLength, std::int32_t nwant,
                           const char* name, std::int32_t* type, void* buf,
                           std::int64_t bufCapacity, std::int32_t* tlen, std::int32_t* nread,
                           std::int32_t* status) {
  kor::BlockNameCache& cache = kor::blockNameCache();
  int k = -1;
  for (int i = 0; i < kor::kBlockCount; ++i)
    if (kor::equalsPadded(keyword, keywordLength, std::string_view(cache.keywords[i], 8))) k = i;
  if (k < 0 || !cache.located[k]) {
    *status = kFailed;
    return 1;
  }
  const Reader reader{cache.keywords[k], cache.base[k], 8 * static_cast<std::int64_t>(cache.itemWords[k]),
                      static_cast<unsigned char*>(buf), bufCapacity};
  char (*names)[8] = kor::cachedNames(k);
  const std::uint64_t* descriptors = kor::cachedDescriptors(k);
  const std::int32_t count = cache.count[k] < cache.capacity[k] ? cache.count[k] : cache.capacity[k];

  std::int32_t read = 0;
  std::int64_t words = 0;
  bool failed = false;
  for (std::int32_t j = 0; j < count && !failed; ++j) {
    if (nwant != 0 && read >= nwant) break;
    if (std::memcmp(names[j], name, 8) != 0) continue;
    const std::uint64_t d = descriptors[j];
    if (*type == -1) {
      // Only the first match may ask for the type; it is then read as such.
      const kor::desc::AttributeInfo info = kor::desc::attribute(reader.keyword, d);
      if (read != 0 || info.answer != 0 || info.type == -1) {
        failed = true;
        break;
      }
      *type = info.type;
    }
    const std::int32_t t = *type;
    const std::int32_t w = fixedWidth(t);
    if (w != 0) {
      const std::int64_t at = static_cast<std::int64_t>(read) * w;
      std::uint8_t b = 0;
      std::int32_t i = 0;
      double r = 0;
      if (!reader.inItem(kor::desc::valueOffset(d), w) || !reader.inBuffer(at, w) ||
          !reader.number(d, t, b, i, r)) {
        failed = true;
        break;
      }
      unsigned char* to = reader.buf + at;
      switch (t) {
        case 1:
          kor::put<std::uint8_t>(to, 0, b);
          break;
        case 2:
          kor::put<std::int16_t>(to, 0, static_cast<std::int16_t>(i & 0xFFFF));
          break;
        case 4:
          kor::put<std::int32_t>(to, 0, i);
          break;
        case 5:
          kor::put<float>(to, 0, static_cast<float>(r));
          break;
        default:
          kor::put<double>(to, 0, r);
          break;
      }
      ++read;
      continue;
    }
    std::int64_t length = 0;
    if (t > 10) {
      length = t - 10;
    } else if (t == 0) {
      // The attribute cached just before holds the length.
      if (j == 0) {
        failed = true;
        break;
      }
      const std::uint64_t lengthDescriptor = descriptors[j - 1];
      const kor::desc::AttributeInfo info = kor::desc::attribute(reader.keyword, lengthDescriptor);
      const std::int32_t lengthWidth = info.type == 1 ? 1 : 4;
      std::uint8_t b = 0;
      std::int32_t i = 0;
      double r = 0;
      if (info.answer != 0 || !reader.inItem(kor::desc::valueOffset(lengthDescriptor), lengthWidth) ||
          !reader.number(lengthDescriptor, info.type, b, i, r)) {
        failed = true;
        break;
      }
      length = info.type == 1 ? b : i;
      if (length < 0) {
        failed = true;
        break;
      }
      *tlen = static_cast<std::int32_t>(length);
    } else {
      failed = true;  // 10, 3, 6, 7, 9 or below -1: not a readable type
      break;
    }
    // Each text starts on a word of its own: the first at the start of BUF.
    if (!reader.text(d, length, 8 * words)) {
      failed = true;
      break;
    }
    words += length > 0 ? (length + 7) / 8 : 1;
    ++read;
  }
  if (failed) {
    *status = kFailed;
    return 1;
  }
  *status = 0;
  if (*type >= 0 && *type <= 10) {
    *nread = read;
  } else if (*type > 10) {
    *nread = static_cast<std::int32_t>(words);
  } else {
    *nread = 0;
  }
  return 0;
}

}  // namespace

namespace kor {

std::int32_t readCachedAttribute(const char* keyword, std::int32_t nwant, const char* name,
                                 std::int32_t* type, void* buf, std::int64_t bufCapacity,
                                 std::int32_t* tlen, std::int32_t* nread, std::int32_t* status) {
  return readAttribute(keyword, 8, nwant, name, type, buf, bufCapacity, tlen, nread, status);
}

}  // namespace kor

extern "C" KOR_API std::int32_t tctlrp(const char* keyword, const std::int32_t* nwant, const char* name,
                               std::int32_t* type, void* buf, std::int32_t* tlen,
                               std::int32_t* nread, std::int32_t* status,
                               std::size_t keywordLength, std::size_t nameLength) KOR_ENTRY {
  char field[8];
  std::memset(field, ' ', 8);
  std::memcpy(field, name, nameLength < 8 ? nameLength : 8);
  return readAttribute(keyword, keywordLength, *nwant, field, type, buf,
                       std::numeric_limits<std::int64_t>::max(), tlen, nread, status);
} KOR_ENTRY_END
