// tctmtr: one field of REPRBLOC. The version and LNPOCO are written in
// place; every other field goes into the block image. Every record keeps
// the length its content gives, rounded up to 8: a change of a record's
// variant, kind, list kind, list count or attribute kind resizes the list
// or part it shapes, the record's own bytes after it follow, and later
// records move with the record's end.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "blockstore/block_rewrite.h"
#include "blockstore/blockstore.h"

namespace kor::rewrite {
namespace {

constexpr std::size_t kStaticImage = 256;
alignas(8) unsigned char gImage[kStaticImage];

constexpr std::int64_t kGeometricCountOffset = 1;  // LNBPOP
constexpr std::int64_t kLogicalCountOffset = 2;    // LNBPOL
constexpr std::int64_t kHeaderLength = 8;
constexpr std::int64_t kProgramPart = 40;

constexpr HeaderField kInPlace[] = {{"LVERRE", 0}, {"LNPOCO", 3}};

std::int64_t round8(std::int64_t n) { return (n + 7) / 8 * 8; }

std::int64_t variantLength(std::uint32_t v) {
  switch (v) {
    case 0: case 2: case 3: case 4: return 0;
    case 5: return 16;
    default: return 8;
  }
}

// Attribute part length by LTYSTX, -1 outside the format.
std::int64_t attributeLength(std::uint32_t s) {
  switch (s) {
    case 1: return 34;
    case 2: case 3: case 5: return 2;
    case 4: case 6: case 7: return 0;
    default: return -1;
  }
}

bool isGeometricName(const Rewrite& rw) {
  return rw.is("LNBINF") || rw.is("LNUPAG") || rw.is("LNUMSE") || rw.is("LNUMO1") ||
         rw.is("LNUMO2") || rw.is("LINFOS") || rw.startsWith("LTP") || rw.startsWith("LINS");
}

// Bytes after +1 of an empty logical record of kind k.
std::vector<std::uint8_t> emptyLogical(std::uint32_t k) {
  ByteBuilder b;
  switch (k) {
    case 1: b.fill(6, 0).u8(1).fill(7, 0); break;
    case 2: b.fill(6, 0).fill(32, ' '); break;
    case 3: b.fill(9, 0).u8(1).u8(1).u8(0).fill(32, ' ').fill(2, 0); break;
    default: b.fill(6, 0).fill(32, ' ').fill(11, 0).u8(1).u8(1).u8(0).fill(32, ' ').fill(2, 0);
  }
  return b.b;
}

std::vector<std::uint8_t> attributePart(std::uint32_t s) {
  ByteBuilder b;
  if (s == 1) b.u8(1).u8(0).fill(32, ' ');
  if (s == 2 || s == 3 || s == 5) b.i16(0);
  return b.b;
}

// Record starts and ends of the block as it stands.
struct Layout {
  std::int32_t geometric = 0, logical = 0;
};

bool recordBounds(const Rewrite& rw, const Layout& l, bool geometric, std::int32_t k,
                  std::int64_t& r, std::int64_t& end) {
  const char* head = geometric ? "LTPELP" : "LNTYPO";
  if (!rw.offsetOf(head, k, r)) return false;
  const std::int32_t count = geometric ? l.geometric : l.logical;
  if (k < count) return rw.offsetOf(head, k + 1, end);
  if (geometric && l.logical > 0) return rw.offsetOf("LNTYPO", 1, end);
  end = rw.oldLength();
  return true;
}

// A list of `width`-byte values resized from `had` to `has` values; the old
// values kept, new ones 0.
void resizedList(const Rewrite& rw, std::int64_t at, std::int64_t had, std::int64_t has,
                 std::size_t width, ByteBuilder& b) {
  b.copy(rw.old() + at, static_cast<std::size_t>(std::min(had, has)) * width);
  if (has > had) b.fill(static_cast<std::size_t>(has - had) * width, 0);
}

std::int32_t geometricChange(Rewrite& rw, std::int64_t r, std::int64_t end,
                             const std::vector<std::uint8_t>& v, Plan& plan) {
  const std::uint32_t variant = rw.oldU8(r + 2);
  const std::int32_t infos = rw.oldI16(r + 4);
  if (infos < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  const std::int64_t vOld = variantLength(variant);
  if (rw.is("LTPPOP")) {
    const std::uint32_t next = v[0];
    if (next == variant) return 0;
    const std::int64_t vNew = variantLength(next);
    ByteBuilder b;
    b.fill(static_cast<std::size_t>(vNew), 0);
    if (next == 7) b.b[0] = 1;  // LTPSGT
    b.copy(rw.old() + r + 8 + vOld, static_cast<std::size_t>(4 * infos));
    b.padTo(static_cast<std::size_t>(round8(8 + vNew + 4 * infos) - 8));
    plan.replace(r + 8, end - (r + 8), b.b);
  } else if (rw.is("LNBINF")) {
    const std::int32_t next = static_cast<std::int16_t>(v[0] | (v[1] << 8));
    if (next < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (next == infos) return 0;
    ByteBuilder b;
    resizedList(rw, r + 8 + vOld, infos, next, 4, b);
    b.padTo(static_cast<std::size_t>(round8(8 + vOld + 4 * std::int64_t{next}) - 8 - vOld));
    plan.replace(r + 8 + vOld, end - (r + 8 + vOld), b.b);
  }
  return 0;
}

std::int32_t logicalChange(Rewrite& rw, std::int64_t r, std::int64_t end,
                           const std::vector<std::uint8_t>& v, Plan& plan) {
  const std::uint32_t kind = rw.oldU8(r);
  const std::int32_t next16 = v.size() >= 2 ? static_cast<std::int16_t>(v[0] | (v[1] << 8)) : 0;
  if (rw.is("LNTYPO")) {
    if (v[0] < 1 || v[0] > 4) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (v[0] == kind) return 0;
    plan.replace(r + 2, end - (r + 2), emptyLogical(v[0]));
    return 0;
  }
  const bool valueKind = kind == 1;
  const std::uint32_t list = rw.oldU8(r + 8);
  if (rw.is("LCARAP")) {
    if (!valueKind) return rw.fail("ENREGISTREMENT D'UN AUTRE GENRE");
    if (v[0] != 1 && v[0] != 2) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (v[0] == list) return 0;
    ByteBuilder b;
    if (v[0] == 2)
      b.fill(5, ' ').i16(0);
    else
      b.u8(' ').fill(6, 0);
    plan.replace(r + 9, end - (r + 9), b.b);
    return 0;
  }
  if (rw.is("LNBIAP") || rw.is("LNBREA")) {
    const bool assoc = rw.is("LNBIAP");
    if (!valueKind || list != (assoc ? 1u : 2u)) return rw.fail("ENREGISTREMENT D'UN AUTRE GENRE");
    if (next16 < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    const std::int32_t had = rw.oldI16(r + (assoc ? 10 : 14));
    if (had < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
    if (had == next16) return 0;
    const std::int64_t at = r + (assoc ? 12 : 16);
    ByteBuilder b;
    resizedList(rw, at, had, next16, assoc ? 4 : 8, b);
    if (assoc) b.padTo(static_cast<std::size_t>(round8(12 + 4 * std::int64_t{next16}) - 12));
    plan.replace(at, end - at, b.b);
    return 0;
  }
  if (rw.is("LNBIAT") || rw.is("LTYSTX")) {
    if (kind != 3 && kind != 4) return rw.fail("ENREGISTREMENT D'UN AUTRE GENRE");
    const std::int64_t part = r + (kind == 3 ? 0 : kProgramPart);
    const std::int32_t count = rw.oldI16(part + 8);
    const std::int64_t w = attributeLength(rw.oldU8(part + 11));
    if (count < 0 || w < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
    const std::int64_t a = part + 12 + 4 * std::int64_t{count};
    if (rw.is("LNBIAT")) {
      if (next16 < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
      if (next16 == count) return 0;
      ByteBuilder b;
      resizedList(rw, part + 12, count, next16, 4, b);
      b.copy(rw.old() + a, static_cast<std::size_t>(w));
      b.padTo(static_cast<std::size_t>(round8(12 + 4 * std::int64_t{next16} + w) - 12));
      plan.replace(part + 12, end - (part + 12), b.b);
      return 0;
    }
    const std::int64_t wNew = attributeLength(v[0]);
    if (wNew < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    if (v[0] == rw.oldU8(part + 11)) return 0;
    ByteBuilder b;
    const auto attributes = attributePart(v[0]);
    b.copy(attributes.data(), attributes.size());
    b.padTo(static_cast<std::size_t>(round8(12 + 4 * std::int64_t{count} + wNew) -
                                     (12 + 4 * std::int64_t{count})));
    plan.replace(a, end - a, b.b);
    // A shrink of the attribute part gives back its whole words.
    plan.words = Words::kDelta;
    plan.deltaWords = plan.growth() / 8;
  }
  return 0;
}

std::int32_t reprRewrite(Rewrite& rw, const void* value) {
  if (rw.start() != 0) return 1;

  if (const auto done = writeHeaderField(rw, kInPlace, value)) return *done;

  std::vector<std::uint8_t> bytes;
  if (rw.convert(value, 0, rw.rowType(), false, 1, bytes) != 0) return 1;

  Layout l;
  l.geometric = static_cast<std::int32_t>(rw.oldU8(kGeometricCountOffset));
  l.logical = static_cast<std::int32_t>(rw.oldU8(kLogicalCountOffset));
  Plan plan;
  plan.words = Words::kDelta;  // a shrink keeps the item's length

  if (rw.is("LNBPOP") || rw.is("LNBPOL")) {
    const bool geometric = rw.is("LNBPOP");
    const std::int32_t wanted = bytes[0];
    const std::int32_t have = geometric ? l.geometric : l.logical;
    std::int64_t end = 0, from = 0;
    if (geometric) {
      std::int64_t r = 0;
      if (l.geometric == 0)
        end = kHeaderLength;
      else if (!recordBounds(rw, l, true, l.geometric, r, end))
        return rw.fail("ERREUR TCTDTR");
    } else {
      end = rw.oldLength();
    }
    if (wanted > have) {
      ByteBuilder b;
      for (std::int32_t k = have; k < wanted; ++k) {
        if (geometric)
          b.i16(0).u8(1).u8(1).i16(0).u8(0).u8(0).fill(8, 0);
        else
          b.u8(1).fill(7, 0).u8(1).fill(7, 0);
      }
      plan.replace(end, 0, b.b);
    } else if (wanted < have) {
      if (!rw.offsetOf(geometric ? "LTPELP" : "LNTYPO", wanted + 1, from))
        return rw.fail("ERREUR TCTDTR");
      plan.replace(from, end - from, {});
      // The logical records beyond the new count are cut off with the item.
      if (!geometric) plan.words = Words::kRounded;
    }
    if (plan.growth() > 0) plan.deltaWords = plan.growth() / 8;
    return rw.finish(geometric ? kGeometricCountOffset : kLogicalCountOffset, bytes, plan);
  }

  const bool twoIndex = rw.is("LINSPA") || rw.is("LPTCOO") || rw.startsWith("LINF");
  const bool geometric = isGeometricName(rw);
  const std::int32_t record = twoIndex ? rw.noc(2) : rw.noc(1);
  if (record > (geometric ? l.geometric : l.logical))
    return rw.fail("ENREGISTREMENT HORS DU BLOC");
  std::int32_t pos = 0;
  if (!rw.position(rw.name().c_str(), record, pos)) return rw.fail("ERREUR TCTDTR");
  if (pos == 0) return 0;
  std::int64_t r = 0, end = 0;
  if (!recordBounds(rw, l, geometric, record, r, end)) return rw.fail("ERREUR TCTDTR");
  if (end > rw.oldLength() || end < r) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  std::int64_t offset = pos - 1;
  if (twoIndex) {
    // The value inside the record's list, within the list's own count.
    const std::int64_t index = rw.noc(1) - 1;
    std::int64_t limit = 2;
    if (rw.is("LINFOS")) limit = rw.oldI16(r + 4);
    if (rw.is("LINFOA")) limit = rw.oldU8(r) == 1 && rw.oldU8(r + 8) == 1 ? rw.oldI16(r + 10) : 0;
    if (rw.is("LPTCOO")) limit = rw.oldU8(r) == 1 && rw.oldU8(r + 8) == 2 ? rw.oldI16(r + 14) : 0;
    if (rw.is("LINFOT")) {
      const std::uint32_t kind = rw.oldU8(r);
      limit = kind == 3 || kind == 4 ? rw.oldI16(r + (kind == 3 ? 8 : 48)) : 0;
    }
    if (index >= limit) return 0;
    offset += index * (rw.is("LINSPA") || rw.is("LPTCOO") ? 8 : 4);
  }
  if (offset < r || offset + static_cast<std::int64_t>(bytes.size()) > end) return 0;

  const std::int32_t result = geometric ? geometricChange(rw, r, end, bytes, plan)
                                        : logicalChange(rw, r, end, bytes, plan);
  if (result != 0) return 1;
  if (plan.words == Words::kDelta && plan.deltaWords == 0 && plan.growth() > 0)
    plan.deltaWords = plan.growth() / 8;
  return rw.finish(offset, bytes, plan);
}

}  // namespace
}  // namespace kor::rewrite

extern "C" KOR_API std::int32_t tctmtr(const std::int32_t* element, const char* name,
                               const std::int32_t* type, const std::int32_t* noc,
                               const std::int32_t* row, const void* value, std::int32_t* count,
                               std::int32_t* status, std::size_t nameLength, std::size_t) KOR_ENTRY {
  using namespace kor::rewrite;
  const Rewrite::Setup setup{"TCTMTR", "REPRBLOC", 162, tctdtr, gImage, kStaticImage, false};
  Rewrite rw(setup, element, name, nameLength, type, noc, row, count, status);
  return reprRewrite(rw, value);
} KOR_ENTRY_END
