// tctmte: one field of TEXTBLOC. The header flags and reals are written in
// place; every other field goes into the block image. The counts of text
// and TXTMEM records, a spacing code crossing 10 (the TEXTSLSP part) and a
// new text (its padded characters) reshape the block.
#include <cstring>

#include "common/entry.h"
#include "blockstore/block_rewrite.h"
#include "blockstore/blockstore.h"
#include "formats/dictionary_rows.h"

namespace kor::rewrite {
namespace {

constexpr std::size_t kStaticImage = 256;
alignas(8) unsigned char gImage[kStaticImage];

constexpr std::int64_t kTextCountOffset = 2;    // LNBTXT
constexpr std::int64_t kMemberCountOffset = 4;  // LNBFIC
constexpr std::int64_t kTextHead = 28;
constexpr std::int64_t kMemberLength = 28;
constexpr std::int64_t kSpacingPart = 8;
constexpr std::uint32_t kSpacingThreshold = 10;
constexpr std::int32_t kMaxCharacters = 132;

constexpr HeaderField kInPlace[] = {
    {"LVERTE", 0}, {"LMIRHT", 1}, {"LMIRVT", 6}, {"LINSEC", 7}, {"LINPRP", 8}, {"LININT", 12},
};

std::int64_t padded(std::int64_t chars) { return (kTextHead + chars + 3) / 4 * 4; }

std::vector<std::uint8_t> newTextRecord() {
  ByteBuilder b;
  b.r32(1.0f).r32(1.0f).i16(4).i16(1).u8(9).u8(7).u8(5).u8(1);
  b.i16(0).i16(0).i16(0).i16(0).i16(0).i16(4).fill(4, 0x40);
  return b.b;
}

std::vector<std::uint8_t> newMemberRecord() {
  ByteBuilder b;
  b.fill(16, ' ').fill(12, 0x40);
  return b.b;
}

std::int32_t textRewrite(Rewrite& rw, const std::uint8_t kflags, const void* value) {
  if (rw.start() != 0) return 1;
  const bool doubleByte = (kflags & 1u) != 0;

  if (const auto done = writeHeaderField(rw, kInPlace, value)) return *done;

  std::vector<std::uint8_t> bytes;
  const std::int32_t texts = rw.oldI16(kTextCountOffset);
  const std::int32_t members = rw.oldI16(kMemberCountOffset);
  if (texts < 0 || members < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  const std::int64_t textsEnd = rw.oldLength() - kMemberLength * members;
  if (textsEnd < 16) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  Plan plan;

  if (rw.is("LNBTXT") || rw.is("LNBFIC")) {
    if (rw.convert(value, 0, rw.rowType(), false, 1, bytes) != 0) return 1;
    const std::int32_t wanted = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    if (wanted < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (rw.is("LNBTXT")) {
      if (wanted > texts) {
        ByteBuilder b;
        for (std::int32_t k = texts; k < wanted; ++k) {
          const auto record = newTextRecord();
          b.b.insert(b.b.end(), record.begin(), record.end());
        }
        plan.replace(textsEnd, 0, b.b);
        plan.words = Words::kDelta;
        plan.deltaWords = 4 * static_cast<std::int64_t>(wanted - texts);
      } else if (wanted < texts) {
        std::int64_t from = 0;
        if (!rw.offsetOf("LECCAR", wanted + 1, from)) return rw.fail("ERREUR TCTDTE");
        plan.replace(from, textsEnd - from, {});
      }
      return rw.finish(kTextCountOffset, bytes, plan);
    }
    if (wanted > members) {
      ByteBuilder b;
      for (std::int32_t k = members; k < wanted; ++k) {
        const auto record = newMemberRecord();
        b.b.insert(b.b.end(), record.begin(), record.end());
      }
      plan.replace(rw.oldLength(), 0, b.b);
      plan.words = Words::kDelta;
      plan.deltaWords = (kMemberLength * (wanted - members) + 7) / 8;
    } else if (wanted < members) {
      // The records beyond the new count are cut off.
      const std::int64_t from = textsEnd + kMemberLength * wanted;
      plan.replace(from, rw.oldLength() - from, {});
    }
    return rw.finish(kMemberCountOffset, bytes, plan);
  }

  const bool member = rw.name()[5] == 'M';
  const std::int32_t record = rw.noc(1);
  if (record > (member ? members : texts)) return rw.fail("ENREGISTREMENT HORS DU BLOC");
  std::int32_t pos = 0;
  if (!rw.position(rw.name().c_str(), record, pos)) return rw.fail("ERREUR TCTDTE");
  if (pos == 0) return 0;
  const std::int64_t offset = pos - 1;

  std::int64_t r = 0;
  if (!rw.offsetOf(member ? "LFIMEM" : "LECCAR", record, r))
    return rw.fail("ERREUR TCTDTE");
  std::int64_t end = r + kMemberLength;
  std::int64_t paddedEnd = 0;
  std::uint32_t spacing = 0;
  if (!member) {
    const std::int64_t chars = rw.oldU16(r + 26);
    spacing = rw.oldU8(r + 15);
    paddedEnd = r + padded(chars);
    end = paddedEnd + (spacing > kSpacingThreshold ? kSpacingPart : 0);
  }
  if (end > rw.oldLength()) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");

  if (rw.is("LIBTXT")) {
    // The new text: -TYPE characters (or a text type's own width), through
    // the double-byte conversion when the text's font is double-byte.
    std::int32_t chars = rw.type() < 0 ? -rw.type()
                         : rw.type() >= vtype::kTextFirst && rw.type() <= vtype::kTextLast
                             ? rw.type() - 10
                             : -1;
    if (chars < 0 || chars > kMaxCharacters || value == nullptr) return rw.refuseType(0);
    std::vector<std::uint8_t> text(static_cast<const std::uint8_t*>(value),
                                   static_cast<const std::uint8_t*>(value) + chars);
    if (doubleByte) {
      if (rw.checkCoding() != 0) return 1;
      if (rw.doubleByteText(reinterpret_cast<const char*>(text.data()), chars, 2, text) != 0)
        return 1;
      chars = static_cast<std::int32_t>(text.size());
    }
    const std::int64_t oldChars = rw.oldU16(r + 26);
    ByteBuilder b;
    b.copy(text.data(), text.size()).padTo(static_cast<std::size_t>(padded(chars) - kTextHead));
    plan.replace(r + kTextHead, padded(oldChars) - kTextHead, b.b);
    ByteBuilder count;
    count.i16(chars);
    plan.fills.push_back({r + 8, count.b});    // LNCTXT
    plan.fills.push_back({r + 26, count.b});   // LIBNCA
    return rw.finish(0, {}, plan);
  }

  if (rw.convert(value, 0, rw.rowType(), doubleByte, 1, bytes, true) != 0) return 1;
  if (offset < r || offset + static_cast<std::int64_t>(bytes.size()) > end) return 0;

  if (rw.is("LSENEC")) {
    const bool had = spacing > kSpacingThreshold, has = bytes[0] > kSpacingThreshold;
    if (had != has) {
      plan.words = Words::kDelta;
      if (has) {
        ByteBuilder b;
        b.r32(0.0f).r32(0.2f);
        plan.replace(paddedEnd, 0, b.b);
        plan.deltaWords = 1;
      } else {
        plan.replace(paddedEnd, kSpacingPart, {});
        plan.deltaWords = -1;
      }
    }
  }
  return rw.finish(offset, bytes, plan);
}

}  // namespace
}  // namespace kor::rewrite

extern "C" KOR_API std::int32_t tctmte(const std::int32_t* element, const char* name,
                               const std::int32_t* type, const std::int32_t* noc,
                               const std::int32_t* row, const std::uint8_t* kflags,
                               const void* value, std::int32_t* count, std::int32_t* status,
                               std::size_t nameLength, std::size_t) KOR_ENTRY {
  using namespace kor::rewrite;
  const Rewrite::Setup setup{"TCTMTE", "TEXTBLOC", 165, tctdte, gImage, kStaticImage, false};
  Rewrite rw(setup, element, name, nameLength, type, noc, row, count, status);
  return textRewrite(rw, kflags != nullptr ? *kflags : 0, value);
} KOR_ENTRY_END
