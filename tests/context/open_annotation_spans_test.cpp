#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"

namespace {

namespace fx = host::fixture;
using Bytes = std::vector<unsigned char>;
using kor::ctx::OpenBlock;
using kor::ctx::OpenRecord;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// An annotation element with a 24-byte header, an empty override block and
// representation, and the given TXCTBLOC.
std::int32_t annotation(const Bytes& txct) {
  const std::int32_t e = fx::createElement(37, 1);
  Bytes head(24, 0);
  kor::put<std::int16_t>(head.data(), 0, 1);
  head[4] = 1;
  fx::putItem(e, 160, head.data(), head.size());
  const std::uint64_t noImage = 0;
  fx::putItem(e, 161, &noImage, 8);
  const Bytes repr(8, 0);
  fx::putItem(e, 162, repr.data(), repr.size());
  fx::putItem(e, 166, txct.data(), txct.size());
  return e;
}

std::int32_t mapOf(std::int32_t key) {
  std::int32_t status = -1;
  const std::int32_t result = tcboff(&key, &status);
  EXPECT_EQ(status, 0);
  return result;
}

TEST(OpenAnnotationSpans, AReadOneBytePastABlockOrRecordIsRefusedAndReported) {
  Bytes txct(24, 0);
  kor::put<std::int16_t>(txct.data(), 2, 2);  // two element records of 8 bytes
  txct[8 + 2] = 5;
  txct[16 + 2] = 5;
  txct[16 + 7] = 0x5A;
  const std::int32_t e = annotation(txct);
  ASSERT_EQ(mapOf(e), 0);

  const kor::ctx::MapSpan head = kor::ctx::openBlock(OpenBlock::head);
  ASSERT_TRUE(head.present());
  EXPECT_EQ(head.byte(), 8 * fx::itemBase(e, 160));
  EXPECT_EQ(head.length(), 24);
  std::uint32_t byte = 0;
  EXPECT_TRUE(head.u8(23, byte));
  kor::copyFixed(kor::messageArea(), kor::kMessageLength, "");
  byte = 77;
  EXPECT_FALSE(head.u8(24, byte)) << "one byte past the block";
  EXPECT_EQ(byte, 77u) << "the refused read leaves its output";
  EXPECT_EQ(message(), "LECTURE HORS DU BLOC OUVERT");
  EXPECT_EQ(kor::lastErrorNumber(), 40);
  std::int32_t half = 0;
  EXPECT_FALSE(head.i16(23, half)) << "a value that starts inside but ends past the block";
  EXPECT_EQ(head.bytes(-1, 1), nullptr);

  // Record 2 ends with the block, record 1 at the start of record 2.
  const kor::ctx::MapSpan first = kor::ctx::openRecord(OpenRecord::textLine, 1);
  const kor::ctx::MapSpan second = kor::ctx::openRecord(OpenRecord::textLine, 2);
  EXPECT_EQ(first.length(), 8);
  EXPECT_EQ(second.byte(), first.byte() + 8);
  std::uint32_t last = 0;
  EXPECT_TRUE(second.u8(7, last));
  EXPECT_EQ(last, 0x5Au);
  EXPECT_FALSE(first.u8(8, last)) << "the first byte of the next record is not record 1's";
  EXPECT_FALSE(kor::ctx::openRecord(OpenRecord::textLine, 3).present());
  EXPECT_FALSE(kor::ctx::openRecord(OpenRecord::textLine, 0).present());
  EXPECT_FALSE(kor::ctx::openBlock(OpenBlock::valu).present()) << "no VALUBLOC";
  EXPECT_FALSE(kor::ctx::openBlock(OpenBlock::grph).present()) << "no GRPHBLOC";
}

// One text-line element record of TXCTBLOC and its length worked out by
// hand from the record rule: head 8 bytes (element part: 8 + 4 per bit 0..2
// of LGRELM) or group part (6 + 2 * LNBGRP rounded up to 4), DECALA 8 when
// LNOREX is not 0, the frame with bit 7 of LGRAPH (4, + 4 with its bit 0, +
// 2 per bit 1..3 rounded up to 4), 4 per bit 4..6 of LGRAPH.
struct RecordCase {
  const char* what;
  std::uint8_t kind;
  std::int16_t reference;
  std::uint8_t graphic;
  std::uint8_t partFlags;
  std::uint8_t frame;
  std::int64_t length;
  bool group;  // a kind of the text-line element kind set
};

constexpr RecordCase kRecords[] = {
    {"bare element", 5, 0, 0x00, 0x00, 0, 8, false},
    {"element with its three values", 5, 0, 0x00, 0x07, 0, 20, false},
    {"element value bit 1 alone", 49, 0, 0x00, 0x02, 0, 12, false},
    {"element with an offset", 5, 1, 0x00, 0x00, 0, 16, false},
    {"group of three", 3, 0, 0x00, 3, 0, 12, true},
    {"group of none", 8, 0, 0x00, 0, 0, 8, true},
    {"group of five", 41, 0, 0x00, 5, 0, 16, true},
    {"graphic bits 4, 5 and 6", 5, 0, 0x70, 0x00, 0, 20, false},
    {"graphic bit 6 alone", 20, 0, 0x40, 0x00, 0, 12, false},
    {"bare frame", 5, 0, 0x80, 0x00, 0x00, 12, false},
    {"frame with all its parts", 5, 0, 0x80, 0x00, 0x0F, 24, false},
    {"frame bit 3 alone", 5, 0, 0x80, 0x00, 0x08, 16, false},
    {"group, offset, frame and bit 4", 42, 2, 0x90, 1, 0x02, 28, true},
    {"element with everything", 2, 3, 0xF7, 0x07, 0x0F, 56, false},
};

TEST(OpenAnnotationSpans, MapRecordsAreWhereTheLayoutPlacesThem) {
  constexpr int kCount = sizeof kRecords / sizeof kRecords[0];
  std::int64_t total = 8;
  for (const RecordCase& c : kRecords) total += c.length;
  Bytes txct(static_cast<std::size_t>(total), 0);
  kor::put<std::int16_t>(txct.data(), 2, kCount);
  std::vector<std::int64_t> at;
  std::int64_t r = 8;
  for (const RecordCase& c : kRecords) {
    at.push_back(r);
    unsigned char* rec = txct.data() + r;
    kor::put<std::int16_t>(rec, 0, c.reference);
    rec[2] = c.kind;
    rec[3] = c.graphic;
    rec[5] = c.partFlags;
    if (c.graphic & 0x80) {
      // The frame follows the group or element part and DECALA.
      const std::int64_t part = c.group
                                    ? (6 + 2 * c.partFlags + 3) / 4 * 4
                                    : 8 + 4 * ((c.partFlags & 1) + (c.partFlags >> 1 & 1) +
                                               (c.partFlags >> 2 & 1));
      rec[part + (c.reference != 0 ? 8 : 0) + 2] = c.frame;
    }
    r += c.length;
  }
  const std::int32_t e = annotation(txct);
  ASSERT_EQ(mapOf(e), 0);

  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  ASSERT_EQ(map.textLineCount, kCount);
  const std::int64_t block = fx::itemBase(e, 166) + 1;
  for (int k = 1; k <= kCount; ++k) {
    SCOPED_TRACE(kRecords[k - 1].what);
    std::int32_t pos = 0, status = -1;
    ASSERT_EQ(tctdtx(&block, &k, "LNOREX", &pos, &status, 6), 0);
    EXPECT_EQ(map.textLineRecord[k - 1] - map.txct.byte, pos - 1) << "the layout's place";
    EXPECT_EQ(map.textLineRecord[k - 1] - map.txct.byte, at[k - 1]) << "the hand-worked place";
    EXPECT_EQ(map.textLineRecordBytes[k - 1], kRecords[k - 1].length);
    EXPECT_EQ(map.textLineSelected[k - 1], kRecords[k - 1].group ? 1 : 0);
  }
  const std::int32_t whole = 0;
  std::int32_t length = 0, status = -1;
  ASSERT_EQ(tctdtx(&block, &whole, "LNOREX", &length, &status, 6), 0);
  EXPECT_EQ(length, total);
}

}  // namespace

namespace {

// A map entry names a span of `data` only when the whole span lies inside
// it: the edges of `data`, empty and negative lengths, negative and huge
// positions, and sums that would wrap.
TEST(OpenAnnotationSpans, AMapEntryCountsOnlyWhenItsSpanLiesInsideData) {
  constexpr std::int64_t kEnd = kor::ctx::detail::kDataBytes;
  constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
  struct Case {
    std::int64_t byte, length;
    bool inside;
  };
  const Case cases[] = {
      {0, 1, true},          {0, kEnd, true},        {kEnd - 1, 1, true},   {kEnd - 8, 8, true},
      {8, 24, true},         {kEnd, 1, false},       {kEnd - 8, 9, false},  {0, kEnd + 1, false},
      {1, kEnd, false},      {0, 0, false},          {8, 0, false},         {8, -1, false},
      {-1, 1, false},        {-8, 16, false},        {kMin, 1, false},      {kMax, 1, false},
      {8, kMax, false},      {8, kMin, false},       {kEnd + 8, 8, false},  {kMax, kMax, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "byte " << c.byte << " length " << c.length);
    const kor::ctx::MapSpan span = kor::ctx::detail::inData(c.byte, c.length);
    EXPECT_EQ(span.present(), c.inside);
    if (c.inside) {
      EXPECT_EQ(span.byte(), c.byte);
      EXPECT_EQ(span.length(), c.length);
    }
  }
}

}  // namespace
