// Counting the bits set in a small flag word on the hot record walks.
#pragma once

#include <bit>
#include <cstdint>

namespace kor {

// Bits set in v. Where the build targets a processor with a population
// count instruction this is that one instruction; elsewhere a few shifts,
// masks and one multiply, never a library call. A value of four bits (the
// flag nibbles of the records) reads its count from a constant holding
// the sixteen counts in its nibbles: where the caller masks the value the
// compiler keeps only that shift.
constexpr int bitCount(std::uint32_t v) {
#if defined(__POPCNT__)
  return std::popcount(v);
#else
  constexpr std::uint64_t kNibbleCounts = 0x4332322132212110u;  // count of n in nibble n
  if (v < 16) return static_cast<int>((kNibbleCounts >> (4 * v)) & 15u);
  v = v - ((v >> 1) & 0x55555555u);
  v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
  return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
#endif
}

}  // namespace kor
