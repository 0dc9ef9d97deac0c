// The code-page registry: the code pages and font codes that legacy fonts
// name in their font library information, numbered 1 to 512, with the kind
// of text each one codes (1 single-byte, 2 double-byte, 8 other).
//
// Numbers 1 to 120 are code pages, 301 to 335 font codes. Some names occur
// under several numbers; a lookup by name finds the lowest. Entries without
// a name can be reached only by number.
#include <array>
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/common.h"

namespace {

// The one status for each failed lookup here, whether by name or by number.
constexpr std::int32_t kUnknownCodePage = 745;
constexpr std::int32_t kEntries = 512;
// Longest name a slot can hold; "FCUSER10" fills it exactly. A longer name in the table stops the
// build in layRegistry.
constexpr std::size_t kNameLength = 8;

constexpr std::int32_t kSingleByte = 1;
constexpr std::int32_t kDoubleByte = 2;
constexpr std::int32_t kOther = 8;

// A source row as written by hand; layRegistry spreads these rows over the numbered slots, so gaps
// in the numbering need no row.
struct DefinedEntry {
  std::int32_t number;
  std::string_view name;  // empty: no name
  std::int32_t kind;
};

// The defined entries, in number order.
constexpr DefinedEntry kDefined[] = {
    {1, "", kSingleByte},
    {2, "", kSingleByte},
    {3, "CPQA932S", kSingleByte},
    {5, "CPQAUS", kSingleByte},
    {6, "CPQAUK", kSingleByte},
    {7, "CPQASW", kSingleByte},
    {8, "CPQADT", kSingleByte},
    {9, "CPQAIT", kSingleByte},
    {10, "CPQAJP", kSingleByte},
    {11, "CPQAFR", kSingleByte},
    {12, "CPIA932", kDoubleByte},
    {13, "CPIA932", kDoubleByte},
    {14, "CPEKR", kDoubleByte},
    {15, "CPETW", kDoubleByte},
    {20, "CPQEUS", kSingleByte},
    {21, "CPQEUK", kSingleByte},
    {22, "CPQESW", kSingleByte},
    {23, "CPQEDT", kSingleByte},
    {24, "CPQEIT", kSingleByte},
    {25, "CPQEJP", kSingleByte},
    {26, "CPQEFR", kSingleByte},
    {27, "CPIE930", kDoubleByte},
    {28, "CPIE933", kDoubleByte},
    {30, "CPIA850", kSingleByte},
    {31, "CPIA932S", kSingleByte},
    {33, "CPIA932", kDoubleByte},
    {37, "CPIA938", kDoubleByte},
    {40, "CPIE881", kSingleByte},
    {45, "CPIE887", kSingleByte},
    {47, "CPIE930", kDoubleByte},
    {48, "CPIE933", kDoubleByte},
    {59, "CPXI646", kSingleByte},
    {60, "CPXI1", kSingleByte},
    {61, "CPXI2", kSingleByte},
    {65, "CPXI5", kSingleByte},
    {80, "CPEKR", kDoubleByte},
    {81, "CPETW", kDoubleByte},
    {82, "CPECN", kDoubleByte},
    {90, "CPIA932S", kSingleByte},
    {91, "CPIA932", kDoubleByte},
    {120, "", kOther},
    {301, "FCQXIT", kSingleByte},
    {302, "FCQXHB", kSingleByte},
    {303, "FCS932", kSingleByte},
    {304, "FCQXFT", kSingleByte},
    {305, "FCQXIS", kSingleByte},
    {306, "FCQXES", kSingleByte},
    {307, "FCQXDC", kSingleByte},
    {308, "FCSET9", kSingleByte},
    {309, "FCSF01", kSingleByte},
    {310, "FCSF02", kSingleByte},
    {311, "FCSF03", kSingleByte},
    {312, "FCQXJP", kSingleByte},
    {313, "FCQXUS", kSingleByte},
    {314, "FCQXUK", kSingleByte},
    {315, "FCQXDT", kSingleByte},
    {316, "FCQXFC", kSingleByte},
    {317, "FCQXSD", kSingleByte},
    {320, "FCUSER1", kSingleByte},
    {321, "FCUSER2", kSingleByte},
    {322, "FCUSER3", kSingleByte},
    {323, "FCUSER4", kSingleByte},
    {324, "FCUSER5", kSingleByte},
    {325, "FCUSER6", kSingleByte},
    {326, "FCUSER7", kSingleByte},
    {327, "FCUSER8", kSingleByte},
    {328, "FCUSER9", kSingleByte},
    {329, "FCUSER10", kSingleByte},
    {330, "FCUSER11", kSingleByte},
    {331, "FCUSER12", kSingleByte},
    {332, "FCUSER13", kDoubleByte},
    {333, "FCUSER14", kDoubleByte},
    {334, "FCUSER15", kDoubleByte},
    {335, "FCUSER16", kDoubleByte},
};
// Adding or removing a row means changing this count too, otherwise the build stops.
static_assert(std::size(kDefined) == 74);

// One slot of the registry. A number without a row keeps these defaults, so defined, not kind or
// name, tells whether the number exists: number 1 has no name but is defined, number 4 is not.
struct Entry {
  bool defined = false;
  std::int32_t kind = 0;
  // Padded with blanks and not zero-terminated; nameLength tells how many characters count.
  char name[kNameLength] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::int32_t nameLength = 0;
};

// Runs during compilation because kRegistry is constexpr, so lookups find a finished constant
// table and need no initialisation order.
constexpr std::array<Entry, kEntries> layRegistry() {
  std::array<Entry, kEntries> registry{};
  std::int32_t previous = 0;
  for (const DefinedEntry& d : kDefined) {
    // Reaching the throw in a constant evaluation is a compile error. Since previous starts at 0,
    // the first test rejects zero, negative, repeated and out-of-order numbers: a second row 301
    // would fail with 301 <= 301.
    if (d.number <= previous || d.number > kEntries || d.name.size() > kNameLength)
      throw "code-page registry: bad row";
    previous = d.number;
    Entry& e = registry.at(static_cast<std::size_t>(d.number - 1));
    e.defined = true;
    e.kind = d.kind;
    for (std::size_t i = 0; i < d.name.size(); ++i) e.name[i] = d.name[i];
    e.nameLength = static_cast<std::int32_t>(d.name.size());
  }
  return registry;
}

// Entry n is kRegistry[n - 1].
constexpr std::array<Entry, kEntries> kRegistry = layRegistry();

// Null both for a number outside 1 to 512 and for a gap inside it, such as 4 or 200.
const Entry* definedEntry(std::int32_t number) {
  if (number < 1 || number > kEntries) return nullptr;
  const Entry& e = kRegistry[static_cast<std::size_t>(number - 1)];
  return e.defined ? &e : nullptr;
}

// Sets the failure status and gives the answer 1, so that an entry can fail in one return
// statement; the caller's other outputs stay as they were.
std::int32_t unknown(std::int32_t* status) {
  *status = kUnknownCodePage;
  return 1;
}

}  // namespace

extern "C" {

KOR_API std::int32_t trcnum2(const char* name, const std::int32_t* length, std::int32_t* number,
                     std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  const std::int32_t n = *length;
  // Nameless entries are found only by number; and never read past the
  // caller's field.
  if (n < 1 || static_cast<std::size_t>(n) > nameLength) return unknown(status);
  // Ascending order makes the first match the lowest number: "CPIA932" with length 7 gives 12,
  // though 13, 33 and 91 carry the same name.
  for (std::int32_t k = 1; k <= kEntries; ++k) {
    const Entry& e = kRegistry[static_cast<std::size_t>(k - 1)];
    // Equal lengths are required before the bytes are compared, which also keeps the comparison
    // within the eight bytes of e.name. Prefixes therefore do not match, and blanks counted in the
    // length do matter: "CPEKR" padded to 8 is not found.
    if (e.defined && e.nameLength == n &&
        std::memcmp(e.name, name, static_cast<std::size_t>(n)) == 0) {
      *number = k;
      *status = 0;
      return 0;
    }
  }
  return unknown(status);
} KOR_ENTRY_END

KOR_API std::int32_t trcver(const std::int32_t* number, std::int32_t* status) KOR_ENTRY {
  // Only existence is tested, so a nameless entry such as 120 passes.
  if (definedEntry(*number) == nullptr) return unknown(status);
  *status = 0;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t trctyp(const std::int32_t* number, std::int32_t* kind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // trcver sets the status itself, and its answer 0 means that definedEntry is not null for this
  // number, which the dereference below relies on.
  if (trcver(number, status) != 0) return 1;
  *kind = definedEntry(*number)->kind;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
