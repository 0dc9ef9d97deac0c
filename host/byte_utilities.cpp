// Byte copy, fill and compare, and addresses of variables.
#include <cstdint>
#include <cstring>

#include "host/standin.h"
#include "host/syrend.h"

extern "C" {

std::int32_t crccop(const void* source, const std::int32_t* count, void* target, std::size_t,
                    std::size_t) {
  // A zero count succeeds without touching the areas, and memmove allows them to overlap.
  if (host::refused<"crccop">() || *count < 0) return 1;
  if (*count > 0) std::memmove(target, source, static_cast<std::size_t>(*count));
  return 0;
}

std::int32_t crcmac(void* target, const std::int32_t* count, const void* fill, std::size_t,
                    std::size_t) {
  host::countCall<"crcmac">();
  if (*count < 0) return 1;
  // Only the first byte of the fill argument is used, and it is read even when the count is zero.
  const unsigned char byte = *static_cast<const unsigned char*>(fill);
  if (*count > 0) std::memset(target, byte, static_cast<std::size_t>(*count));
  return 0;
}

// The return code tells only whether the count was valid; the outcome is in differ and position.
// Comparing "abc" with "abd" over 3 bytes returns 0 with differ 1 and position 3, counted from 1.
std::int32_t crcomp(const void* first, const std::int32_t* count, const void* second,
                    std::int32_t* differ, std::int32_t* position, std::size_t, std::size_t) {
  host::countCall<"crcomp">();
  *differ = 0;
  *position = 0;
  if (*count < 0) return 1;
  const auto* a = static_cast<const unsigned char*>(first);
  const auto* b = static_cast<const unsigned char*>(second);
  for (std::int32_t i = 0; i < *count; ++i) {
    if (a[i] != b[i]) {
      *differ = 1;
      *position = i + 1;
      break;
    }
  }
  return 0;
}

// Gives the address as a plain integer and does not read the variable.
std::int64_t iaddr(const void* variable, std::size_t) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(variable));
}

}  // extern "C"
