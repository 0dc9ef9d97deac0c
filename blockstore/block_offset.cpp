// tctoff: base index of one annotation block or current-state item of an
// element, for the host.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/description_calls.h"
#include "host/modbase.h"
#include "blockstore/block_location.h"

namespace {
constexpr std::int32_t kNoSuchItem = 12;
}  // namespace

// On failure only status is written and base keeps its former value, so the caller tests the
// answer or the status before using base.
extern "C" KOR_API std::int32_t tctoff(const char* keyword, const std::int32_t* element,
                               std::int64_t* base, std::int32_t* status,
                               std::size_t keywordLength) KOR_ENTRY {
  kor::desc::loadDescriptions();
  const std::int32_t code = kor::dataCodeIn(kor::kOffsetKeywords, 11, keyword, keywordLength);
  if (code == 0) {
    *status = kNoSuchItem;
    return 1;
  }
  std::int32_t address = 0;
  std::int32_t words = 0;
  // An address of 0 counts as absent even when the call itself answers 0, so it is never turned
  // into a base index.
  if (adres1(element, &code, &address, &words) != 0 || address == 0) {
    *status = kNoSuchItem;
    return 1;
  }
  *base = kor::baseIndexOfAddress(address);
  *status = 0;
  return 0;
} KOR_ENTRY_END
