/*
 * Checks the lookup entries tctdic (U names) and tctdik (S names), and the tables and name index
 * behind them, against fixed expected answers. The helpers askU and askS wrap one call and return
 * an Answer that starts out with sentinels, so a test can tell a written output from an untouched
 * one. The first tests ask for single occurrences, whole arrays and unknown names; others walk the
 * tables row by row and compare them with the lookups and the index. The two record layout tests
 * mark bytes with the row that owns them, which exposes overlaps and, for flag bytes, gaps. Rows
 * count from 1 while the table arrays count from 0, hence the r - 1 in the subscripts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "blockstore/dictionaries.h"
#include "formats/dictionary_rows.h"

namespace {

using kor::kSDictionaryRows;
using kor::kUDictionaryRows;

// The starting values are sentinels outside the answers expected here: results are 0 or 1,
// statuses 0, 10 or 12, rows start at 1. A field that still holds -1 or 0xFFFF after a call was
// not written, and the refusal tests rely on this.
struct Answer {
  std::int32_t result = -1, status = -1, occ = 0, constraint = -1, row = -1;
  std::int16_t type = -1;
  std::uint16_t pos = 0xFFFF, flag = 0xFFFF;
  std::vector<std::uint16_t> all;
};

// Mode 1 asks for the whole array of a name: the offsets go to a local buffer, a.occ comes back as
// their number, and a.pos keeps 0xFFFF. In other modes a.pos is the destination. The buffer takes
// 200 values, enough for the 174 of UIEPAN. The U call passes a spare output where the S call
// passes the flag, so a.flag keeps its sentinel here.
Answer askU(int mode, const char* name, int occ) {
  Answer a;
  a.occ = occ;
  std::array<std::uint16_t, 200> offsets{};
  std::uint16_t spare = 0;
  std::int32_t m = mode;
  a.result = tctdic(&m, name, &a.occ, &a.type, mode == 1 ? offsets.data() : &a.pos, &spare,
                    &a.constraint, &a.row, &a.status, 6);
  // Copied only on success, when a.occ holds the number of offsets filled; after a refusal it need
  // not be a count that fits the buffer.
  if (mode == 1 && a.result == 0) a.all.assign(offsets.begin(), offsets.begin() + a.occ);
  return a;
}

Answer askS(int mode, const char* name, int occ) {
  Answer a;
  a.occ = occ;
  std::array<std::uint16_t, 200> positions{};
  std::int32_t m = mode;
  a.result = tctdik(&m, name, &a.occ, &a.type, mode == 1 ? positions.data() : &a.pos, &a.flag,
                    &a.constraint, &a.row, &a.status, 6);
  if (mode == 1 && a.result == 0) a.all.assign(positions.begin(), positions.begin() + a.occ);
  return a;
}

// One occurrence looked up, with the answers the dictionary must give.
struct Case {
  char dict;  // 'U' or 'S'
  const char* name;
  int occ;
  int row;  // -1: not checked (a row of the name)
  // flag is compared for S cases only, and there -1 leaves it unchecked, as in the SSTLSO cases.
  int type, constraint, pos, flag;
};

class DictionaryRow : public ::testing::TestWithParam<Case> {};

TEST_P(DictionaryRow, OneOccurrence) {
  const Case& c = GetParam();
  const Answer a = c.dict == 'U' ? askU(0, c.name, c.occ) : askS(0, c.name, c.occ);
  // A refused lookup leaves the sentinels in place, so comparing further would only add noise;
  // hence ASSERT here and EXPECT below.
  ASSERT_EQ(a.result, 0);
  EXPECT_EQ(a.status, 0);
  if (c.row >= 0) {
    EXPECT_EQ(a.row, c.row);
  }
  EXPECT_EQ(a.type, c.type);
  EXPECT_EQ(a.constraint, c.constraint);
  EXPECT_EQ(a.pos, c.pos);
  if (c.dict == 'S' && c.flag >= 0) {
    EXPECT_EQ(a.flag, c.flag);
  }
}

// The positions follow from first position and step: UIEPAN 174 lies at 416 + 173 * 4 = 1108,
// SECPRF 22 at 1520 + 21 * 24 = 2024. UFUT03 and UVUWID are both expected at 2348, since they
// share bytes. SECPRF gives flag 4789 for occurrences 1, 2 and 22, so the flag answered does not
// move with the occurrence.
INSTANTIATE_TEST_SUITE_P(
    TellingRows, DictionaryRow,
    ::testing::Values(
        Case{'U', "UNMSTD", 1, 464, 26, 0, 0, 0}, Case{'U', "UACTXT", 1, 1, 26, 0, 1632, 0},
        Case{'U', "UIEPAN", 1, -1, 5, 0, 416, 0}, Case{'U', "UIEPAN", 174, -1, 5, 0, 1108, 0},
        Case{'U', "UFUT03", 1, 85, 4, 0, 2348, 0}, Case{'U', "UVUWID", 1, 564, 5, 2, 2348, 0},
        Case{'U', "UFUT05", 1, 87, 8, 0, 2360, 0}, Case{'U', "UVUWVL", 1, 569, 8, 32, 2360, 0},
        Case{'U', "UFUT06", 1, 88, 8, 0, 2368, 0}, Case{'U', "UVUWVP", 1, 570, 8, 3, 2368, 0},
        Case{'U', "UFUT07", 1, 89, 8, 0, 2376, 0},
        // arrays of small records: the step exceeds the width
        Case{'U', "ULIBEL", 12, -1, 26, 0, 1760 + 11 * 32, 0},
        Case{'U', "UTEXTE", 2, -1, 1, 8, 1788 + 32, 0},
        Case{'S', "SNMSTD", 1, 570, 26, 0, 8, 4712}, Case{'S', "SNMINT", 1, 549, 26, 0, 24, 4713},
        Case{'S', "SUTUMO", 1, 1299, 8, 2, 48, 4718}, Case{'S', "SFUT01", 1, 325, 8, 0, 4536, 0},
        Case{'S', "SYMSLO", 1, 335, 4, 29, 4616, 5451},
        Case{'S', "SFUT40", 1, 364, 1, 0, 4711, 5480},
        Case{'S', "SECPRF", 1, -1, 5, 2, 1520, 4789}, Case{'S', "SECPRF", 2, -1, 5, 2, 1544, 4789},
        Case{'S', "SECPRF", 22, -1, 5, 2, 2024, 4789},
        // the leader lengths that are read at fixed record bytes
        Case{'S', "SSTLSO", 1, -1, 5, 3, 128, -1}, Case{'S', "SSTLSO", 2, -1, 5, 3, 144, -1},
        Case{'S', "SSTLSU", 2, -1, 5, 3, 148, -1}, Case{'S', "SDAVST", 1, -1, 5, 3, 136, -1},
        Case{'S', "SDARST", 2, -1, 5, 3, 156, -1}, Case{'S', "SDEPFC", 1, -1, 5, 3, 3808, -1},
        Case{'S', "SESPFC", 1, -1, 5, 3, 3812, -1}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // gtest needs distinct case names, so a name and occurrence may stand in the list only once;
      // UIEPAN gives UIEPAN_1 and UIEPAN_174.
      return std::string(info.param.name) + "_" + std::to_string(info.param.occ);
    });

TEST(ParameterDictionaries, RowsOfTheTellingArrays) {
  const Answer ie = askU(1, "UIEPAN", 0);
  ASSERT_EQ(ie.result, 0);
  ASSERT_EQ(ie.occ, 174);
  for (int k = 0; k < 174; ++k) EXPECT_EQ(ie.all[k], 416 + 4 * k);
  EXPECT_EQ(ie.type, 5);
  // Any row of the array is accepted: 108 to 281 are exactly the 174 rows of UIEPAN.
  EXPECT_GE(ie.row, 108);
  EXPECT_LE(ie.row, 281);

  const Answer pr = askS(1, "SECPRF", 0);
  ASSERT_EQ(pr.result, 0);
  ASSERT_EQ(pr.occ, 22);
  for (int k = 0; k < 22; ++k) EXPECT_EQ(pr.all[k], 1520 + 24 * k);
  EXPECT_EQ(pr.flag, 4789);
  EXPECT_GE(pr.row, 235);
  EXPECT_LE(pr.row, 256);

  // A name with one occurrence is answered in mode 1 as an array of length 1.
  const Answer scalar = askS(1, "SYMSLO", 0);
  ASSERT_EQ(scalar.result, 0);
  EXPECT_EQ(scalar.occ, 1);
  EXPECT_EQ(scalar.row, 335);
}

TEST(ParameterDictionaries, UnknownNamesAndOccurrencesAreRefused) {
  struct Bad {
    const char* name;
    int occ;
  };
  // Occurrences are probed on both sides of the valid range: 0 and 175 for UIEPAN, -1 and 23 for
  // SECPRF, 2 for the scalar SYMSLO. SFUT11 is unknown because SYMSLO holds its place at row 335,
  // after SFUT10 at 334.
  for (const Bad& b : {Bad{"      ", 1}, Bad{"SFUT11", 1}, Bad{"ZZZZZZ", 1}, Bad{"AAAAAA", 1},
                       Bad{"UIEPAN", 0}, Bad{"UIEPAN", 175}, Bad{"SECPRF", 23},
                       Bad{"SECPRF", -1}, Bad{"SYMSLO", 2}}) {
    SCOPED_TRACE(std::string(b.name) + " " + std::to_string(b.occ));
    // Names that begin with a blank, Z or A are in neither table and are put to both entries; the
    // others go to the entry of their own letter. The entries refuse with different statuses, 12
    // for U and 10 for S.
    const bool isS = b.name[0] == 'S' || b.name[0] == ' ' || b.name[0] == 'Z' || b.name[0] == 'A';
    const bool isU = b.name[0] == 'U' || b.name[0] == ' ' || b.name[0] == 'Z' || b.name[0] == 'A';
    if (isU) {
      const Answer a = askU(0, b.name, b.occ);
      EXPECT_EQ(a.result, 1);
      EXPECT_EQ(a.status, 12);
      EXPECT_EQ(a.type, -1) << "nothing is answered";
      EXPECT_EQ(a.pos, 0xFFFF);
    }
    if (isS) {
      const Answer a = askS(0, b.name, b.occ);
      EXPECT_EQ(a.result, 1);
      EXPECT_EQ(a.status, 10);
      EXPECT_EQ(a.type, -1) << "nothing is answered";
      EXPECT_EQ(a.pos, 0xFFFF);
      EXPECT_EQ(a.flag, 0xFFFF);
    }
  }
}

TEST(ParameterDictionaries, EveryNameIsFoundAtItsRows) {
  // Every row of both tables can be reached by name and occurrence; the
  // search visits the out-of-order row like any other.
  for (int r = 1; r <= kSDictionaryRows; ++r) {
    // Seven zeroed bytes leave a terminator after the six copied characters.
    char name[7] = {};
    std::memcpy(name, kor::sDictionaryName[r - 1].data(), 6);
    SCOPED_TRACE(name);
    const Answer a = askS(0, name, kor::sDictionaryOccurrence[r - 1]);
    ASSERT_EQ(a.result, 0);
    EXPECT_EQ(a.pos, kor::sDictionaryPosition[r - 1]);
    const kor::DictionaryRows rows = kor::sDictionaryFind(name);
    // The rows of a name are contiguous and in occurrence order: with a first row of 235,
    // occurrence 22 must stand at 235 + 22 - 1 = 256.
    EXPECT_EQ(rows.first + kor::sDictionaryOccurrence[r - 1] - 1, r);
  }
  for (int r = 1; r <= kUDictionaryRows; ++r) {
    char name[7] = {};
    std::memcpy(name, kor::uDictionaryName[r - 1].data(), 6);
    SCOPED_TRACE(name);
    const Answer a = askU(0, name, kor::uDictionaryOccurrence[r - 1]);
    ASSERT_EQ(a.result, 0);
    EXPECT_EQ(a.pos, kor::uDictionaryOffset[r - 1]);
  }
}

// The library finds a name's rows through a hashed index of its own; it
// must answer what the lookup entries answer for every name of both tables,
// and nothing for names the tables do not hold.
TEST(ParameterDictionaries, TheNameIndexAgreesWithTheLookupEntries) {
  auto everyName = [](const auto& names, const auto& occurrences, auto ask, auto find) {
    for (std::size_t r = 1; r <= names.size(); ++r) {
      // One visit per name is enough, since mode 1 gives the count of the whole array; the row of
      // occurrence 1 is also the one the index must report as first.
      if (occurrences[r - 1] != 1) continue;
      const std::string name(names[r - 1].data(), 6);
      SCOPED_TRACE(name);
      const Answer all = ask(1, name.c_str(), 0);
      ASSERT_EQ(all.result, 0);
      const kor::DictionaryRows rows = find(name);
      EXPECT_EQ(rows.first, static_cast<int>(r));
      EXPECT_EQ(rows.count, all.occ);
    }
  };
  everyName(kor::sDictionaryName, kor::sDictionaryOccurrence, askS, kor::sDictionaryFind);
  everyName(kor::uDictionaryName, kor::uDictionaryOccurrence, askU, kor::uDictionaryFind);
  // Trailing blanks past six characters are cut; anything else longer than
  // six, a name of another table, the reserved slot and blanks are unknown.
  EXPECT_EQ(kor::sDictionaryFind("SECPRF   ").count, 22);
  EXPECT_EQ(kor::uDictionaryFind("UIEPAN  ").count, 174);
  for (const char* unknown : {"SECPRFX", "SECPRF  X", "UIEPAN", "SFUT11", "      ", "", "ZZZZZZ", "AAAAAA"})
    EXPECT_FALSE(kor::sDictionaryFind(unknown)) << unknown;
  for (const char* unknown : {"UIEPANX", "SECPRF", "SYMSLO", "      ", "", "ZZZZZZ"})
    EXPECT_FALSE(kor::uDictionaryFind(unknown)) << unknown;
  EXPECT_EQ(kor::sDictionaryFind("SYMSLO").first, 335);
}

TEST(ParameterDictionaries, OtherModesSetOnlyTheRow) {
  // SUTUMO has a single occurrence, yet asking for 3 in mode 7 is not refused, and the 3 comes
  // back unchanged.
  Answer a = askS(7, "SUTUMO", 3);
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.row, 1299);
  EXPECT_EQ(a.type, -1);
  EXPECT_EQ(a.occ, 3);
}

int width(int type) { return kor::vtype::width(type); }

TEST(ParameterDictionaries, StandardRecordLayoutHoldsTogether) {
  // Values inside bytes 0..4703 without overlap; flags fill 4704..5472 once
  // each; length rows are reals; the totals of the value types.
  std::vector<int> owner(4704, 0);
  int lengthRows = 0;
  std::set<std::string> lengthNames;
  int typeNames[100] = {};
  for (int r = 1; r <= kSDictionaryRows; ++r) {
    // S positions start at 8 for the first value byte: SNMSTD at 8 is byte 0, and SFUT40 at 4711
    // is byte 4703, the last one.
    const int start = kor::sDictionaryPosition[r - 1] - 8;
    const int w = width(kor::sDictionaryType[r - 1]);
    ASSERT_GE(start, 0);
    ASSERT_LE(start + w, 4704) << r;
    for (int b = start; b < start + w; ++b) {
      ASSERT_EQ(owner[b], 0) << "row " << r << " overlaps row " << owner[b];
      owner[b] = r;
    }
    if (kor::sDictionaryLength[r - 1] == 255) {
      ++lengthRows;
      lengthNames.insert(std::string(kor::sDictionaryName[r - 1].data(), 6));
      EXPECT_TRUE(kor::sDictionaryType[r - 1] == 5 || kor::sDictionaryType[r - 1] == 8);
    } else {
      EXPECT_EQ(kor::sDictionaryLength[r - 1], 0);
    }
    // Counted once per name, not per row; the totals expected below add up to the 407 names of the
    // table.
    if (kor::sDictionaryOccurrence[r - 1] == 1) ++typeNames[kor::sDictionaryType[r - 1]];
  }
  EXPECT_EQ(lengthRows, 327);
  EXPECT_EQ(lengthNames.size(), 79u);
  EXPECT_EQ(typeNames[1], 120);
  EXPECT_EQ(typeNames[2], 72);
  EXPECT_EQ(typeNames[4], 23);
  EXPECT_EQ(typeNames[5], 119);
  EXPECT_EQ(typeNames[8], 27);
  EXPECT_EQ(typeNames[11], 10);
  EXPECT_EQ(typeNames[18], 34);
  EXPECT_EQ(typeNames[26], 2);

  // Flag bytes: per name, or per occurrence for the six families.
  const std::vector<std::vector<const char*>> families = {
      {"SECPRF", "SPOPRX", "SPOPRY", "SPGPRF", "SPROSU", "SLIPRF"},
      {"SDECRX", "SDECRY", "SPACAS", "SRDCAS"},
      {"SECHE1", "STYPS1", "SCHOA2", "SCHOA3", "SCHOA1", "SNAMP1", "SCHOAN", "SNAML1"},
      {"SEXSIN", "SECHE2", "STYPS2", "SCHOB2", "SCHOB3", "SCHOB1", "SNAMP2", "SCHOBN", "SNAML2"},
      {"SEXSYO", "SECHE4", "STYPS4", "SCHOD2", "SCHOD3", "SCHOD1", "SNAMP4", "SCHODN", "SNAML4"},
      {"SECHE5", "STYPS5", "SCHOE2", "SCHOE3", "SCHOE1", "SNAMP5", "SCHOEN", "SNAML5"}};
  std::set<std::string> familyNames;
  std::vector<int> flagOwner(769, 0);
  // Flag positions carry the same offset of 8: 4712 to 5480 are record bytes 4704 to 5472, 769 in
  // all. A failed ASSERT leaves only this lambda, so the test goes on with the next claim.
  auto claim = [&](int flagPos, int who) {
    ASSERT_GE(flagPos, 4712);
    ASSERT_LE(flagPos, 5480);
    ASSERT_EQ(flagOwner[flagPos - 4712], 0) << "flag " << flagPos;
    flagOwner[flagPos - 4712] = who;
  };
  for (const auto& f : families) {
    const kor::DictionaryRows first = kor::sDictionaryFind(f[0]);
    const int base = kor::sDictionaryFlagPosition[first.first - 1];
    for (std::size_t i = 0; i < f.size(); ++i) {
      familyNames.insert(f[i]);
      const kor::DictionaryRows rows = kor::sDictionaryFind(f[i]);
      ASSERT_EQ(rows.count, first.count);
      EXPECT_EQ(kor::sDictionaryFlagPosition[rows.first - 1], base + static_cast<int>(i));
      // Flags of a family are interleaved by occurrence. SPOPRX has index 1 in a family of 6 with
      // base 4789, so its second occurrence owns 4789 + 1 + 6 * 1 = 4796.
      for (int k = 0; k < rows.count; ++k)
        claim(base + static_cast<int>(i) + static_cast<int>(f.size()) * k, rows.first);
    }
  }
  for (int r = 1; r <= kSDictionaryRows; ++r) {
    if (kor::sDictionaryOccurrence[r - 1] != 1) continue;
    const std::string name(kor::sDictionaryName[r - 1].data(), 6);
    if (familyNames.count(name)) continue;
    const int flag = kor::sDictionaryFlagPosition[r - 1];
    if (name == "SFUT01") {
      EXPECT_EQ(flag, 0);
      continue;
    }
    claim(flag, r);
  }
  // No flag byte may be left over: the families claim 407, and the 362 other names besides SFUT01
  // claim one each, 769 together.
  for (int b = 0; b < 769; ++b) EXPECT_NE(flagOwner[b], 0) << "flag byte " << 4704 + b;
}

TEST(ParameterDictionaries, CurrentStateRecordHoldsTogether) {
  // Every U value lies inside the 2384-byte record; only the three reserve
  // names share bytes, each with its partner.
  std::vector<int> owner(2384, 0);
  const std::set<std::pair<std::string, std::string>> shared = {
      {"UVUWID", "UFUT03"}, {"UVUWVL", "UFUT05"}, {"UVUWVP", "UFUT06"}};
  for (int r = 1; r <= kUDictionaryRows; ++r) {
    const int start = kor::uDictionaryOffset[r - 1];
    const int w = width(kor::uDictionaryType[r - 1]);
    ASSERT_LE(start + w, 2384);
    for (int b = start; b < start + w; ++b) {
      if (owner[b] != 0) {
        const std::string a(kor::uDictionaryName[r - 1].data(), 6);
        const std::string o(kor::uDictionaryName[owner[b] - 1].data(), 6);
        // The pair is looked up as later row, then earlier row: UVUWID at row 564 meets UFUT03 at
        // row 85. A pair entered the other way round in the set would not match.
        EXPECT_TRUE(shared.count({a, o})) << a << " overlaps " << o;
      }
      owner[b] = r;
    }
  }
  // The last byte must belong to a value, so 2384 is the exact extent of the U values and not just
  // an upper bound.
  EXPECT_NE(owner[2383], 0);
}

}  // namespace
