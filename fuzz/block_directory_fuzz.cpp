// The block directory of an element as the model lays it down: arbitrary
// words at the directory's position. ugetct must answer within data.
#include <algorithm>
#include <cstdint>

#include "blockstore/blockstore.h"
#include "fuzz/fuzz_support.h"
#include "host/syrcom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kor::fuzz::FreshHost fresh;
  // Place the directory near the end of data, so that lengths that run past
  // it meet the array's end rather than other zeros.
  const auto words = kor::fuzz::asWords(data, std::min<std::size_t>(size, 4096));
  const std::int64_t p = static_cast<std::int64_t>(syrcom::kDataWords - words.size() - 1);
  std::copy(words.begin(), words.end(), syrcom::data + p);
  std::int64_t addr[8] = {};
  std::int32_t len[8] = {};
  std::int32_t status = 0;
  ugetct(&p, addr, len, &status);
  for (int k = 0; k < 8; ++k) {
    if (addr[k] != 0 && (addr[k] < 1 || addr[k] + len[k] > static_cast<std::int64_t>(syrcom::kDataWords) + 1))
      __builtin_trap();  // an item reported outside data
  }
  return 0;
}
