// The program-wide records of the annotation that is open: the block-offset
// map (where each block of the annotation and each record inside its
// variable blocks lies in `data`) and the annotation header state (header,
// graphic and current-state values decoded once at the opening). The opening
// of an annotation writes them; the geometry, label and visualisation
// routines read the open annotation through them only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "context/open_blocks.h"
#include "host/syrcom.h"

namespace kor::ctx {

// A position in `data` in the four units, counted from 0 from the start of
// `data`: bytes, 16-bit, 32-bit and 64-bit elements.
struct DataPosition {
  std::int64_t byte = 0, half = 0, word = 0, dword = 0;
  static DataPosition ofBase(std::int64_t baseIndex) {
    return {8 * baseIndex, 4 * baseIndex, 2 * baseIndex, baseIndex};
  }
  static DataPosition ofByte(std::int64_t bytePosition) {
    return {bytePosition, bytePosition / 2, bytePosition / 4, bytePosition / 8};
  }
};

inline constexpr std::size_t kMapTextLineRecords = 256;
inline constexpr std::size_t kMapValueRecords = 256;
inline constexpr std::size_t kMapToleranceRecords = 256;
inline constexpr std::size_t kMapTextRecords = 256;
inline constexpr std::size_t kMapAttachmentRecords = 32;
inline constexpr std::size_t kMapMemberRecords = 128;

// The system block's arrangement byte (LTYDIR): 2 lists a system's side-1
// members first, and its members' attachment lines take their side word
// reversed.
inline constexpr std::int64_t kSystemArrangementByte = 6;

// Record positions are byte positions; record k (from 1) is element k - 1.
// The counts say how many positions the opening stored (0 for a block that
// is absent or holds none).
struct BlockOffsetMap {
  DataPosition head;  // HEADBLOC
  DataPosition repr;  // REPRBLOC
  DataPosition txct;  // TXCTBLOC
  std::int32_t textLineCount = 0;
  std::int64_t textLineRecord[kMapTextLineRecords] = {};
  std::uint8_t textLineSelected[kMapTextLineRecords] = {};
  DataPosition valu;  // VALUBLOC
  std::int32_t valueCount = 0;
  std::int64_t valueRecord[kMapValueRecords] = {};
  std::int32_t toleranceCount = 0;
  std::int64_t toleranceRecord[kMapToleranceRecords] = {};
  DataPosition text;  // TEXTBLOC
  std::int32_t textCount = 0;
  std::int64_t textRecord[kMapTextRecords] = {};
  DataPosition grph;            // GRPHBLOC
  DataPosition grphLine;        // its dimension-line part
  DataPosition grphProjection;  // its projection part
  std::int32_t attachmentCount = 0;
  std::int64_t attachmentRecord[kMapAttachmentRecords] = {};
  DataPosition grphIntersections;  // 16-, 32- and 64-bit units
  DataPosition grphSymbols;        // the symbol part
  DataPosition modl;               // MODLBLOC
  std::int32_t systemKind = 0;
  DataPosition modlStacking, modlChain, modlCoordinates;
  std::int32_t memberCount = 0;
  std::int64_t memberRecord[kMapMemberRecords] = {};
  DataPosition modlEnd;  // after the member table

  // Lengths in bytes, as the opening found them: of each open block (0 for
  // a block that is not open) and of each record the tables above place
  // (element k - 1 of record k). Readers reach them through the bounded
  // accessors below, never by position alone.
  std::int64_t headBytes = 0, reprBytes = 0, txctBytes = 0, valuBytes = 0, textBytes = 0,
               grphBytes = 0, modlBytes = 0;
  std::int64_t textLineRecordBytes[kMapTextLineRecords] = {};
  std::int64_t valueRecordBytes[kMapValueRecords] = {};
  std::int64_t toleranceRecordBytes[kMapToleranceRecords] = {};
  std::int64_t textRecordBytes[kMapTextRecords] = {};
  std::int64_t attachmentRecordBytes[kMapAttachmentRecords] = {};
  std::int64_t memberRecordBytes[kMapMemberRecords] = {};
};
namespace detail {
extern BlockOffsetMap gBlockOffsetMap;
}  // namespace detail
inline BlockOffsetMap& blockOffsetMap() { return detail::gBlockOffsetMap; }

// ---- Bounded reads of the open annotation ---------------------------------
// Every reader of the open annotation goes through a span: a block or a
// record that the map holds, with its length. A read or write that does not
// lie inside the span is refused (false or null) and reported (the message
// "LECTURE HORS DU BLOC OUVERT", error number 40, with the offset and the
// width asked), never performed.
enum class OpenBlock { head, repr, txct, valu, text, grph, modl };
enum class OpenRecord { textLine, value, tolerance, text, attachment, member };

class MapSpan {
 public:
  MapSpan() = default;
  MapSpan(std::int64_t byte, std::int64_t length) : byte_(byte), length_(length) {}

  // Whether the map holds the block or record at all.
  bool present() const { return length_ > 0; }
  std::int64_t byte() const { return byte_; }
  std::int64_t length() const { return length_; }
  // Whether `width` bytes at `offset` lie inside the span (no report).
  bool holds(std::int64_t offset, std::int64_t width) const {
    return present() && offset >= 0 && width >= 0 && offset <= length_ - width;
  }
  // The bytes at `offset`, or null (reported) when `width` bytes there do
  // not lie inside the span.
  unsigned char* bytes(std::int64_t offset, std::int64_t width) const;
  bool u8(std::int64_t offset, std::uint32_t& out) const {
    std::uint8_t v = 0;
    if (!readAs(offset, v)) return false;
    out = v;
    return true;
  }
  bool i16(std::int64_t offset, std::int32_t& out) const {
    std::int16_t v = 0;
    if (!readAs(offset, v)) return false;
    out = v;
    return true;
  }
  bool i32(std::int64_t offset, std::int32_t& out) const { return readAs(offset, out); }
  bool r32(std::int64_t offset, float& out) const { return readAs(offset, out); }
  bool r64(std::int64_t offset, double& out) const { return readAs(offset, out); }
  // The span of `width` bytes at `offset` inside this one (empty, reported,
  // when they do not lie inside).
  MapSpan part(std::int64_t offset, std::int64_t width) const;

 private:
  template <class T>
  bool readAs(std::int64_t offset, T& out) const {
    const unsigned char* at = bytes(offset, static_cast<std::int64_t>(sizeof(T)));
    if (at == nullptr) return false;
    out = get<T>(at, 0);
    return true;
  }

  std::int64_t byte_ = 0;
  std::int64_t length_ = 0;
};

namespace detail {
// Reports a read or write of `width` bytes at `offset` outside a span.
[[gnu::cold, gnu::noinline]] void reportOutsideSpan(std::int64_t offset, std::int64_t width);

inline constexpr std::int64_t kDataBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;

// A span of `data` that the map holds: empty when it does not lie inside
// `data` (a map made of a malformed entity key, say).
// Two unsigned comparisons make the four tests 0 < length <= kDataBytes and
// 0 <= byte <= kDataBytes - length: a negative value compares as a very
// large one.
inline MapSpan inData(std::int64_t byte, std::int64_t length) {
  constexpr auto kBytes = static_cast<std::uint64_t>(kDataBytes);
  const auto n = static_cast<std::uint64_t>(length);
  if (n - 1 >= kBytes || static_cast<std::uint64_t>(byte) > kBytes - n) return {};
  return {byte, length};
}
}  // namespace detail

inline unsigned char* MapSpan::bytes(std::int64_t offset, std::int64_t width) const {
  if (!holds(offset, width)) {
    detail::reportOutsideSpan(offset, width);
    return nullptr;
  }
  return syrcom::dataBytes() + byte_ + offset;
}

inline MapSpan MapSpan::part(std::int64_t offset, std::int64_t width) const {
  if (!holds(offset, width)) {
    detail::reportOutsideSpan(offset, width);
    return {};
  }
  return {byte_ + offset, width};
}

// The open block (empty when the map holds none).
inline MapSpan openBlock(OpenBlock block) {
  using detail::inData;
  const BlockOffsetMap& map = blockOffsetMap();
  const OpenBlocks& open = openBlocks();
  switch (block) {
    case OpenBlock::head: return open.head ? inData(map.head.byte, map.headBytes) : MapSpan{};
    case OpenBlock::repr: return open.repr ? inData(map.repr.byte, map.reprBytes) : MapSpan{};
    case OpenBlock::txct: return open.txct ? inData(map.txct.byte, map.txctBytes) : MapSpan{};
    case OpenBlock::valu: return open.valu ? inData(map.valu.byte, map.valuBytes) : MapSpan{};
    case OpenBlock::text: return open.text ? inData(map.text.byte, map.textBytes) : MapSpan{};
    case OpenBlock::grph: return open.grph ? inData(map.grph.byte, map.grphBytes) : MapSpan{};
    case OpenBlock::modl: return open.modl ? inData(map.modl.byte, map.modlBytes) : MapSpan{};
  }
  return {};
}

// Record k (from 1) of a table of the map (empty when k is outside 1..count).
inline MapSpan openRecord(OpenRecord table, std::int32_t k) {
  const BlockOffsetMap& map = blockOffsetMap();
  auto pick = [k](std::int32_t count, const std::int64_t* at, const std::int64_t* bytes) {
    return k >= 1 && k <= count ? detail::inData(at[k - 1], bytes[k - 1]) : MapSpan{};
  };
  switch (table) {
    case OpenRecord::textLine:
      return pick(map.textLineCount, map.textLineRecord, map.textLineRecordBytes);
    case OpenRecord::value: return pick(map.valueCount, map.valueRecord, map.valueRecordBytes);
    case OpenRecord::tolerance:
      return pick(map.toleranceCount, map.toleranceRecord, map.toleranceRecordBytes);
    case OpenRecord::text: return pick(map.textCount, map.textRecord, map.textRecordBytes);
    case OpenRecord::attachment:
      return pick(map.attachmentCount, map.attachmentRecord, map.attachmentRecordBytes);
    case OpenRecord::member: return pick(map.memberCount, map.memberRecord, map.memberRecordBytes);
  }
  return {};
}

struct AnnotationHeaderState {
  std::int32_t headerStandard = 0;  // LNMSTD
  std::int16_t typeCode = 0;        // LTYPLM
  std::int16_t leader = 0;          // LEADER
  std::int16_t lvisua = 0;          // LVISUA
  std::int16_t lmocul = 0;          // LMOCUL
  std::int16_t lmofun = 0;          // LMOFUN
  std::int16_t lmofun2 = 0;         // LMOFUN second value
  std::int16_t lineKind = 0;        // GRPHBLOC byte 2
  std::int16_t lineByte5 = 0;       // GRPHBLOC byte 5
  std::int16_t leaderKind = 0;      // byte 2 of the leader part
  std::int16_t symbolCount = 0;     // first 16-bit word of the symbol part
  std::int16_t symbolByte2 = 0;     // byte 2 of the symbol part
  std::int16_t libpos = 0;          // TXCTBLOC byte 1
  std::int16_t upouic = 0;          // UPOUIC of the current state, or 50
};
namespace detail {
extern AnnotationHeaderState gHeaderState;
}  // namespace detail
inline AnnotationHeaderState& headerState() { return detail::gHeaderState; }

}  // namespace kor::ctx
