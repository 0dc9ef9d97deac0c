// tctmtv: one field of VALUBLOC or of its tolerance records. The version
// and calculation mode are written in place; every other field goes into
// the block image. The counts of value and tolerance records and the
// spacing switch LZKAKE (the VALUSLSP part) reshape the block.
#include <cstring>

#include "common/entry.h"
#include "blockstore/block_rewrite.h"
#include "blockstore/blockstore.h"

namespace kor::rewrite {
namespace {

constexpr std::size_t kStaticImage = 256;
alignas(8) unsigned char gImage[kStaticImage];

constexpr std::int64_t kValueCountOffset = 2;      // LNBVAL
constexpr std::int64_t kToleranceCountOffset = 4;  // LNBTOL
constexpr std::int64_t kToleranceLength = 16;
constexpr std::int64_t kValueLength = 32;
constexpr std::int64_t kSpacingOffset = 32;        // VALUSLSP in a value record
constexpr std::int64_t kSpacingPart = 8;

constexpr HeaderField kInPlace[] = {{"LVERVA", 0}, {"LMOCAL", 1}};

std::vector<std::uint8_t> newValueRecord() {
  ByteBuilder b;
  const auto real64 = [&b](double v) {
    std::uint8_t raw[8];
    std::memcpy(raw, &v, 8);
    b.copy(raw, 8);
  };
  real64(10.0);
  real64(1.0);
  b.r32(1.0f).i16(1).i16(1).u8(1).u8(1).u8(1).u8(0).fill(4, 0);
  return b.b;
}

std::vector<std::uint8_t> newToleranceRecord() {
  ByteBuilder b;
  const double one = 1.0;
  std::uint8_t raw[8];
  std::memcpy(raw, &one, 8);
  b.i16(1).i16(0).u8(1).fill(3, ' ').copy(raw, 8);
  return b.b;
}

bool isToleranceName(const Rewrite& rw) {
  return rw.is("LNMDTL") || rw.is("LNMVAL") || rw.is("LTPTOL") || rw.startsWith("LTO");
}

std::int32_t valueRewrite(Rewrite& rw, const void* value) {
  if (rw.start() != 0) return 1;

  if (const auto done = writeHeaderField(rw, kInPlace, value)) return *done;

  std::vector<std::uint8_t> bytes;
  // Every text of these records goes through the double-byte conversion.
  if (rw.convert(value, 0, rw.rowType(), true, 1, bytes) != 0) return 1;

  const std::int32_t values = rw.oldI16(kValueCountOffset);
  const std::int32_t tolerances = rw.oldI16(kToleranceCountOffset);
  if (values < 0 || tolerances < 0) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  const std::int64_t valuesEnd = rw.oldLength() - kToleranceLength * tolerances;
  if (valuesEnd < 8) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  Plan plan;
  plan.words = Words::kDelta;

  if (rw.is("LNBVAL") || rw.is("LNBTOL")) {
    const std::int32_t wanted = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    if (wanted < 0) return rw.fail("VALEUR DU PARAMETRE HORS FORMAT");
    const bool valueCount = rw.is("LNBVAL");
    const std::int32_t have = valueCount ? values : tolerances;
    if (wanted > have) {
      ByteBuilder b;
      for (std::int32_t k = have; k < wanted; ++k) {
        const auto record = valueCount ? newValueRecord() : newToleranceRecord();
        b.b.insert(b.b.end(), record.begin(), record.end());
      }
      plan.replace(valueCount ? valuesEnd : rw.oldLength(), 0, b.b);
    } else if (wanted < have) {
      std::int64_t from = valuesEnd + kToleranceLength * wanted;
      if (valueCount && !rw.offsetOf("LVALUE", wanted + 1, from)) return rw.fail("ERREUR TCTDTV");
      plan.replace(from, (valueCount ? valuesEnd : rw.oldLength()) - from, {});
    }
    plan.deltaWords = plan.growth() / 8;
    return rw.finish(valueCount ? kValueCountOffset : kToleranceCountOffset, bytes, plan);
  }

  const bool tolerance = isToleranceName(rw);
  const std::int32_t record = rw.noc(1);
  if (record > (tolerance ? tolerances : values)) return rw.fail("ENREGISTREMENT HORS DU BLOC");
  std::int32_t pos = 0;
  if (!rw.position(rw.name().c_str(), record, pos)) return rw.fail("ERREUR TCTDTV");
  if (pos == 0) return 0;
  const std::int64_t offset = pos - 1;
  std::int64_t r = 0;
  if (!rw.offsetOf(tolerance ? "LNMDTL" : "LVALUE", record, r)) return rw.fail("ERREUR TCTDTV");
  const bool spaced = !tolerance && rw.oldU8(r + 27) == 1;
  const std::int64_t end =
      r + (tolerance ? kToleranceLength : kValueLength + (spaced ? kSpacingPart : 0));
  if (end > rw.oldLength()) return rw.fail("BLOC INCOHERENT AVEC SON ARTICLE");
  if (offset < r || offset + static_cast<std::int64_t>(bytes.size()) > end) return 0;

  if (rw.is("LZKAKE") && spaced != (bytes[0] == 1)) {
    if (!spaced) {
      ByteBuilder b;
      b.r32(0.0f).r32(0.2f);
      plan.replace(r + kSpacingOffset, 0, b.b);
    } else {
      plan.replace(r + kSpacingOffset, kSpacingPart, {});
    }
    plan.deltaWords = plan.growth() / 8;
  }
  return rw.finish(offset, bytes, plan);
}

}  // namespace
}  // namespace kor::rewrite

extern "C" KOR_API std::int32_t tctmtv(const std::int32_t* element, const char* name,
                               const std::int32_t* type, const std::int32_t* noc,
                               const std::int32_t* row, const void* value, std::int32_t* count,
                               std::int32_t* status, std::size_t nameLength, std::size_t) KOR_ENTRY {
  using namespace kor::rewrite;
  const Rewrite::Setup setup{"TCTMTV", "VALUBLOC", 164, tctdtv, gImage, kStaticImage, false};
  Rewrite rw(setup, element, name, nameLength, type, noc, row, count, status);
  return valueRewrite(rw, value);
} KOR_ENTRY_END
