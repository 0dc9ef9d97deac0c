// Lookup of a current-state (U) or standard (S) parameter by its six-character
// name in the constant dictionaries: one occurrence or every occurrence.
//
// The lookup entries search by the bisection over the rows' sort keys that
// the shared dictionary rows provide; the S dictionary has one row out of
// alphabetical order (SYMSLO, in the slot of the reserved SFUT11). The
// library's own finds of a name's rows go through a hashed index instead.
#include <array>
#include <bit>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/dictionary_columns.h"
#include "blockstore/dictionaries.h"
#include "formats/dictionary_rows.h"

namespace kor {
namespace {

using dictionary_detail::Dictionary;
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

// Index of the names of a dictionary: first row and occurrence count of
// each name, in an open-addressing table keyed by the six characters of the
// name packed into one word. Built once from the constant columns; the
// bisection above stays for the lookup entries, whose row is the one it meets.
template <std::size_t Slots>
class NameIndex {
 public:
  template <std::size_t N, class Occurrence>
  explicit NameIndex(const Dictionary<N, Occurrence>& d) {
    static_assert(N < 65536, "a first row fits the slot's upper 16 bits");
    static_assert(kUDictionaryMaxOccurrences < 256 && kSDictionaryMaxOccurrences < 256, "a count fits a byte");
    std::size_t used = 0;
    for (int row = 1; row <= static_cast<int>(N); ++row) {
      if (d.occurrence[static_cast<std::size_t>(row - 1)] != 1) continue;
      // A full index would leave no empty slot to end a search: the names
      // past it stay out (the dictionary tests find every name).
      if (++used >= Slots) break;
      const DictionaryRows rows = rowsAround(d, row);
      const std::uint64_t key = pack(d.name[static_cast<std::size_t>(row - 1)].data(), 6);
      std::size_t slot = start(key);
      while (slot_[slot] != 0) slot = (slot + 1) & (Slots - 1);
      slot_[slot] = key | static_cast<std::uint64_t>(rows.first) << 48;
      count_[slot] = static_cast<std::uint8_t>(rows.count);
    }
  }

  // The rows of the name as the bisection finds them: a name longer than
  // six characters once trailing blanks are cut is unknown.
  DictionaryRows find(std::string_view text) const {
    std::size_t used = text.size();
    while (used > 6 && text[used - 1] == ' ') --used;
    if (used > 6) return {};
    const std::uint64_t key = pack(text.data(), used);
    for (std::size_t slot = start(key); slot_[slot] != 0; slot = (slot + 1) & (Slots - 1))
      if ((slot_[slot] & kKeyBits) == key) return {static_cast<int>(slot_[slot] >> 48), count_[slot]};
    return {};
  }

 private:
  static_assert((Slots & (Slots - 1)) == 0, "a power of two");
  static constexpr std::uint64_t kKeyBits = (std::uint64_t{1} << 48) - 1;
  static constexpr int kSlotBits = std::countr_zero(Slots);

  // The name blank-padded to six characters, read as four and two bytes
  // straight from the text (a shorter name through a padded copy).
  static std::uint64_t pack(const char* text, std::size_t used) {
    char field[6] = {' ', ' ', ' ', ' ', ' ', ' '};
    if (used != 6) {
      for (std::size_t c = 0; c < used; ++c) field[c] = text[c];
      text = field;
    }
    std::uint32_t low;
    std::uint16_t high;
    std::memcpy(&low, text, sizeof low);
    std::memcpy(&high, text + 4, sizeof high);
    return low | static_cast<std::uint64_t>(high) << 32;
  }
  static std::size_t start(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  }

  // Per slot: the key in the low 48 bits, the name's first row above (a
  // word of 0 is an empty slot, rows counting from 1); and its count.
  std::array<std::uint64_t, Slots> slot_{};
  std::array<std::uint8_t, Slots> count_{};
};

}  // namespace

DictionaryRows uDictionaryFind(std::string_view name) {
  static const NameIndex<512> index(uDictionary());  // 171 names
  return index.find(name);
}
DictionaryRows sDictionaryFind(std::string_view name) {
  static const NameIndex<1024> index(sDictionary());  // 407 names
  return index.find(name);
}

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
