// Lookup of a current-state (U) or standard (S) parameter by its six-character
// name in the constant dictionaries: one occurrence or every occurrence.
//
// The search is a bisection over the rows' sort keys.  The S dictionary has
// one row out of alphabetical order (SYMSLO, in the slot of the reserved
// SFUT11); it is sorted under the slot's name, so a search for SYMSLO looks
// for the slot and then checks the row's real name, and no other name can be
// led astray by it.
#include <cstring>

#include "blockstore/blockstore.h"
#include "blockstore/dictionary_columns.h"

namespace kor {
namespace {

template <std::size_t N, class Occurrence>
struct Dictionary {
  const std::array<ParameterName, N>& name;
  const std::array<Occurrence, N>& occurrence;
  int outOfOrderRow;  // 0 = none
};

Dictionary<kUDictionaryRows, std::int16_t> uDictionary() {
  return {uDictionaryName, uDictionaryOccurrence, 0};
}
Dictionary<kSDictionaryRows, std::uint8_t> sDictionary() {
  return {sDictionaryName, sDictionaryOccurrence, dictionary_detail::kSOutOfOrderRow};
}

// The name as a six-character blank-padded field; false when it cannot be a
// parameter name (longer than six characters once trailing blanks are cut).
bool toName(const char* text, std::size_t length, ParameterName& out) {
  out.fill(' ');
  std::size_t used = length;
  while (used > 6 && text[used - 1] == ' ') --used;
  if (used > 6) return false;
  if (used > 0) std::memcpy(out.data(), text, used);
  return true;
}

template <std::size_t N, class Occurrence>
const char* keyOf(const Dictionary<N, Occurrence>& d, int row) {
  if (row == d.outOfOrderRow) return dictionary_detail::kSOutOfOrderSlot;
  return d.name[row - 1].data();
}

// Row at which the bisection meets the name (any of its occurrences), or 0.
template <std::size_t N, class Occurrence>
int searchRow(const Dictionary<N, Occurrence>& d, const ParameterName& name) {
  const char* key = name.data();
  if (d.outOfOrderRow != 0 && std::memcmp(name.data(), d.name[d.outOfOrderRow - 1].data(), 6) == 0)
    key = dictionary_detail::kSOutOfOrderSlot;
  int low = 1;
  int high = static_cast<int>(N);
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = dictionary_detail::compare6(key, keyOf(d, middle));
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

// The shared body of both lookups.  Columns: `single` writes the per-row
// answers of one row, `all` the per-occurrence column of every row.
template <std::size_t N, class Occurrence, class Single, class All>
std::int32_t lookup(const Dictionary<N, Occurrence>& d, std::int32_t notFound,
                    const std::int32_t* mode, const char* text, std::size_t length,
                    std::int32_t* occ, std::int32_t* rowOut, std::int32_t* status,
                    Single single, All all) {
  *status = 0;
  ParameterName name;
  const int row = toName(text, length, name) ? searchRow(d, name) : 0;
  if (row == 0) {
    *status = notFound;
    return 1;
  }
  *rowOut = row;
  const DictionaryRows rows = rowsAround(d, row);
  if (*mode == 0) {
    // An occurrence the name does not have is refused rather than stepped
    // into a neighbouring name's rows.
    if (*occ < 1 || *occ > rows.count) {
      *status = notFound;
      return 1;
    }
    single(rows.first + *occ - 1);
    return 0;
  }
  if (*mode == 1) {
    single(rows.first);
    all(rows.first, rows.count);
    *occ = rows.count;
  }
  return 0;
}

}  // namespace

DictionaryRows uDictionaryFind(std::string_view name) { return find(uDictionary(), name); }
DictionaryRows sDictionaryFind(std::string_view name) { return find(sDictionary(), name); }

}  // namespace kor

extern "C" std::int32_t tctdic(const std::int32_t* mode, const char* name, std::int32_t* occ,
                               std::int16_t* type, std::uint16_t* offset, std::uint16_t* /*spare*/,
                               std::int32_t* constraint, std::int32_t* row,
                               std::int32_t* status, std::size_t nameLength) {
  using namespace kor;
  return lookup(
      uDictionary(), 12, mode, name, nameLength, occ, row, status,
      [&](int r) {
        *type = static_cast<std::int16_t>(uDictionaryType[r - 1]);
        *constraint = uDictionaryConstraint[r - 1];
        if (*mode == 0) *offset = uDictionaryOffset[r - 1];
      },
      [&](int first, int count) {
        for (int k = 0; k < count; ++k) offset[k] = uDictionaryOffset[first - 1 + k];
      });
}

extern "C" std::int32_t tctdik(const std::int32_t* mode, const char* name, std::int32_t* occ,
                               std::int16_t* type, std::uint16_t* position, std::uint16_t* flagpos,
                               std::int32_t* constraint, std::int32_t* row,
                               std::int32_t* status, std::size_t nameLength) {
  using namespace kor;
  return lookup(
      sDictionary(), 10, mode, name, nameLength, occ, row, status,
      [&](int r) {
        *type = static_cast<std::int16_t>(sDictionaryType[r - 1]);
        *constraint = sDictionaryConstraint[r - 1];
        *flagpos = sDictionaryFlagPosition[r - 1];
        if (*mode == 0) *position = sDictionaryPosition[r - 1];
      },
      [&](int first, int count) {
        for (int k = 0; k < count; ++k) position[k] = sDictionaryPosition[first - 1 + k];
      });
}
