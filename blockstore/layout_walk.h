// Shared pieces of the five block layout dictionaries: a bounded reader of
// a block standing in the model word array, the six-character name of the
// request, and the answer (position and result).
//
// A layout dictionary receives only the block's position, never its length.
// It therefore refuses, rather than reads, whatever the block's own counts,
// kinds and flags do not vouch for: a record number beyond the counts, a
// byte outside the record it belongs to, a kind or flag outside the format.
// Every read also stays inside the model word array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/bytes.h"
#include "host/syrcom.h"

namespace kor::layout {

inline constexpr std::size_t kNameLength = 6;

// The requested name over its six characters (blank-padded when the caller
// passed fewer).
struct Name {
  char c[kNameLength];

  Name(const char* text, std::size_t length) {
    std::memset(c, ' ', kNameLength);
    if (text != nullptr) std::memcpy(c, text, length < kNameLength ? length : kNameLength);
  }
  bool is(const char (&other)[kNameLength + 1]) const {
    return std::memcmp(c, other, kNameLength) == 0;
  }
  template <std::size_t N>
  bool startsWith(const char (&prefix)[N]) const {
    static_assert(N - 1 <= kNameLength);
    return std::memcmp(c, prefix, N - 1) == 0;
  }
};

// A name and its byte offset inside a record or part.
struct NamedOffset {
  char name[kNameLength + 1];
  std::int32_t offset;
};

template <std::size_t N>
inline const NamedOffset* findName(const NamedOffset (&table)[N], const Name& name) {
  for (const NamedOffset& row : table)
    if (name.is(row.name)) return &row;
  return nullptr;
}

// The answer of one call: POS and the result.
struct Answer {
  std::int32_t pos = 0;
  std::int32_t result = 0;

  static Answer at(std::int64_t offset) { return {static_cast<std::int32_t>(offset + 1), 0}; }
  static Answer length(std::int64_t bytes) { return {static_cast<std::int32_t>(bytes), 0}; }
  // The 0-based offset itself: the answer for a name a record does not place.
  static Answer offset(std::int64_t offset) { return {static_cast<std::int32_t>(offset), 0}; }
  static Answer absent() { return {0, 0}; }
  static Answer refused() { return {0, 1}; }
};

// Reads the bytes of one block in place; a read outside the model word array
// fails instead of happening.
class BlockReader {
 public:
  // `block` is the index of the block's first word counted from 1.
  explicit BlockReader(std::int64_t block) {
    constexpr std::int64_t kWords = static_cast<std::int64_t>(syrcom::kDataWords);
    if (block >= 1 && block <= kWords) {
      start_ = (block - 1) * 8;
      valid_ = true;
    }
  }

  bool valid() const { return valid_; }

  // Whether `width` bytes at `offset` of the block lie inside the array.
  bool inside(std::int64_t offset, std::int64_t width) const {
    constexpr std::int64_t kBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;
    return valid_ && offset >= 0 && width >= 0 && start_ + offset + width <= kBytes;
  }

  bool u8(std::int64_t offset, std::uint32_t& out) const {
    if (!inside(offset, 1)) return false;
    out = syrcom::dataBytes()[start_ + offset];
    return true;
  }
  bool u16(std::int64_t offset, std::uint32_t& out) const {
    if (!inside(offset, 2)) return false;
    out = kor::get<std::uint16_t>(syrcom::dataBytes(), start_ + offset);
    return true;
  }
  bool i16(std::int64_t offset, std::int32_t& out) const {
    if (!inside(offset, 2)) return false;
    out = kor::get<std::int16_t>(syrcom::dataBytes(), start_ + offset);
    return true;
  }

 private:
  std::int64_t start_ = 0;
  bool valid_ = false;
};

inline constexpr std::int64_t roundUp(std::int64_t n, std::int64_t m) {
  return (n + m - 1) / m * m;
}

// Hands an answer out through the routine's arguments.
inline std::int32_t deliver(const Answer& answer, std::int32_t* pos) {
  if (pos != nullptr) *pos = answer.pos;
  return answer.result;
}

}  // namespace kor::layout
