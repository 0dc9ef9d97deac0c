// Row layouts of the two parameter dictionaries, as their table sources
// write them, and the compile-time helpers that check a table and split it
// into the parallel columns that the rest of the library reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "blockstore/blockstore.h"

namespace kor::dictionary_detail {

struct URow {
  char name[7];
  std::int16_t occurrence;
  std::uint8_t type;
  std::uint8_t constraint;
  std::uint16_t offset;
};

struct SRow {
  char name[7];
  std::uint8_t occurrence;
  std::uint16_t position;
  std::uint16_t flagPosition;
  std::uint8_t type;
  std::uint8_t constraint;
  std::uint8_t length;
};

// The row of the S dictionary that stands out of alphabetical order, and the
// name of the slot it occupies, by which it is sorted.
inline constexpr int kSOutOfOrderRow = 335;
inline constexpr char kSOutOfOrderSlot[7] = "SFUT11";

template <class Row, std::size_t N>
constexpr auto names(const Row (&rows)[N]) {
  std::array<ParameterName, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t c = 0; c < 6; ++c) out[i][c] = rows[i].name[c];
  return out;
}

template <class Row, std::size_t N, class T>
constexpr auto column(const Row (&rows)[N], T Row::*member) {
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = rows[i].*member;
  return out;
}

constexpr int compare6(const char* a, const char* b) {
  for (int c = 0; c < 6; ++c) {
    const auto x = static_cast<unsigned char>(a[c]);
    const auto y = static_cast<unsigned char>(b[c]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Sort key of row r (from 1): its name, but the slot's name for the one row
// out of order in the S dictionary.
constexpr const char* sortKey(const URow* rows, int r) { return rows[r - 1].name; }
constexpr const char* sortKey(const SRow* rows, int r) {
  return r == kSOutOfOrderRow ? kSOutOfOrderSlot : rows[r - 1].name;
}

// The columns that hold one value per name agree in every row of the name.
constexpr bool sameForName(const URow&, const URow&) { return true; }
constexpr bool sameForName(const SRow& a, const SRow& b) {
  return a.flagPosition == b.flagPosition && a.length == b.length;
}

// Names six upper-case characters; keys strictly sorted across names; the
// occurrences of a name run 1..n in consecutive rows; types valid.
template <class Row, std::size_t N>
constexpr bool wellFormed(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const Row& row = rows[i];
    for (int c = 0; c < 6; ++c) {
      const char ch = row.name[c];
      if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) return false;
    }
    if (row.name[6] != '\0') return false;
    if (!vtype::isValid(row.type) || row.type == 0) return false;
    if (i == 0) {
      if (row.occurrence != 1) return false;
      continue;
    }
    const int order = compare6(sortKey(rows, static_cast<int>(i)), sortKey(rows, static_cast<int>(i + 1)));
    const bool sameName = compare6(rows[i - 1].name, row.name) == 0;
    if (sameName) {
      if (row.occurrence != rows[i - 1].occurrence + 1) return false;
      if (row.type != rows[i - 1].type || row.constraint != rows[i - 1].constraint ||
          !sameForName(row, rows[i - 1]))
        return false;
    } else {
      if (order >= 0 || row.occurrence != 1) return false;
    }
  }
  return true;
}

}  // namespace kor::dictionary_detail
