// Removing an item from its block and renumbering the references to the
// items above it: the leaves (in the model and in the working copy), the
// tolerances' value numbers, the related values of sub-texts and values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/item_blocks.h"
#include "element/create/label_working_copy.h"
#include "tests/element/label_fixture.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;
namespace items = kor::element::items;

class ItemRenumbering : public kortest::LabelFixture {
 protected:
  std::int32_t intAt(const char* name, std::int32_t i) const {
    const std::int32_t e = element(), type = 4, one = 1;
    std::int32_t v = 0, status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &one, &i, &v, &status, 6), 0) << name;
    return v;
  }
  std::int32_t count(const char* name) const { return readCount(element(), name); }
};

TEST(ItemBlocks, TableIsThePublishedOne) {
  const std::string published =
      "| 1 | sub-texts | `LNBTXT`, indicator 5 | 5, 6, 7, 24, 25, 26, 40, 43, 44, 49 |\n"
      "| 2 | values | `LNBVAL`, indicator 2 | 1, 2, 20, 21, 45, 46, 47, 48, 50, 51 |\n"
      "| 3 | tolerances | `LNBTOL`, indicator 3 | 4, 23 |\n";
  std::vector<std::int32_t> blockOf(52, 0);
  for (const std::string& row : kor::test::split(published, "\n")) {
    if (row.empty()) continue;
    const std::vector<std::string> cells = kor::test::split(row, "|");
    const std::int32_t b = std::stoi(cells[1]);
    SCOPED_TRACE(b);
    const std::string field = kor::test::trimBlanks(cells[3]);
    EXPECT_EQ(field.substr(1, 6), items::kItemBlocks[b].countField);
    EXPECT_EQ(std::stoi(field.substr(field.find("indicator ") + 10)),
              items::kItemBlocks[b].indicator);
    for (const std::string& k : kor::test::split(cells[4], ",")) blockOf[std::stoi(k)] = b;
  }
  for (std::int32_t kind = 0; kind <= 51; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(items::blockOfKind(kind), blockOf[kind]);
    for (std::int32_t b = 0; b <= 4; ++b)
      EXPECT_EQ(items::showsItemOf(kind, b), b == blockOf[kind] && b != 0);
  }
}

// Leaves of kind K showing items 1..4 of their block, one leaf of another
// block showing 3; item 2 leaves its block.
TEST_F(ItemRenumbering, RemovingAnItemLowersTheLeavesAboveItOfItsBlockOnly) {
  struct Case {
    std::int32_t indblc, kind, otherKind;
    const char* count;
  } cases[] = {
      {1, 5, 1, "LNBTXT"},
      {1, 43, 4, "LNBTXT"},
      {2, 45, 5, "LNBVAL"},
      {2, 20, 23, "LNBVAL"},
      {3, 23, 5, "LNBTOL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    writeLabel({{39, {2, 3, 4, 5, 6}},
                {c.kind, {1}, 1},
                {c.kind, {2}, 1},
                {c.kind, {3}, 1},
                {c.kind, {4}, 1},
                {c.otherKind, {3}, 1}},
               {4, 4, 4});
    std::int32_t e = element(), n = 2, status = -1;
    ASSERT_EQ(tcgidt(&e, &n, &c.indblc, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    // The leaf that showed 2 still shows it: removing it is the caller's work.
    const Label after = readLabel();
    std::vector<std::int32_t> shown;
    for (const auto& r : after) shown.push_back(r.members[0]);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{2, 1, 2, 2, 3, 3}));
    EXPECT_EQ(count(c.count), 3);
    for (const char* other : {"LNBTXT", "LNBVAL", "LNBTOL"})
      if (std::string(other) != c.count) {
        EXPECT_EQ(count(other), 4) << other;
      }
  }
}

TEST_F(ItemRenumbering, BlockIndicatorOutsideOneToThreeIsRefusedBeforeAnythingIsRemoved) {
  const Label rows = {{39, {2}}, {5, {1}, 1}};
  writeLabel(rows, {1, 1, 1});
  for (std::int32_t indblc : {0, 4}) {
    SCOPED_TRACE(indblc);
    ChainRecorder chain;
    std::int32_t e = element(), n = 1, status = 0;
    EXPECT_EQ(tcgidt(&e, &n, &indblc, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
    EXPECT_EQ(chain.text(" VAL01"), "ARGUMENT INDBLC PAS VALABLE BORNE 1 ET 3");
    std::int32_t kinds[] = {39, 5}, positions[] = {1, 2}, list[] = {2, 1}, two = 2;
    EXPECT_EQ(tcgid55(&e, &n, &indblc, &two, kinds, positions, list, &status), 1);
    EXPECT_EQ(readLabel(), rows);
    EXPECT_EQ(count("LNBTXT"), 1);
  }
}

// The find entry answers the first leaf showing the item and changes
// nothing, also when no leaf shows it.
TEST_F(ItemRenumbering, FindingTheLeafOfAnItemChangesNothing) {
  const Label rows = {{39, {2, 3, 4, 5}}, {5, {3}, 1}, {5, {4}, 1}, {1, {2}, 1}, {5, {2}, 1}};
  writeLabel(rows, {2, 0, 4});
  std::int32_t e = element(), n = 2, block = 1, leaf = 0, status = -1;
  EXPECT_EQ(tcgebt(&e, &n, &block, &leaf, &status), 0);
  EXPECT_EQ(leaf, 5);
  EXPECT_EQ(readLabel(), rows);

  ChainRecorder chain;
  n = 1;
  EXPECT_EQ(tcgebt(&e, &n, &block, &leaf, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(chain.text(" VAL01"), "L'INDICE DEMANDE N'EXISTE PAS");
  EXPECT_EQ(readLabel(), rows);
  kor::clearLastErrorNumber();
}

// Value 1 of three leaves: the tolerances' value numbers, the related value
// of the sub-texts of LORTXT 12 or 1 and of the values of LTPVAL 1, 6 or 10
// above it drop by one, no other.
TEST_F(ItemRenumbering, RemovingAValueLowersTheValueReferencesAboveIt) {
  writeLabel({{39, {2, 3, 4}}, {1, {1}, 1}, {1, {2}, 1}, {1, {3}, 1}}, {3, 3, 4});
  const std::int32_t codes[] = {12, 1, 3, 12}, related[] = {2, 3, 3, 1};
  for (std::int32_t i = 1; i <= 4; ++i) {
    setItem("LORTXT", 4, i, codes[i - 1]);
    setItem("LNTREL", 4, i, related[i - 1]);
  }
  const std::int32_t types[] = {1, 3, 10}, valueRelated[] = {3, 3, 2};
  const std::int32_t tolerances[] = {2, 3, 1};
  for (std::int32_t i = 1; i <= 3; ++i) {
    setItem("LTPVAL", 4, i, types[i - 1]);
    setItem("LNVREL", 4, i, valueRelated[i - 1]);
    setItem("LNMVAL", 4, i, tolerances[i - 1]);
  }
  std::int32_t e = element(), n = 1, block = 2, status = -1;
  ASSERT_EQ(tcgid5(&e, &n, &block, &status), 0) << kortest::messageText();
  EXPECT_EQ(count("LNBVAL"), 2);
  // Tolerance 3 named the removed value; removing it is the caller's work.
  EXPECT_EQ((std::vector<std::int32_t>{intAt("LNMVAL", 1), intAt("LNMVAL", 2), intAt("LNMVAL", 3)}),
            (std::vector<std::int32_t>{1, 2, 1}));
  EXPECT_EQ((std::vector<std::int32_t>{intAt("LNTREL", 1), intAt("LNTREL", 2), intAt("LNTREL", 3),
                                       intAt("LNTREL", 4)}),
            (std::vector<std::int32_t>{1, 2, 3, 1}));
  // The former values 2 (LTPVAL 3: not concerned) and 3 (10: lowered).
  EXPECT_EQ((std::vector<std::int32_t>{intAt("LNVREL", 1), intAt("LNVREL", 2)}),
            (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(readLabel()[2].members[0], 1);
  EXPECT_EQ(readLabel()[3].members[0], 2);
}

// The same removal on the working copy written back whole, and on the
// model, gives the same stored table.
TEST_F(ItemRenumbering, WorkingCopyRenumberedAndWrittenBackEqualsTheModelRenumbering) {
  const Label rows = {{39, {2, 5}},       {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3},
                      {18, {6, 7, 8}, 2}, {5, {3}, 5},     {1, {1}, 6}, {5, {4}, 7}};
  writeLabel(rows, {1, 0, 4});
  std::int32_t e = element(), k = 4, n = 2, block = 1, status = -1;

  kor::element::WorkingCopy copy;
  ASSERT_EQ(copy.build(&e, &status), kor::element::WorkingCopy::Outcome::kBuilt);
  EXPECT_EQ(copy.rows(), 8);
  EXPECT_EQ(copy.listed(), 12);
  std::int32_t rowsInCopy = copy.rows();
  tcgid66(&e, &k, &rowsInCopy, copy.counts(), copy.firsts(), copy.references(), copy.members(),
          &status);
  ASSERT_EQ(tcgid55(&e, &n, &block, &rowsInCopy, copy.kinds(), copy.firsts(), copy.members(),
                    &status),
            0)
      << kortest::messageText();
  ASSERT_TRUE(copy.writeBack(&e, &status));

  const std::int32_t model = newAnnotation(1);
  writeLabel(model, rows, {1, 0, 4});
  std::int32_t m = model;
  ASSERT_EQ(tcgid6(&m, &k, &status), 0) << kortest::messageText();
  ASSERT_EQ(tcgidt(&m, &n, &block, &status), 0) << kortest::messageText();
  const Label expected = {{39, {2, 4}},       {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3},
                          {18, {5, 6, 7}, 2}, {5, {2}, 4},     {1, {1}, 5}, {5, {3}, 6}};
  EXPECT_EQ(readLabel(), expected);
  EXPECT_EQ(readLabel(model), expected);
  EXPECT_EQ(readCount(model, "LNBTXT"), 3);
  EXPECT_EQ(count("LNBTXT"), 3);
}

}  // namespace
