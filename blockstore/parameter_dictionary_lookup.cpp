// Lookup of a current-state (U) or standard (S) parameter by its six-character
// name in the constant dictionaries: one occurrence or every occurrence.
//
// The search is the bisection over the rows' sort keys that the shared
// dictionary rows provide; the S dictionary has one row out of alphabetical
// order (SYMSLO, in the slot of the reserved SFUT11).
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/dictionary_columns.h"
#include "blockstore/dictionaries.h"
#include "formats/dictionary_rows.h"

namespace kor {
namespace {

using dictionary_detail::Dictionary;
using dictionary_detail::find;
using dictionary_detail::rowsAround;
using dictionary_detail::searchRow;
using dictionary_detail::toName;

Dictionary<kUDictionaryRows, std::int16_t> uDictionary() {
  return {uDictionaryName, uDictionaryOccurrence, 0};
}
Dictionary<kSDictionaryRows, std::uint8_t> sDictionary() {
  return {sDictionaryName, sDictionaryOccurrence, dictionary_detail::kSOutOfOrderRow};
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

extern "C" KOR_API std::int32_t tctdic(const std::int32_t* mode, const char* name, std::int32_t* occ,
                               std::int16_t* type, std::uint16_t* offset, std::uint16_t* /*spare*/,
                               std::int32_t* constraint, std::int32_t* row,
                               std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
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
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctdik(const std::int32_t* mode, const char* name, std::int32_t* occ,
                               std::int16_t* type, std::uint16_t* position, std::uint16_t* flagpos,
                               std::int32_t* constraint, std::int32_t* row,
                               std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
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
} KOR_ENTRY_END
