// Copies of texts between single-byte and double-byte codings and between
// code sets. The library keeps texts in one coding, so the bytes are copied
// unchanged; every copy stays inside both the text and the target.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/common.h"

namespace {

void copyBounded(const char* text, std::int32_t count, std::size_t textLength, char* target,
                 std::size_t targetLength) {
  if (count <= 0) return;
  const std::size_t n = std::min({static_cast<std::size_t>(count), textLength, targetLength});
  std::memmove(target, text, n);
}

std::int32_t doubleByteCopy(const char* text, const std::int32_t* count, const std::int32_t* test,
                            char* target, std::int32_t* targetCount, std::int32_t* flag1,
                            std::int32_t* flag2, std::int32_t* flag3, std::size_t textLength,
                            std::size_t targetLength) {
  *flag1 = 1;
  *targetCount = *count;
  *flag2 = 0;
  *flag3 = 0;
  if (*test > 0) copyBounded(text, *count, textLength, target, targetLength);
  return *count < 0 ? 1 : 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t kjstki(const char* text, const std::int32_t* count, const std::int32_t* test,
                    const void*, char* target, std::int32_t* targetCount, std::int32_t* flag1,
                    std::int32_t* flag2, std::int32_t* flag3, std::size_t textLength,
                    std::size_t targetLength) KOR_ENTRY {
  return doubleByteCopy(text, count, test, target, targetCount, flag1, flag2, flag3, textLength,
                        targetLength);
} KOR_ENTRY_END

KOR_API std::int32_t kjstko(const char* text, const std::int32_t* count, const std::int32_t* test,
                    const void*, const void*, char* target, std::int32_t* targetCount,
                    std::int32_t* flag1, std::int32_t* flag2, std::int32_t* flag3,
                    std::size_t textLength, std::size_t targetLength) KOR_ENTRY {
  return doubleByteCopy(text, count, test, target, targetCount, flag1, flag2, flag3, textLength,
                        targetLength);
} KOR_ENTRY_END

KOR_API std::int32_t esctsp(const char* text, std::int32_t* count, const char*, std::int32_t* countAgain,
                    std::int32_t* conversion, char* target, std::int32_t* targetCount,
                    std::size_t textLength, std::size_t, std::size_t targetLength) KOR_ENTRY {
  *targetCount = *count;
  *countAgain = *count;
  *conversion = -1;
  if (*count < 0) return 1;
  copyBounded(text, *count, textLength, target, targetLength);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t esctps(const char*, const char* text, const std::int32_t* count,
                    const std::int32_t* countAgain, std::int32_t* conversion, char* target,
                    std::int32_t* targetCount, std::size_t, std::size_t textLength,
                    std::size_t targetLength) KOR_ENTRY {
  *targetCount = *count;
  *conversion = -1;
  if (*countAgain < 0) return 1;
  copyBounded(text, *count, textLength, target, targetLength);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t esctpp(const char*, const char*, const char* text, const std::int32_t* count,
                    const std::int32_t* countAgain, std::int32_t* conversion, char* target,
                    std::int32_t* targetCount, std::size_t, std::size_t, std::size_t textLength,
                    std::size_t targetLength) KOR_ENTRY {
  *targetCount = *count;
  *conversion = -1;
  if (*countAgain < 0) return 1;
  copyBounded(text, *count, textLength, target, targetLength);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t esrfic(const char*, std::int32_t* kind, std::int32_t* flag, std::int32_t* value,
                    std::size_t) KOR_ENTRY {
  *kind = 0;
  *flag = 1;
  *value = 0;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
