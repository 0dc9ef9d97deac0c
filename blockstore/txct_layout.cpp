// Layout dictionary of TXCTBLOC: the places of the names of its header and
// of its text-line element records, by the record rule of txct_records.h.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_columns.h"
#include "blockstore/layout_walk.h"
#include "blockstore/txct_records.h"

namespace kor::layout {
namespace {

using txct::kElementValues;
using txct::kFrameFlagOffset;
using txct::kHeaderLength;
using txct::kPartFlagOffset;
using txct::kRecordCountOffset;
using Record = txct::Record;

constexpr NamedOffset kRecordHead[] = {
    {"LNOREX", 0}, {"LTYELM", 2}, {"LGRAPH", 3}, {"LACELX", 4}, {"LREELM", 6}, {"LEPELM", 8},
};
std::int64_t bit(std::uint32_t flags, int b) { return (flags >> b) & 1u; }

bool readRecord(const BlockReader& txct, std::int64_t r, Record& out) {
  return txct::readRecord(txct, r, out);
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

std::int32_t txctColumn(std::int64_t block, const char* name, std::int32_t count, std::int32_t* pos,
                        std::int32_t* starts, std::int32_t* frames) {
  const Name n(name, kNameLength);
  // A name of the common head lies at the same offset in every record.
  const NamedOffset* head = findName(kRecordHead, n);
  const BlockReader txct(block);
  std::int32_t records = 0;
  if (!txct.i16(kRecordCountOffset, records) || records < 0) return 1;
  std::int64_t r = kHeaderLength;
  for (std::int32_t k = 1; k <= count; ++k) {
    if (k > records) {
      pos[k - 1] = 0;
      if (starts != nullptr) starts[k - 1] = 0;
      if (frames != nullptr) frames[k - 1] = 0;
      continue;
    }
    Record rec;
    if (!readRecord(txct, r, rec)) return 1;
    const Answer a = head != nullptr ? Answer::at(r + head->offset) : recordName(txct, r, rec, n);
    if (a.result != 0) return 1;
    pos[k - 1] = a.pos;
    if (starts != nullptr) starts[k - 1] = Answer::at(r).pos;
    if (frames != nullptr) frames[k - 1] = Answer::at(r + rec.f + 2).pos;  // LGRCAD
    r += rec.length;
  }
  return 0;
}

}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdtx(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(txctLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
