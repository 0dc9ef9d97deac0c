// Blanks stripped from both ends of a fixed text, a double-byte blank
// (0x81 0x40) counting as blank.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/standin.h"
#include "host/syrend.h"

namespace {

bool doubleBlankAt(const char* text, std::int64_t i, std::int64_t n) {
  return i + 1 < n && static_cast<unsigned char>(text[i]) == 0x81 && text[i + 1] == 0x40;
}

bool doubleBlankEndingAt(const char* text, std::int64_t end, std::int64_t from) {
  return end - 2 >= from && static_cast<unsigned char>(text[end - 2]) == 0x81 && text[end - 1] == 0x40;
}

}  // namespace

extern "C" std::int32_t crksup(const std::int32_t*, const char* text, const std::int32_t* count, char* out,
                               std::int32_t* length, std::int32_t* further, std::size_t textLength,
                               std::size_t outLength) {
  if (host::refused("crksup")) return 1;
  std::int64_t n = *count;
  if (n < 0) n = 0;
  if (static_cast<std::size_t>(n) > textLength) n = static_cast<std::int64_t>(textLength);
  std::int64_t from = 0, end = n;
  for (;;) {
    if (from < end && text[from] == ' ') {
      ++from;
    } else if (doubleBlankAt(text, from, end)) {
      from += 2;
    } else {
      break;
    }
  }
  for (;;) {
    if (end > from && text[end - 1] == ' ') {
      --end;
    } else if (doubleBlankEndingAt(text, end, from)) {
      end -= 2;
    } else {
      break;
    }
  }
  std::size_t kept = static_cast<std::size_t>(end - from);
  if (kept > outLength) kept = outLength;
  if (outLength != 0) std::memset(out, ' ', outLength);
  if (kept != 0) std::memmove(out, text + from, kept);
  *length = static_cast<std::int32_t>(kept);
  if (further != nullptr) *further = 0;
  return 0;
}
