// Access to the standards table and the description dictionary that the
// standards load lays into `data`. Every answer stays inside `data`: a base
// or a count that would reach beyond it is treated as no table.
#include <cmath>
#include <cstring>

#include "common/bytes.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"

namespace kor::ctx {

namespace {

constexpr std::int64_t kDataWords = static_cast<std::int64_t>(syrcom::kDataWords);

std::int64_t tableWord() { return get<std::int64_t>(syrcom::gesvir, kGesvirStandardsTable); }

// Words of the area that holds the table, its unit word included, when the
// standards load took one (0: a table laid down without an area).
std::int64_t areaWords() {
  if (get<std::int32_t>(syrcom::gesvir, kGesvirStandardsHandle) == 0) return 0;
  return get<std::int32_t>(syrcom::gesvir, kGesvirStandardsAreaSize);
}

bool tableInside() {
  const std::int64_t g = tableWord();
  return g >= 1 && g < kDataWords;
}

}  // namespace

std::int32_t standardCount() {
  if (!tableInside()) return 0;
  const std::int64_t g = tableWord();
  const std::int16_t s = get<std::int16_t>(syrcom::data, g * 8);
  if (s < 1) return 0;
  std::int64_t room = (kDataWords - g - 1) / static_cast<std::int64_t>(kStandardRecordWords);
  // A count word that claims more records than its area holds (a table
  // copied in by hand) is cut to the area: nothing past it is a record.
  if (const std::int64_t area = areaWords(); area > 0) {
    const std::int64_t inArea = (area - 2) / static_cast<std::int64_t>(kStandardRecordWords);
    if (inArea < room) room = inArea < 0 ? 0 : inArea;
  }
  return static_cast<std::int32_t>(s <= room ? s : room);
}

unsigned char* standardRecord(std::int32_t k) {
  // k within standardCount(): within the count word, and its record's last
  // word within what `data` and the area leave after the count word (the
  // bounds of standardCount as products, without its divisions).
  if (k < 1 || !tableInside()) return nullptr;
  const std::int64_t g = tableWord();
  const std::int64_t reach = static_cast<std::int64_t>(kStandardRecordWords) * k;
  if (k > get<std::int16_t>(syrcom::data, g * 8) || reach > kDataWords - g - 1) return nullptr;
  if (const std::int64_t area = areaWords(); area > 0 && reach > area - 2) return nullptr;
  const std::int64_t word = g + 1 + static_cast<std::int64_t>(kStandardRecordWords) * (k - 1);
  return syrcom::dataBytes() + word * 8;
}

bool storedUnit(double* unit) {
  if (!tableInside()) return false;
  *unit = get<double>(syrcom::data, (tableWord() - 1) * 8);
  return true;
}

void setStoredUnit(double unit) {
  if (tableInside()) put<double>(syrcom::data, (tableWord() - 1) * 8, unit);
}

double modelUnit() { return syrcom::tolerance(13); }

namespace {

// The table of a family worked out from the dictionary's header.
DescriptionTable findTable(std::int32_t family) {
  // Header of 6 words with the counts of graphics (byte 4), number formats
  // (12), frames (20) and tolerances (28); the tables follow in that order.
  struct Layout {
    std::size_t countOffset;
    std::int64_t entryWords;
    std::size_t statusOffset;
  };
  static constexpr Layout kInOrder[4] = {
      {4, 10, 46},   // graphics
      {12, 41, 24},  // number formats
      {20, 8, 16},   // frames
      {28, 39, 16},  // tolerances
  };
  static constexpr int kSlotOfFamily[5] = {-1, 2, 1, 0, 3};
  DescriptionTable table;
  if (family < 1 || family > 4) return table;
  const std::int64_t d = get<std::int64_t>(syrcom::gesvir, kGesvirDescriptions);
  if (d < 0 || d > kDataWords - 6) return table;
  // The tables end with the dictionary's area when the load took one (a
  // size of 0: a dictionary laid down without an area).
  std::int64_t end = kDataWords;
  if (get<std::int32_t>(syrcom::gesvir, kGesvirDescriptionsHandle) != 0) {
    const std::int64_t size = get<std::int32_t>(syrcom::gesvir, kGesvirDescriptionsAreaSize);
    if (size > 0 && d + size < end) end = d + size;
  }
  std::int64_t word = d + 6;
  const int slot = kSlotOfFamily[family];
  for (int i = 0; i <= slot; ++i) {
    std::int64_t count = get<std::int32_t>(syrcom::data, d * 8 + static_cast<std::int64_t>(kInOrder[i].countOffset));
    if (count < 0) count = 0;
    // Cut to the whole entries before the end; the division only when the
    // count does not fit (count * words <= room exactly when count <= room / words).
    const std::int64_t room = word < end ? end - word : 0;
    if (count * kInOrder[i].entryWords > room) count = room / kInOrder[i].entryWords;
    if (i == slot) {
      table.count = static_cast<std::int32_t>(count);
      table.entryBytes = static_cast<std::size_t>(kInOrder[i].entryWords) * 8;
      table.statusOffset = kInOrder[i].statusOffset;
      if (count > 0) table.first = syrcom::dataBytes() + word * 8;
    }
    word += count * kInOrder[i].entryWords;
  }
  return table;
}

}  // namespace

namespace detail {

constinit DescriptionTables gDescriptionTables;

DescriptionTable refreshDescriptionTables(std::int32_t family) {
  if (family < 1 || family > 4) return {};
  DescriptionTables& kept = gDescriptionTables;
  std::memcpy(kept.place, syrcom::gesvir + kGesvirDescriptions, sizeof kept.place);
  const std::int64_t d = get<std::int64_t>(syrcom::gesvir, kGesvirDescriptions);
  kept.inData = d >= 0 && d <= kDataWords - 6;
  if (kept.inData) std::memcpy(kept.head, syrcom::data + d, sizeof kept.head);
  for (std::int32_t f = 1; f <= 4; ++f) kept.tables[f] = findTable(f);
  kept.made = true;
  ++kept.generation;
  return kept.tables[family];
}

}  // namespace detail

}  // namespace kor::ctx
