// Locating groups, lines, sub-texts and values in the labels of a text, a
// feature, single, dual and chamfer dimensions: what each locator answers
// and how it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "host/fixture.h"
#include "tests/element/label_fixture.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
using Numbers = std::vector<std::int32_t>;

// Each test works on the one element the fixture supplies. Its label is written as rows numbered
// from 1, and the numbers the locators answer for groups, lines and sub-texts are those row
// numbers. What a locator leaves behind for others is read from the shared annotationWorkRecord().
class LabelLocators : public kortest::LabelFixture {
 protected:
  // Writes the label first and then the annotation type under LTYPLM. The table-driven tests call
  // it once per case, so every case must bring its whole label and its own type.
  void use(std::int32_t elementType, const Label& rows, kortest::ItemCounts counts = {}) {
    writeLabel(rows, counts);
    writeCount(element(), "LTYPLM", elementType);
  }
  // Sets one record of an indexed block of the element. The names used, LTPTXT and LTPVAL, have
  // six characters, matching the last argument of the call. A failed ASSERT here only leaves this
  // helper, and the calling test runs on with the failure noted.
  void setIndexed(const char* name, std::int32_t record, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t e = element(), status = 0;
    ASSERT_EQ(tcbmue(&e, name, &type, &one, &record, &value, &status, 6), 0)
        << name << ": " << kortest::messageText();
  }
  // The locators take their arguments by address, so the tests copy this into a local before each
  // call.
  std::int32_t e() const { return element(); }
};

// Whether MESSAGE (trailing blanks included) was handed under " VAL01",
// as far as the 80 characters of a message reach.
bool handed(const ChainRecorder& chain, const char* message) {
  // The comparison is on a prefix: a handed text may go on after MESSAGE, but one shorter than n
  // does not match. The cap matters for the 83-character message of ItemsOfSubTextElements, of
  // which the first 80 are compared.
  const std::size_t n = std::min<std::size_t>(std::strlen(message), 80);
  for (const auto& entry : chain.entries())
    if (entry.kind == kor::element::ChainEntry::kValue && entry.label == " VAL01" &&
        entry.text.compare(0, n, message, n) == 0)
      return true;
  return false;
}

// ---- The published tables ---------------------------------------------------

// The table of codes, as published: the code, its kind and its value.
constexpr char kPublishedCodes[] = R"(
| Code c | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20 | 21 |
| kind | 3 | 15 | 13 | 14 | 16 | 17 | none | none | 39 | 6 | 7 | 22 | 34 | 32 | 33 | 35 | 36 | 25 | 26 | 5 | none |
| value | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 1 | — |
)";
// Text type on the left, code on the right. The code leads on to a kind through the table above:
// text type 2 has code 4, and code 4 has kind 14.
constexpr char kPublishedTextTypes[] =
    "0→9, 1→3, 2→4, 3→6, 4→2, 5→5, 6→14, 7→15, 8→17, 9→13, 10→16, 11→1, 12→12, 13→20, "
    "14→21, 15→10, 16→11, 17→18, 18→19, 19→7";

// Splitting at the bars leaves an empty part before the first bar, then the row's heading, and an
// empty part after the last bar. The loop therefore runs from part 2 to the last but one: "| kind
// | 3 | 15 |" gives 3 and 15. Writing the bound as k + 1 keeps it from wrapping round for a row
// without parts.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> parts = kor::test::split(row, "|");
  std::vector<std::string> out;
  for (std::size_t k = 2; k + 1 < parts.size(); ++k) out.push_back(kor::test::trimBlanks(parts[k]));
  return out;
}

TEST(LocatorTables, CodesKindsAndValuesAsPublished) {
  // The raw string opens with a line break, so rows[0] is empty and the three rows of the table
  // are 1 to 3.
  const std::vector<std::string> rows = kor::test::split(kPublishedCodes, "\n");
  const auto codes = cells(rows[1]), kinds = cells(rows[2]), values = cells(rows[3]);
  // An ASSERT, since a table split wrongly would make the loop meaningless. The loop uses the same
  // k for kinds and values, so the three rows must be equally wide.
  ASSERT_EQ(codes.size(), 21u);
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const int c = std::stoi(codes[k]);
    SCOPED_TRACE(c);
    // "none" stands for kind -1. Codes 7, 8 and 21 have it, and text types 14 and 19 lead to two
    // of these.
    EXPECT_EQ(kor::element::locate::kCodeGroups[c].kind, kinds[k] == "none" ? -1 : std::stoi(kinds[k]));
    // The dash, found under code 21 alone, stands for value 0. Codes 7 and 8 have no kind either
    // but keep value 1.
    EXPECT_EQ(kor::element::locate::kCodeGroups[c].value, values[k] == "—" ? 0 : std::stoi(values[k]));
  }
  for (const std::string& pair : kor::test::split(kPublishedTextTypes, ", ")) {
    const std::vector<std::string> sides = kor::test::split(pair, "→");
    EXPECT_EQ(kor::element::locate::kTextTypeCodes[std::stoi(sides[0])], std::stoi(sides[1])) << pair;
  }
}

// ---- tcgik1 / tcgek1 ----------------------------------------------------------

// One element of each kind a text type names, in text-type order, and a
// second kind-13 element: value kind 1 finds the lowest of a kind anywhere.
const Label kEveryKind = {
    {39, {}}, {13, {}}, {14, {}}, {17, {}}, {15, {}}, {16, {}}, {32, {}}, {33, {}}, {36, {}},
    {34, {}}, {35, {}}, {3, {}},  {22, {}}, {6, {1}}, {7, {1}}, {25, {1}}, {26, {1}}, {13, {}},
};

// tcgik1 goes from text type to code to kind and answers the lowest row of that kind. Text type 1
// has code 3 and so kind 13, which rows 2 and 18 both have, and the answer is 2. With annotation
// type 1 the members of the groups play no part: here most rows hang under no group at all.
TEST_F(LabelLocators, TheGroupOfEveryTextType) {
  use(1, kEveryKind);
  const char* notInModel = "LE TYPE DE TEXTE DEMANDE N EST PAS DANS LE MODELE";
  // Text type -> group, 0 when the search fails.
  const std::int32_t expected[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0, 14, 15, 16, 17, 0};
  for (std::int32_t t = 0; t <= 19; ++t) {
    SCOPED_TRACE(t);
    ChainRecorder chain;
    // Starting at -1 shows that the call itself sets the status to 0. It does so for failed
    // searches too, so only the result tells found from not found.
    std::int32_t group = 0, status = -1, el = e();
    const std::int32_t result = tcgik1(&el, &t, &group, &status);
    EXPECT_EQ(status, 0);
    if (expected[t] != 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(group, expected[t]);
      continue;
    }
    EXPECT_EQ(result, 1);
    // Text type 13 has code 20 and thus a kind, 5, but no row has that kind. It is reported
    // differently from the types whose code has no kind.
    if (t == 13) {
      // No sub-text of origin 20: the type-13 text element is not there.
      EXPECT_EQ(chain.numbers(), Numbers{1});
      EXPECT_TRUE(handed(chain, "LE GROUPE DEMANDE N EXISTE PAS "));
    } else {
      // Text types 14 and 19 come here, through codes 21 and 7, which have no kind to look for.
      // The numbers are compared as a whole list, so their order counts.
      EXPECT_EQ(chain.numbers(), (Numbers{81, 130, 11}));
      EXPECT_EQ(chain.text(" VAL01"), notInModel);
    }
  }
}

TEST_F(LabelLocators, AnnotationTypesWithoutAValueKindAreRefused) {
  use(1, kEveryKind);
  for (std::int32_t type : {0, 20}) {
    SCOPED_TRACE(type);
    // Only the type is overwritten. The label stays complete, so the refusal can come from nothing
    // but the annotation type.
    writeCount(e(), "LTYPLM", type);
    ChainRecorder chain;
    std::int32_t t = 1, group = 0, status = 0, el = e(), one = 1;
    EXPECT_EQ(tcgik1(&el, &t, &group, &status), 1);
    EXPECT_EQ(chain.numbers(), Numbers{130});
    EXPECT_EQ(chain.text(" VAL01"), "ERREUR DE TRADUCTION SOFT BASE2");
    // The work record holds an element type of its own beside the element's LTYPLM. Setting both
    // to the same value makes tcgek1 meet the refused type in either place.
    annotationWorkRecord().elementType = type;
    EXPECT_EQ(tcgek1(&el, &t, &one, &group, &status), 1);
  }
}

// A single dimension: total group 1 with its value+tolerance group (value
// leaf, type-3 group) and a type-1 group of two lines; the second line a
// kind-40 leaf; sub-text 2 of line 1 shows value 1.
const Label kSingle = {
    {19, {2, 5}}, {10, {3, 4}}, {1, {1}}, {17, {}}, {13, {6, 9}},
    {18, {7, 8}}, {5, {1}, 6},  {45, {1}, 7}, {40, {2}},
};
// The same with a second value: total group 6 (kind 38), its
// value+tolerance group 7 with the type-8 group, and a type-7 group.
const Label kDual = {
    {19, {2, 4}}, {10, {3, 5}}, {1, {1}}, {14, {}},  {17, {}},
    {38, {7, 9}}, {29, {8, 10}}, {20, {2}}, {33, {}}, {36, {}},
};
// A chamfer dimension: two subtotal groups (2 and 8), one per label line;
// line 1 with a value+tolerance group holding the type-3 group and a
// type-1 group, line 2 a bare value leaf and a type-2 group.
const Label kChamfer = {
    {19, {2, 8}}, {9, {3, 6}}, {10, {4, 5}}, {1, {1}}, {17, {}},
    {13, {}},     {1, {2}},    {9, {7, 9}},  {14, {}},
};

// tcgek1 is the counterpart of tcgik1: it answers the group under which a new text belongs and
// refuses when the text's own group is already there.
TEST_F(LabelLocators, WhereATextIsToBeMade) {
  struct Case {
    const char* what;
    std::int32_t elementType;
    const Label* label;
    std::int32_t textType, valueNumber, group;  // group 0: refused
    std::int32_t number;                        // first number handed when refused
    const char* message;
  };
  const Case cases[] = {
      {"first value, value kind 1", 1, &kSingle, 2, 1, 1, 0, nullptr},
      {"second value, value kind 1", 1, &kDual, 6, 2, 6, 0, nullptr},
      {"existing group", 1, &kDual, 2, 1, 0, 130, "LE TYPE DE TEXTE DEMANDE EXISTE,IL NE DEVRAIT PAS"},
      {"chamfer line 1, new type-2 group", 6, &kChamfer, 2, 1, 2, 0, nullptr},
      {"chamfer line 2, type 3 without value+tolerance", 6, &kChamfer, 3, 2, 8, 0, nullptr},
      {"chamfer line 1, existing type-1 group", 6, &kChamfer, 1, 1, 0, 1, "LE GROUPE EXISTE  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use(c.elementType, *c.label);
    annotationWorkRecord().elementType = c.elementType;
    ChainRecorder chain;
    std::int32_t group = 0, status = -1, el = e();
    const std::int32_t result = tcgek1(&el, &c.textType, &c.valueNumber, &group, &status);
    EXPECT_EQ(status, 0);
    // The call leaves the value number in the work record, for a refused text as well. tcgik1 has
    // no such argument and depends on the record for it with a chamfer dimension.
    EXPECT_EQ(annotationWorkRecord().valueNumber, c.valueNumber);
    if (c.group != 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(group, c.group);
    } else {
      EXPECT_EQ(result, 1);
      // Must stop the test when nothing was handed, as the next check reads element 0.
      ASSERT_FALSE(chain.numbers().empty());
      EXPECT_EQ(chain.numbers()[0], c.number);
      EXPECT_TRUE(handed(chain, c.message));
    }
    // Checked after success and refusal alike: neither may keep a work area.
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
}

TEST_F(LabelLocators, ChamferGroupsLineByLine) {
  use(6, kChamfer);
  struct Case {
    std::int32_t textType, valueNumber, group;  // group 0: refused
    const char* message;
  };
  const Case cases[] = {
      {1, 1, 6, nullptr},
      {3, 1, 5, nullptr},  // inside the value+tolerance group
      {2, 2, 9, nullptr},
      {2, 1, 0, "LE GROUPE DEMANDE N EXISTE PAS "},
      {3, 2, 0, "LE GROUPE VAL+TOL N'EXISTE PAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.textType << " in line " << c.valueNumber);
    // The line to search is chosen here, through the record, and has to be set before each call.
    annotationWorkRecord().valueNumber = c.valueNumber;
    ChainRecorder chain;
    std::int32_t group = 0, status = 0, el = e();
    const std::int32_t result = tcgik1(&el, &c.textType, &group, &status);
    if (c.group != 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(group, c.group);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(chain.numbers(), Numbers{1});
      EXPECT_TRUE(handed(chain, c.message));
    }
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
}

// ---- tcgik3 ------------------------------------------------------------------

TEST_F(LabelLocators, KindSearchTwiceInOneLoad) {
  // Sixty more sub-text leaves: the three tables no longer fit the value
  // buffer (2 x 69 rows + the lists).
  Label rows = kChamfer;
  for (int k = 0; k < 60; ++k) rows.push_back({5, {1}});
  use(6, rows);
  // Mode 2 makes the first search load the tables. The call then turns it to 1, and the same
  // variable is passed on so that later searches use what was loaded.
  std::int32_t el = e(), status = 0, member = 0, mode = 2;
  const std::int32_t kind13 = 13, kind14 = 14, line1 = 2, line2 = 8;
  ASSERT_EQ(tcgik3(&el, &kind13, &line1, &mode, &member, &status), 0);
  EXPECT_EQ(member, 6);
  EXPECT_EQ(mode, 1);
  // The position counts within the group's member list: group 2 has the members 3 and 6, and 6
  // comes second.
  EXPECT_EQ(annotationWorkRecord().foundPosition, 2);
  // The area outlives the call on purpose, since the searches with mode 1 work on it. Whoever
  // calls tcgik3 directly has to give it back.
  EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
  const long reads = host::fixture::callCount("adres1");
  ASSERT_EQ(tcgik3(&el, &kind14, &line2, &mode, &member, &status), 0);
  EXPECT_EQ(member, 9);
  ASSERT_EQ(tcgik3(&el, &kind14, &line1, &mode, &member, &status), 0);
  // A kind the group lacks is no failure: the result is 0 and the member -1. Callers have to look
  // at the member as well as the result.
  EXPECT_EQ(member, -1);
  EXPECT_EQ(host::fixture::callCount("adres1"), reads) << "a search with mode 1 reads nothing";
  // A group outside the table, and one past the lists read.
  for (std::int32_t group : {0, 70}) {
    ChainRecorder chain;
    EXPECT_EQ(tcgik3(&el, &kind14, &group, &mode, &member, &status), 1) << group;
    EXPECT_EQ(chain.numbers(), Numbers{81});
  }
  // Ends the span in which mode 1 may be used, because the loaded tables go with the area.
  kor::element::locate::giveBackKindSearchArea();
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);

  // The group searches give the search's area back, found or not.
  annotationWorkRecord().valueNumber = 1;
  const std::int32_t type1 = 1, type2 = 2, one = 1;
  std::int32_t group = 0;
  EXPECT_EQ(tcgik1(&el, &type1, &group, &status), 0);
  EXPECT_EQ(group, 6);
  EXPECT_EQ(tcgik1(&el, &type2, &group, &status), 1);
  EXPECT_EQ(tcgek1(&el, &type1, &one, &group, &status), 1);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

TEST_F(LabelLocators, RefusedWorkAreas) {
  Label rows = kChamfer;
  // Gives 139 rows. The label has to be long enough for all three locators to ask for a work area,
  // otherwise there would be nothing to refuse.
  for (int k = 0; k < 130; ++k) rows.push_back({5, {1}});
  use(6, rows);
  std::int32_t el = e(), status = 0, out = 0, mode = 2;
  const std::int32_t kind = 13, group = 2;
  struct Case {
    const char* what;
    // Each call is run twice, so it has to start from the same state both times. The one for
    // tcgik3 sets mode back to 2, because a successful search leaves 1 there and the second run
    // would then load nothing.
    std::function<std::int32_t()> call;
    Numbers numbers;
    const char* message;
  };
  // Ten words are enough, since tcgimv is asked for one line only.
  std::int32_t table[10] = {};
  const std::int32_t valueKind = 2, lines = 1, values = 1;
  const Case cases[] = {
      {"tcgit1", [&] { return tcgit1(&el, &kind, &out, &status); }, {125},
       "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE"},
      {"tcgik3", [&] { mode = 2; return tcgik3(&el, &kind, &group, &mode, &out, &status); },
       {125, 131, 11, 81}, "L ALLOCATION DYAMIQUE NON FAITE, PROBLEME DE BASE"},
      {"tcgimv", [&] { return tcgimv(&el, &valueKind, &lines, &values, table, &status); },
       {3, 81}, "ERREUR ALTES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Once as it runs, so that only the call's own work area is left to
    // refuse.
    EXPECT_EQ(c.call(), 0);
    // Done for every case, though tcgik3 is the one that keeps its area after success. Without it
    // that area would count among those held below.
    kor::element::locate::giveBackKindSearchArea();
    // The block caches keep areas of their own.
    const std::size_t held = host::fixture::liveWorkAreas();
    // The refusal must not last beyond this round, as the next case begins with a call that has to
    // succeed.
    host::fixture::refuse("altes");
    ChainRecorder chain;
    EXPECT_EQ(c.call(), 1);
    EXPECT_EQ(chain.numbers(), c.numbers);
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    // A refused call leaves exactly the areas that were there before it.
    EXPECT_EQ(host::fixture::liveWorkAreas(), held);
  }
}

// ---- Lines, sub-texts and items ---------------------------------------------------

TEST_F(LabelLocators, SubTextsByTextTypeLineAndNumber) {
  use(1, kSingle);
  // The leaf's number picks the record, and its kind picks the block. Row 7 is {5, {1}} and reads
  // LTPTXT record 1. Row 8 is {45, {1}} and reads LTPVAL record 1, which gives holder 2 instead of
  // 1. Row 9 is {40, {2}} and reads LTPTXT record 2. The item answered is the leaf's number: 1, 1
  // and 2.
  setIndexed("LTPTXT", 1, 1);
  setIndexed("LTPTXT", 2, 3);
  setIndexed("LTPVAL", 1, 2);
  struct Case {
    const char* what;
    std::int32_t line, subText;
    std::int32_t lineElement, subTextElement, item, holder, subTextKind;
  };
  const Case cases[] = {
      {"a sub-text", 1, 1, 6, 7, 1, 1, 2},
      {"a value sub-text", 1, 2, 6, 8, 1, 2, 1},
      {"a kind-40 line answers itself", 2, 5, 9, 9, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t el = e(), textType = 1, unused = 0, item = 0, holder = 0, status = -1, sub = 0;
    ASSERT_EQ(tcgitx(&el, &unused, &textType, &c.line, &c.subText, &item, &holder, &status), 0)
        << kortest::messageText();
    const auto& record = annotationWorkRecord();
    EXPECT_EQ(record.locatedGroup, 5);
    EXPECT_EQ(record.locatedLine, c.lineElement);
    EXPECT_EQ(record.locatedSubText, c.subTextElement);
    EXPECT_EQ(record.linePosition, c.line);
    // The position is the number asked for, not one found: the kind-40 line has no sub-texts, yet
    // 5 is recorded for it.
    EXPECT_EQ(record.subTextPosition, c.subText);
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(holder, c.holder);
    EXPECT_EQ(record.subTextKind, c.subTextKind);
    // tcgetx takes the same request and must arrive at the same sub-text, but hands back its
    // element instead of item and holder.
    EXPECT_EQ(tcgetx(&el, &unused, &textType, &c.line, &c.subText, &sub, &status), 0);
    EXPECT_EQ(sub, c.subTextElement);
  }
}

TEST_F(LabelLocators, LinesAndSubTextsBeyondTheCounts) {
  use(1, kSingle);
  struct Case {
    const char* what;
    std::int32_t textType, line, subText;
    Numbers numbers;
    const char* message;
    const char* countLabel;  // and the count 2 under it
  };
  const Case cases[] = {
      {"line 3 of 2", 1, 3, 1, {3, 130, 11},
       "LE NOMBRE DE LIGNE DANS LE MODELE EST INFERIEURAU NUMERO DE LIGNE DEMANDEE", " VAL05"},
      {"line 0", 1, 0, 1, {3, 130, 11},
       "LE NOMBRE DE LIGNE DANS LE MODELE EST INFERIEURAU NUMERO DE LIGNE DEMANDEE", " VAL05"},
      {"sub-text 3 of 2", 1, 1, 3, {3, 130, 11}, "LE NUMERO DU SOUS-TEXTE NON VALIDE", " VAL07"},
      {"sub-text 0", 1, 1, 0, {3, 130, 11}, "LE NUMERO DU SOUS-TEXTE NON VALIDE", " VAL07"},
      // The failed search's own report, then the locator's.
      {"no group of the text type", 2, 1, 1, {81, 130, 11, 135},
       "LA RECHERCHE DU GROUPE N\"A PAS REUSSI ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChainRecorder chain;
    std::int32_t el = e(), unused = 0, item = 0, holder = 0, status = 0;
    EXPECT_EQ(tcgitx(&el, &unused, &c.textType, &c.line, &c.subText, &item, &holder, &status), 1);
    // The whole list is compared, so the order in which the nested calls report is part of what is
    // checked.
    EXPECT_EQ(chain.numbers(), c.numbers);
    EXPECT_TRUE(handed(chain, c.message));
    if (c.countLabel != nullptr) {
      EXPECT_EQ(chain.integer(c.countLabel), 2);
    }
  }
  // The line locator called directly, with the group already known. On failure it sets the line
  // element to -1, where out started at 0.
  std::int32_t el = e(), group = 5, line = 3, out = 0, status = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgit2(&el, &group, &line, &out, &status), 1);
  EXPECT_EQ(chain.text(" VAL04"), "LE NOMBRE DE LIGNE DANS LE MODELE EST:");
  EXPECT_EQ(out, -1);
}

TEST_F(LabelLocators, ItemsOfSubTextElements) {
  use(1, kSingle);
  // Row 7 reads the 8 from LTPTXT and row 8 the 5 from LTPVAL, and neither is accepted there. The
  // same 5 is a good value in LTPTXT, as TheSubTextOfAText shows, so the two blocks have separate
  // sets of codes.
  setIndexed("LTPTXT", 1, 8);
  setIndexed("LTPVAL", 1, 5);
  struct Case {
    std::int32_t subTextElement;
    const char* message;
  };
  const Case cases[] = {
      {8, "LA VALEUR LUE DANS LE BLOC VALEUR N EST PAS DU TYPE ATTRIBUT OU PROGRAMME NUMERIQUE"},
      {7, "LE CODE D ORIGINE DU SOUS TEXTE NE CORRESPOND A RIEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTextElement);
    ChainRecorder chain;
    std::int32_t el = e(), item = 0, holder = 0, status = 0;
    EXPECT_EQ(tcgit4(&el, &c.subTextElement, &item, &holder, &status), 1);
    EXPECT_EQ(chain.numbers(), Numbers{123});
    EXPECT_TRUE(handed(chain, c.message));
  }
  // A symbol sub-text: kind 4 whatever its origin; tcget4 leaves the
  // requested number alone.
  writeLabel({{49, {1}}});
  // The label holds no 77, so finding it again after tcget4 shows the field was not written.
  // tcgit4 then replaces it with 1, the number in the leaf.
  annotationWorkRecord().requestedNumber = 77;
  std::int32_t el = e(), sub = 1, item = 0, holder = 0, status = 0;
  ASSERT_EQ(tcget4(&el, &sub, &item, &holder, &status), 0);
  EXPECT_EQ(annotationWorkRecord().subTextKind, 4);
  EXPECT_EQ(annotationWorkRecord().requestedNumber, 77);
  ASSERT_EQ(tcgit4(&el, &sub, &item, &holder, &status), 0);
  EXPECT_EQ(annotationWorkRecord().requestedNumber, 1);
}

TEST_F(LabelLocators, AFeatureIsItsOwnGroupLineAndSubText) {
  use(13, {{5, {1}}});
  setIndexed("LTPTXT", 1, 1);
  for (std::int32_t line : {1, 2}) {
    std::int32_t el = e(), type = 0, unused = 0, s = 3, item = 0, holder = 0, status = 0;
    ASSERT_EQ(tcgitx(&el, &unused, &type, &line, &s, &item, &holder, &status), 0);
    const auto& record = annotationWorkRecord();
    EXPECT_EQ(record.locatedGroup, 1);
    EXPECT_EQ(record.locatedLine, 1);
    EXPECT_EQ(record.locatedSubText, 1);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(holder, 1);
  }
}

// ---- Values ------------------------------------------------------------------

TEST_F(LabelLocators, TheElementOfAValue) {
  struct Case {
    const char* what;
    std::int32_t elementType;
    const Label* label;
    std::int32_t valueNumber, value, presence, valueElement;
  };
  const Case cases[] = {
      {"single, value 1", 1, &kSingle, 1, 1, 2, 3},
      {"dual, value 1", 1, &kDual, 1, 1, 2, 3},
      {"dual, value 2", 1, &kDual, 1, 2, 2, 8},
      {"chamfer, line 2", 6, &kChamfer, 2, 1, 2, 7},
      {"single, value 2", 1, &kSingle, 1, 2, 1, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use(c.elementType, *c.label);
    ChainRecorder chain;
    // The -5 cannot be a row number, so seeing it again shows that a missing value leaves the
    // argument untouched.
    std::int32_t el = e(), presence = 0, valueElement = -5, status = 0;
    EXPECT_EQ(tcgiu2(&el, &c.valueNumber, &c.value, &presence, &valueElement, &status), 0);
    EXPECT_EQ(presence, c.presence);
    EXPECT_EQ(valueElement, c.valueElement);
    // A missing value still returns 0, but it does leave a report in the chain, ending with number
    // 81.
    if (c.presence == 1) {
      ASSERT_FALSE(chain.numbers().empty());
      EXPECT_EQ(chain.numbers().back(), 81);
      EXPECT_TRUE(handed(chain, "ON N EST PAS DANS LE CAS DUAL "));
    }
  }
}

TEST_F(LabelLocators, TextTypesPresentInEachLine) {
  struct Case {
    const char* what;
    std::int32_t elementType;
    const Label* label;
    std::int32_t valueKind, lines, values;
    std::vector<std::int32_t> table;  // ten words per line
  };
  const std::vector<std::int32_t> none(10, 1);
  // Text type k has word k - 1 of its line, holding 2 when present and 1 when not: with({2, 3})
  // gives 1 2 2 1 1 1 1 1 1 1.
  auto with = [](std::vector<std::int32_t> present) {
    std::vector<std::int32_t> w(10, 1);
    for (std::int32_t k : present) w[k - 1] = 2;
    return w;
  };
  auto join = [](std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Text types 2, 3, 7 and 8 are kinds 14, 17, 33 and 36 of the dual label. The last two belong to
  // the second value and drop out when only one value is asked for. A line the label lacks is no
  // error and shows nothing present.
  const Case cases[] = {
      {"dual, one line", 1, &kDual, 1, 1, 2, with({2, 3, 7, 8})},
      {"dual, first value only", 1, &kDual, 1, 1, 1, with({2, 3})},
      {"chamfer, two lines", 6, &kChamfer, 2, 2, 1, join(with({1, 3}), with({2}))},
      {"chamfer, a third line it lacks", 6, &kChamfer, 2, 3, 1,
       join(join(with({1, 3}), with({2})), none)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use(c.elementType, *c.label);
    // Sized by the expected table, ten words for each line asked for: three lines need 30.
    std::vector<std::int32_t> table(c.table.size(), 1);
    std::int32_t el = e(), status = -1;
    ASSERT_EQ(tcgimv(&el, &c.valueKind, &c.lines, &c.values, table.data(), &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(table, c.table);
  }
}

TEST_F(LabelLocators, TheSubTextOfAText) {
  // Whole-label group 1, its line 2, the line's sub-text 3.
  use(9, {{39, {2}}, {18, {3}, 1}, {5, {1}, 2}});
  setIndexed("LTPTXT", 1, 5);
  std::int32_t el = e(), type = 0, unused = 0, line = 1, s = 1, item = 0, holder = 0, status = 0;
  ASSERT_EQ(tcgitx(&el, &unused, &type, &line, &s, &item, &holder, &status), 0) << kortest::messageText();
  EXPECT_EQ(annotationWorkRecord().locatedGroup, 1);
  EXPECT_EQ(annotationWorkRecord().locatedLine, 2);
  EXPECT_EQ(annotationWorkRecord().locatedSubText, 3);
  EXPECT_EQ(item, 1);
  EXPECT_EQ(holder, 1);
  // The number of the leaf {5, {1}}, the same one that is answered as the item.
  EXPECT_EQ(annotationWorkRecord().requestedNumber, 1);
}

}  // namespace
