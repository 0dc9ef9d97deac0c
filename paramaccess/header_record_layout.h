// The 220-byte header record that the element interface exchanges with the
// header writer: the fields of HEADBLOC in a wider form, every one a 32-bit
// integer unless said otherwise. Byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include "context/parameter_set.h"

namespace kor::header {

inline constexpr std::size_t kRecordBytes = 220;

inline constexpr std::size_t kLverhe = 0;
inline constexpr std::size_t kLnmstd = 4;
inline constexpr std::size_t kLtyplm = 8;
inline constexpr std::size_t kLtyslm = 12;
inline constexpr std::size_t kLmorlm = 16;
inline constexpr std::size_t kLflagm = 20;
inline constexpr std::size_t kLvmeca = 24;
inline constexpr std::size_t kLexrep = 28;
inline constexpr std::size_t kLextex = 32;
inline constexpr std::size_t kLexsys = 36;
inline constexpr std::size_t kLexgra = 40;
inline constexpr std::size_t kLdemic = 44;
inline constexpr std::size_t kLeader = 48;
inline constexpr std::size_t kLmofun = 52;  // two values, 52 and 56
inline constexpr std::size_t kLmosph = 60;
inline constexpr std::size_t kLmodua = 64;
inline constexpr std::size_t kLfalco = 68;
inline constexpr std::size_t kLmocul = 72;
inline constexpr std::size_t kLeccrv = 76;
inline constexpr std::size_t kLorigi = 80;
inline constexpr std::size_t kLvisua = 84;
inline constexpr std::size_t kLanref = 88;   // 64-bit real
inline constexpr std::size_t kLxyref = 96;   // two 64-bit reals
inline constexpr std::size_t kLtybox = 112;  // 8 characters
inline constexpr std::size_t kLaxcoo = 120;  // twelve 64-bit reals
inline constexpr std::size_t kLnmcoo = 216;

// HEADBLOC byte of each one-byte field that the record carries, beside the
// standard number (bytes 0-1) and LNUVER (byte 2, always 1 when written).
struct ByteField {
  std::size_t record;
  std::size_t block;
};
inline constexpr ByteField kByteFields[] = {
    {kLverhe, 3},  {kLtyplm, 4},  {kLtyslm, 5},  {kLmorlm, 6},  {kLflagm, 7},
    {kLvmeca, 8},  {kLexrep, 9},  {kLextex, 10}, {kLexsys, 11}, {kLdemic, 12},
    {kLeader, 13}, {kLmosph, 14}, {kLmodua, 15}, {kLfalco, 16}, {kLeccrv, 17},
    {kLvisua, 18}, {kLmocul, 19}, {kLorigi, 20}, {kLexgra, 21}, {kLmofun, 22},
    {kLmofun + 4, 23},
};

// Header code of the element's version: the first band whose limit the
// version lies below gives its code; a negative version gives 27.
struct VersionBand {
  std::int32_t below;
  std::int32_t code;
};
inline constexpr VersionBand kVersionBands[] = {
    {0, 27}, {51700, 25}, {51900, 26}, {52000, 27}, {62100, 28}, {62110, 29}, {62140, 30},
};
inline constexpr std::int32_t kLatestHeaderCode = 31;

constexpr std::int32_t headerCode(std::int32_t version) {
  for (const VersionBand& band : kVersionBands)
    if (version < band.below) return band.code;
  return kLatestHeaderCode;
}

}  // namespace kor::header
