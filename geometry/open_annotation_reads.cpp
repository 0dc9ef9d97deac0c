// The geometry's one way into the open annotation's blocks: positions come
// from the block-offset map, and every byte is read through its bounded spans.
#include "geometry/open_annotation_reads.h"

#include "common/bytes.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom::open {

namespace {

using kor::ctx::MapSpan;

// The bytes through the span's bounded read (a read outside it is refused
// and reported).
const unsigned char* read(const MapSpan& span, std::int64_t offset, std::size_t bytes) {
  return spanBytes(span, offset, bytes);
}

}  // namespace

const unsigned char* openBytes(Part part, std::int64_t offset, std::size_t bytes) {
  return read(partSpan(part), offset, bytes);
}

const unsigned char* attachmentBytes(std::int32_t record, std::int64_t offset, std::size_t bytes) {
  return read(attachmentSpan(record), offset, bytes);
}

const unsigned char* intersectionBytes(std::int32_t record, std::int64_t offset, std::size_t bytes) {
  if (!kor::ctx::openBlocks().grph || record < 1) return nullptr;
  const std::int64_t list = 2 * kor::ctx::blockOffsetMap().grphIntersections.half;
  return read(detail::graphicFrom(list + 20 * static_cast<std::int64_t>(record - 1)), offset, bytes);
}

const unsigned char* valueBytes(std::int32_t record, std::int64_t offset, std::size_t bytes) {
  if (!kor::ctx::openBlocks().valu) return nullptr;
  return read(kor::ctx::openRecord(kor::ctx::OpenRecord::value, record), offset, bytes);
}

bool firstSegmentOf(std::int32_t record, FirstSegment& out) {
  out = FirstSegment{};
  const unsigned char* head = attachmentBytes(record, 0, 16);
  if (head == nullptr || head[8] == 0) return false;
  // Own attributes (bits 0 to 2 of byte 11) put 8 bytes before the segments.
  const std::int64_t first = head[11] != 0 && head[11] != 8 ? 24 : 16;
  const unsigned char* segment = attachmentBytes(record, first, 24);
  if (segment == nullptr) return false;
  out.type = segment[0];
  out.second = segment[1];
  out.point[0] = kor::get<double>(segment, 8);
  out.point[1] = kor::get<double>(segment, 16);
  return true;
}

}  // namespace kor::geom::open
