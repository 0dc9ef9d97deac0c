// Reads of the open annotation's blocks for the geometry routines. Every
// read goes through `openBytes`, which answers null for a block the opening
// did not find and for bytes outside the block or record (refused and
// reported by the map's bounded spans); a value that cannot be read is 0. Offsets are byte offsets from the start of the block or record named.
#pragma once

#include <cstddef>
#include <cstdint>
#include "common/bytes.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"
#include "host/syrcom.h"

namespace kor::geom::open {

// Blocks and parts of the open annotation.
enum class Part {
  kHead,         // HEADBLOC
  kGraphic,      // GRPHBLOC
  kLeader,       // GRPHBLOC leader part
  kProjection,   // GRPHBLOC projection part (attachment lines)
  kEndArea,      // GRPHBLOC symbol part, after the intersections
  kTextContext,  // TXCTBLOC
  kSystem,       // MODLBLOC
};

// `bytes` bytes at `offset` of the part, or null when they cannot be read.
const unsigned char* openBytes(Part part, std::int64_t offset, std::size_t bytes);
// Attachment record `record` (from 1, up to the count the opening stored).
const unsigned char* attachmentBytes(std::int32_t record, std::int64_t offset, std::size_t bytes);
// Intersection record `record` (from 1).
const unsigned char* intersectionBytes(std::int32_t record, std::int64_t offset, std::size_t bytes);
// Value record `record` (from 1).
const unsigned char* valueBytes(std::int32_t record, std::int64_t offset, std::size_t bytes);

namespace detail {
// The rest of the graphic block from byte position `from` on (empty when
// the block is not open or `from` lies outside it).
inline kor::ctx::MapSpan graphicFrom(std::int64_t from) {
  const kor::ctx::MapSpan grph = kor::ctx::openBlock(kor::ctx::OpenBlock::grph);
  const std::int64_t at = from - grph.byte();
  if (!grph.present() || from <= 0 || at < 0 || at > grph.length()) return {};
  return {from, grph.length() - at};
}
}  // namespace detail

// The span of a part as openBytes finds it (empty when the opening did not
// find the part), for a reader that takes several values of one part: the
// reads of a span are those of the part, without finding it again. A span
// is good while the block-offset map stays as it was. Inline, so that a
// reader naming its part finds it without a call.
inline kor::ctx::MapSpan partSpan(Part part) {
  switch (part) {
    case Part::kHead: return kor::ctx::openBlock(kor::ctx::OpenBlock::head);
    case Part::kGraphic: return kor::ctx::openBlock(kor::ctx::OpenBlock::grph);
    case Part::kLeader: {
      const std::int64_t leaderPart = kor::ctx::openBlocks().leaderPart;
      return leaderPart > 0 ? detail::graphicFrom(leaderPart) : kor::ctx::MapSpan{};
    }
    case Part::kProjection: return detail::graphicFrom(kor::ctx::blockOffsetMap().grphProjection.byte);
    case Part::kEndArea: return detail::graphicFrom(kor::ctx::blockOffsetMap().grphSymbols.byte);
    case Part::kTextContext: return kor::ctx::openBlock(kor::ctx::OpenBlock::txct);
    case Part::kSystem: return kor::ctx::openBlock(kor::ctx::OpenBlock::modl);
  }
  return {};
}
// The span of attachment record `record` as attachmentBytes reads it (empty
// when the graphic block is not open or the record is not there).
inline kor::ctx::MapSpan attachmentSpan(std::int32_t record) {
  if (!kor::ctx::openBlocks().grph) return {};
  return kor::ctx::openRecord(kor::ctx::OpenRecord::attachment, record);
}

// `bytes` bytes at `offset` of SPAN, or null (reported as openBytes does).
// Bytes that the span holds are its bytes of `data`, found here without a
// call; the span's own bounded read refuses and reports the others.
inline const unsigned char* spanBytes(const kor::ctx::MapSpan& span, std::int64_t offset, std::size_t bytes) {
  if (!span.present()) return nullptr;
  const auto width = static_cast<std::int64_t>(bytes);
  if (span.holds(offset, width)) return syrcom::dataBytes() + span.byte() + offset;
  return span.bytes(offset, width);
}
inline std::int32_t byteAt(const kor::ctx::MapSpan& span, std::int64_t offset) {
  const unsigned char* p = spanBytes(span, offset, 1);
  return p ? *p : 0;
}
inline std::int32_t int16At(const kor::ctx::MapSpan& span, std::int64_t offset) {
  const unsigned char* p = spanBytes(span, offset, 2);
  return p ? kor::get<std::int16_t>(p, 0) : 0;
}
inline void pointAt(const kor::ctx::MapSpan& span, std::int64_t offset, double out[2]) {
  const unsigned char* p = spanBytes(span, offset, 16);
  out[0] = p ? kor::get<double>(p, 0) : 0.0;
  out[1] = p ? kor::get<double>(p, 8) : 0.0;
}

// The spans of the parts that one reader reads, each found on its first
// use and kept for the reader's call: the block-offset map stays as it is
// while the readers run.
class Parts {
 public:
  const kor::ctx::MapSpan& operator[](Part part) {
    const auto i = static_cast<std::size_t>(part);
    if (!found_[i]) {
      spans_[i] = partSpan(part);
      found_[i] = true;
    }
    return spans_[i];
  }

 private:
  static constexpr std::size_t kParts = static_cast<std::size_t>(Part::kSystem) + 1;
  kor::ctx::MapSpan spans_[kParts];
  bool found_[kParts] = {};
};

// Single values of a part, read as openBytes reads them (inline: a reader
// naming its part finds the span without a call).
inline std::int32_t byteAt(Part part, std::int64_t offset) { return byteAt(partSpan(part), offset); }
inline std::int32_t int16At(Part part, std::int64_t offset) { return int16At(partSpan(part), offset); }
inline double real32At(Part part, std::int64_t offset) {
  const unsigned char* p = spanBytes(partSpan(part), offset, 4);
  return p ? kor::get<float>(p, 0) : 0.0;
}
inline double real64At(Part part, std::int64_t offset) {
  const unsigned char* p = spanBytes(partSpan(part), offset, 8);
  return p ? kor::get<double>(p, 0) : 0.0;
}
// A pair of 64-bit reals; (0, 0) when it cannot be read.
inline void pointAt(Part part, std::int64_t offset, double out[2]) { pointAt(partSpan(part), offset, out); }

// The header fields the geometry reads by position.
inline constexpr std::int64_t kLtyplm = 4, kLtyslm = 5, kLmorlm = 6, kLflagm = 7, kLvmeca = 8,
                              kLdemic = 12, kLeader = 13, kLmodua = 15, kLfalco = 16,
                              kLvisua = 18, kLmocul = 19, kLmofun = 22, kLxyref = 32;
// GRPHBLOC: end selector, geometry kind, own-attribute flags, leader part
// flag, line pieces, stored ends, centre.
inline constexpr std::int64_t kEndSelector = 1, kGeometryKind = 2, kOwnAttributes = 3,
                              kLineParts = 5, kStoredFirstEnd = 8, kStoredSecondEnd = 24,
                              kStoredCentre = 40;
// End area: arrangement word, end arrangement code, kind byte of the first
// end record and end code.
inline constexpr std::int64_t kArrangementWord = 0, kEndArrangement = 2, kArcSide = 8,
                              kEndCode = 9;

// The stored geometry kind G and whether it keeps a centre.
inline bool keepsCentre(std::int32_t kind) { return kind == 2 || kind == 4; }

// Segment 1 of attachment record 1 (type byte, second byte, first point),
// the reference point of the dimension; false when the record or its
// segment is not there.
struct FirstSegment {
  std::int32_t type = 0, second = 0;
  double point[2] = {};
};
bool firstSegmentOf(std::int32_t record, FirstSegment& out);

}  // namespace kor::geom::open
