// Diagnostic listings of an element's data items on the standard output.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/entry.h"
#include "common/common.h"
#include "host/modbase.h"
#include "host/modacc.h"
#include "host/syrcom.h"

namespace {

// First word of the item's data in `data`.
std::uint64_t itemWord(std::int32_t address, std::int32_t i) {
  // The address counts from 1 and i from 0, so address 1 with i = 0 reads the word at baseW()
  // itself.
  return syrcom::data[syrcom::baseW() + address - 1 + i];
}

}  // namespace

extern "C" KOR_API void dumpdat(const std::int32_t* element) KOR_ENTRY {
  for (std::int32_t code : {281, 282}) {
    std::int32_t address = 0, n = 0;
    // A result of 1 skips only this item; the other code is still tried.
    if (adres1(element, &code, &address, &n) == 1) {
      std::printf(" ELEMENT SANS DONNEE %d\n", code);
      continue;
    }
    std::printf(" ======= DEBUT DE DESCRIPTION =======\n");
    std::int32_t i = 1;
    // Words are listed two to a line while a full pair remains. With n = 5 this prints 1-2 and 3-4
    // and leaves i at 5 for the single-word line below; with n = 4 it ends with i at 5, past n,
    // and nothing is left over.
    for (; i + 1 <= n; i += 2) {
      std::printf("      DATA(XS(I),I=%4d,%4d)/Z%16" PRIX64 ",Z%16" PRIX64 "/\n", i, i + 1,
                  itemWord(address, i - 1), itemWord(address, i));
    }
    if (i == n) {
      std::printf("      DATA(XS(I),I=%4d,%4d)/Z%16" PRIX64 "/\n", n, n, itemWord(address, n - 1));
    }
  }
  std::fflush(stdout);
} KOR_ENTRY_END_VOID

namespace {

struct DumpEntry {
  std::int32_t code;
  const char* name;  // 8-character description name
};

constexpr DumpEntry kBlocks[] = {{160, "HEADBLOC"}, {161, "OVERBLOC"}, {162, "REPRBLOC"},
                                 {163, "GRPHBLOC"}, {164, "VALUBLOC"}, {165, "TEXTBLOC"},
                                 {166, "TXCTBLOC"}};
constexpr DumpEntry kOthers[] = {
    {168, "CURSTATE"}, {169, "CURSTAND"}, {281, "STANDARD"}, {282, "DESCRIPT"}};

// The items of the last call's code, kept from one call to the next.
struct DumpList {
  // Sized for the whole of kBlocks, the largest selection; a longer block table needs more room
  // here and a new count in selectItems.
  DumpEntry entries[7] = {};
  int count = 0;
};
// One list serves the whole program. It starts empty, so an unrecognised code on the first call
// dumps nothing.
DumpList& dumpList() {
  static DumpList list;
  return list;
}

// Code 0 selects the seven blocks in table order, and a code found in either table selects that
// item alone.
void selectItems(std::int32_t code) {
  DumpList& list = dumpList();
  if (code == 0) {
    for (int i = 0; i < 7; ++i) list.entries[i] = kBlocks[i];
    list.count = 7;
    return;
  }
  for (const auto& b : kBlocks) {
    if (b.code == code) {
      list.entries[0] = b;
      list.count = 1;
      return;
    }
  }
  for (const auto& o : kOthers) {
    if (o.code == code) {
      list.entries[0] = o;
      list.count = 1;
      return;
    }
  }
  // Any other code keeps the previous list.
}

constexpr const char* kStars = "*******************************************";

// The description dictionary as the project element keeps it: one leading
// word, then the dictionary header and its tables (graphics first, 10 words
// an entry).
void dumpDictionary(std::int32_t address, std::int32_t n) {
  std::printf(" %s\n DUMP LIGHT : DESCRIPT 282: %d\n %s\n", kStars, n, kStars);
  // One leading word and six header words make seven.
  if (n < 7) return;  // no complete header
  // Each header word packs two 32-bit counts, and j + 1 steps over the leading word: low(0) and
  // high(0) are the two halves of item word 1.
  const auto low = [&](int j) { return static_cast<std::int32_t>(itemWord(address, j + 1)); };
  const auto high = [&](int j) { return static_cast<std::int32_t>(itemWord(address, j + 1) >> 32); };
  std::printf(" NUM VERSION = %d\n", low(0));
  std::printf(" NB DE GRAPHISM = %d\n", high(0));
  std::printf(" NB DE MAXI GRAPHISM EN CONFLIT = %d\n", low(1));
  std::printf(" NB DE DESCRI FORMAT D'AFF= %d\n", high(1));
  std::printf(" NB DE MAXI FORMAT EN CONFLIT = %d\n", low(2));
  std::printf(" NB DE DESCRI ENCADREMENT = %d\n", high(2));
  std::printf(" NB DE MAXI ENCADR EN CONFLIT = %d\n", low(3));
  std::printf(" NB DE DESCRI TOLERANCE = %d\n", high(3));
  std::printf(" NB DE MAXI TOLERANCE EN CONFLIT = %d\n", low(4));
  std::printf(" NB DE DESCRI TOLERANCE = %d\n", high(4));
  std::printf(" BOUCLE SUR LES GRAPHISMES\n");
  constexpr std::int32_t kHeaderWords = 6, kGraphicWords = 10;
  const std::int32_t graphics = high(0);
  for (std::int32_t k = 1; k <= graphics; ++k) {
    // Zero-based index of the entry's first word: 7 for k = 1, 17 for k = 2.
    const std::int32_t first = 1 + kHeaderWords + (k - 1) * kGraphicWords;  // item word
    // Keeps the reads inside the item even when the header's count is larger than the data. With n
    // = 18, entry 2 would need words 17 and 18, but the last word is 17, so the loop stops.
    if (first + 2 > n) break;  // the entry's name lies past the item
    char name[16];
    for (int i = 0; i < 2; ++i) {
      const std::uint64_t w = itemWord(address, first + i);
      std::memcpy(name + 8 * i, &w, 8);
    }
    // The name fills all 16 bytes with no terminator, so the precision is what bounds the read.
    std::printf(" GRAPH NUM = %d NOM = %.16s\n", k, name);
  }
}

}  // namespace

extern "C" KOR_API void dumpjbm(const std::int32_t* element, const std::int32_t* code) KOR_ENTRY {
  selectItems(*code);
  const DumpList& list = dumpList();
  for (int i = 0; i < list.count; ++i) {
    const DumpEntry& entry = list.entries[i];
    std::int32_t address = 0, n = 0;
    if (adres1(element, &entry.code, &address, &n) == 1) {
      std::printf(" ELEMENT SANS DONNEE %d\n", entry.code);
      continue;
    }
    std::printf(" %s\n DUMP DE DESCRIPTION: LONG : %d\n %s\n", kStars, n, kStars);
    // Only the dictionary has a layout decoded here; other items go to dtadmp as raw words, with
    // their 8-character name.
    if (entry.code == 282) {
      dumpDictionary(address, n);
    } else {
      const std::int32_t one = 1;
      dtadmp(&one, entry.name, &syrcom::data[syrcom::baseW() + address - 1], 8);
    }
  }
  std::fflush(stdout);
} KOR_ENTRY_END_VOID
