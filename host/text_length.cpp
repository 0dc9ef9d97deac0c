// Significant length of a fixed text: its length without trailing blanks.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/standin.h"
#include "host/syrend.h"

extern "C" std::int32_t crcsup(const char* text, const std::int32_t* count, std::int32_t* length,
                               const std::int32_t*, std::size_t textLength) {
  if (host::refused<"crcsup">()) return 1;
  std::int64_t n = *count;
  if (n < 0) n = 0;
  if (static_cast<std::size_t>(n) > textLength) n = static_cast<std::int64_t>(textLength);
  // Trailing blanks, eight at a time while whole words of them remain.
  constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text + n - 8, 8);
    if (word != kBlanks) break;
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  *length = static_cast<std::int32_t>(n);
  return 0;
}
