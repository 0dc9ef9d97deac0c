// The sub-text code tables against their published form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "element/create/subtext_codes.h"
#include "tests/support/published_text.h"

namespace {

namespace sub = kor::element::subtext;
using kor::test::split;
using kor::test::trimBlanks;

// "a→b, c→d, ..." as a map.
std::map<int, int> pairs(const std::string& text) {
  // A code listed twice keeps only its last pair, and a malformed piece is reported and skipped,
  // so a caller that needs the full set checks the size of the map.
  std::map<int, int> out;
  for (const std::string& piece : split(text, ", ")) {
    const std::vector<std::string> ab = split(trimBlanks(piece), "→");
    EXPECT_EQ(ab.size(), 2u) << piece;
    if (ab.size() == 2) out[std::stoi(ab[0])] = std::stoi(ab[1]);
  }
  return out;
}

// A name as the published table writes it: `NAME`.
std::string quoted(const char* name) {
  // The table cells keep their backquotes, so the name is wrapped to match them; the comparison is
  // exact, and a name padded with blanks would differ.
  std::string out(1, '`');
  out.append(name).push_back('`');
  return out;
}

// "2-8, 13-17, 20, 21" as the codes it names.
std::vector<int> codes(const std::string& text) {
  std::vector<int> out;
  for (const std::string& piece : split(text, ", ")) {
    const std::vector<std::string> range = split(trimBlanks(piece), "-");
    // A single code such as "20" has one piece, which is both front and back, so the loop runs
    // once; "2-8" yields 2 through 8.
    const int from = std::stoi(range[0]), to = std::stoi(range.back());
    for (int c = from; c <= to; ++c) out.push_back(c);
  }
  return out;
}

TEST(SubTextCodes, ArgumentsTranslateAsPublished) {
  const std::map<int, int> textCodes = pairs(
      "0→9, 1→3, 2→4, 3→6, 4→2, 5→5, 6→14, 7→15, 8→17, 9→13, 10→16, 11→1, 12→12, 13→20, "
      "14→21, 15→10, 16→11, 17→18, 18→19, 19→7");
  const std::map<int, int> origins = pairs("1→1, 2→2, 3→4, 4→5, 5→6, 6→7");
  const std::map<int, int> kinds = pairs("1→3, 2→1, 3→2, 4→4");
  // The loop below expects 0 for a type absent from the map, so a pair lost in parsing would turn
  // into a wrong expectation.
  ASSERT_EQ(textCodes.size(), 20u);
  // Types -1 and 20 lie just outside the valid 0 to 19 and must give 0, which no valid type
  // translates to.
  for (int t = -1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    const auto found = textCodes.find(t);
    EXPECT_EQ(sub::textCodeOfType(t), found == textCodes.end() ? 0 : found->second);
  }
  for (int o = 0; o <= 7; ++o) {
    const auto found = origins.find(o);
    EXPECT_EQ(sub::originCodeOfOrigin(o), found == origins.end() ? 0 : found->second) << o;
  }
  for (int k = 0; k <= 5; ++k) {
    const auto found = kinds.find(k);
    EXPECT_EQ(sub::kindOfSubTextType(k), found == kinds.end() ? 0 : found->second) << k;
  }
}

TEST(SubTextCodes, ListsAndEntriesAsPublished) {
  // Rows: text codes | graphic list | scale list | count | index.
  const char* rows[] = {
      "2-8, 13-17, 20, 21 | `UGRAPH` | `UECTEX` | 12 | K + 6 x (dual mode - 1)",
      "9 | `UGRPRG` | `UECPRG` | 3 | 1",
      "10, 11 | `SPGPRF` | `SECPRF` | 22 | by annotation type, + 11 when dual mode is 2",
  };
  const std::map<int, int> k = pairs(
      "2→4, 3→1, 4→2, 5→5, 6→3, 7→2, 8→1, 13→4, 14→1, 15→2, 16→5, 17→3, 20→6, 21→6");
  std::map<int, std::vector<std::string>> listed;
  for (const char* row : rows) {
    const std::vector<std::string> cells = split(row, " | ");
    // Each code of a row's ranges maps to the same cells, so codes in no row stay absent and take
    // the default lists below.
    for (int c : codes(cells[0])) listed[c] = cells;
  }
  for (int c = 1; c <= 21; ++c) {
    SCOPED_TRACE(c);
    const sub::GraphicLists& lists = sub::listsOfTextCode(c);
    const auto row = listed.find(c);
    // Any other code (1, 12, 18, 19): SPGRAN and SECPAN, 2 entries, by the dual mode.
    const std::string graphics = row == listed.end() ? "`SPGRAN`" : row->second[1];
    const std::string scales = row == listed.end() ? "`SECPAN`" : row->second[2];
    const int count = row == listed.end() ? 2 : std::stoi(row->second[3]);
    EXPECT_EQ(graphics, quoted(lists.graphics));
    EXPECT_EQ(scales, quoted(lists.scales));
    EXPECT_EQ(lists.count, count);
    for (int dual : {1, 2}) {
      // The dual mode itself is the index unless one of the three rules below replaces it.
      int index = dual;
      // Code 5 in dual mode 2 gives 5 + 6 = 11; codes 20 and 21 reach 6 + 6 = 12, the last entry
      // of the list.
      if (lists.rule == sub::IndexRule::kByTextCode) index = k.at(c) + 6 * (dual - 1);
      if (lists.rule == sub::IndexRule::kFirst) index = 1;
      // The 3 is the annotation entry passed to listIndex below, giving 3 or 14.
      if (lists.rule == sub::IndexRule::kByAnnotation) index = 3 + (dual == 2 ? 11 : 0);
      EXPECT_EQ(sub::listIndex(lists, c, dual, 3), index) << dual;
    }
  }
}

TEST(SubTextCodes, IndexOutsideTheListIsNone) {
  // Dual modes other than 1 and 2, and an annotation entry past 22.
  for (int dual : {0, 3, -1}) {
    SCOPED_TRACE(dual);
    // With K = 4 for code 2, dual modes 0, 3 and -1 would compute -2, 16 and -8, all outside 1 to
    // 12.
    EXPECT_EQ(sub::listIndex(sub::kTextLists, 2, dual, 0), 0);
    EXPECT_EQ(sub::listIndex(sub::kOverrideLists, 1, dual, 0), 0);
    // Entry 3 lies within the list, so the bad dual mode itself has to be refused here; a range
    // check on the index would not be enough.
    EXPECT_EQ(sub::listIndex(sub::kValueLists, 10, dual, 3), 0);
    // The program lists use their first entry whatever the dual mode is.
    EXPECT_EQ(sub::listIndex(sub::kProgramLists, 9, dual, 0), 1);
  }
  // 11 + 11 = 22 is the last entry, 12 + 11 = 23 falls past it, and entry 0 precedes the first.
  EXPECT_EQ(sub::listIndex(sub::kValueLists, 10, 2, 11), 22);
  EXPECT_EQ(sub::listIndex(sub::kValueLists, 10, 2, 12), 0);
  EXPECT_EQ(sub::listIndex(sub::kValueLists, 10, 1, 0), 0);
}

TEST(SubTextCodes, AnnotationEntryOfTheValueLists) {
  struct Case {
    int type, subtype, sphere, entry;
  };
  // The entry is the type itself except for types 4, 5 and 7 here: for type 5 a sphere of 2 gives
  // 9 even with subtype 6, which otherwise gives 10.
  const Case cases[] = {
      {1, 1, 1, 1}, {4, 1, 2, 8}, {4, 1, 1, 4}, {5, 1, 2, 9}, {5, 6, 1, 10},
      {5, 6, 2, 9}, {7, 1, 1, 11}, {7, 2, 1, 7}, {15, 1, 1, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sub::annotationEntry(c.type, c.subtype, c.sphere), c.entry) << c.type;
}

}  // namespace
