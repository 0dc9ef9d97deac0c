// The record rule of TXCTBLOC, written once: an 8-byte header, then the
// text-line element records. Each record has a common head, a group part
// (kinds of the text-line element kind set) or an element part, then DECALA
// when LNOREX is not 0, the frame ENCADRE with bit 7 of LGRAPH, and one
// 4-byte part for each of bits 4, 5 and 6 of LGRAPH. The layout dictionary,
// the block-offset map, the style load and the block rewriting all walk the
// block through it.
#pragma once

#include <cstdint>
#include <cstring>


namespace kor::txct {

inline constexpr std::int64_t kHeaderLength = 8;
inline constexpr std::int64_t kRecordCountOffset = 2;  // LNLTAB
inline constexpr std::int64_t kReferenceOffset = 0;    // LNOREX
inline constexpr std::int64_t kKindOffset = 2;         // LTYELM
inline constexpr std::int64_t kGraphicOffset = 3;      // LGRAPH
inline constexpr std::int64_t kPartFlagOffset = 5;     // LNBGRP or LGRELM
inline constexpr std::int64_t kElementValues = 8;      // LEPELM, LCOELM, LTEELM
inline constexpr std::int64_t kShiftLength = 8;        // DECALA
inline constexpr std::int64_t kFrameFlagOffset = 2;    // LGRCAD in the frame

// The text-line element kind set: the kinds whose records have a group part.
constexpr bool isGroupKindByRule(std::uint32_t kind) {
  return kind == 3 || (kind >= 8 && kind <= 19) || kind == 22 || (kind >= 27 && kind <= 39) ||
         kind == 41 || kind == 42;
}
// The same set as one bit per kind below 64, tested with a shift.
inline constexpr std::uint64_t kGroupKinds = [] {
  std::uint64_t m = 0;
  for (std::uint32_t k = 0; k < 64; ++k)
    if (isGroupKindByRule(k)) m |= std::uint64_t{1} << k;
  return m;
}();
constexpr bool isGroupKind(std::uint32_t kind) { return kind < 64 && ((kGroupKinds >> kind) & 1u) != 0; }
static_assert(isGroupKind(3) && isGroupKind(42) && !isGroupKind(43) && !isGroupKind(64) && !isGroupKind(255));

// The number of bits set in a 3-bit field, from a table of one nibble per
// value (0, 1, 1, 2, 1, 2, 2, 3).
constexpr std::int64_t bitsOf3(std::uint32_t v) { return (0x32212110u >> (4 * (v & 7u))) & 0xFu; }
static_assert(bitsOf3(0) == 0 && bitsOf3(5) == 2 && bitsOf3(7) == 3 && bitsOf3(6) == 2);

// The places of one record, relative to its first byte.
struct Record {
  bool group = false;
  std::int32_t reference = 0;   // LNOREX
  std::uint32_t kind = 0;       // LTYELM
  std::uint32_t graphic = 0;    // LGRAPH
  std::uint32_t partFlags = 0;  // LNBGRP or LGRELM
  std::uint32_t frame = 0;      // LGRCAD when the record has a frame, else 0
  std::int64_t p = 0;           // first byte after the group or element part
  std::int64_t f = 0;           // start of the frame's place
  std::int64_t e = 0;           // start of the LEPMIV, LCOMIV, LTEMIV parts
  std::int64_t length = 0;
};

// Reads the record at byte r of a block through `block`, any reader with
// bounded `inside(offset, width)`, `u8(offset, std::uint32_t&)` and
// `i16(offset, std::int32_t&)`; false when a byte the rule needs cannot be
// read. The length is the rule's; whether the record fits its block is the
// caller's check.
template <class Reader>
bool readRecord(const Reader& block, std::int64_t r, Record& out) {
  out = Record{};
  // The head's first six bytes hold the four values read first: one check
  // for them all, after which their reads cannot fail.
  if (!block.inside(r, kPartFlagOffset + 1)) return false;
  if constexpr (requires { block.bytesAt(r); }) {
    // A reader that hands out the bytes themselves: read straight from
    // them, without a check of each read.
    const unsigned char* head = block.bytesAt(r);
    std::int16_t reference;
    std::memcpy(&reference, head + kReferenceOffset, sizeof reference);
    out.reference = reference;
    out.kind = head[kKindOffset];
    out.graphic = head[kGraphicOffset];
    out.partFlags = head[kPartFlagOffset];
  } else {
    block.i16(r + kReferenceOffset, out.reference);
    block.u8(r + kKindOffset, out.kind);
    block.u8(r + kGraphicOffset, out.graphic);
    block.u8(r + kPartFlagOffset, out.partFlags);
  }
  out.group = isGroupKind(out.kind);
  out.p = out.group ? (6 + 2 * std::int64_t{out.partFlags} + 3) / 4 * 4
                    : kElementValues + 4 * bitsOf3(out.partFlags);
  out.f = out.p + (out.reference != 0 ? kShiftLength : 0);
  out.e = out.f;
  if (out.graphic & 0x80u) {
    if (!block.u8(r + out.f + kFrameFlagOffset, out.frame)) return false;
    out.e += 4 + 4 * (out.frame & 1u) + (2 * bitsOf3(out.frame >> 1) + 3) / 4 * 4;
  }
  out.length = out.e + 4 * bitsOf3(out.graphic >> 4);
  return true;
}

}  // namespace kor::txct
