// Three small services of the parameter engine: the exchange of its error
// context block (gybepr), the number-format text normaliser (gybkey) and the
// packed display-mode word (gybsmo).
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr std::size_t kFormatLength = 4;

// The packed display-mode values: row b (1, 2), column a (1 to 4).
constexpr std::int32_t kDisplayModes[2][4] = {{1, 3, 6, 7}, {2, 5, 4, 8}};
constexpr std::int32_t kSecondLine = 128;

// The text right-justified when it is a valid number format, else false.
bool normaliseFormat(const char (&in)[kFormatLength], bool starAllowed, char (&out)[kFormatLength]) {
  std::size_t first = 0, last = kFormatLength;
  while (first < kFormatLength && in[first] == ' ') ++first;
  while (last > first && in[last - 1] == ' ') --last;
  if (first == last) return false;
  bool valid = false;
  if (last - first == 1 && in[first] == '*') {
    valid = starAllowed;
  } else {
    std::int32_t value = 0;
    valid = true;
    for (std::size_t i = first; i < last; ++i) {
      if (in[i] < '0' || in[i] > '9') valid = false;
      else value = value * 10 + (in[i] - '0');
    }
    valid = valid && value >= 1;
  }
  if (!valid) return false;
  const std::size_t used = last - first;
  std::memset(out, ' ', kFormatLength);
  std::memcpy(out + kFormatLength - used, in + first, used);
  return true;
}

}  // namespace
}  // namespace kor::userprog

extern "C" {

KOR_API std::int32_t gybepr(const std::int32_t* mode, void* record) KOR_ENTRY {
  kor::ErrorContextBlock& block = kor::errorContextBlock();
  if (*mode == 1) std::memcpy(&block, record, sizeof block);
  else if (*mode == 2) std::memcpy(record, &block, sizeof block);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gybkey(const char* text, const std::int32_t* flags, char* out, std::int32_t* status,
                            std::size_t textLength, std::size_t outLength) KOR_ENTRY {
  using kor::userprog::kFormatLength;
  *status = 0;
  char in[kFormatLength], result[kFormatLength];
  std::memset(in, ' ', kFormatLength);
  std::memcpy(in, text, textLength < kFormatLength ? textLength : kFormatLength);
  const bool valid = kor::userprog::normaliseFormat(in, (*flags & 1) == 0, result);
  if (!valid) std::memset(result, ' ', kFormatLength);
  const std::size_t shown = outLength < kFormatLength ? outLength : kFormatLength;
  std::memcpy(out, result, shown);
  if (outLength > shown) std::memset(out + shown, ' ', outLength - shown);
  if (valid) return 0;
  return kor::reportFailure(status, 5, "PB TRAITEMENT FORMAT ", kor::kFamilyUserProgram, 5);
} KOR_ENTRY_END

KOR_API std::int32_t gybsmo(const char* mode, std::int32_t* packed, std::int32_t* a, std::int32_t* b,
                            std::int32_t* c, std::size_t modeLength) KOR_ENTRY {
  using kor::userprog::kDisplayModes;
  using kor::userprog::kSecondLine;
  const char m = modeLength > 0 ? mode[0] : ' ';
  if (m == 'C') {
    const bool inRange = *a >= 1 && *a <= 4 && *b >= 1 && *b <= 2 && *c >= 1 && *c <= 2;
    *packed = inRange ? kDisplayModes[*b - 1][*a - 1] + (*c == 2 ? kSecondLine : 0) : 0;
  } else if (m == 'D') {
    std::int32_t v = *packed;
    std::int32_t line = 1;
    if (v > kSecondLine) {
      line = 2;
      v -= kSecondLine;
    }
    // A value that the table does not hold unpacks as a value below 1.
    *a = *b = *c = 0;
    for (std::int32_t row = 0; row < 2 && v >= 1; ++row)
      for (std::int32_t col = 0; col < 4; ++col)
        if (kDisplayModes[row][col] == v) {
          *a = col + 1;
          *b = row + 1;
          *c = line;
        }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
