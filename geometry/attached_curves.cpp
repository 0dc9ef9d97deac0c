// Reading the curve that a dimension along a curve keeps in its element: the
// mathematical description (data item 2) and the limitation block (data
// item 3) that says which part of it the dimension spans.
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "host/syrcom.h"

namespace {

constexpr std::int32_t kDescriptionItem = 2;
constexpr std::int32_t kLimitationItem = 3;
constexpr std::int32_t kLimitationWords = 3;
constexpr std::int32_t kLookupFailed = 116;

// First data word of an item found at `address` with `length` words, or null
// when the host answered an address that does not lie inside `data`.
const std::uint64_t* itemWords(std::int32_t address, std::int32_t length) {
  const std::int64_t first = syrcom::baseW() + address - 1;
  if (address <= 0 || length < 0 || first < 0 ||
      first + length > static_cast<std::int64_t>(syrcom::kDataWords))
    return nullptr;
  return syrcom::data + first;
}

}  // namespace

extern "C" KOR_API std::int32_t tcblc1(const std::int32_t* element, std::int32_t* length,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t address = 0, words = 0;
  const std::int32_t code = kDescriptionItem;
  if (adres1(element, &code, &address, &words) != 0 || itemWords(address, words) == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1 POUR DESCRIPTION MATHEMATIQUE",
                              kor::kFamilyBlockStore, kLookupFailed);
  *length = words;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcblcu(const std::int32_t* element, std::uint64_t* description,
                               std::uint64_t* limits, std::int32_t* status) KOR_ENTRY {
  std::int32_t address = 0, words = 0;
  std::int32_t code = kDescriptionItem;
  if (adres1(element, &code, &address, &words) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1 POUR DESCRIPTION BLOC MATH",
                              kor::kFamilyBlockStore, kLookupFailed);
  const std::uint64_t* block = itemWords(address, words);
  if (block == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1 POUR DESCRIPTION BLOC MATH",
                              kor::kFamilyBlockStore, kLookupFailed);
  std::int32_t limitAddress = 0, limitWords = 0;
  code = kLimitationItem;
  const std::uint64_t* limitation = nullptr;
  if (adres1(element, &code, &limitAddress, &limitWords) == 0)
    limitation = itemWords(limitAddress, limitWords);
  // A limitation block shorter than its three words is refused rather than
  // read past its end.
  if (limitation == nullptr || limitWords < kLimitationWords)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR ADRES1 POUR DESCRIPTION LIMITATION",
                              kor::kFamilyBlockStore, kLookupFailed);
  std::memmove(description, block, static_cast<std::size_t>(words) * sizeof(std::uint64_t));
  std::memcpy(limits, limitation, kLimitationWords * sizeof(std::uint64_t));
  return 0;
} KOR_ENTRY_END
