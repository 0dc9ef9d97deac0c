// Layout dictionary of TXCTBLOC: an 8-byte header, then the text-line
// element records. Each record has a common head, a group part (kinds of the
// text-line element kind set) or an element part, then DECALA when LNOREX is
// not 0, the frame ENCADRE with bit 7 of LGRAPH, and one 4-byte part for
// each of bits 4, 5 and 6 of LGRAPH.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_walk.h"

namespace kor::layout {
namespace {

constexpr std::int64_t kHeaderLength = 8;
constexpr std::int64_t kRecordCountOffset = 2;  // LNLTAB

constexpr NamedOffset kRecordHead[] = {
    {"LNOREX", 0}, {"LTYELM", 2}, {"LGRAPH", 3}, {"LACELX", 4}, {"LREELM", 6}, {"LEPELM", 8},
};
constexpr std::int64_t kReferenceOffset = 0;  // LNOREX
constexpr std::int64_t kKindOffset = 2;       // LTYELM
constexpr std::int64_t kGraphicOffset = 3;    // LGRAPH
constexpr std::int64_t kPartFlagOffset = 5;   // LNBGRP or LGRELM
constexpr std::int64_t kElementValues = 8;    // LEPELM, LCOELM, LTEELM
constexpr std::int64_t kShiftLength = 8;      // DECALA
constexpr std::int64_t kFrameFlagOffset = 2;  // LGRCAD in the frame

// Whether a kind is in the text-line element kind set (group records).
bool isGroupKind(std::uint32_t kind) {
  return kind == 3 || (kind >= 8 && kind <= 19) || kind == 22 || (kind >= 27 && kind <= 39) ||
         kind == 41 || kind == 42;
}

std::int64_t bit(std::uint32_t flags, int b) { return (flags >> b) & 1u; }

// The places of one record, from its offset r.
struct Record {
  bool group = false;
  std::uint32_t partFlags = 0;  // LNBGRP or LGRELM
  std::uint32_t graphic = 0;    // LGRAPH
  std::int64_t p = 0;           // first byte after the group or element part
  std::int64_t f = 0;           // start of the frame's place
  std::int64_t e = 0;           // start of the LEPMIV, LCOMIV, LTEMIV parts
  std::int64_t length = 0;
};

bool readRecord(const BlockReader& txct, std::int64_t r, Record& out) {
  std::int32_t reference = 0;
  std::uint32_t kind = 0;
  if (!txct.i16(r + kReferenceOffset, reference) || !txct.u8(r + kKindOffset, kind) ||
      !txct.u8(r + kGraphicOffset, out.graphic) || !txct.u8(r + kPartFlagOffset, out.partFlags))
    return false;
  out.group = isGroupKind(kind);
  out.p = out.group ? roundUp(6 + 2 * std::int64_t{out.partFlags}, 4)
                    : kElementValues + 4 * (bit(out.partFlags, 0) + bit(out.partFlags, 1) +
                                            bit(out.partFlags, 2));
  out.f = out.p + (reference != 0 ? kShiftLength : 0);
  out.e = out.f;
  if (bit(out.graphic, 7)) {
    std::uint32_t frame = 0;
    if (!txct.u8(r + out.f + kFrameFlagOffset, frame)) return false;
    out.e += 4 + 4 * bit(frame, 0) + roundUp(2 * (bit(frame, 1) + bit(frame, 2) + bit(frame, 3)), 4);
  }
  out.length = out.e + 4 * (bit(out.graphic, 4) + bit(out.graphic, 5) + bit(out.graphic, 6));
  return true;
}

Answer recordName(const BlockReader& txct, std::int64_t r, const Record& rec, const Name& name) {
  if (const NamedOffset* row = findName(kRecordHead, name)) return Answer::at(r + row->offset);
  if (name.is("LCOELM")) return Answer::at(r + kElementValues + 4 * bit(rec.partFlags, 0));
  if (name.is("LTEELM"))
    return Answer::at(r + kElementValues + 4 * bit(rec.partFlags, 0) + 4 * bit(rec.partFlags, 1));
  if (name.is("LNBGRP")) return rec.group ? Answer::at(r + kPartFlagOffset) : Answer::absent();
  if (name.is("LGRELM")) return rec.group ? Answer::absent() : Answer::at(r + kPartFlagOffset);
  if (name.is("LVADEX") || name.is("LVADEY")) {
    if (rec.f == rec.p) return Answer::absent();
    return Answer::at(r + rec.p + (name.is("LVADEY") ? 4 : 0));
  }
  if (name.is("LNOCAD")) return Answer::at(r + rec.f);
  if (name.is("LGRCAD")) return Answer::at(r + rec.f + 2);
  if (name.is("LCAELX")) return Answer::at(r + rec.f + 3);
  if (name.is("LEPCAD")) return Answer::at(r + rec.f + 4);
  if (name.is("LCOCAD") || name.is("LTECAD") || name.is("LINCAD")) {
    // These follow the frame's own flags; without a frame that byte belongs
    // to this record only when the record reaches that far.
    if (rec.f + kFrameFlagOffset >= rec.length) return Answer::absent();
    std::uint32_t frame = 0;
    if (!txct.u8(r + rec.f + kFrameFlagOffset, frame)) return Answer::refused();
    std::int64_t at = rec.f + 4 + 4 * bit(frame, 0);
    if (!name.is("LCOCAD")) at += 2 * bit(frame, 1);
    if (name.is("LINCAD")) at += 2 * bit(frame, 2);
    return Answer::at(r + at);
  }
  if (name.is("LCOMIV")) return Answer::at(r + rec.e + 4 * bit(rec.graphic, 4));
  if (name.is("LTEMIV"))
    return Answer::at(r + rec.e + 4 * bit(rec.graphic, 4) + 4 * bit(rec.graphic, 5));
  return Answer::at(r + rec.e);  // LEPMIV and any other name
}

bool skipRecords(const BlockReader& txct, std::int64_t count, std::int64_t& r) {
  r = kHeaderLength;
  for (std::int64_t k = 0; k < count; ++k) {
    Record rec;
    if (!readRecord(txct, r, rec)) return false;
    r += rec.length;
  }
  return true;
}

Answer txctLayout(std::int64_t block, std::int32_t mode, const Name& name) {
  const BlockReader txct(block);
  std::int32_t records = 0;
  if (!txct.i16(kRecordCountOffset, records) || records < 0) return Answer::refused();

  if (mode <= 0) {
    std::int64_t end = 0;
    if (!skipRecords(txct, records, end)) return Answer::refused();
    if (mode == 0) return Answer::length(end);
    // A record starting at the block's end: only the names of the common
    // head and the first element value have places that need none of its
    // bytes.
    if (const NamedOffset* row = findName(kRecordHead, name)) return Answer::at(end + row->offset);
    return Answer::absent();
  }

  if (mode > records) return Answer::absent();
  std::int64_t r = 0;
  Record rec;
  if (!skipRecords(txct, mode - 1, r) || !readRecord(txct, r, rec)) return Answer::refused();
  return recordName(txct, r, rec, name);
}

}  // namespace
}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdtx(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(txctLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
