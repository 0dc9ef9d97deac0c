// Bounded reads of the open annotation's records and of the descriptions.
#include "label/open_annotation_reads.h"

#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "context/open_blocks.h"
#include "context/standards_table.h"

namespace kor::label {

namespace {

// Offsets 0 to 23 are the ones headByte accepts; 24 and above read as 0 without the head block
// being looked up.
constexpr std::size_t kHeadBytes = 24;

// The first `bytes` bytes of record k through the map's bounded span (null
// when the map holds no record k or the record is shorter).
const unsigned char* record(kor::ctx::OpenRecord table, std::int32_t k, bool present,
                            std::size_t bytes) {
  // Tested before the map is asked, so a caller whose block is absent gets null with no record
  // lookup.
  if (!present) return nullptr;
  const kor::ctx::MapSpan span = kor::ctx::openRecord(table, k);
  return span.present() ? span.bytes(0, static_cast<std::int64_t>(bytes)) : nullptr;
}

const unsigned char* entry(std::int32_t family, std::int32_t k) {
  const kor::ctx::DescriptionTable table = kor::ctx::descriptionTable(family);
  // Ranks count from 1, so with a count of 5, ranks 0 and 6 both give null.
  if (table.first == nullptr || k < 1 || k > table.count) return nullptr;
  return table.entry(k);
}

}  // namespace

// A result of 0 can mean a stored zero, an absent head block or an offset out of range; callers
// cannot tell these apart.
std::int32_t headByte(std::size_t offset) {
  if (offset >= kHeadBytes) return 0;
  const kor::ctx::MapSpan head = kor::ctx::openBlock(kor::ctx::OpenBlock::head);
  std::uint32_t v = 0;
  return head.present() && head.u8(static_cast<std::int64_t>(offset), v) ? static_cast<std::int32_t>(v) : 0;
}

std::int32_t versionLevel() { return headByte(8); }
std::int32_t annotationType() { return headByte(4); }

std::int32_t annotationStandard() { return kor::ctx::headerState().headerStandard; }
std::int32_t displayMode() { return kor::ctx::headerState().lvisua; }
std::int32_t blankLineSymbol() { return kor::ctx::headerState().upouic; }

std::int32_t standardInteger(std::string_view name, int occurrence) {
  return kor::ctx::currentStandardInteger(name, occurrence);
}

// The map's count is used only while the block flag is set. attachedGroup bounds its chain of
// elements by this value, so 0 ends that walk at once.
std::int32_t textLineCount() {
  return kor::ctx::openBlocks().txct ? kor::ctx::blockOffsetMap().textLineCount : 0;
}

const unsigned char* textLine(std::int32_t k, std::size_t bytes) {
  return record(kor::ctx::OpenRecord::textLine, k, kor::ctx::openBlocks().txct, bytes);
}

// The span covers the whole record, and the empty result makes holds() false for every read.
TextLineSpan textLineSpan(std::int32_t k) {
  if (!kor::ctx::openBlocks().txct) return {};
  const kor::ctx::MapSpan span = kor::ctx::openRecord(kor::ctx::OpenRecord::textLine, k);
  if (!span.present()) return {};
  return {span.bytes(0, span.length()), static_cast<std::size_t>(span.length())};
}

// There is no block flag to test here, so `present` is passed as true and absence shows only
// through the map's span.
const unsigned char* valueRecord(std::int32_t k, std::size_t bytes) {
  return record(kor::ctx::OpenRecord::value, k, true, bytes);
}

const unsigned char* textRecord(std::int32_t k, std::size_t bytes) {
  return record(kor::ctx::OpenRecord::text, k, true, bytes);
}

const unsigned char* toleranceRecord(std::int32_t k, std::size_t bytes) {
  return record(kor::ctx::OpenRecord::tolerance, k, true, bytes);
}

// Unlike textLineCount, this count is returned without testing a block flag.
std::int32_t toleranceCount() { return kor::ctx::blockOffsetMap().toleranceCount; }

const unsigned char* memberRecord(std::int32_t k, std::size_t bytes) {
  return record(kor::ctx::OpenRecord::member, k, true, bytes);
}

// The family number picks the description table, and entry() checks the rank against that table's
// own count.
const unsigned char* numberFormat(std::int32_t k) { return entry(2, k); }
const unsigned char* toleranceDescription(std::int32_t k) { return entry(4, k); }

}  // namespace kor::label
