// Sorting of integer records by one key word.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "host/standin.h"
#include "host/syrend.h"

// Both routines sort fixed-width records in place, ascending by one key word: sori4 over 32-bit
// integers, sorr8 over doubles. Each sorts a list of record numbers instead of the records,
// gathers whole records into a second buffer in that order and copies the buffer back. They return
// 0 on success and 1, with the records untouched, on a refused call or bad arguments.
extern "C" std::int32_t sori4(std::int32_t* records, const std::int32_t* recordWords,
                              const std::int32_t* count, const std::int32_t* key,
                              std::int32_t*) {
  if (host::refused("sori4")) return 1;
  const std::int32_t w = *recordWords, n = *count, k = *key;
  if (w < 1 || n < 0 || k < 1 || k > w) return 1;
  if (n < 2) return 0;
  const std::size_t width = static_cast<std::size_t>(w);
  std::vector<std::size_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // The key position counts from 1: with w = 3 and k = 2, records 0 and 1 are compared by words
    // 1 and 4.
    return records[a * width + static_cast<std::size_t>(k - 1)] <
           records[b * width + static_cast<std::size_t>(k - 1)];
  });
  std::vector<std::int32_t> sorted(order.size() * width);
  // order[i] is the old place of the record that ends at place i; gathering directly into records
  // would overwrite ones still to be read.
  for (std::size_t i = 0; i < order.size(); ++i)
    std::memcpy(&sorted[i * width], &records[order[i] * width], width * sizeof(std::int32_t));
  std::memcpy(records, sorted.data(), sorted.size() * sizeof(std::int32_t));
  return 0;
}

// Sorting of records of 8-byte words by one key word read as a real,
// ascending; records with equal keys keep their order.
extern "C" std::int32_t sorr8(double* records, const std::int32_t* recordWords,
                              const std::int32_t* count, const std::int32_t* key,
                              std::int32_t* status) {
  *status = 0;
  // The comma expression stores 1 in status, then returns 1.
  if (host::refused("sorr8")) return *status = 1, 1;
  const std::int32_t w = *recordWords, n = *count, k = *key;
  if (w < 1 || n < 0 || k < 1 || k > w) return *status = 1, 1;
  if (n < 2) return 0;
  const std::size_t width = static_cast<std::size_t>(w);
  std::vector<std::size_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return records[a * width + static_cast<std::size_t>(k - 1)] <
           records[b * width + static_cast<std::size_t>(k - 1)];
  });
  std::vector<double> sorted(order.size() * width);
  for (std::size_t i = 0; i < order.size(); ++i)
    std::memcpy(&sorted[i * width], &records[order[i] * width], width * sizeof(double));
  std::memcpy(records, sorted.data(), sorted.size() * sizeof(double));
  return 0;
}
