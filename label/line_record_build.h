// What the steps of label pass 2 share: the line record being built, the
// head fields they read and their failure reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/bytes.h"
#include "label/label_group_table.h"
#include "label/label_line_record.h"

namespace kor::label {

// Role slots that pass 2 owns.
inline constexpr std::int32_t kRunningLineSlot = 40;
inline constexpr std::int32_t kScaleCodeSlot = 49;
inline constexpr std::int32_t kCategorySlot = 35;

// One line record as it is built: 152 bytes, read and written by field.
struct LineRecord {
  unsigned char bytes[line_record::kBytes];

  void reset() { std::memset(bytes, line_record::kBlank, sizeof bytes); }
  // Blanks what the build of a group in pass 2 may leave unwritten or read
  // before writing: words 4-8 (graphic, scales, frame description, padding)
  // and the placement relation, words 25-38. The driver writes words 1-3
  // at once after it, and the attribute step's start values write words 7
  // and 9-24 before any step reads them; a group that fails before those
  // is never copied out.
  void resetForGroup() {
    namespace lr = line_record;
    std::memset(bytes + lr::kGraphic, lr::kBlank, lr::kFrameThickness - lr::kGraphic);
    std::memset(bytes + lr::kPlacementFlag1, lr::kBlank, lr::kBytes - lr::kPlacementFlag1);
  }
  std::int32_t i32(std::size_t at) const { return kor::get<std::int32_t>(bytes, static_cast<std::ptrdiff_t>(at)); }
  float r32(std::size_t at) const { return kor::get<float>(bytes, static_cast<std::ptrdiff_t>(at)); }
  double r64(std::size_t at) const { return kor::get<double>(bytes, static_cast<std::ptrdiff_t>(at)); }
  void setI32(std::size_t at, std::int32_t v) { kor::put<std::int32_t>(bytes, static_cast<std::ptrdiff_t>(at), v); }
  void setR32(std::size_t at, float v) { kor::put<float>(bytes, static_cast<std::ptrdiff_t>(at), v); }
  void setR64(std::size_t at, double v) { kor::put<double>(bytes, static_cast<std::ptrdiff_t>(at), v); }
  // Both placement-flag pairs, points, offsets and references at once.
  void setPlacement(std::int32_t ownH, std::int32_t refH, double offsetH, std::int32_t ownV,
                    std::int32_t refV, double offsetV, std::int32_t flags, std::int32_t refGroupH,
                    std::int32_t refGroupV);
  // Copies the record to group g's place in a records array.
  void copyTo(std::int32_t* records, std::int32_t g) const {
    std::memcpy(reinterpret_cast<unsigned char*>(records) + line_record::recordOffset(static_cast<std::size_t>(g)),
                bytes, sizeof bytes);
  }
};

// The record being built (program-wide; reset before every group). Blank
// from load, as every record before its group is built.
constexpr LineRecord blankLineRecord() {
  LineRecord r{};
  for (unsigned char& b : r.bytes) b = line_record::kBlank;
  return r;
}
namespace detail {
extern LineRecord gRecordInBuild;
}
inline LineRecord& recordInBuild() { return detail::gRecordInBuild; }

// The 64-bit real at `offset` of HEADBLOC (0 when the block does not hold it).
double headReal(std::size_t offset);
inline constexpr std::size_t kHeadAngle = 24;  // LANREF
inline constexpr std::size_t kHeadPoint = 32;  // LXYREF, two reals

// Byte `offset` of the TEXTBLOC header (0 when absent).
std::int32_t textBlockByte(std::size_t offset);
float textBlockReal(std::size_t offset);

// The inverse drawing scale of the open annotation.
double inverseDrawingScale();

// A failure of pass 2: the message, its error number and the group under
// "LIGNE".
std::int32_t groupFailure(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::int32_t group);
// A step's own failure with no value (error 999).
std::int32_t stepFailure(std::int32_t* status, std::string_view message);

// The category-mode text row width and member-row width of the table, in
// bytes and words (what pass 1 returned for the caller's tables).
inline std::size_t rowBytes() {
  const LabelGroupTable& t = labelGroupTable();
  return t.textWidth > 0 ? static_cast<std::size_t>(t.textWidth) : 0;
}
inline std::size_t memberWords() {
  const LabelGroupTable& t = labelGroupTable();
  return t.memberSlotWidth > 0 ? static_cast<std::size_t>(t.memberSlotWidth) : 0;
}

}  // namespace kor::label
