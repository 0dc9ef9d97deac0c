// tctmtx: one field of TXCTBLOC. The header bytes are written in place; a
// field of a text-line element record goes into the block image, and a
// change of the record count, the kind, the group count, the reference
// number or the flag bytes reshapes the record's parts: group or element
// part, DECALA, the frame ENCADRE and the LEPMIV, LCOMIV, LTEMIV parts.
#include <cstring>

#include "common/entry.h"
#include "blockstore/block_rewrite.h"
#include "blockstore/blockstore.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor::rewrite {
namespace {

constexpr std::size_t kStaticImage = 400;
alignas(8) unsigned char gImage[kStaticImage];

constexpr std::int64_t kCountOffset = 2;  // LNLTAB
constexpr std::int64_t kShiftLength = 8;  // DECALA
constexpr unsigned kNewKind = 5;
constexpr unsigned kNewLink = 27;

constexpr HeaderField kInPlace[] = {
    {"LVERTX", 0}, {"LIBPOS", 1}, {"LULCLR", 4}, {"LZITAG", 5}, {"LTEXAS", 6},
};

bool bit(std::uint32_t flags, int b) { return ((flags >> b) & 1u) != 0; }

// The parts of one record of the block as it stands.
struct Record {
  std::int64_t r = 0, end = 0;
  std::uint32_t kind = 0, graphic = 0, partFlags = 0, frameFlags = 0;
  std::int32_t reference = 0;
  bool group = false;
  std::int64_t p = 0, f = 0, e = 0;  // relative to r
};

bool readRecord(const Rewrite& rw, std::int32_t record, std::int32_t records, Record& out) {
  std::int64_t f = 0, e = 0;
  if (!rw.offsetOf("LNOREX", record, out.r) || !rw.offsetOf("LNOCAD", record, f) ||
      !rw.offsetOf("LEPMIV", record, e))
    return false;
  if (record < records) {
    if (!rw.offsetOf("LNOREX", record + 1, out.end)) return false;
  } else {
    out.end = rw.oldLength();
  }
  out.reference = rw.oldI16(out.r);
  out.kind = rw.oldU8(out.r + 2);
  out.graphic = rw.oldU8(out.r + 3);
  out.partFlags = rw.oldU8(out.r + 5);
  out.group = isTextLineGroupKind(out.kind);
  out.f = f - out.r;
  out.e = e - out.r;
  out.p = out.f - (out.reference != 0 ? kShiftLength : 0);
  if (bit(out.graphic, 7)) out.frameFlags = rw.oldU8(f + 2);
  return out.e >= out.p && out.r + out.e <= out.end && out.end <= rw.oldLength();
}

// Whether the record holds the field at all: optional values need their
// flag bits, a frame field needs the frame.
bool holds(const Rewrite& rw, const Record& rec) {
  const std::uint32_t g = rec.graphic, el = rec.partFlags, fr = rec.frameFlags;
  if (rw.is("LEPELM")) return !rec.group && bit(el, 0);
  if (rw.is("LCOELM")) return !rec.group && bit(el, 1);
  if (rw.is("LTEELM")) return !rec.group && bit(el, 2);
  if (rw.is("LREELM")) return rec.group ? rw.noc(1) <= static_cast<std::int32_t>(el) : rw.noc(1) == 1;
  if (rw.is("LNOCAD") || rw.is("LGRCAD") || rw.is("LCAELX")) return bit(g, 7);
  if (rw.is("LEPCAD")) return bit(g, 7) && bit(fr, 0);
  if (rw.is("LCOCAD")) return bit(g, 7) && bit(fr, 1);
  if (rw.is("LTECAD")) return bit(g, 7) && bit(fr, 2);
  if (rw.is("LINCAD")) return bit(g, 7) && bit(fr, 3);
  if (rw.is("LEPMIV")) return bit(g, 4);
  if (rw.is("LCOMIV")) return bit(g, 5);
  if (rw.is("LTEMIV")) return bit(g, 6);
  return true;
}

std::vector<std::uint8_t> zeros(std::size_t n) { return std::vector<std::uint8_t>(n, 0); }

// Optional 4-byte (or 2-byte) slots kept, added as 0 or dropped by flag bits.
void slots(const Rewrite& rw, std::int64_t& from, std::uint32_t oldFlags, std::uint32_t newFlags,
           int first, int last, std::size_t width, ByteBuilder& out) {
  for (int b = first; b <= last; ++b) {
    const bool had = bit(oldFlags, b), has = bit(newFlags, b);
    if (has) {
      if (had)
        out.copy(rw.old() + from, width);
      else
        out.fill(width, 0);
    }
    if (had) from += static_cast<std::int64_t>(width);
  }
}

std::int32_t planRecordChange(Rewrite& rw, const Record& rec, std::uint32_t newValue,
                              std::int32_t newI16, Plan& plan) {
  const std::int64_t r = rec.r;
  if (rw.is("LTYELM")) {
    if (isTextLineGroupKind(newValue) == rec.group) return 0;
    // Either way the new part is the 8-byte part of the other kind: no
    // member (or no flag) and the reference 1.
    ByteBuilder b;
    b.u8(0).i16(1);
    plan.replace(r + 5, rec.p - 5, b.b);
    return 0;
  }
  if (rw.is("LNBGRP")) {
    const std::int64_t oldMembers = rec.partFlags, newMembers = newValue;
    ByteBuilder b;
    b.copy(rw.old() + r + 6, static_cast<std::size_t>(2 * std::min(oldMembers, newMembers)));
    b.padTo(static_cast<std::size_t>((6 + 2 * newMembers + 3) / 4 * 4 - 6));
    plan.replace(r + 6, rec.p - 6, b.b);
    return 0;
  }
  if (rw.is("LNOREX")) {
    if ((rec.reference != 0) == (newI16 != 0)) return 0;
    if (newI16 != 0)
      plan.replace(r + rec.p, 0, zeros(kShiftLength));
    else
      plan.replace(r + rec.p, kShiftLength, {});
    return 0;
  }
  if (rw.is("LGRAPH")) {
    if (((rec.graphic ^ newValue) & 0xF0u) == 0) return 0;
    ByteBuilder b;
    if (bit(newValue, 7)) {
      if (bit(rec.graphic, 7))
        b.copy(rw.old() + r + rec.f, static_cast<std::size_t>(rec.e - rec.f));
      else
        b.fill(4, 0);  // an empty frame: LNOCAD 0, LGRCAD 0, LCAELX 0
    }
    std::int64_t from = r + rec.e;
    slots(rw, from, rec.graphic, newValue, 4, 6, 4, b);
    plan.replace(r + rec.f, rec.end - (r + rec.f), b.b);
    return 0;
  }
  if (rw.is("LGRELM")) {
    if (((rec.partFlags ^ newValue) & 0x07u) == 0) return 0;
    ByteBuilder b;
    std::int64_t from = r + 8;
    slots(rw, from, rec.partFlags, newValue, 0, 2, 4, b);
    plan.replace(r + 8, rec.p - 8, b.b);
    return 0;
  }
  if (rw.is("LGRCAD")) {
    if (((rec.frameFlags ^ newValue) & 0x0Fu) == 0) return 0;
    // The frame head, its line width with bit 0, then two bytes for each of
    // bits 1 to 3 rounded up to 4, as the layout counts them.
    ByteBuilder b;
    b.copy(rw.old() + r + rec.f, 4);
    b.b[2] = static_cast<std::uint8_t>(newValue);
    std::int64_t from = r + rec.f + 4;
    slots(rw, from, rec.frameFlags, newValue, 0, 0, 4, b);
    const std::size_t shortStart = b.b.size();
    slots(rw, from, rec.frameFlags, newValue, 1, 3, 2, b);
    b.padTo(shortStart + (b.b.size() - shortStart + 3) / 4 * 4);
    plan.replace(r + rec.f, rec.e - rec.f, b.b);
    return 0;
  }
  return 0;
}

std::int32_t txctRewrite(Rewrite& rw, const void* value) {
  if (rw.start() != 0) return 1;
  if (rw.handBackUnchanged() != 0) return 1;

  if (const auto done = writeHeaderField(rw, kInPlace, value)) return *done;

  std::vector<std::uint8_t> bytes;
  if (rw.convert(value, 0, rw.rowType(), false, 1, bytes) != 0) return 1;
  const std::int32_t records = rw.oldI16(kCountOffset);
  if (records < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  Plan plan;

  if (rw.is("LNLTAB")) {
    const std::int32_t wanted = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    if (wanted < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (wanted > records) {
      ByteBuilder b;
      for (std::int32_t k = records; k < wanted; ++k)
        b.i16(0).u8(kNewKind).u8(0).u8(kNewLink).u8(0).i16(1);
      plan.replace(rw.oldLength(), 0, b.b);
    } else if (wanted < records) {
      // The records beyond the new count are cut off.
      std::int64_t from = 0;
      if (!rw.offsetOf("LNOREX", wanted + 1, from)) return rw.fail("ERREUR TCTDTX");
      plan.replace(from, rw.oldLength() - from, {});
    }
    return rw.finish(kCountOffset, bytes, plan);
  }

  const std::int32_t record = rw.is("LREELM") ? rw.noc(2) : rw.noc(1);
  if (record > records) return rw.fail("ENREGISTREMENT HORS DU BLOC");
  std::int32_t pos = 0;
  if (!rw.position(rw.name().c_str(), record, pos)) return rw.fail("ERREUR TCTDTX");
  if (pos == 0) return 0;
  Record rec;
  if (!readRecord(rw, record, records, rec)) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  std::int64_t offset = pos - 1;
  if (rw.is("LREELM")) offset += 2 * static_cast<std::int64_t>(rw.noc(1) - 1);
  if (!holds(rw, rec) || offset < rec.r ||
      offset + static_cast<std::int64_t>(bytes.size()) > rec.end)
    return 0;

  const std::uint32_t newValue = bytes[0];
  const std::int32_t newI16 =
      bytes.size() >= 2 ? static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8)) : 0;
  if (planRecordChange(rw, rec, newValue, newI16, plan) != 0) return 1;
  return rw.finish(offset, bytes, plan);
}

}  // namespace
}  // namespace kor::rewrite

extern "C" KOR_API std::int32_t tctmtx(const std::int32_t* element, const char* name,
                               const std::int32_t* type, const std::int32_t* noc,
                               const std::int32_t* row, const void* value, std::int32_t* count,
                               std::int32_t* status) KOR_ENTRY {
  using namespace kor::rewrite;
  const Rewrite::Setup setup{"TCTMTX", "TXCTBLOC", 166, tctdtx, gImage, kStaticImage, true};
  Rewrite rw(setup, element, name, 6, type, noc, row, count, status);
  const std::int32_t result = txctRewrite(rw, value);
  // The value count of the row is the number of occurrences the caller's
  // path record asks for.
  if (const kor::FieldRow* r = kor::fieldRow(row != nullptr ? *row : 0))
    kor::fieldPathRecord().occurrenceCount = r->count;
  return result;
} KOR_ENTRY_END
