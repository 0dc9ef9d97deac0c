// Sorting of records by one key word, ascending; records with equal keys
// keep their order.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "host/standin.h"
#include "host/syrend.h"

namespace {

// Sorts COUNT records of RECORDWORDS words by word KEY (from 1). Answers 1
// for a shape it cannot sort (nothing moved).
template <class Word>
std::int32_t sortRecords(Word* records, std::int32_t w, std::int32_t n, std::int32_t k) {
  if (w < 1 || n < 0 || k < 1 || k > w) return 1;
  if (n < 2) return 0;
  const std::size_t width = static_cast<std::size_t>(w);
  const std::size_t at = static_cast<std::size_t>(k - 1);
  std::vector<std::size_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return records[a * width + at] < records[b * width + at];
  });
  std::vector<Word> sorted(order.size() * width);
  for (std::size_t i = 0; i < order.size(); ++i)
    std::memcpy(&sorted[i * width], &records[order[i] * width], width * sizeof(Word));
  std::memcpy(records, sorted.data(), sorted.size() * sizeof(Word));
  return 0;
}

}  // namespace

// Integer records, by an integer key word.
extern "C" std::int32_t sori4(std::int32_t* records, const std::int32_t* recordWords,
                              const std::int32_t* count, const std::int32_t* key,
                              std::int32_t*) {
  if (host::refused("sori4")) return 1;
  return sortRecords(records, *recordWords, *count, *key);
}

// Records of 8-byte words, by a key word read as a real.
extern "C" std::int32_t sorr8(double* records, const std::int32_t* recordWords,
                              const std::int32_t* count, const std::int32_t* key,
                              std::int32_t* status) {
  *status = 0;
  if (host::refused("sorr8")) return *status = 1, 1;
  if (sortRecords(records, *recordWords, *count, *key) != 0) return *status = 1, 1;
  return 0;
}
