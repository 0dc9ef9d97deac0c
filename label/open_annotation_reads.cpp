// Bounded reads of the open annotation's records and of the descriptions.
#include "label/open_annotation_reads.h"

#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"

namespace kor::label {

namespace {

constexpr std::size_t kHeadBytes = 24;

const unsigned char* record(std::int32_t k, std::int32_t count, const std::int64_t* positions,
                            std::size_t capacity, bool present, std::size_t bytes) {
  if (!present || k < 1 || k > count || static_cast<std::size_t>(k) > capacity) return nullptr;
  return kor::ctx::dataAt(positions[k - 1], bytes);
}

const unsigned char* entry(std::int32_t family, std::int32_t k) {
  const kor::ctx::DescriptionTable table = kor::ctx::descriptionTable(family);
  if (table.first == nullptr || k < 1 || k > table.count) return nullptr;
  return table.entry(k);
}

}  // namespace

std::int32_t headByte(std::size_t offset) {
  if (!kor::ctx::openBlocks().head || offset >= kHeadBytes) return 0;
  const unsigned char* head = kor::ctx::dataAt(kor::ctx::blockOffsetMap().head.byte, kHeadBytes);
  return head == nullptr ? 0 : head[offset];
}

std::int32_t versionLevel() { return headByte(8); }
std::int32_t annotationType() { return headByte(4); }

std::int32_t annotationStandard() { return kor::ctx::headerState().headerStandard; }
std::int32_t displayMode() { return kor::ctx::headerState().lvisua; }
std::int32_t blankLineSymbol() { return kor::ctx::headerState().upouic; }

std::int32_t standardInteger(std::string_view name, int occurrence) {
  return kor::ctx::currentStandardInteger(name, occurrence);
}

std::int32_t textLineCount() {
  return kor::ctx::openBlocks().txct ? kor::ctx::blockOffsetMap().textLineCount : 0;
}

const unsigned char* textLine(std::int32_t k, std::size_t bytes) {
  const kor::ctx::BlockOffsetMap& m = kor::ctx::blockOffsetMap();
  return record(k, m.textLineCount, m.textLineRecord, kor::ctx::kMapTextLineRecords,
                kor::ctx::openBlocks().txct, bytes);
}

const unsigned char* valueRecord(std::int32_t k, std::size_t bytes) {
  const kor::ctx::BlockOffsetMap& m = kor::ctx::blockOffsetMap();
  return record(k, m.valueCount, m.valueRecord, kor::ctx::kMapValueRecords, true, bytes);
}

const unsigned char* textRecord(std::int32_t k, std::size_t bytes) {
  const kor::ctx::BlockOffsetMap& m = kor::ctx::blockOffsetMap();
  return record(k, m.textCount, m.textRecord, kor::ctx::kMapTextRecords, true, bytes);
}

const unsigned char* toleranceRecord(std::int32_t k, std::size_t bytes) {
  const kor::ctx::BlockOffsetMap& m = kor::ctx::blockOffsetMap();
  return record(k, m.toleranceCount, m.toleranceRecord, kor::ctx::kMapToleranceRecords, true, bytes);
}

std::int32_t toleranceCount() { return kor::ctx::blockOffsetMap().toleranceCount; }

const unsigned char* memberRecord(std::int32_t k, std::size_t bytes) {
  const kor::ctx::BlockOffsetMap& m = kor::ctx::blockOffsetMap();
  return record(k, m.memberCount, m.memberRecord, kor::ctx::kMapMemberRecords, true, bytes);
}

const unsigned char* numberFormat(std::int32_t k) { return entry(2, k); }
const unsigned char* toleranceDescription(std::int32_t k) { return entry(4, k); }

}  // namespace kor::label
