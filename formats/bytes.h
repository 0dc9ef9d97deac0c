// Unaligned little-endian access to byte images: blocks, records and the
// model word array are read and written through these, never by casting
// pointers, so that any position is safe whatever its alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kor {

template <class T>
inline T get(const void* base, std::ptrdiff_t byteOffset) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(base) + byteOffset, sizeof(T));
  return value;
}

template <class T>
inline void put(void* base, std::ptrdiff_t byteOffset, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(static_cast<unsigned char*>(base) + byteOffset, &value, sizeof(T));
}

}  // namespace kor
