// ugetct: reads the directory of data items at the start of an element's
// data, giving the place and length of each annotation block.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/syrcom.h"
#include "blockstore/block_location.h"

namespace {

constexpr std::int32_t kBadDirectory = 1;
constexpr std::int16_t kMaxItems = 8;

}  // namespace

extern "C" KOR_API std::int32_t ugetct(const std::int64_t* p, std::int64_t* addr, std::int32_t* len,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::memset(addr, 0, 8 * sizeof *addr);
  std::memset(len, 0, 8 * sizeof *len);
  const std::int64_t words = static_cast<std::int64_t>(syrcom::kDataWords);
  const std::int64_t start = *p;
  if (start < 0 || start >= words) {
    *status = kBadDirectory;
    return 1;
  }
  const unsigned char* bytes = syrcom::dataBytes();
  const std::int16_t n = kor::get<std::int16_t>(bytes, 8 * start);
  if (n < 1 || n > kMaxItems) {
    *status = kBadDirectory;
    return 1;
  }
  std::int64_t found[8] = {};
  std::int32_t lengths[8] = {};
  std::int64_t h = start + 1;
  for (int i = 0; i < n; ++i) {
    // A header outside the word array or an item shorter than its own
    // header cannot be read on from: the directory is refused.
    if (h >= words) {
      *status = kBadDirectory;
      return 1;
    }
    const std::int16_t code = kor::get<std::int16_t>(bytes, 8 * h + 2);
    const std::int32_t l = kor::get<std::int32_t>(bytes, 8 * h + 4);
    if (l < 1 || l > words - h) {
      *status = kBadDirectory;
      return 1;
    }
    // Items under other codes have no slot and are passed over.
    if (code >= kor::kFirstBlockCode && code < kor::kFirstBlockCode + 8) {
      found[code - kor::kFirstBlockCode] = h + 2;
      lengths[code - kor::kFirstBlockCode] = l - 1;
    }
    h += l;
  }
  std::memcpy(addr, found, sizeof found);
  std::memcpy(len, lengths, sizeof lengths);
  return 0;
} KOR_ENTRY_END
