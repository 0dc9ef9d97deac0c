// Handing a rewritten block item back to the model, in one place: the model
// takes it through moddat in batch mode and moddes otherwise, and the block
// name cache stops trusting what it held of the item, which may have moved.
#include <cstring>

#include "blockstore/blockstore.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"

namespace kor {

std::int32_t handItemBack(const std::int32_t* element, std::int32_t code, std::int32_t words,
                          const void* image, std::uint8_t flag, std::int32_t* address,
                          std::int32_t* status, bool batchAware) {
  std::int32_t word = 0;
  const bool batch = batchAware && (lbatch(&word) & 1) != 0;
  const std::int32_t r = batch ? moddat(element, &code, &words, image, &flag, address, status)
                               : moddes(element, &code, &words, image, &flag, address, status);
  // Whatever the answer, the item may no longer be what the cache holds.
  forgetRewrittenBlock(*element, code);
  return r;
}

bool keepItem(std::int32_t element, std::int32_t code, KeptItem* kept) {
  std::int32_t address = 0, length = 0;
  kept->code = code;
  kept->words.clear();
  if (adres1(&element, &code, &address, &length) != 0 || address <= 0 || length < 0) return false;
  const std::int64_t base = syrcom::baseW() + address - 1;
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
  kept->words.resize(static_cast<std::size_t>(length));
  if (length > 0)
    std::memcpy(kept->words.data(), syrcom::dataBytes() + base * 8,
                static_cast<std::size_t>(length) * 8);
  return true;
}

std::int32_t putItemBack(std::int32_t element, const KeptItem& kept) {
  const std::int32_t words = static_cast<std::int32_t>(kept.words.size());
  std::int32_t address = 0, status = 0;
  const std::int32_t r =
      handItemBack(&element, kept.code, words, kept.words.data(), 255, &address, &status);
  return r != 0 || status != 0 ? 1 : 0;
}

}  // namespace kor
