// Type code and reference point of an element for the fixed placeholder
// drawing: its stored reference point for a text or note, its stored second
// end point for a dimension. The element's blocks are located here, since
// the placeholder is drawn when the element could not be opened.
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/open_annotation.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "host/modbase.h"
#include "host/syrcom.h"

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
  return kor::ctx::dataAt(8 * base, static_cast<std::size_t>(bytes)) != nullptr;
}

}  // namespace

extern "C" void tcbgsn(const std::int32_t* element, std::int32_t* typeCode, double* point) {
  *typeCode = 0;
  point[0] = point[1] = 0.0;
  std::int64_t base = 0, bytes = 0;
  if (!locate(element, kHeadCode, base, bytes) || bytes <= kor::geom::open::kLtyplm) return;
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.head = kor::ctx::DataPosition::ofBase(base);
  const unsigned char* head = kor::ctx::dataAt(8 * base, static_cast<std::size_t>(bytes));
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
  if (bytes >= kor::geom::open::kStoredSecondEnd + 16) {
    const unsigned char* grph = kor::ctx::dataAt(8 * base, static_cast<std::size_t>(bytes));
    point[0] = kor::get<double>(grph, kor::geom::open::kStoredSecondEnd);
    point[1] = kor::get<double>(grph, kor::geom::open::kStoredSecondEnd + 8);
  }
}
