// The program-wide annotation parameter set, the two standard numbers, the
// saved images and the entries that copy whole records in and out of them.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace kor::ctx {

namespace detail {
// Keeps one shared set of objects that the style load fills and the entries below read or
// overwrite. The record body can be copied whole, reached by address or changed one 16-bit value
// at a time, while two side buffers hold a saved standard record and a saved current-state record.
// In tcbic2 a save has to come before its restore, which checks the buffer's tag. The description
// bases follow the description tables and are brought up to date through tcbdes.
constinit AnnotationParameterSet gParameterSet;
}  // namespace detail

namespace {
AnnotationParameterSet& gSet = detail::gParameterSet;
StandardNumbers gNumbers;
SavedStandardImage gSavedStandard;
SavedCurrentStateImage gSavedCurrentState;

constexpr char kStandardTag[8] = {'T', 'C', 'C', 'E', 'C', 'T', 'S', ' '};
constexpr char kCurrentStateTag[8] = {'T', 'C', 'C', 'E', 'C', 'T', 'U', ' '};

}  // namespace

// A table without a first entry keeps its count but leaves the positions at 0. Otherwise one byte
// distance is given in four units: byte 48 becomes half 24, word 12 and dword 6.
void setDescriptionBase(DescriptionBase& base, const DescriptionTable& table) {
  base = DescriptionBase{};
  base.count = table.count;
  if (table.first == nullptr) return;
  const std::int64_t byte = table.first - syrcom::dataBytes();
  base.byte = byte;
  base.half = byte / 2;
  base.word = byte / 4;
  base.dword = byte / 8;
}

StandardNumbers& standardNumbers() { return gNumbers; }
SavedStandardImage& savedStandardImage() { return gSavedStandard; }
SavedCurrentStateImage& savedCurrentStateImage() { return gSavedCurrentState; }

namespace {

// The bases as last set from the description tables, and the tables'
// generation they were set from: set again only when the tables were worked
// out again since.
struct KeptBases {
  // Forces the first fill even if the tables' generation is still 0, which would equal the default
  // below.
  bool made = false;
  std::uint64_t generation = 0;
  DescriptionBase bases[4];
};
KeptBases gKeptBases;

}  // namespace

void refreshDescriptionBases() {
  // The tables must be current before their generation is compared; otherwise an old generation
  // would match and old bases would be kept.
  if (!detail::descriptionTablesCurrent()) detail::refreshDescriptionTables(1);
  const detail::DescriptionTables& tables = detail::gDescriptionTables;
  if (!gKeptBases.made || gKeptBases.generation != tables.generation) {
    // Slots 0 to 3 take tables 1 to 4, so slot and table index differ by one.
    setDescriptionBase(gKeptBases.bases[kFrameDes], tables.tables[1]);
    setDescriptionBase(gKeptBases.bases[kNumberDes], tables.tables[2]);
    setDescriptionBase(gKeptBases.bases[kGraphicDes], tables.tables[3]);
    setDescriptionBase(gKeptBases.bases[kToleranceDes], tables.tables[4]);
    gKeptBases.generation = tables.generation;
    gKeptBases.made = true;
  }
  // Copied even when nothing was rebuilt, because the set can be replaced as a whole, as when a
  // refused style load gives back its saved copy.
  std::memcpy(gSet.bases, gKeptBases.bases, sizeof gSet.bases);
}

}  // namespace kor::ctx

using namespace kor::ctx;

extern "C" {

KOR_API std::int32_t tcbdes(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  refreshDescriptionBases();
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbmac(const unsigned char* record, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t bytes = static_cast<std::int32_t>(kStandardRecordBytes);
  // A refused copy shows only in the return value 1, since status stays 0; tcbebo therefore tests
  // both.
  return crccop(record, &bytes, gSavedStandard.record) != 0 ? 1 : 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbica(const std::int32_t* operation, unsigned char* record, std::int64_t* address,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  switch (*operation) {
    case 1: std::memmove(record, gSet.body, kStandardRecordBytes); break;
    // Hands out the live body, not a copy: writes through this address change the set at once. It
    // also lets a caller pass the body itself as `record`, an overlap that memmove allows.
    case 2: *address = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(gSet.body)); break;
    case 3: std::memmove(gSet.body, record, kStandardRecordBytes); break;
    default: break;
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbic3(const std::int32_t* access, const std::int32_t* kind, const std::int32_t* occurrence,
                    std::int32_t* value, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static constexpr const char* kNames[3] = {"SPGPRF", "SFAVNU", "SPGRAN"};
  // This test also guards the index into kNames. An unknown kind or access returns 0 with `value`
  // untouched.
  if (*kind < 1 || *kind > 3 || (*access != 1 && *access != 2)) return 0;
  // Occurrences outside the parameter's own are left alone.
  const int at = kor::ovr::valueOffset(kNames[*kind - 1], *occurrence);
  // The value takes two bytes, so the last offset accepted is kStandardValuesEnd - 2.
  if (at < static_cast<int>(kStandardValuesOffset) || at + 2 > static_cast<int>(kStandardValuesEnd)) return 0;
  if (*access == 1)
    *value = kor::get<std::int16_t>(gSet.body, at);
  else
    kor::put<std::int16_t>(gSet.body, at, static_cast<std::int16_t>(*value));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbic2(const std::int32_t* operation, unsigned char* record, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  switch (*operation) {
    case 1:
      std::memmove(gSavedCurrentState.record, record, kCurrentStateRecordBytes);
      // The tag marks the buffer as filled; operation 5 refuses until it is there.
      std::memcpy(gSavedCurrentState.tag, kCurrentStateTag, 8);
      break;
    case 2:
      std::memmove(gSavedStandard.record, record, kStandardRecordBytes);
      std::memcpy(gSavedStandard.tag, kStandardTag, 8);
      break;
    case 3:
    case 4:
      // The tag starts as zeros, so a restore before any save answers 1 and leaves `record`
      // unchanged.
      if (std::memcmp(gSavedStandard.tag, kStandardTag, 8) != 0) {
        *status = 1;
        return 1;
      }
      std::memmove(record, gSavedStandard.record, kStandardRecordBytes);
      break;
    case 5:
      if (std::memcmp(gSavedCurrentState.tag, kCurrentStateTag, 8) != 0) {
        *status = 1;
        return 1;
      }
      std::memmove(record, gSavedCurrentState.record, kCurrentStateRecordBytes);
      break;
    default: break;
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbico(const std::int32_t* operation, std::int32_t* a, std::int32_t* b, std::int32_t* key,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  switch (*operation) {
    case 1:
      // Widens 32-bit words to the 64-bit keys. For the system block they are base index + 1: 101
      // in word 0 makes the header block start at word 100 of `data`.
      for (int i = 0; i < 8; ++i) gSet.entityKey[i] = key[i];
      break;
    case 2:
      // The two numbers differ when tcbste maps the header's number to another standard.
      gNumbers.effective = *a;
      gNumbers.header = *b;
      break;
    case 3:
      *a = gNumbers.effective;
      *b = gNumbers.header;
      break;
    default: break;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
