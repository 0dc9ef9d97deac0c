// The geometry's reads of the open annotation through a span found once
// read what the reads by part read, and a read outside the span is refused
// and reported in the same way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/open_annotation.h"
#include "geometry/open_annotation_reads.h"
#include "host/fixture.h"

namespace {

namespace fx = host::fixture;
namespace rd = kor::geom::open;
using Bytes = std::vector<unsigned char>;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// An annotation element with the given 24-byte header, an empty override
// block and representation, and a bare TXCTBLOC whose byte 1 is X.
std::int32_t annotation(const Bytes& head, std::uint8_t x) {
  const std::int32_t e = fx::createElement(37, 1);
  fx::putItem(e, 160, head.data(), head.size());
  const std::uint64_t noImage = 0;
  fx::putItem(e, 161, &noImage, 8);
  const Bytes repr(8, 0);
  fx::putItem(e, 162, repr.data(), repr.size());
  Bytes txct(8, 0);
  txct[1] = x;
  fx::putItem(e, 166, txct.data(), txct.size());
  std::int32_t status = -1;
  EXPECT_EQ(tcboff(&e, &status), 0);
  EXPECT_EQ(status, 0);
  return e;
}

Bytes header(std::uint8_t seed) {
  Bytes head(24, 0);
  kor::put<std::int16_t>(head.data(), 0, 1);
  for (std::size_t i = 2; i < head.size(); ++i) head[i] = static_cast<std::uint8_t>(seed + 7 * i);
  kor::put<std::int16_t>(head.data(), 20, static_cast<std::int16_t>(-300 - seed));
  return head;
}

TEST(OpenAnnotationReads, SpanReadsAreThePartReadsAndRefuseWhatLiesOutside) {
  // Two annotations opened one after the other: the spans found for each
  // read that one's bytes.
  for (const std::uint8_t seed : {3, 40}) {
    SCOPED_TRACE(static_cast<int>(seed));
    const Bytes head = header(seed);
    annotation(head, static_cast<std::uint8_t>(seed + 1));
    rd::Parts parts;
    const kor::ctx::MapSpan& span = parts[rd::Part::kHead];
    ASSERT_TRUE(span.present());
    EXPECT_EQ(span.length(), 24);
    for (std::int64_t k = 0; k < 24; ++k) {
      EXPECT_EQ(rd::byteAt(span, k), head[static_cast<std::size_t>(k)]);
      EXPECT_EQ(rd::byteAt(span, k), rd::byteAt(rd::Part::kHead, k));
    }
    EXPECT_EQ(rd::int16At(span, 20), -300 - seed);
    EXPECT_EQ(rd::int16At(span, 20), rd::int16At(rd::Part::kHead, 20));
    EXPECT_EQ(rd::byteAt(parts[rd::Part::kTextContext], 1), seed + 1);

    struct Outside {
      std::int64_t offset;
      std::size_t bytes;
    };
    for (const Outside o : {Outside{24, 1}, Outside{23, 2}, Outside{-1, 1}, Outside{9, 16}}) {
      SCOPED_TRACE(o.offset);
      kor::copyFixed(kor::messageArea(), kor::kMessageLength, "");
      EXPECT_EQ(rd::spanBytes(span, o.offset, o.bytes), nullptr);
      EXPECT_EQ(message(), "LECTURE HORS DU BLOC OUVERT");
      EXPECT_EQ(kor::lastErrorNumber(), 40);
    }
    double point[2] = {1, 1};
    rd::pointAt(span, 16, point);
    EXPECT_EQ(point[0], 0.0) << "a point past the block reads 0";
    EXPECT_EQ(point[1], 0.0);

    // A part the opening did not find reads 0, with nothing reported.
    kor::copyFixed(kor::messageArea(), kor::kMessageLength, "");
    EXPECT_FALSE(parts[rd::Part::kGraphic].present());
    EXPECT_EQ(rd::byteAt(parts[rd::Part::kGraphic], 0), 0);
    EXPECT_EQ(message(), "");
  }
}

}  // namespace
