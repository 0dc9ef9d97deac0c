// Zero-fills a record through the C library's fill. A fixed-size fill
// written in place (a memset of known length, or the assignment of a record
// of zeros) may be compiled into a string store, whose every eight bytes
// count as one instruction; the library fills with vector stores. The
// length is hidden from the compiler so that it keeps the call. For
// records under 2 KiB: a longer fill the library makes with a string store
// as well (the run's work store is filled in pieces, kor::vis::zeroWords).
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kor {

inline void zeroBytes(void* p, std::size_t n) {
  asm("" : "+r"(n));
  std::memset(p, 0, n);
}

// RECORD set to all zero bytes, as a record whose members all start at 0
// (and no pointer among them) is value-initialised.
template <class T>
inline void zeroRecord(T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  zeroBytes(&record, sizeof record);
}

}  // namespace kor
