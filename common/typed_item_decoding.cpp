// decodp: takes the next typed value item off the list that the host hands
// over when an element's blocks are created, with the text that may run on
// through the items after it.
#include <cstring>
#include <limits>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "common/typed_values.h"

namespace {

constexpr std::int32_t kBadItem = 4;
constexpr std::int32_t kNoWorkArea = 36;
constexpr std::int32_t kLongestContiguousText = 88;
constexpr std::int32_t kItemValueBytes = 16;
constexpr std::int32_t kItemBytes = static_cast<std::int32_t>(kor::kTypedItemBytes);
constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();

kor::DecodedItem gDecoded;

std::int32_t ceilDiv(std::int32_t a, std::int32_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

void releaseLongText() {
  if (gDecoded.longTextHandle != 0) {
    std::int32_t handle = gDecoded.longTextHandle;
    detes(&handle);
    gDecoded.longTextHandle = 0;
    gDecoded.longTextOffset = 0;
  }
}

std::int32_t decode(const char* items, std::int32_t itemCount, std::int32_t* index,
                    std::int32_t* status) {
  const std::int32_t at = *index;
  if (at < 1 || at > itemCount) {
    *status = kBadItem;
    return 1;
  }
  const auto* item = reinterpret_cast<const unsigned char*>(items) +
                     static_cast<std::ptrdiff_t>(at - 1) * kItemBytes;
  std::memcpy(gDecoded.bytes, item, kor::kTypedItemBytes);
  *index = at + 1;

  const std::int16_t code = kor::get<std::int16_t>(item, 0);
  switch (code) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 8:
      gDecoded.sizeWords = 1;
      return 0;
    default:
      break;
  }
  if (code >= 11 && code <= 90) {
    gDecoded.sizeWords = ceilDiv(code - 10, 8);
    return 0;
  }
  if (code >= 0) {
    *status = kBadItem;
    return 1;
  }

  const std::int32_t length = -static_cast<std::int32_t>(code);
  const std::int32_t following = ceilDiv(length - kItemValueBytes, kItemBytes);
  if (following > itemCount - at) {
    // The text would run on past the end of the list.
    *status = kBadItem;
    return 1;
  }
  gDecoded.sizeWords = ceilDiv(length, 8);
  const unsigned char* after = item + kItemBytes;
  if (length <= kLongestContiguousText) {
    std::memcpy(gDecoded.bytes + kItemBytes, after,
                static_cast<std::size_t>(following) * kItemBytes);
    *index += following;
    return 0;
  }

  releaseLongText();
  *status = kNoWorkArea;
  std::int32_t kind = 3;
  std::int32_t words = gDecoded.sizeWords;
  std::int64_t first = 0;
  std::int32_t handle = 0;
  if (altes(syrcom::data, &kind, &words, &first, &handle) != 0 || handle == 0) return 1;
  *status = 0;
  gDecoded.longTextHandle = handle;
  gDecoded.longTextOffset = first - 1;
  unsigned char* text = syrcom::dataBytes() + 8 * gDecoded.longTextOffset;
  std::memcpy(text, item + 8, kItemValueBytes);
  std::memcpy(text + kItemValueBytes, after, static_cast<std::size_t>(length - kItemValueBytes));
  *index += following;
  return 0;
}

}  // namespace

namespace kor {

DecodedItem& decodedItem() { return gDecoded; }

std::int32_t decodeTypedItem(const char* items, std::int32_t itemCount, std::int32_t* index,
                             std::int32_t* status) {
  return decode(items, itemCount, index, status);
}

void releaseDecodedLongText() { releaseLongText(); }

}  // namespace kor

extern "C" KOR_API std::int32_t decodp(const char* items, std::int32_t* index, std::int32_t* status,
                               std::size_t /*itemLength*/) KOR_ENTRY {
  return decode(items, kNoBound, index, status);
} KOR_ENTRY_END
