// Type code and reference point of an element for the fixed placeholder
// drawing: its stored reference point for a text or note, its stored second
// end point for a dimension. The element's blocks are located here, since
// the placeholder is drawn when the element could not be opened.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/open_annotation.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "blockstore/block_location.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

constexpr std::int32_t kHeadCode = 160;
constexpr std::int32_t kGraphicCode = 163;

// The block's first byte in `data` and its length in bytes; false when the
// host does not find it or answers an address outside `data`.
bool locate(const std::int32_t* element, std::int32_t code, std::int64_t& base, std::int64_t& bytes) {
  std::int32_t address = 0, length = 0;
  if (adres1(element, &code, &address, &length) != 0 || address <= 0 || length <= 0) return false;
  base = kor::baseIndexOfAddress(address);
  bytes = 8 * static_cast<std::int64_t>(length);
  constexpr std::int64_t kDataBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;
  return base >= 0 && bytes <= kDataBytes - 8 * base;
}

}  // namespace

extern "C" KOR_API void tcbgsn(const std::int32_t* element, std::int32_t* typeCode, double* point) KOR_ENTRY {
  *typeCode = 0;
  point[0] = point[1] = 0.0;
  std::int64_t base = 0, bytes = 0;
  if (!locate(element, kHeadCode, base, bytes) || bytes <= kor::geom::open::kLtyplm) return;
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.head = kor::ctx::DataPosition::ofBase(base);
  map.headBytes = bytes;
  const unsigned char* head = syrcom::dataBytes() + 8 * base;
  *typeCode = head[kor::geom::open::kLtyplm];
  if (*typeCode > 6) {
    if (bytes >= kor::geom::open::kLxyref + 16) {
      point[0] = kor::get<double>(head, kor::geom::open::kLxyref);
      point[1] = kor::get<double>(head, kor::geom::open::kLxyref + 8);
    }
    return;
  }
  if (!locate(element, kGraphicCode, base, bytes)) return;
  map.grph = kor::ctx::DataPosition::ofBase(base);
  map.grphBytes = bytes;
  if (bytes >= kor::geom::open::kStoredSecondEnd + 16) {
    const unsigned char* grph = syrcom::dataBytes() + 8 * base;
    point[0] = kor::get<double>(grph, kor::geom::open::kStoredSecondEnd);
    point[1] = kor::get<double>(grph, kor::geom::open::kStoredSecondEnd + 8);
  }
} KOR_ENTRY_END_VOID
