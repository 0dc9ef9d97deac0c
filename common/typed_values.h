// The library's own C++ interface of integer and typed-value packing: the state
// and helpers that the folder's routines share. The C interface is in
// common/common.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/common.h"
#include "host/basekit.h"

namespace kor {

inline constexpr std::size_t kTypedItemBytes = 24;
inline constexpr std::size_t kDecodedContinuationBytes = 72;

// The item last taken by decodp. Bytes 0-23 are the item, bytes 24-95 the
// continuation, so that a text of up to 88 characters lies contiguous from
// byte 8.
struct DecodedItem {
  unsigned char bytes[kTypedItemBytes + kDecodedContinuationBytes];
  std::int32_t sizeWords;        // the value's size in 8-byte words
  std::int32_t longTextHandle;   // work area of a text over 88 characters (0: none)
  std::int64_t longTextOffset;   // 0-based word offset of that text in data
};
DecodedItem& decodedItem();

// decodp with the list's item count known: an item that lies, or whose text
// runs on, beyond `itemCount` items is refused with status 4.
std::int32_t decodeTypedItem(const char* items, std::int32_t itemCount, std::int32_t* index,
                             std::int32_t* status);

// Gives back the work area that the last long text took, if any.
void releaseDecodedLongText();

// The value that the parameter reader has just fetched, waiting to be
// appended by rempil. The host's description access fills the value fields.
struct PendingValue {
  std::int32_t kind;          // 1, 2, 4, 5, 8, a text kind above 10 or negative
  std::int16_t length;        // byte length (4 for kind 5, the character count for texts)
  char value[80];
  std::int32_t intValue;
  double realValue;
  std::uint8_t byteValue;
  char longTextBase[1];       // a text over 80 characters lies from here + index - 1
  std::int32_t longTextHandle;
  std::int64_t longTextIndex;
};
PendingValue& pendingValue();

// rempil bounded by the buffer's capacity in bytes: a value that would end
// beyond it is refused with status 3 and nothing is written. The work area
// of a long text stays with the caller, who gives it back where it came
// from.
std::int32_t appendPendingValue(char* buffer, std::int64_t capacity, std::int32_t* position,
                                std::int32_t* status);

}  // namespace kor
