// cotage: copies a run of fixed-width fields between two byte arrays, each
// with its own field width and row stride, padding the target rows or
// converting reals between widths on the way.
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"

namespace {

constexpr std::int32_t kBadShape = 2;
constexpr std::int32_t kBadMode = 3;

bool isRealWidth(std::int32_t w) { return w == 4 || w == 8 || w == 16; }

// Reads one real field as a pair of 64-bit reals (the second 0 unless the
// field is 16 wide) and stores it in the target width.
void convertReal(const unsigned char* from, std::int32_t fromWidth, unsigned char* to,
                 std::int32_t toWidth) {
  double first = 0;
  double second = 0;
  if (fromWidth == 4) {
    first = kor::get<float>(from, 0);
  } else {
    first = kor::get<double>(from, 0);
    if (fromWidth == 16) second = kor::get<double>(from, 8);
  }
  if (toWidth == 4) {
    kor::put<float>(to, 0, static_cast<float>(first));
  } else {
    kor::put<double>(to, 0, first);
    if (toWidth == 16) kor::put<double>(to, 8, second);
  }
}

}  // namespace

extern "C" KOR_API std::int32_t cotage(void* a, const std::int32_t* widthA, const std::int32_t* strideA,
                               void* b, const std::int32_t* widthB, const std::int32_t* strideB,
                               const std::int32_t* count, const std::int32_t* mode,
                               const std::int32_t* direction, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*count <= 0 || *widthA <= 0 || *widthB <= 0 || *strideA < 0 || *strideB < 0) {
    *status = kBadShape;
    return 1;
  }
  const bool aToB = (*direction & 1) != 0;
  const auto* source = static_cast<const unsigned char*>(aToB ? a : b);
  auto* target = static_cast<unsigned char*>(aToB ? b : a);
  const std::int32_t sourceWidth = aToB ? *widthA : *widthB;
  const std::int32_t targetWidth = aToB ? *widthB : *widthA;
  const std::int64_t sourceStride = aToB ? *strideA : *strideB;
  const std::int64_t targetStride = aToB ? *strideB : *strideA;
  const std::int32_t copyWidth = sourceWidth < targetWidth ? sourceWidth : targetWidth;
  const std::int32_t fill = targetWidth - copyWidth;

  int fillByte = -1;  // -1: no fill
  bool convert = false;
  switch (*mode) {
    case 0:
      break;
    case 1:
      fillByte = 0;
      break;
    case 3:
      fillByte = ' ';
      break;
    case 2:
      if (!isRealWidth(sourceWidth) || !isRealWidth(targetWidth)) {
        *status = kBadShape;
        return 1;
      }
      convert = sourceWidth != targetWidth;
      break;
    default:
      *status = kBadMode;
      return 1;
  }

  for (std::int64_t i = 0; i < *count; ++i) {
    const unsigned char* from = source + i * sourceStride;
    unsigned char* to = target + i * targetStride;
    if (convert) {
      // A local copy lets a row convert in place when source and target overlap.
      unsigned char field[16];
      std::memcpy(field, from, static_cast<std::size_t>(sourceWidth));
      convertReal(field, sourceWidth, to, targetWidth);
      continue;
    }
    std::memmove(to, from, static_cast<std::size_t>(copyWidth));
    if (fillByte >= 0 && fill > 0) std::memset(to + copyWidth, fillByte, static_cast<std::size_t>(fill));
  }
  return 0;
} KOR_ENTRY_END
