// Row layouts of the two parameter dictionaries, as their table sources
// write them, the value type codes, the compile-time helpers that check a
// table and split it into the parallel columns that the library reads, and
// the search of a name among the rows. Shared by the library and by the
// stand-in's standard library, which writes standard records by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace kor {

// Value type codes, used by every dictionary and storage call.
namespace vtype {
inline constexpr int kByte = 1;      // 1-byte integer
inline constexpr int kInt16 = 2;     // 16-bit integer
inline constexpr int kInt32 = 4;     // 32-bit integer
inline constexpr int kReal32 = 5;    // 32-bit real
inline constexpr int kReal64 = 8;    // 64-bit real
inline constexpr int kTextFirst = 11;  // 11..90: text of (code - 10) characters
inline constexpr int kTextLast = 90;
// 0: a text whose length its description gives; -L: a text of L characters.
constexpr int text(int characters) { return 10 + characters; }
constexpr bool isText(int code) { return code <= 0 || (code >= kTextFirst && code <= kTextLast); }
constexpr bool isValid(int code) {
  return code <= 0 || code == kByte || code == kInt16 || code == kInt32 || code == kReal32 ||
         code == kReal64 || (code >= kTextFirst && code <= kTextLast);
}
// Width in bytes of a value of a fixed-width code (0 for codes 0, 3, 6, 7, 9, 10, > 90).
constexpr int width(int code) {
  switch (code) {
    case kByte: return 1;
    case kInt16: return 2;
    case kInt32: case kReal32: return 4;
    case kReal64: return 8;
    default: break;
  }
  if (code >= kTextFirst && code <= kTextLast) return code - 10;
  if (code < 0) return -code;
  return 0;
}
}  // namespace vtype

inline constexpr int kUDictionaryRows = 570;
inline constexpr int kSDictionaryRows = 1325;
// The S dictionary's positions and flag positions are record byte + 8.
inline constexpr int kStandardPositionBias = 8;
// The largest arrays: the caller's OFFSET / POSITION array of a mode-1 lookup
// must hold this many values.
inline constexpr int kUDictionaryMaxOccurrences = 174;
inline constexpr int kSDictionaryMaxOccurrences = 22;

using ParameterName = std::array<char, 6>;

// The rows of one name: first row (from 1) and number of occurrences; both 0
// when the name is unknown.  The name is compared over six characters, a
// shorter one blank-padded.  Row of occurrence k = first + k - 1.
struct DictionaryRows {
  int first = 0;
  int count = 0;
  explicit operator bool() const { return count > 0; }
};

}  // namespace kor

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

// The name as a six-character blank-padded field; false when it cannot be a
// parameter name (longer than six characters once trailing blanks are cut).
inline bool toName(const char* text, std::size_t length, ParameterName& out) {
  out.fill(' ');
  std::size_t used = length;
  while (used > 6 && text[used - 1] == ' ') --used;
  if (used > 6) return false;
  if (used > 0) std::memcpy(out.data(), text, used);
  return true;
}

// A dictionary as its name and occurrence columns; `outOfOrderRow` is the
// one row sorted under another name (0 = none).
template <std::size_t N, class Occurrence>
struct Dictionary {
  const std::array<ParameterName, N>& name;
  const std::array<Occurrence, N>& occurrence;
  int outOfOrderRow;  // 0 = none
};

template <std::size_t N, class Occurrence>
const char* keyOf(const Dictionary<N, Occurrence>& d, int row) {
  if (row == d.outOfOrderRow) return kSOutOfOrderSlot;
  return d.name[row - 1].data();
}

// Row at which the bisection meets the name (any of its occurrences), or 0.
// The one row out of alphabetical order is sorted under its slot's name, so
// a search for it looks for the slot and then checks the row's real name,
// and no other name can be led astray by it.
template <std::size_t N, class Occurrence>
int searchRow(const Dictionary<N, Occurrence>& d, const ParameterName& name) {
  const char* key = name.data();
  if (d.outOfOrderRow != 0 && std::memcmp(name.data(), d.name[d.outOfOrderRow - 1].data(), 6) == 0)
    key = kSOutOfOrderSlot;
  int low = 1;
  int high = static_cast<int>(N);
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = compare6(key, keyOf(d, middle));
    if (order == 0)
      return std::memcmp(d.name[middle - 1].data(), name.data(), 6) == 0 ? middle : 0;
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return 0;
}

// The rows of the name found at `row`: first row and count.
template <std::size_t N, class Occurrence>
DictionaryRows rowsAround(const Dictionary<N, Occurrence>& d, int row) {
  const int first = row - (static_cast<int>(d.occurrence[row - 1]) - 1);
  int last = row;
  while (last < static_cast<int>(N) && d.occurrence[last] != 1) ++last;
  return {first, last - first + 1};
}

template <std::size_t N, class Occurrence>
DictionaryRows find(const Dictionary<N, Occurrence>& d, std::string_view text) {
  ParameterName name;
  if (!toName(text.data(), text.size(), name)) return {};
  const int row = searchRow(d, name);
  return row == 0 ? DictionaryRows{} : rowsAround(d, row);
}

}  // namespace kor::dictionary_detail
