// The group tables of an ordinary label: each group's characters, its text
// position (character count and member count) and its member row.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "label/builder_support.h"
#include "label/group_text.h"
#include "label/group_text_rows.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"

namespace {

using namespace kor::label;

constexpr std::int32_t kShortText = 24;

bool textGroup(std::int32_t kind) { return kind / 10 >= 6 && kind / 10 <= 17; }

// Value texts and unit texts of the value parts (part 1 or 4 of a value,
// a tolerance value or a false-dimension value).
bool unitPart(std::int32_t kind) {
  const int s = kind % 10;
  return (s == 1 || s == 4) && ((kind >= 10 && kind < 40) || (kind >= 200 && kind < 210));
}

// The number format of a value part: the first reference for a value, the
// format of its value record for the tolerance values.
std::int32_t partFormat(std::int32_t g) {
  const LabelGroupTable& t = labelGroupTable();
  const int c = t.kind[g] / 10;
  if (c == 2 || c == 3) {
    const ValueRecord r = valueRecordOf(std::abs(static_cast<std::int32_t>(t.secondRef[g])) % 10000);
    return r.bytes == nullptr ? 0 : r.numberFormat();
  }
  return t.firstRef[g];
}

// The stored text of group g as it stands, read in place (what storedText
// copies).
std::string_view storedView(std::int32_t g) {
  const LabelGroupTable& t = labelGroupTable();
  std::size_t n = t.textLength[g] < 0 ? 0 : static_cast<std::size_t>(t.textLength[g]);
  if (n > kGroupTextBytes) n = kGroupTextBytes;
  return {t.text[g], n};
}

// A long value part: its stored characters, then the unit text of its
// level; the character count becomes what was written.
std::int32_t unitCharacters(std::int32_t g, unsigned char* row, std::size_t width, std::int32_t& length,
                            std::int32_t* status) {
  const LabelGroupTable& t = labelGroupTable();
  const GroupText stored = storedText(g);
  std::string_view kept = stored.view();
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  writeRow(row, width, kept);
  const unsigned char* format = numberFormat(partFormat(g));
  const int level = t.component[g] / 10000;
  if (format == nullptr || level < 1 || level > kMaxLevels)
    return groupFailure(status, "FORMAT DE NOMBRE INEXISTANT", 97, g);
  GroupText unit;
  if (writeUnitText(NumberFormatEntry{format}, level, unit, "ERREUR TCBGLP", false, status) != 0) return 1;
  const std::size_t at = std::min(width, kept.size());
  std::memcpy(row + at, unit.data(), std::min(width - at, unit.size()));
  const std::int32_t written = static_cast<std::int32_t>(std::min(width, kept.size() + unit.size()));
  if (written != length) length = written;
  return 0;
}

// The upper tolerance text group that closes a kind 190 or 196 group.
std::int32_t upperTolerance(std::int32_t g) {
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t a = t.firstRef[g] / 1000;
  const bool firstRow = a < 2 || a == 3;
  if (t.secondValue[g] == 0) return t.role[firstRow ? 28 : 29];
  return t.role[firstRow ? 30 : 31];
}

// The member row of a group that tcbggp does not fill; false when it does
// not fit the row.
bool plainMembers(std::int32_t g, std::int32_t* row, std::size_t width, std::int32_t& count) {
  const LabelGroupTable& t = labelGroupTable();
  count = t.memberSlots[g];
  const std::int32_t kind = t.kind[g];
  if (kind < 190) {
    if (width != 0) row[0] = 0;
    return true;
  }
  if (count < 0 || static_cast<std::size_t>(count) > width) return false;
  std::int32_t skip = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::int32_t e = g - k - skip;
    row[k - 1] = e;
    if (skip == 0 && t.holds(e) && t.kind[e] == kKindFractionEnd) skip = 3;
  }
  if ((kind == 190 || kind == 196) && count > 0) row[count - 1] = upperTolerance(g);
  return true;
}

}  // namespace

// Called once a label, after its records are built: kept a call of its own
// rather than grown into the driver, whose record loop it would crowd.
extern "C" __attribute__((noinline)) KOR_API std::int32_t tcbglp(const std::int32_t* key, std::int32_t* textPositions,
                                       unsigned char* characters, std::int32_t* members,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const LabelGroupTable& t = labelGroupTable();
  const std::size_t width = rowBytes();
  const std::size_t memberWidth = memberWords();
  const std::int32_t count = std::min(t.count, kGroupLimit);
  for (std::int32_t g = 1; g <= count; ++g) {
    std::int32_t* position = textPositions + 2 * static_cast<std::size_t>(g - 1);
    unsigned char* row = characters + static_cast<std::size_t>(g - 1) * width;
    std::int32_t length = t.textLength[g];
    const std::int32_t kind = t.kind[g];
    if (length <= kShortText) {
      writeRow(row, width, storedView(g));
    } else if (textGroup(kind) && t.secondRef[g] == -1 && displayMode() == 6) {
      std::memset(row, ' ', width);
      if (writeBlankSymbol(g, row, width, static_cast<std::size_t>(length), "TCBSYM SUR SYMBOLE TEXTE BLANC",
                           status) != 0)
        return 1;
    } else if (textGroup(kind)) {
      if (writeTextWindow(g, row, width, "ERREUR CRCCOP TCBGLP", status) != 0) return 1;
    } else if (unitPart(kind)) {
      if (unitCharacters(g, row, width, length, status) != 0) return 1;
    } else {
      writeRow(row, width, storedView(g));
    }
    position[0] = length;
    std::int32_t* memberRow = members + static_cast<std::size_t>(g - 1) * memberWidth;
    std::int32_t entries = 0;
    const bool filled = (kind == kKindDirect && t.secondRef[g] != 41) || (kind == 195 && t.secondRef[g] == 2);
    if (filled) {
      const std::int32_t one = 1;
      std::int32_t ggpStatus = 0;
      if (tcbggp(key, &g, members, &entries, &ggpStatus, &one) != 0 || ggpStatus > 0)
        return groupFailure(status, "ERREUR TCBGGP", kor::kCalleeFailed, g);
    } else if (!plainMembers(g, memberRow, memberWidth, entries)) {
      return groupFailure(status, "ERREUR TCBGGP", kor::kCalleeFailed, g);
    }
    position[1] = entries;
  }
  return 0;
} KOR_ENTRY_END
