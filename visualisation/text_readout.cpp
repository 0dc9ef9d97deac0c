// Reading out a text of the list: its font and characters, its anchor,
// height, angle and slant as the host draws it.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "context/open_annotation.h"
#include "host/oldmath.h"
#include "visualisation/list_reading.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;

// Pi and pi/2 as the 4-byte reals the angles are computed with.
constexpr double kPi = 3.1415927410125732;
constexpr double kHalfPi = 1.5707963705062866;

float realOf(const std::int32_t* r, int word) { return static_cast<float>(realAt(r + word - 1)); }

bool set(std::uint8_t flag) { return (flag & 1) != 0; }

// The font name of text record R into FONT, at most LENGTH of its 8 bytes
// (the usual buffer holds them all: one 8-byte copy).
void copyFont(char* font, const std::int32_t* r, std::size_t length) {
  if (length >= 8)
    std::memcpy(font, r + 16, 8);
  else
    std::memcpy(font, r + 16, length);
}

// atan2(y, x). The texts of a label mostly share one direction and the
// host reads them one after the other: the last answer is kept with the
// exact bits of its arguments (a signed zero or a NaN among them), so that
// a repeated direction gives the same answer without computing it again.
double directionAngle(double y, double x) {
  struct Last {
    std::uint64_t y = 0, x = 0;
    double angle = 0;
    bool known = false;
  };
  static Last last;
  const std::uint64_t yBits = std::bit_cast<std::uint64_t>(y);
  const std::uint64_t xBits = std::bit_cast<std::uint64_t>(x);
  if (!last.known || last.y != yBits || last.x != xBits)
    last = {yBits, xBits, std::atan2(y, x), true};
  return last.angle;
}

// Angle and slant of a text record in degrees, with the view and mirror
// corrections.
void textAngles(std::int32_t text, const std::int32_t* r, double& angle, double& slant) {
  const double u[2] = {realAt(r + 30), realAt(r + 32)};
  const double v[2] = {realAt(r + 34), realAt(r + 36)};
  double a = directionAngle(v[1], v[0]);
  if (a < 0) a += 2 * kPi;
  angle = a * 180 / kPi;
  if (angle >= 360) angle -= 360;
  double between = kHalfPi;
  const std::int32_t two = 2;
  ynvrvv(v, u, &two, &between);
  slant = -(between - kHalfPi) * 180 / kPi;
  if (isValueZone(text)) {
    if (r[14] == 2) slant += 180;
    if (r[14] == 3 || r[14] == 4) angle += 180;
  } else {
    std::uint8_t flip1 = 0, flip2 = 0;
    tcvflp(&flip1, &flip2);
    std::uint32_t byte1 = 0, byte6 = 0;
    const kor::ctx::MapSpan block = kor::ctx::openBlock(kor::ctx::OpenBlock::text);
    if (block.holds(0, 7)) {
      block.u8(1, byte1);
      block.u8(6, byte6);
    }
    if (byte1 != 2) {
      if (set(flip1)) angle += 180;
      if (byte6 == 2) angle += 180, slant += 180;
    } else if (byte6 != 2) {
      slant += 180;
    }
  }
  const PlacementContext& placement = placementContext();
  if ((placement.mirrorHorizontal != 0) != (placement.mirrorVertical != 0)) slant += 180;
}

}  // namespace

extern "C" {

KOR_API void tcvcof(const std::int32_t* text, char* font, std::int32_t* count, char* characters,
                    std::size_t fontLength, std::size_t charactersLength) KOR_ENTRY {
  const std::int32_t* r = listTextRecord(*text);
  if (r == nullptr) {
    // The value zone element, after the list's texts, reads as one "0".
    if (!isValueZone(*text)) return;
    copyFont(font, sessionContext().valueZoneRecord, fontLength);
    *count = 1;
    if (charactersLength > 0) characters[0] = '0';
    return;
  }
  copyFont(font, r, fontLength);
  const std::int32_t* block = characterBlock(*text);
  // At most four characters per word of the label's text width, and no
  // more than the caller's buffer holds.
  const std::int64_t room = std::min<std::int64_t>(4 * std::max(labelTextWidth(), 0),
                                                   static_cast<std::int64_t>(charactersLength));
  const std::int64_t n = std::clamp<std::int64_t>(block[0], 0, room);
  *count = static_cast<std::int32_t>(n);
  std::memcpy(characters, block + 1, static_cast<std::size_t>(n));
} KOR_ENTRY_END_VOID

KOR_API void tcvcoz(const std::int32_t* text, float* anchor, float* height, std::int32_t* word1,
                    std::int32_t* word2, std::int32_t* fontKind, std::int32_t* word3,
                    float* angle, float* measure1, float* measure2, float* slant) KOR_ENTRY {
  const std::int32_t* r = textRecord(*text);
  if (r == nullptr) return;
  anchor[0] = realOf(r, 27);
  anchor[1] = realOf(r, 29);
  *height = realOf(r, 21);
  *word1 = 1;
  *word2 = 3;
  *word3 = 0;
  *fontKind = r[7] - 1;
  *measure1 = realOf(r, 23);
  *measure2 = realOf(r, 25);
  double a = 0, s = 0;
  textAngles(*text, r, a, s);
  *angle = static_cast<float>(a);
  *slant = static_cast<float>(s);
} KOR_ENTRY_END_VOID

}  // extern "C"
