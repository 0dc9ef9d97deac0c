// rempil: appends the value that the parameter reader has just fetched to a
// byte buffer, in the width of its kind.
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "host/syrend.h"
#include "common/typed_values.h"

namespace {

constexpr std::int32_t kFieldBytes = 80;
constexpr std::int32_t kCopyFailed = 1;
constexpr std::int32_t kNoRoom = 3;

kor::PendingValue gPending;

// Lays the numeric value into the value field by kind; text kinds keep the
// field as the host filled it.
void fillField(kor::PendingValue& v) {
  switch (v.kind) {
    case 1:
      kor::put<std::uint8_t>(v.value, 0, v.byteValue);
      break;
    case 2:
      kor::put<std::int16_t>(v.value, 0, static_cast<std::int16_t>(v.intValue & 0xFFFF));
      break;
    case 4:
      kor::put<std::int32_t>(v.value, 0, v.intValue);
      break;
    case 5:
      kor::put<float>(v.value, 0, static_cast<float>(v.realValue));
      break;
    case 8:
      kor::put<double>(v.value, 0, v.realValue);
      break;
    default:
      break;
  }
}

std::int32_t append(char* buffer, std::int64_t capacity, std::int32_t* position,
                    std::int32_t* status, bool giveBack) {
  kor::PendingValue& v = gPending;
  fillField(v);
  const std::int32_t length = v.length;
  if (length > 0 && (*position < 1 || *position - 1 + static_cast<std::int64_t>(length) > capacity)) {
    *status = kNoRoom;
    return 1;
  }
  char* to = buffer + (*position - 1);
  if (length <= kFieldBytes) {
    if (length > 0) {
      std::memcpy(to, v.value, static_cast<std::size_t>(length));
      *position += length;
    }
    return 0;
  }
  *status = kCopyFailed;
  std::int32_t count = length;
  // The host's area lies relative to the base field, outside this record.
  const char* from = reinterpret_cast<const char*>(
      reinterpret_cast<std::uintptr_t>(v.longTextBase) +
      static_cast<std::uintptr_t>(v.longTextIndex - 1));
  if (v.longTextHandle == 0 || crccop(from, &count, to) != 0) return 1;
  *position += length;
  *status = 0;
  if (giveBack) {
    std::int32_t handle = v.longTextHandle;
    v.longTextHandle = 0;
    detes(&handle);
  }
  return 0;
}

}  // namespace

namespace kor {

PendingValue& pendingValue() { return gPending; }

std::int32_t appendPendingValue(char* buffer, std::int64_t capacity, std::int32_t* position,
                                std::int32_t* status) {
  return append(buffer, capacity, position, status, false);
}

}  // namespace kor

extern "C" KOR_API std::int32_t rempil(char* buffer, std::int32_t* position, std::int32_t* status) KOR_ENTRY {
  return append(buffer, std::numeric_limits<std::int64_t>::max(), position, status, true);
} KOR_ENTRY_END
