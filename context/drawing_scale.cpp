// The drawing scale of the annotation in hand: the view's scale for scale
// mode 2, else the scale of the visualisation context, and its inverse that
// the geometry and label routines use to turn model lengths into label
// lengths.
#include <cmath>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"

namespace {

constexpr std::int32_t kViewItem = 6;
constexpr int kCurrentViewWord = 163;

// The scale, or false when the view's item is missing or too short.
bool drawingScale(std::int32_t mode, double* scale) {
  if (mode == 2) {
    const std::int64_t at = syrcom::baseG() + kCurrentViewWord;
    if (at < 0 || at >= static_cast<std::int64_t>(sizeof syrcom::ges / sizeof syrcom::ges[0])) return false;
    const std::int32_t view = syrcom::ges[at];
    const std::int32_t code = kViewItem;
    std::int32_t address = 0, length = 0;
    if (adres1(&view, &code, &address, &length) == 1 || address <= 0 || length < 5) return false;
    const std::int64_t base = syrcom::baseW() + address - 1;
    if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
    *scale = kor::get<float>(syrcom::data, base * 8 + 32);
    return true;
  }
  float s = 1, viewFactor = 0, placement[15];
  double reference[2];
  std::int32_t limits[6];
  std::uint8_t viewFlag = 0, contextFlag = 0;
  tcvcol(&s, &viewFactor, placement, reference, limits, &viewFlag, &contextFlag);
  *scale = s;
  return true;
}

std::uint8_t sechvu() {
  static const int kSechvu = kor::ovr::valueOffset("SECHVU", 1);  // a constant of the dictionary
  return kor::ctx::parameterSet().body[kSechvu];
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbech(const std::int32_t* scaleMode) KOR_ENTRY {
  double scale = 1;
  if (!drawingScale(*scaleMode, &scale)) return 1;
  if (sechvu() == 2) scale = 1.0;
  // A scale of 0 (or one that is no number) has no inverse: the label is
  // drawn at full size rather than with an infinite factor.
  if (!std::isfinite(scale) || scale == 0) scale = 1.0;
  kor::ctx::parameterSet().inverseScale = 1.0 / scale;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbech2(const std::int32_t* scaleMode, double* scale) KOR_ENTRY {
  double s = 1;
  if (!drawingScale(*scaleMode, &s)) return 1;
  *scale = sechvu() == 1 ? 1.0 : s;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbech3(const std::int32_t* scaleMode, std::uint8_t* flag, double* scale) KOR_ENTRY {
  double s = 1;
  if (!drawingScale(*scaleMode, &s)) return 1;
  *flag = sechvu() == 1 ? 255 : 0;
  *scale = s;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
