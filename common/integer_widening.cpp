// cpi1i4 and cpi2i4: narrow 32-bit integers to 1- or 2-byte elements and
// widen them back, zero-extended.
#include <cstring>
#include <vector>

#include "common/entry.h"
#include "common/common.h"

namespace {

void copyIntegers(std::int32_t direction, void* target, const void* source, std::int32_t n,
                  std::size_t width) {
  if (n <= 0) return;
  const bool narrow = (direction & 1) != 0;
  const std::size_t count = static_cast<std::size_t>(n);
  const std::size_t sourceBytes = narrow ? 4 * count : width * count;
  const std::size_t targetBytes = narrow ? width * count : 4 * count;
  // The target is cleared first; a copy of the source keeps that safe when
  // the caller converts an array in place.
  std::vector<unsigned char> in(static_cast<const unsigned char*>(source),
                                static_cast<const unsigned char*>(source) + sourceBytes);
  auto* out = static_cast<unsigned char*>(target);
  std::memset(out, 0, targetBytes);
  for (std::size_t i = 0; i < count; ++i) {
    if (narrow) {
      std::memcpy(out + i * width, in.data() + 4 * i, width);  // low-order bytes
    } else {
      std::memcpy(out + 4 * i, in.data() + i * width, width);  // upper bytes stay 0
    }
  }
}

}  // namespace

extern "C" KOR_API void cpi1i4(const std::int32_t* direction, void* target, const void* source,
                       const std::int32_t* n) KOR_ENTRY {
  copyIntegers(*direction, target, source, *n, 1);
} KOR_ENTRY_END_VOID

extern "C" KOR_API void cpi2i4(const std::int32_t* direction, void* target, const void* source,
                       const std::int32_t* n) KOR_ENTRY {
  copyIntegers(*direction, target, source, *n, 2);
} KOR_ENTRY_END_VOID
