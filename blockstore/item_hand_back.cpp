// Handing a rewritten block item back to the model, in one place: the model
// takes it through moddat in batch mode and moddes otherwise, and the block
// name cache stops trusting what it held of the item, which may have moved.
#include "blockstore/blockstore.h"
#include "host/modbase.h"
#include "host/syrend.h"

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

}  // namespace kor
