// The library's own C++ interface of current-state and standard parameter
// dictionaries: the state and helpers that the folder's routines share. The C
// interface is in blockstore/blockstore.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor {

// The dictionaries as parallel constant columns: element r - 1 holds row r
// (rows are numbered from 1).
extern const std::array<ParameterName, kUDictionaryRows> uDictionaryName;
extern const std::array<std::int16_t, kUDictionaryRows> uDictionaryOccurrence;
extern const std::array<std::uint8_t, kUDictionaryRows> uDictionaryType;
extern const std::array<std::uint8_t, kUDictionaryRows> uDictionaryConstraint;
extern const std::array<std::uint16_t, kUDictionaryRows> uDictionaryOffset;  // record byte

extern const std::array<ParameterName, kSDictionaryRows> sDictionaryName;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryOccurrence;
extern const std::array<std::uint16_t, kSDictionaryRows> sDictionaryPosition;      // byte + 8
extern const std::array<std::uint16_t, kSDictionaryRows> sDictionaryFlagPosition;  // byte + 8, 0 none
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryType;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryConstraint;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryLength;  // 255 = a length
// Where each S row's value lies in a standard record, worked out once from
// the columns above: its record byte and value type, the type 0 when the
// value has no fixed width or does not lie whole inside the record.
struct SRecordPlace {
  std::uint16_t offset = 0;
  std::uint8_t type = 0;
};
extern const std::array<SRecordPlace, kSDictionaryRows> sDictionaryRecordPlace;

DictionaryRows uDictionaryFind(std::string_view name);
DictionaryRows sDictionaryFind(std::string_view name);

// Number of names m of the array family of the S-name whose flags are kept
// per occurrence (the flag of occurrence k at flag position + m * (k - 1));
// 0 for a name with one flag.
int sFlagFamilySize(std::string_view name);

}  // namespace kor
