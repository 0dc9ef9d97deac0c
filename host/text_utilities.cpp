// Text utilities of the system services: double-byte significant lengths, the
// double-byte test, integers read from and written into short texts.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/standin.h"
#include "host/syrend.h"

namespace {

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::int32_t boundedLength(const std::int32_t* length, std::size_t hidden) {
  if (*length < 0) return -1;
  return static_cast<std::size_t>(*length) < hidden ? *length : static_cast<std::int32_t>(hidden);
}

}  // namespace

extern "C" {

std::int32_t crksup(const std::int32_t* mode, const char* text, const std::int32_t* length,
                    char* textOut, std::int32_t* significant, std::int32_t* further,
                    std::size_t textLength, std::size_t) {
  if (host::refused("crksup") || *mode != 3) return 1;
  std::int32_t n = boundedLength(length, textLength);
  if (n < 0) return 1;
  if (n > 0) std::memmove(textOut, text, static_cast<std::size_t>(n));
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  while (n > 0) {
    if (b[n - 1] == ' ') {
      --n;
    } else if (n >= 2 && b[n - 2] == 0x81 && b[n - 1] == 0x40) {
      n -= 2;
    } else {
      break;
    }
  }
  *significant = n;
  *further = 0;
  return 0;
}

std::int32_t crktst(const char* text, const std::int32_t* count, std::int32_t* kind,
                    std::int32_t* first, std::int32_t* second, std::size_t) {
  if (host::refused("crktst") || *count < 0) return 1;
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  *kind = 1;
  for (std::int32_t i = 0; i < *count; ++i)
    if (isLeadByte(b[i])) {
      *kind = 2;
      break;
    }
  *first = 0;
  *second = 0;
  return 0;
}

std::int32_t crcent(const std::int32_t* length, const char* text, std::int32_t* value,
                    std::int32_t* answer, std::size_t textLength) {
  if (host::refused("crcent")) return 1;
  *answer = 2;
  const std::int32_t n = boundedLength(length, textLength);
  if (n < 0) return 0;
  std::int32_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  if (i == n - 1 && text[i] == '*') {
    *answer = 1;
    return 0;
  }
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::int32_t digits = i;
  std::int64_t v = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    v = v * 10 + (text[i++] - '0');
    if (v > 2147483648LL) return 0;
  }
  if (i == digits) return 0;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return 0;
  if (negative) v = -v;
  if (v > INT32_MAX) return 0;
  *value = static_cast<std::int32_t>(v);
  *answer = 0;
  return 0;
}

std::int32_t bcnv(const std::int32_t* value, char* text, const std::int32_t* code,
                  const std::int32_t* width, const std::int32_t*, const std::int32_t*,
                  std::size_t textLength) {
  if (host::refused("bcnv")) return 1;
  if (*code != 103 || *width < 1 || static_cast<std::size_t>(*width) > textLength) return 1;
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, "%d", *value);
  const std::size_t w = static_cast<std::size_t>(*width);
  if (static_cast<std::size_t>(n) > w) {
    std::memset(text, '*', w);
  } else {
    std::memset(text, ' ', w - static_cast<std::size_t>(n));
    std::memcpy(text + (w - static_cast<std::size_t>(n)), digits, static_cast<std::size_t>(n));
  }
  return 0;
}

}  // extern "C"
