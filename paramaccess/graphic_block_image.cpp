// The graphic block (GRPHBLOC) of an annotation element, written whole from
// the records that the element interface prepares: the dimension-line head,
// the leader, the projection part with its attachment lines and their
// segments, and the symbols. The parts follow each other without gaps, so
// that the block's description and the block-offset map of the opening walk
// the image back to the same positions.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "formats/block_model.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kGrphblocCode = kor::block::kGrphCode;
constexpr std::uint8_t kBlockVersion = 2;
constexpr std::int64_t kBufferBytes = 512;

// Record sizes of the caller's areas.
constexpr std::int64_t kLineRecordBytes = 56;
constexpr std::int64_t kElementRecordBytes = 48;
constexpr std::int64_t kSymbolRecordBytes = 64;

// Part sizes of the image.
constexpr std::int64_t kHeadBytes = 40;
constexpr std::int64_t kCentreBytes = 16;
constexpr std::int64_t kLeaderBytes = 24;
constexpr std::int64_t kLeaderCentreBytes = 8;
constexpr std::int64_t kLineGroupBytes = 16;
constexpr std::int64_t kLineBytes = 16;
constexpr std::int64_t kSegmentBytes = 24;
constexpr std::int64_t kArcExtensionBytes = 16;
constexpr std::int64_t kSymbolGroupBytes = 4;
constexpr std::int64_t kSymbolBytes = 8;

// Attachment-line head byte 11: the segment attribute switches. 8 says that
// no attribute word follows the head.
constexpr std::uint8_t kNoSegmentAttributes = 8;
// Segment kinds: 1 a straight segment, 2 an arc (its extension follows).
constexpr std::uint8_t kStraightSegment = 1;
constexpr std::uint8_t kArcSegment = 2;
// The largest count a 16-bit field of the block holds, and a segment count
// (one byte).
constexpr std::int32_t kMaxCount16 = 32767;
constexpr std::int32_t kMaxSegments = 255;

// The program-wide work buffer, used whenever the estimate fits it.
alignas(8) unsigned char workBuffer[kBufferBytes];

bool centred(std::uint8_t h) { return h == 2 || h == 4; }

// Checks the counts and segment kinds; on success `length` is the exact
// image length and `estimate` the allocation estimate.
bool measure(std::int32_t kind, std::uint8_t h, const unsigned char* leader, std::int32_t nl,
             const std::int32_t* counts, const unsigned char* lines, std::int32_t ns,
             std::int64_t* length, std::int64_t* estimate) {
  if (kind != 1 && kind != 2) return false;
  if (nl < 0 || nl > kMaxCount16 || ns < 0 || ns > kMaxCount16) return false;
  std::int64_t size = kHeadBytes + (centred(h) ? kCentreBytes : 0);
  if (kind == 2) size += kLeaderBytes + (leader[4] == 2 ? kLeaderCentreBytes : 0);
  size += kLineGroupBytes;
  std::int64_t segmentTotal = 0;
  const unsigned char* line = lines;
  for (std::int32_t i = 0; i < nl; ++i) {
    const std::int32_t count = counts[i];
    if (count < 0 || count > kMaxSegments) return false;
    size += kLineBytes;
    const unsigned char* element = line + kLineRecordBytes;
    for (std::int32_t k = 0; k < count; ++k, element += kElementRecordBytes) {
      const std::uint8_t c = element[16];
      // The opening walks a segment as 8 + 16 c bytes; only these two kinds
      // are laid down that way.
      if (c != kStraightSegment && c != kArcSegment) return false;
      size += kSegmentBytes + (c == kArcSegment ? kArcExtensionBytes : 0);
    }
    segmentTotal += count;
    line = element;
  }
  size += kSymbolGroupBytes + kSymbolBytes * ns;
  *length = size;
  *estimate = (kind == 2 ? 104 : 64) + 32 * std::int64_t{nl} + 16 + 40 * segmentTotal +
              36 * std::int64_t{ns} + 4;
  return true;
}

void putF32(unsigned char* out, std::int64_t at, double value) {
  kor::put<float>(out, at, static_cast<float>(value));
}

// Lays the image down at `out` (already zeroed over its whole length).
void build(unsigned char* out, const unsigned char* head, std::int32_t kind,
           const unsigned char* leader, const void* value, std::int32_t nl,
           const std::int32_t* counts, const unsigned char* lines, std::int16_t v,
           std::int32_t ns, const unsigned char* symbols) {
  out[0] = kBlockVersion;
  out[1] = head[4];
  out[2] = head[40];
  out[3] = 0;
  out[4] = static_cast<std::uint8_t>(kind);
  out[5] = head[0];
  out[6] = head[48];
  out[7] = head[52];
  std::memcpy(out + 8, head + 8, 32);
  std::int64_t p = kHeadBytes;
  if (centred(head[40])) {
    std::memcpy(out + p, head + 72, kCentreBytes);
    p += kCentreBytes;
  }
  if (kind == 2) {
    const std::uint8_t e = leader[4];
    out[p] = e;
    out[p + 1] = 0;
    out[p + 2] = leader[0];
    kor::put<float>(out, p + 8, 25.0f);
    kor::put<float>(out, p + 12, 25.0f);
    kor::put<float>(out, p + 16, -50.0f);
    kor::put<float>(out, p + 20, -50.0f);
    p += kLeaderBytes;
    if (e == 2) {
      putF32(out, p, kor::get<double>(leader, 24));
      putF32(out, p + 4, kor::get<double>(leader, 32));
      p += kLeaderCentreBytes;
    }
  }
  std::memcpy(out + p, value, 8);
  kor::put<std::int16_t>(out, p + 8, static_cast<std::int16_t>(nl));
  kor::put<std::int16_t>(out, p + 10, v);
  p += kLineGroupBytes;
  const unsigned char* line = lines;
  for (std::int32_t i = 0; i < nl; ++i) {
    const std::int32_t count = counts[i];
    putF32(out, p, kor::get<double>(line, 8));
    putF32(out, p + 4, kor::get<double>(line, 16));
    out[p + 8] = static_cast<std::uint8_t>(count);
    out[p + 9] = line[0];
    out[p + 10] = line[4];
    out[p + 11] = kNoSegmentAttributes;
    out[p + 12] = line[24];
    out[p + 13] = line[32];
    out[p + 14] = line[28];
    p += kLineBytes;
    const unsigned char* element = line + kLineRecordBytes;
    for (std::int32_t k = 0; k < count; ++k, element += kElementRecordBytes) {
      const std::uint8_t c = element[16];
      out[p] = c;
      out[p + 1] = element[20];
      out[p + 2] = element[24];
      std::memset(out + p + 3, ' ', 5);
      std::memcpy(out + p + 8, element, 16);
      p += kSegmentBytes;
      if (c == kArcSegment) {
        std::memcpy(out + p, element + 32, kArcExtensionBytes);
        p += kArcExtensionBytes;
      }
    }
    line = element;
  }
  kor::put<std::int16_t>(out, p, static_cast<std::int16_t>(ns));
  out[p + 2] = symbols != nullptr ? symbols[0] : 0;
  p += kSymbolGroupBytes;
  for (std::int32_t k = 0; k < ns; ++k) {
    const unsigned char* symbol = symbols + k * kSymbolRecordBytes;
    putF32(out, p, kor::get<double>(symbol, 8));
    out[p + 4] = symbol[20];
    out[p + 5] = symbol[16];
    out[p + 6] = 0;
    out[p + 7] = 0;
    p += kSymbolBytes;
  }
}

}  // namespace

extern "C" KOR_API std::int32_t tcbblg(const std::int32_t* element, const std::int32_t* mode,
                               const void* headRecord, const std::int32_t* kind,
                               const void* leaderRecord, const void* value,
                               const std::int32_t* lineCount, const std::int32_t* elementCounts,
                               const void* lineRecords, const std::int16_t* v,
                               const void* /*further*/, const std::int32_t* symbolCount,
                               const void* symbolRecords, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*mode != 1 && *mode != 3) return 0;
  const auto* head = static_cast<const unsigned char*>(headRecord);
  const auto* leader = static_cast<const unsigned char*>(leaderRecord);
  const auto* lines = static_cast<const unsigned char*>(lineRecords);
  const auto* symbols = static_cast<const unsigned char*>(symbolRecords);
  const std::int32_t nl = *lineCount;
  const std::int32_t ns = *symbolCount;

  // The block keeps its intersection list right after the attachment lines;
  // no intersection records are handed in, so a count other than 0 would
  // make every reader place the symbol part past what is written.
  if (*v != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "NOMBRE D INTERSECTIONS INCORRECT", kFamily, 23,
                              {kor::errInt("NBINT", static_cast<std::int32_t>(*v))});
  std::int64_t length = 0, estimate = 0;
  if (!measure(*kind, head[40], leader, nl, elementCounts, lines, ns, &length, &estimate))
    return kor::reportFailure(status, kor::kKeepStatus, "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT",
                              kFamily, 23, {kor::errInt("NBLIG", nl), kor::errInt("NBSYM", ns)});

  unsigned char* out = workBuffer;
  std::int32_t handle = 0;
  if (estimate > kBufferBytes) {
    const std::int64_t words = (estimate + 7) / 8;
    if (words > static_cast<std::int64_t>(syrcom::kDataWords))
      return kor::reportFailure(status, kor::kKeepStatus, "PROBLEME D ALLOCATION", kFamily, 110);
    const std::int32_t areaKind = 3;
    const auto count = static_cast<std::int32_t>(words);
    std::int64_t index = 0;
    if (altes(syrcom::data, &areaKind, &count, &index, &handle) != 0 || handle == 0 || index < 1 ||
        index - 1 + words > static_cast<std::int64_t>(syrcom::kDataWords)) {
      if (handle != 0) detes(&handle);
      return kor::reportFailure(status, kor::kKeepStatus, "PROBLEME D ALLOCATION", kFamily, 110);
    }
    out = reinterpret_cast<unsigned char*>(syrcom::data + (index - 1));
  }
  const std::int64_t words = (length + 7) / 8;
  // Every byte the image does not set (the reserved ones, the tail of the
  // last word) is 0, whatever the buffer held before.
  std::memset(out, 0, static_cast<std::size_t>(words * 8));
  build(out, head, *kind, leader, value, nl, elementCounts, lines, *v, ns, symbols);

  const auto itemWords = static_cast<std::int32_t>(words);
  std::int32_t address = 0, hostStatus = 0;
  const std::int32_t rewritten =
      kor::handItemBack(element, kGrphblocCode, itemWords, out, 255, &address, &hostStatus, false);
  if (handle != 0) detes(&handle);
  if (rewritten != 0 || hostStatus > 0)
    return kor::reportFailure(status, kor::kKeepStatus, "PROBLEME MODELE", kFamily, 90,
                              {kor::errInt("ERREUR", hostStatus)});
  return 0;
} KOR_ENTRY_END
