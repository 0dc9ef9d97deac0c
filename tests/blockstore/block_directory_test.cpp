/*
 * Checks how ugetct turns an element's directory image into eight slots of address and length,
 * slot k for item code 160 + k. The tests put items on an element, take the image's zero-based
 * word index, in some cases overwrite a count or a length in the syrcom word array, and call
 * ugetct through one helper. A refusal gives result 1, status 1 and zeroed addresses.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/fixture.h"
#include "host/syrcom.h"

namespace {

namespace fx = host::fixture;

class BlockDirectory : public ::testing::Test {
 protected:
  // Every routine gives back the work areas it takes, on every exit.
  void TearDown() override { EXPECT_EQ(host::fixture::liveWorkAreas(), 0u); }
};

// No test expects -3, or the -1 that fills the arrays, so a compared output that ugetct leaves
// unwritten shows as a mismatch.
struct Directory {
  std::array<std::int64_t, 8> addr;
  std::array<std::int32_t, 8> len;
  std::int32_t status = -3;
  std::int32_t result = -3;
};

Directory read(std::int64_t p) {
  Directory d;
  d.addr.fill(-1);
  d.len.fill(-1);
  d.result = ugetct(&p, d.addr.data(), d.len.data(), &d.status);
  return d;
}

void putWords(std::int32_t element, std::int32_t code, std::size_t words) {
  std::vector<std::uint64_t> data(words);
  for (std::size_t i = 0; i < words; ++i) data[i] = 0x1000u * code + i;
  fx::putItemWords(element, code, data);
}

TEST_F(BlockDirectory, CountOutsideOneToEightRefusedWithAllOutputsZero) {
  const std::int32_t e = fx::createElement(98, 1);
  putWords(e, 160, 3);
  const std::int64_t p = fx::directoryImage(e);
  ASSERT_GE(p, 0);
  for (std::int16_t n : {std::int16_t{0}, std::int16_t{9}, std::int16_t{-1}}) {
    SCOPED_TRACE(n);
    kor::put<std::int16_t>(syrcom::dataBytes(), 8 * p, n);
    const Directory d = read(p);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.status, 1);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(d.addr[k], 0);
      EXPECT_EQ(d.len[k], 0);
    }
  }
}

TEST_F(BlockDirectory, OneTextItemLandsInItsSlot) {
  const std::int32_t e = fx::createElement(98, 1);
  putWords(e, 165, 3);  // header + 3 words: length 4
  const std::int64_t p = fx::directoryImage(e);
  // The item's length stands in bytes 4 to 7 of its header word and counts the header too, so LEN
  // is this value less 1.
  ASSERT_EQ(kor::get<std::int32_t>(syrcom::dataBytes(), 8 * (p + 1) + 4), 4);
  const Directory d = read(p);
  ASSERT_EQ(d.result, 0);
  EXPECT_EQ(d.status, 0);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    // The header is at zero-based word p + 1 and the data at p + 2, which is p + 3 as a one-based
    // address.
    EXPECT_EQ(d.addr[k], k == 5 ? p + 1 + 2 : 0);
    EXPECT_EQ(d.len[k], k == 5 ? 3 : 0);
  }
  // The slot's base index (ADDR - 1) is the item's data.
  EXPECT_EQ(syrcom::data[d.addr[5] - 1], 0x1000u * 165);
}

TEST_F(BlockDirectory, SeveralItemsAndCodesWithoutSlotsPassedOver) {
  const std::int32_t e = fx::createElement(98, 1);
  putWords(e, 160, 2);
  putWords(e, 2, 5);    // a host item before the blocks
  putWords(e, 163, 1);
  putWords(e, 170, 4);  // beyond the blocks
  putWords(e, 167, 6);
  const std::int64_t p = fx::directoryImage(e);
  const Directory d = read(p);
  ASSERT_EQ(d.result, 0);
  const std::int64_t h160 = p + 1;
  // Item 160 takes 3 words with its header and item 2 takes 6; both must be stepped over although
  // only the first has a slot.
  const std::int64_t h163 = h160 + 3 + 6;
  const std::int64_t h167 = h163 + 2 + 5;
  const std::array<std::int64_t, 8> addr = {h160 + 2, 0, 0, h163 + 2, 0, 0, 0, h167 + 2};
  const std::array<std::int32_t, 8> len = {2, 0, 0, 1, 0, 0, 0, 6};
  EXPECT_EQ(d.addr, addr);
  EXPECT_EQ(d.len, len);
  EXPECT_EQ(syrcom::data[d.addr[7] - 1], 0x1000u * 167);
}

TEST_F(BlockDirectory, HeaderThatCannotBeReadOnFromRefused) {
  const std::int32_t e = fx::createElement(98, 1);
  putWords(e, 160, 2);
  putWords(e, 161, 2);
  const std::int64_t p = fx::directoryImage(e);
  // A length of 0 would never advance and -3 would step back. Item 161 stays good, yet nothing is
  // delivered for it either.
  for (std::int32_t bad : {0, -3, 1 << 30}) {
    SCOPED_TRACE(bad);
    kor::put<std::int32_t>(syrcom::dataBytes(), 8 * (p + 1) + 4, bad);
    const Directory d = read(p);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.addr, (std::array<std::int64_t, 8>{}));
  }
}

}  // namespace
