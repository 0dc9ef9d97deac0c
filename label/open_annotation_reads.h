// Every read the label steps make of the open annotation and of the
// description dictionary goes through these few functions, each bounded by
// the records' counts and by `data`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kor::label {

// Byte `offset` of HEADBLOC, or 0 when the annotation has none.
std::int32_t headByte(std::size_t offset);
// The annotation's version level LVMECA and its type code LTYPLM.
std::int32_t versionLevel();
std::int32_t annotationType();
// The annotation's standard number LNMSTD, its display mode LVISUA and the
// symbol number of its blank lines, from the header state.
std::int32_t annotationStandard();
std::int32_t displayMode();
std::int32_t blankLineSymbol();

// Record k (from 1) of TXCTBLOC, VALUBLOC, its tolerances and TEXTBLOC, with
// at least `bytes` bytes inside `data`; null outside the counts.
// An integer of the annotation's standard record (0 when absent).
std::int32_t standardInteger(std::string_view name, int occurrence);

std::int32_t textLineCount();
const unsigned char* textLine(std::int32_t k, std::size_t bytes);
// Text-line record k as one span: its first byte and its length, looked up
// once for many reads (null and 0 when the annotation has no record k). A
// read that leaves the length goes through textLine, which reports it.
struct TextLineSpan {
  const unsigned char* bytes = nullptr;
  std::size_t length = 0;
  bool holds(std::size_t at, std::size_t width) const { return bytes != nullptr && at + width <= length; }
};
TextLineSpan textLineSpan(std::int32_t k);
const unsigned char* valueRecord(std::int32_t k, std::size_t bytes);
const unsigned char* textRecord(std::int32_t k, std::size_t bytes);
const unsigned char* toleranceRecord(std::int32_t k, std::size_t bytes);
std::int32_t toleranceCount();
// The system block's member record of member rank k (1..member count).
const unsigned char* memberRecord(std::int32_t k, std::size_t bytes);

// Number format and tolerance description entries (1..count), null outside.
const unsigned char* numberFormat(std::int32_t k);
const unsigned char* toleranceDescription(std::int32_t k);

}  // namespace kor::label
