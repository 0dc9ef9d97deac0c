// The program-wide records of the annotation that is open: the block-offset
// map (where each block of the annotation and each record inside its
// variable blocks lies in `data`) and the annotation header state (header,
// graphic and current-state values decoded once at the opening). The opening
// of an annotation writes them; the geometry, label and visualisation
// routines read the open annotation through them only.
#pragma once

#include <cstddef>
#include <cstdint>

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
};
BlockOffsetMap& blockOffsetMap();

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
AnnotationHeaderState& headerState();

// The byte at a byte position of `data`, or null when the position and the
// `bytes` that follow it do not lie inside `data`.
const unsigned char* dataAt(std::int64_t bytePosition, std::size_t bytes);

}  // namespace kor::ctx
