// The bounded spans of the open annotation: each block and record that the
// block-offset map holds, with the length the opening found, and reads that
// stay inside them.
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/syrcom.h"
#include "context/open_blocks.h"

namespace kor::ctx {

namespace {

constexpr std::int64_t kDataBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;

void reportOutside(std::int64_t offset, std::int64_t width) {
  std::int32_t status = 0;
  const std::int32_t at = static_cast<std::int32_t>(offset);
  const std::int32_t bytes = static_cast<std::int32_t>(width);
  reportFailure(&status, kKeepStatus, "LECTURE HORS DU BLOC OUVERT", kFamilyBlockStore, 40,
                {errInt("OCTET", at), errInt("LONG", bytes)});
}

// A span of `data` that the map holds: empty when it does not lie inside
// `data` (a map made of a malformed entity key, say).
MapSpan inData(std::int64_t byte, std::int64_t length) {
  if (byte < 0 || length <= 0 || byte > kDataBytes || length > kDataBytes - byte) return {};
  return {byte, length};
}

template <class T>
bool readAs(const MapSpan& span, std::int64_t offset, T& out) {
  const unsigned char* at = span.bytes(offset, static_cast<std::int64_t>(sizeof(T)));
  if (at == nullptr) return false;
  out = get<T>(at, 0);
  return true;
}

}  // namespace

unsigned char* MapSpan::bytes(std::int64_t offset, std::int64_t width) const {
  if (!holds(offset, width)) {
    reportOutside(offset, width);
    return nullptr;
  }
  return syrcom::dataBytes() + byte_ + offset;
}

bool MapSpan::u8(std::int64_t offset, std::uint32_t& out) const {
  std::uint8_t v = 0;
  if (!readAs(*this, offset, v)) return false;
  out = v;
  return true;
}
bool MapSpan::i16(std::int64_t offset, std::int32_t& out) const {
  std::int16_t v = 0;
  if (!readAs(*this, offset, v)) return false;
  out = v;
  return true;
}
bool MapSpan::i32(std::int64_t offset, std::int32_t& out) const { return readAs(*this, offset, out); }
bool MapSpan::r32(std::int64_t offset, float& out) const { return readAs(*this, offset, out); }
bool MapSpan::r64(std::int64_t offset, double& out) const { return readAs(*this, offset, out); }

MapSpan MapSpan::part(std::int64_t offset, std::int64_t width) const {
  if (!holds(offset, width)) {
    reportOutside(offset, width);
    return {};
  }
  return {byte_ + offset, width};
}

MapSpan openBlock(OpenBlock block) {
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

MapSpan openRecord(OpenRecord table, std::int32_t k) {
  const BlockOffsetMap& map = blockOffsetMap();
  auto pick = [k](std::int32_t count, const std::int64_t* at, const std::int64_t* bytes) {
    return k >= 1 && k <= count ? inData(at[k - 1], bytes[k - 1]) : MapSpan{};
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

}  // namespace kor::ctx
