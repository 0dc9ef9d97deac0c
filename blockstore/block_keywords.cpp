// The data code of a block keyword (the keywords and codes are the block
// model's, formats/block_model.h) and the base index of a reported item.
#include <cstring>

#include "blockstore/blockstore.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"
#include "blockstore/block_location.h"

namespace kor {

std::int32_t dataCodeIn(const BlockKeyword* list, int count, const char* keyword,
                        std::size_t keywordLength) {
  for (int k = 0; k < count; ++k)
    if (equalsPadded(keyword, keywordLength, list[k].keyword)) return list[k].code;
  return 0;
}

std::int64_t baseIndexOfAddress(std::int32_t address) {
  return syrcom::baseW() + static_cast<std::int64_t>(address) - 1;
}

}  // namespace kor
