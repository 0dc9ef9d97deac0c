// The scaled values of a frame description for the label's frame: its kind,
// unit codes and lengths, each length scaled or kept raw as its unit code
// says. The record is program-wide: a call writes only the slots that the
// frame's kind and codes select, the others keep the previous call's values.
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "context/descriptions.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kFrameEntryBytes = 64;
constexpr std::int32_t kBadNumber = 69;
constexpr std::int32_t kCopyFailed = 110;

// Record positions: kind, codes c1 to c5, then the reals.
constexpr std::size_t kKind = 0;
inline constexpr std::size_t code(int c) { return 4 * static_cast<std::size_t>(c); }
inline constexpr std::size_t real(int slot) { return 24 + 8 * static_cast<std::size_t>(slot); }
constexpr int kBaseLength = 0, kValue1 = 1, kValue2 = 4, kValue3 = 7, kValue5 = 9, kRawReal = 12,
              kScaledReal = 13;

unsigned char* frameRecord() {
  alignas(8) static unsigned char record[kor::geom::kFrameRecordBytes] = {};
  return record;
}

// A value in three slots: scaled in the first for unit code 1, scaled in
// the second for code 2, raw in the third otherwise.
void threeSlots(unsigned char* record, int first, std::int32_t unit, double value, double scale) {
  if (unit == 1) kor::put<double>(record, real(first), value * scale);
  else if (unit == 2) kor::put<double>(record, real(first + 1), value * scale);
  else kor::put<double>(record, real(first + 2), value);
}

// Entry n of the frame descriptions, or null when it does not lie inside
// `data`.
const unsigned char* entryAt(std::int64_t first, std::int32_t n) {
  constexpr std::int64_t kDataBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;
  const std::int64_t at = first + static_cast<std::int64_t>(kFrameEntryBytes) * (n - 1);
  if (at < 0 || at > kDataBytes - static_cast<std::int64_t>(kFrameEntryBytes)) return nullptr;
  return syrcom::dataBytes() + at;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgpd(const std::int32_t* number, unsigned char* out, std::int32_t* status) KOR_ENTRY {
  const kor::ctx::DescriptionBase& frames = kor::ctx::parameterSet().bases[kor::ctx::kFrameDes];
  const std::int32_t n = *number;
  const unsigned char* entry = n >= 1 && n <= frames.count ? entryAt(frames.byte, n) : nullptr;
  if (entry == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION INCORRECT", kFamily, kBadNumber,
                              {kor::errInt("NO.DES", n)});
  const double scale = kor::ctx::parameterSet().inverseScale / syrcom::tolerance(13);
  unsigned char* record = frameRecord();
  const std::int32_t kind = entry[22];
  kor::put<std::int32_t>(record, kKind, kind);
  if (kind < 4) {
    kor::put<double>(record, real(kBaseLength), kor::get<double>(entry, 24) * scale);
    std::int32_t c[5] = {};
    for (int i = 1; i <= 4; ++i) {
      c[i] = entry[31 + i];
      kor::put<std::int32_t>(record, code(i), c[i]);
    }
    threeSlots(record, kValue1, c[1], kor::get<double>(entry, 40), scale);
    threeSlots(record, kValue2, c[2], kor::get<double>(entry, 48), scale);
    const double value3 = kor::get<double>(entry, 56);
    if (c[4] == 1) kor::put<double>(record, real(kValue3), value3 * scale);
    else kor::put<double>(record, real(kValue3 + 1), value3);
  } else {
    kor::put<double>(record, real(kRawReal), kor::get<double>(entry, 24));
    kor::put<double>(record, real(kScaledReal), kor::get<double>(entry, 32) * scale);
    const std::int32_t c5 = entry[40];
    kor::put<std::int32_t>(record, code(5), c5);
    threeSlots(record, kValue5, c5, kor::get<double>(entry, 56), scale);
  }
  const std::int32_t bytes = static_cast<std::int32_t>(kor::geom::kFrameRecordBytes);
  if (crccop(record, &bytes, out) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR CRCCOP TCBGPD", kFamily, kCopyFailed);
  return 0;
} KOR_ENTRY_END
