#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "label/label_line_record.h"
#include "tests/support/published_text.h"

namespace {

namespace lr = kor::label::line_record;

// The fields of the line record as published (number, field, width), the
// placement relation's twelve fields after the first twenty.
constexpr const char* kFields = R"(| 1 | group number | i32 |
| 2 | group class | i32 |
| 3 | line number | i32 |
| 4 | graphic description number | i32 |
| 5 | height scale | 32-bit real |
| 6 | width scale | 32-bit real |
| 7 | frame description number | i32 |
| 8 | frame line thickness | 64-bit real |
| 9 | frame colour | i32 |
| 10 | frame shape | i32 |
| 11 | frame line type | i32 |
| 12 | decoration flag 1 | i32 |
| 13 | decoration flag 2 | i32 |
| 14 | decoration flag 3 | i32 |
| 15 | decoration line thickness | 64-bit real |
| 16 | decoration colour | i32 |
| 17 | decoration line type | i32 |
| 18 | stroke thickness | 64-bit real |
| 19 | stroke colour | i32 |
| 20 | stroke line type | i32 |
| 21 | placement flag 1 | i32 |
| 22 | own horizontal point | i32 |
| 23 | horizontal offset | 64-bit real |
| 24 | reference horizontal point | i32 |
| 25 | placement flag 2 | i32 |
| 26 | placement flag 3 | i32 |
| 27 | own vertical point | i32 |
| 28 | vertical offset | 64-bit real |
| 29 | reference vertical point | i32 |
| 30 | placement flag 4 | i32 |
| 31 | horizontal reference group | i32 |
| 32 | vertical reference group | i32 |)";

// The fields in order, laid one after the other with every 64-bit real on
// an 8-byte boundary, give the constants' offsets; 152 bytes in all.
TEST(LabelLineRecord, OffsetsFollowThePublishedFields) {
  const std::size_t constants[] = {
      lr::kGroup, lr::kClass, lr::kLine, lr::kGraphic, lr::kHeightScale, lr::kWidthScale,
      lr::kFrameDescription, lr::kFrameThickness, lr::kFrameColour, lr::kFrameShape, lr::kFrameLineType,
      lr::kDecorationFlag1, lr::kDecorationFlag2, lr::kDecorationFlag3, lr::kDecorationThickness,
      lr::kDecorationColour, lr::kDecorationLineType, lr::kStrokeThickness, lr::kStrokeColour,
      lr::kStrokeLineType, lr::kPlacementFlag1, lr::kOwnHorizontalPoint, lr::kHorizontalOffset,
      lr::kReferenceHorizontalPoint, lr::kPlacementFlag2, lr::kPlacementFlag3, lr::kOwnVerticalPoint,
      lr::kVerticalOffset, lr::kReferenceVerticalPoint, lr::kPlacementFlag4, lr::kHorizontalReference,
      lr::kVerticalReference,
  };
  std::size_t at = 0, field = 0;
  std::vector<std::size_t> padding;
  for (const std::string& line : kor::test::split(kFields, "\n")) {
    const std::vector<std::string> cells = kor::test::split(line, "|");
    ASSERT_EQ(cells.size(), 5u) << line;
    ASSERT_EQ(std::stoul(cells[1]), field + 1) << line;
    const std::string width = kor::test::trimBlanks(cells[3]);
    const std::size_t size = width == "64-bit real" ? 8 : 4;
    if (at % size != 0) {
      padding.push_back(at);
      at += size - at % size;
    }
    SCOPED_TRACE(line);
    ASSERT_LT(field, std::size(constants));
    EXPECT_EQ(constants[field], at);
    at += size;
    ++field;
  }
  EXPECT_EQ(field, 32u);
  EXPECT_EQ(at, lr::kBytes);
  EXPECT_EQ(lr::kBytes, 152u);
  // One word of padding: word 8.
  EXPECT_EQ(padding, std::vector<std::size_t>{lr::kPadding});
  EXPECT_EQ(lr::kPadding, lr::wordOffset(8));
  // The words the label layout reads: the frame number at word 7,
  // alignment flags at 25, 30, 31 and 36, the offsets at 27 and 33, the
  // points at 26, 29, 32 and 35 and the references at 37 and 38.
  EXPECT_EQ(lr::kFrameDescription, lr::wordOffset(7));
  EXPECT_EQ(lr::kPlacementFlag1, lr::wordOffset(25));
  EXPECT_EQ(lr::kPlacementFlag2, lr::wordOffset(30));
  EXPECT_EQ(lr::kPlacementFlag3, lr::wordOffset(31));
  EXPECT_EQ(lr::kPlacementFlag4, lr::wordOffset(36));
  EXPECT_EQ(lr::kHorizontalOffset, lr::wordOffset(27));
  EXPECT_EQ(lr::kVerticalOffset, lr::wordOffset(33));
  EXPECT_EQ(lr::kOwnHorizontalPoint, lr::wordOffset(26));
  EXPECT_EQ(lr::kReferenceHorizontalPoint, lr::wordOffset(29));
  EXPECT_EQ(lr::kOwnVerticalPoint, lr::wordOffset(32));
  EXPECT_EQ(lr::kReferenceVerticalPoint, lr::wordOffset(35));
  EXPECT_EQ(lr::kHorizontalReference, lr::wordOffset(37));
  EXPECT_EQ(lr::kVerticalReference, lr::wordOffset(38));
}

}  // namespace
