#include <gtest/gtest.h>

#include <cstdint>

#include "common/bit_count.h"

// Every byte and a few wide words against counting bit by bit.
TEST(BitCount, CountsEverySetBit) {
  auto naive = [](std::uint32_t v) {
    int n = 0;
    for (; v != 0; v >>= 1) n += static_cast<int>(v & 1u);
    return n;
  };
  for (std::uint32_t v = 0; v < 256; ++v) EXPECT_EQ(kor::bitCount(v), naive(v)) << v;
  for (std::uint32_t v : {0xFFFFFFFFu, 0x80000001u, 0x12345678u, 0xF0F0F0F0u}) EXPECT_EQ(kor::bitCount(v), naive(v)) << v;
  static_assert(kor::bitCount(0x70u) == 3 && kor::bitCount(0u) == 0);
}
