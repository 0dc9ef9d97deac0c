// The library's own C++ interface of standards table, standard numbering and
// unit rescaling: the state and helpers that the folder's routines share. The C
// interface is in context/context.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context/context.h"
#include "formats/block_model.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/parameter_set.h"

namespace kor::ctx {

// Standards table in `data`: stored unit at word G - 1, the count S in the
// first 16 bits of word G, record k (1..S) at word G + 1 + 782 (k - 1).
inline constexpr std::size_t kStandardRecordWords = 782;
inline constexpr std::size_t kStandardNameBytes = 16;
inline constexpr std::size_t kStandardBaseOffset = 16;
inline constexpr std::size_t kStandardValuesOffset = 32;
inline constexpr std::size_t kStandardValuesEnd = 4704;   // flags start here
inline constexpr std::size_t kStandardFlagsEnd = 5473;

// Byte positions of the control words in `gesvir`.
inline constexpr std::size_t kGesvirStandardsTable = 600;
inline constexpr std::size_t kGesvirStandardsAreaSize = 608;  // int32, words incl. unit word
inline constexpr std::size_t kGesvirStandardsHandle = 612;
inline constexpr std::size_t kGesvirDescriptions = 616;
inline constexpr std::size_t kGesvirDescriptionsAreaSize = 624;  // int32, words
inline constexpr std::size_t kGesvirDescriptionsHandle = 628;

// Number of standards S; 0 when the table's base or its records would lie
// outside `data`.
std::int32_t standardCount();
// Record k (1..S), or null outside that range.
unsigned char* standardRecord(std::int32_t k);
// The unit the records are expressed in (word G - 1); storing it needs a
// table inside `data`.
bool storedUnit(double* unit);
void setStoredUnit(double unit);
// The model unit (tolerance 13 of the tolerance record).
double modelUnit();

// Description tables of the description dictionary. `family` 1 frames,
// 2 number formats, 3 graphics, 4 tolerances.
struct DescriptionTable {
  unsigned char* first = nullptr;  // entry 1, null when the family is empty
  std::int32_t count = 0;
  std::size_t entryBytes = 0;
  std::size_t statusOffset = 0;    // status byte within an entry
  unsigned char* entry(std::int32_t k) const {
    return first + static_cast<std::size_t>(k - 1) * entryBytes;
  }
};

// A description table's base in the four units of `data`, with its count.
void setDescriptionBase(DescriptionBase& base, const DescriptionTable& table);

namespace detail {
// The four tables as last worked out, with what they follow from: the
// dictionary's place in `gesvir` (its word, its area's size and handle) and
// the first four words of its header, which hold the counts. The tables are
// used while both are as they were, and worked out again otherwise.
struct DescriptionTables {
  bool made = false;
  bool inData = false;  // the header lies inside `data` (head was read)
  std::uint64_t place[2] = {};
  std::uint64_t head[4] = {};
  DescriptionTable tables[5];
  std::uint64_t generation = 0;  // counts the times the tables were worked out
};
extern DescriptionTables gDescriptionTables;
// Works the tables out again from the dictionary; the table of `family`
// (empty for a family outside 1 to 4).
DescriptionTable refreshDescriptionTables(std::int32_t family);

inline bool descriptionTablesCurrent() {
  const DescriptionTables& kept = gDescriptionTables;
  if (!kept.made) return false;
  std::uint64_t place[2];
  std::memcpy(place, syrcom::gesvir + kGesvirDescriptions, sizeof place);
  if (place[0] != kept.place[0] || place[1] != kept.place[1]) return false;
  if (!kept.inData) return true;
  const std::uint64_t* head = syrcom::data + static_cast<std::int64_t>(place[0]);
  return head[0] == kept.head[0] && head[1] == kept.head[1] && head[2] == kept.head[2] &&
         head[3] == kept.head[3];
}
}  // namespace detail

// The table of a family, its count cut to the entries that lie inside `data`.
inline DescriptionTable descriptionTable(std::int32_t family) {
  if (family >= 1 && family <= 4 && detail::descriptionTablesCurrent())
    return detail::gDescriptionTables.tables[family];
  return detail::refreshDescriptionTables(family);
}

// Tolerance kind byte of a tolerance entry (1 simple, 2 composite).
inline constexpr std::size_t kToleranceKindOffset = 17;

}  // namespace kor::ctx
