// The error kind table of the GDT and dimension family, read by tcaety and
// tczie0. A kind tells how an error of that code is shown:
//    3  a line of the error message table (every code there but 0),
//    1  a host message of the host message number table,
//    2  the curvilinear dimension line message (code 188 only),
//   -1  a code that is declared but shown by no table.
// Codes not in the table (0, 355, negative codes, 507 and above but 999999)
// are undeclared.
//
// The table is laid out at compile time from the two other tables and the
// rows below, in that order: 263 + 144 + 1 + 98 = 506 rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/error_message_table.h"
#include "common/host_message_table.h"

namespace kor::errtab {

struct ErrorKindRow {
  std::int32_t code;
  std::int32_t kind;
};

inline constexpr std::int32_t kKindMessageLine = 3;
inline constexpr std::int32_t kKindHostMessage = 1;
inline constexpr std::int32_t kKindCurvilinear = 2;
inline constexpr std::int32_t kKindUnshown = -1;

inline constexpr std::int32_t kCurvilinearCode = 188;

// Declared codes that no table shows (kind -1).
inline constexpr std::int32_t kUnshownCodes[] = {
    1, 2, 6, 11, 14, 23, 24, 26, 30, 31, 34, 35, 36, 40,
    41, 42, 56, 80, 88, 89, 90, 91, 93, 95, 96, 97, 98, 99,
    111, 122, 123, 125, 127, 129, 130, 131, 133, 134, 145, 146, 147, 150,
    154, 155, 168, 169, 175, 176, 178, 179, 184, 185, 189, 193, 194, 195,
    208, 209, 210, 213, 214, 216, 217, 221, 222, 226, 229, 230, 232, 242,
    245, 248, 258, 259, 261, 273, 276, 279, 281, 293, 323, 327, 329, 330,
    332, 342, 343, 348, 349, 350, 353, 354, 356, 357, 358, 359, 360, 999999,
};

inline constexpr std::size_t kErrorKindRows =
    (kErrorMessageRows - 1) + kHostMessageRows + 1 + std::size(kUnshownCodes);
static_assert(kErrorKindRows == 506);

namespace detail {
constexpr std::array<ErrorKindRow, kErrorKindRows> layErrorKinds() {
  std::array<ErrorKindRow, kErrorKindRows> rows{};
  std::size_t n = 0;
  for (const ErrorMessageRow& r : kErrorMessageTable)
    if (r.code != 0) rows.at(n++) = {r.code, kKindMessageLine};
  for (const HostMessageRow& r : kHostMessageTable) rows.at(n++) = {r.code, kKindHostMessage};
  rows.at(n++) = {kCurvilinearCode, kKindCurvilinear};
  for (std::int32_t code : kUnshownCodes) rows.at(n++) = {code, kKindUnshown};
  if (n != kErrorKindRows) throw "error kind table: row count";
  return rows;
}
constexpr bool kindCodesAreDistinct(const std::array<ErrorKindRow, kErrorKindRows>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].code == rows[j].code) return false;
  return true;
}
}  // namespace detail

inline constexpr std::array<ErrorKindRow, kErrorKindRows> kErrorKindTable =
    detail::layErrorKinds();
static_assert(detail::kindCodesAreDistinct(kErrorKindTable));

constexpr const ErrorKindRow* findErrorKind(std::int32_t code) {
  for (const ErrorKindRow& row : kErrorKindTable)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace kor::errtab
