// Font record of a graphic description: the font of a label piece, its
// heights in model units and the mode of the description; and the two
// variant flags of a description. One program-wide
// record is kept between calls and updated from the description asked for.
#include <array>
#include <bit>
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "context/standards_table.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::kFontRecordAOffset;
using kor::geom::kFontRecordBOffset;
using kor::geom::kFontRecordBytes;
using kor::geom::kFontRecordNameOffset;

constexpr std::int32_t kGraphicFamily = 3;

// Graphic description entry fields.
constexpr std::size_t kEntryFont = 16;
constexpr std::size_t kEntryFirstReal = 24;
constexpr std::size_t kEntrySecondReal = 32;
constexpr std::size_t kEntryFirstVariant = 40;
constexpr std::size_t kEntrySecondVariant = 41;
constexpr std::size_t kEntryMode = 47;
constexpr std::size_t kEntryHeight = 48;
constexpr std::size_t kEntryField56 = 56;
constexpr std::size_t kEntryField64 = 64;
constexpr std::size_t kEntryField72 = 72;

struct FontRecord {
  unsigned char bytes[kFontRecordBytes];
};

// Bytes of VALUE at byte OFFSET of R, as kor::put lays them out (the
// machine's order), usable in a constant expression.
template <typename T>
constexpr void putConstant(FontRecord& r, std::size_t offset, T value) {
  const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) r.bytes[offset + i] = bytes[i];
}

constexpr FontRecord initialRecord() {
  FontRecord r{};
  const double reals[9] = {1.0, 5.0, 1.0, 15.0, 5.0, 1.0, 15.0, 1.0, 0.0};
  for (std::size_t i = 0; i < 9; ++i) putConstant<double>(r, 8 * i, reals[i]);
  const char name[] = "QXUS    ";
  for (std::size_t i = 0; i < 8; ++i) r.bytes[kFontRecordNameOffset + i] = static_cast<unsigned char>(name[i]);
  putConstant<std::int32_t>(r, kFontRecordAOffset, 2);
  putConstant<std::int32_t>(r, kFontRecordBOffset, 1);
  return r;
}

// The record kept between calls, as the process starts.
constinit FontRecord gKept = initialRecord();

// Real r_k (k = 1..9) of the record.
void setReal(FontRecord& r, int k, double value) { kor::put<double>(r.bytes, 8 * (k - 1), value); }

void updateFrom(FontRecord& r, const unsigned char* entry) {
  const double unit = syrcom::tolerance(13);
  std::memcpy(r.bytes + kFontRecordNameOffset, entry + kEntryFont, 8);
  setReal(r, 9, kor::get<double>(entry, kEntryFirstReal));
  setReal(r, 8, kor::get<double>(entry, kEntrySecondReal));
  const std::uint8_t mode = entry[kEntryMode];
  kor::put<std::int32_t>(r.bytes, kFontRecordBOffset, mode);
  const double height = kor::get<double>(entry, kEntryHeight);
  if (mode == 1) {
    setReal(r, 7, height / unit);
    kor::put<std::int32_t>(r.bytes, kFontRecordAOffset, entry[kEntryField56]);
    setReal(r, 6, kor::get<double>(entry, kEntryField64));
    setReal(r, 5, kor::get<double>(entry, kEntryField72) / unit);
  } else {
    setReal(r, 4, height / unit);
    setReal(r, 3, kor::get<double>(entry, kEntryField56));
    setReal(r, 2, kor::get<double>(entry, kEntryField64) / unit);
    setReal(r, 1, kor::get<double>(entry, kEntryField72));
  }
}

std::int32_t copyFailed(std::int32_t* status) {
  return kor::reportFailure(status, kor::kKeepStatus, "ERREUR CRCCOP TCBGFD", kor::kFamilyBlockStore,
                            110);
}

// The shared body of the font record and of the variant flags: the count
// check of both, then the record (FLAGS null) or the two flags (RECORD null).
std::int32_t fontData(std::int32_t n, unsigned char* record, std::int32_t* flags,
                      std::int32_t* status) {
  *status = 0;
  const kor::ctx::DescriptionTable graphics = kor::ctx::descriptionTable(kGraphicFamily);
  if (flags != nullptr) flags[0] = flags[1] = 1;
  if (n > graphics.count) return copyFailed(status);
  if (flags != nullptr) {
    if (n >= 1) {
      const unsigned char* entry = graphics.entry(n);
      if (entry[kEntryFirstVariant] == 'Y') flags[0] = 2;
      if (entry[kEntrySecondVariant] == 'Y') flags[1] = 2;
    }
    return 0;
  }
  // The kept record changes only once the new one has been handed out.
  FontRecord next = gKept;
  if (n >= 1) updateFrom(next, graphics.entry(n));
  const std::int32_t count = static_cast<std::int32_t>(kFontRecordBytes);
  if (crccop(next.bytes, &count, record) != 0) return copyFailed(status);
  gKept = next;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgfd(const std::int32_t* number, unsigned char* record,
                               std::int32_t* status) KOR_ENTRY {
  return fontData(*number, record, nullptr, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgf2(const std::int32_t* number, std::int32_t* flags) KOR_ENTRY {
  std::int32_t status = 0;
  return fontData(*number, nullptr, flags, &status);
} KOR_ENTRY_END
