// The label line record: one per stored group, built by label pass 2 and
// read by the label layout. 38 32-bit words (152 bytes), little-endian, its
// 64-bit reals on 8-byte boundaries. Before a group is built every byte of
// the record is the blank character (32); word 8 is padding and keeps it.
//
//   words  1-7   fields 1-7     group, class, line, graphic, height scale,
//                               width scale, frame description
//   word   8     padding
//   words  9-10  field 8        frame line thickness (64-bit real)
//   words 11-16  fields 9-14    frame colour, shape, line type,
//                               decoration flags 1-3
//   words 17-18  field 15       decoration line thickness (64-bit real)
//   words 19-20  fields 16-17   decoration colour, line type
//   words 21-22  field 18       stroke thickness (64-bit real)
//   words 23-26  fields 19-22   stroke colour, stroke line type,
//                               placement flag 1, own horizontal point
//   words 27-28  field 23       horizontal offset (64-bit real)
//   words 29-32  fields 24-27   reference horizontal point, placement flags
//                               2 and 3, own vertical point
//   words 33-34  field 28       vertical offset (64-bit real)
//   words 35-38  fields 29-32   reference vertical point, placement flag 4,
//                               horizontal and vertical reference groups
//
// Both the builders and the layout read and write the record only through
// these offsets, with `kor::get` / `kor::put` (`common/bytes.h`). The
// records of a label lie one after the other, group g at `recordOffset(g)`.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kor::label::line_record {

inline constexpr std::size_t kWords = 38;
inline constexpr std::size_t kBytes = kWords * 4;  // 152

// Byte offset of 1-based word w.
constexpr std::size_t wordOffset(std::size_t w) { return (w - 1) * 4; }

// Byte offset of the record of group g (1-based) in a records array.
constexpr std::size_t recordOffset(std::size_t g) { return (g - 1) * kBytes; }

// Fields 1-7 (words 1-7).
inline constexpr std::size_t kGroup = wordOffset(1);             // i32
inline constexpr std::size_t kClass = wordOffset(2);             // i32
inline constexpr std::size_t kLine = wordOffset(3);              // i32
inline constexpr std::size_t kGraphic = wordOffset(4);           // i32
inline constexpr std::size_t kHeightScale = wordOffset(5);       // 32-bit real
inline constexpr std::size_t kWidthScale = wordOffset(6);        // 32-bit real
inline constexpr std::size_t kFrameDescription = wordOffset(7);  // i32
// Word 8: padding.
inline constexpr std::size_t kPadding = wordOffset(8);
// Field 8 (words 9-10).
inline constexpr std::size_t kFrameThickness = wordOffset(9);  // 64-bit real
// Fields 9-14 (words 11-16).
inline constexpr std::size_t kFrameColour = wordOffset(11);     // i32
inline constexpr std::size_t kFrameShape = wordOffset(12);      // i32
inline constexpr std::size_t kFrameLineType = wordOffset(13);   // i32
inline constexpr std::size_t kDecorationFlag1 = wordOffset(14); // i32, underline
inline constexpr std::size_t kDecorationFlag2 = wordOffset(15); // i32
inline constexpr std::size_t kDecorationFlag3 = wordOffset(16); // i32
// Field 15 (words 17-18).
inline constexpr std::size_t kDecorationThickness = wordOffset(17);  // 64-bit real
// Fields 16-17 (words 19-20).
inline constexpr std::size_t kDecorationColour = wordOffset(19);    // i32
inline constexpr std::size_t kDecorationLineType = wordOffset(20);  // i32
// Field 18 (words 21-22).
inline constexpr std::size_t kStrokeThickness = wordOffset(21);  // 64-bit real
// Fields 19-22 (words 23-26).
inline constexpr std::size_t kStrokeColour = wordOffset(23);    // i32
inline constexpr std::size_t kStrokeLineType = wordOffset(24);  // i32
// Placement relation, fields 21-32.
inline constexpr std::size_t kPlacementFlag1 = wordOffset(25);      // i32, own horizontal point on the frame
inline constexpr std::size_t kOwnHorizontalPoint = wordOffset(26);  // i32, 1 left 2 centre 3 right, 0 none
// Field 23 (words 27-28).
inline constexpr std::size_t kHorizontalOffset = wordOffset(27);  // 64-bit real
// Fields 24-27 (words 29-32).
inline constexpr std::size_t kReferenceHorizontalPoint = wordOffset(29);  // i32
inline constexpr std::size_t kPlacementFlag2 = wordOffset(30);  // i32, reference horizontal point on its frame
inline constexpr std::size_t kPlacementFlag3 = wordOffset(31);  // i32, own vertical point on the frame
inline constexpr std::size_t kOwnVerticalPoint = wordOffset(32);  // i32, 1 top 2 middle 3 bottom, 0 none
// Field 28 (words 33-34).
inline constexpr std::size_t kVerticalOffset = wordOffset(33);  // 64-bit real
// Fields 29-32 (words 35-38).
inline constexpr std::size_t kReferenceVerticalPoint = wordOffset(35);  // i32
inline constexpr std::size_t kPlacementFlag4 = wordOffset(36);  // i32, reference vertical point on its frame
inline constexpr std::size_t kHorizontalReference = wordOffset(37);  // i32, group; itself starts a chain; 0 none
inline constexpr std::size_t kVerticalReference = wordOffset(38);    // i32, group, same convention

static_assert(kFrameThickness % 8 == 0 && kDecorationThickness % 8 == 0 &&
              kStrokeThickness % 8 == 0 && kHorizontalOffset % 8 == 0 &&
              kVerticalOffset % 8 == 0);
static_assert(kVerticalReference + 4 == kBytes);

// The blank every byte of a record holds before its group is built.
inline constexpr std::uint8_t kBlank = 32;

}  // namespace kor::label::line_record
