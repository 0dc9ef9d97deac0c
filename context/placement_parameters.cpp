// Which standard parameters place the value of the open annotation's label:
// the placement case decides the element of the position parameter and the
// distance parameter.
#include "common/entry.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "label/label.h"
#include "context/parameter_set.h"

namespace {

constexpr std::size_t kGraphicKindByte = 2;  // GRPHBLOC
constexpr std::size_t kLmodua = 15;          // HEADBLOC
constexpr std::uint8_t kFictiveCentre = 4;
constexpr std::int32_t kFictiveCentreCase = 13;

// Element of SPOREL that applies to placement case c (1..17).
std::int32_t placementIndex(std::int32_t c) {
  static constexpr std::int32_t kBeyondEleven[6] = {1, 3, 4, 2, 4, 2};  // cases 12..17
  if (c >= 1 && c <= 11) return c;
  if (c >= 12 && c <= 17) return kBeyondEleven[c - 12];
  return c;
}

// A byte of a block of the open annotation, 0 when the map holds no such
// block or the block no such byte.
std::uint8_t blockByte(kor::ctx::OpenBlock which, std::size_t offset) {
  const kor::ctx::MapSpan block = kor::ctx::openBlock(which);
  std::uint32_t v = 0;
  if (!block.present() || !block.u8(static_cast<std::int64_t>(offset), v)) return 0;
  return static_cast<std::uint8_t>(v);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbmvp(const std::int32_t* key, std::int32_t* placementCase, char* namePos,
                               char* nameVal, std::int32_t* index, std::int32_t* nval,
                               std::int32_t* status, std::size_t namePosLength,
                               std::size_t nameValLength) KOR_ENTRY {
  *status = 0;
  const std::uint8_t graphicKind = blockByte(kor::ctx::OpenBlock::grph, kGraphicKindByte);
  const std::uint8_t lmodua = blockByte(kor::ctx::OpenBlock::head, kLmodua);
  const std::int32_t sprldu = kor::ctx::currentStandardInteger("SPRLDU", 1);

  std::int32_t c = kFictiveCentreCase;
  if (graphicKind != kFictiveCentre) {
    std::int32_t ignored = 0;
    tcbglf(key, &c, &ignored);
  }
  *placementCase = c;

  if (sprldu == 1 && lmodua == 2) {
    kor::copyFixed(nameVal, nameValLength, "SESDUA");
    *nval = 1;
  } else if (c == 7 || c == 8) {
    kor::copyFixed(nameVal, nameValLength, "SLNCUM");
    *nval = 2;
  } else if (c == 9 || c == 10) {
    kor::copyFixed(nameVal, nameValLength, "SDILRI");
    *nval = 1;
  } else {
    kor::copyFixed(nameVal, nameValLength, "SPLCLB");
    *nval = 1;
  }
  kor::copyFixed(namePos, namePosLength, "SPOREL");
  *index = placementIndex(c);
  return 0;
} KOR_ENTRY_END
