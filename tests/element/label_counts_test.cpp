// Member counts of a group and the size of the text-line table; the label
// fixture's rows and the kind table.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kortest::Label;
using kor::element::ChainRecorder;

// Checks the calls that read, raise and write a group's member count and the text-line table's row
// count, then the table that sorts kinds into classes. Each label test writes its rows into the
// fixture's element, makes the calls on that element and reads the stored block back, so an answer
// is compared with what was stored. The kind test touches no element and parses a published list
// instead.
class LabelCounts : public kortest::LabelFixture {};

// A text: the whole-label group, one line, two sub-text leaves.
const Label kText = {{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3, 1.5, 0, 2}};

// The second leaf also carries offsets and a frame number; 1.5 is exact in the 32-bit field, so
// plain equality holds.
TEST_F(LabelCounts, RowsReadBackAsWritten) {
  writeLabel(kText);
  EXPECT_EQ(readLabel(), kText);
  EXPECT_TRUE(labelHolds());
  // No counts were passed, so writeLabel raised LNBTXT to the highest sub-text shown, 2.
  EXPECT_EQ(readCount(element(), "LNBTXT"), 2);
}

TEST_F(LabelCounts, GroupCountReadRaisedAndWritten) {
  writeLabel({{39, {2}}, {18, {3, 4, 5}, 1}, {5, {1}, 2}, {5, {2}, 3}, {5, {3}, 4}});
  std::int32_t e = element(), group = 2, count = -1, status = -1;
  ASSERT_EQ(tcgjlg(&e, &group, &count, &status), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(tcgjig(&e, &group, &count, &status), 0);
  EXPECT_EQ(count, 4);
  // readLabel lists as many members as LNBGRP says, so a fourth appears from a slot the test never
  // filled; only the length is compared.
  EXPECT_EQ(readLabel()[1].members.size(), 4u);
  // A leaf reads as one member.
  std::int32_t leaf = 3;
  ASSERT_EQ(tcgjlg(&e, &leaf, &count, &status), 0);
  EXPECT_EQ(count, 1);
}

TEST_F(LabelCounts, WritingACountReadsNothing) {
  writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}});
  std::int32_t e = element(), group = 1, zero = 0, status = -1;
  // A read refused would fail the call; the write alone succeeds.
  host::fixture::refuse("adres1", 2);
  ASSERT_EQ(tcgjeg(&e, &group, &zero, &status), 0) << kortest::messageText();
  // A count of 0 is enough to hide member 3, which writeLabel had stored.
  EXPECT_TRUE(readLabel()[0].members.empty());
}

TEST_F(LabelCounts, TableSizeAppendsFromOne) {
  writeLabel({});
  std::int32_t e = element(), count = -1, status = -1;
  // The count starts at -1, so reading 0 shows that the call wrote its answer.
  ASSERT_EQ(tcgjll(&e, &count, &status), 0);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(tcgjil(&e, &count, &status), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(readCount(e, "LNLTAB"), 1);
}

TEST_F(LabelCounts, FailedReadAndWriteHandTheirExits) {
  writeLabel(kText);
  std::int32_t e = element(), beyond = 9, count = 0, status = 0;
  {
    ChainRecorder chain;
    EXPECT_EQ(tcgjlg(&e, &beyond, &count, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{81}));
  }
  {
    ChainRecorder chain;
    const std::int32_t n = 3;
    EXPECT_EQ(tcgjeg(&e, &beyond, &n, &status), 1);
    // The failed write leaves two numbers where the failed read leaves one, and their order is
    // compared too.
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{82, 81}));
  }
  EXPECT_EQ(readLabel(), kText);
}

// The kind classes as the label's description gives them.
constexpr char kPublishedKinds[] = R"(
- group kinds: 3, 8-19, 22, 27-39, 41, 42;
- value leaves (the item is a value, `LNBVAL`): 1, 2, 20, 21, 45, 46, 47, 48, 50, 51;
- tolerance leaves (the item is a tolerance, `LNBTOL`): 4, 23;
- text leaves (the item is a sub-text, `LNBTXT`): 5, 6, 7, 24, 25, 26, 40, 43, 44, 49.
)";

TEST(LabelKinds, ClassesAsPublished) {
  using kor::element::label::KindClass;
  std::vector<KindClass> expected(52, KindClass::kNone);
  std::istringstream lines(kPublishedKinds);
  std::string line;
  int listed = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const KindClass c = line.find("group") != std::string::npos       ? KindClass::kGroup
                        : line.find("value leaves") != std::string::npos ? KindClass::kValueLeaf
                        : line.find("tolerance") != std::string::npos ? KindClass::kToleranceLeaf
                                                                      : KindClass::kTextLeaf;
    // The search for the colon starts after the bracketed remark if there is one, which also
    // leaves the bullet's dash out of the range test below.
    std::istringstream items(line.substr(line.find(':', line.find("`)") == std::string::npos
                                                            ? 0
                                                            : line.find("`)")) +
                                         1));
    std::string item;
    while (std::getline(items, item, ',')) {
      const std::size_t dash = item.find('-');
      // stoi skips the leading blank and stops at the first non-digit, so " 8-19" gives 8 and
      // "42;" gives 42.
      const int first = std::stoi(item);
      const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
      for (int k = first; k <= last; ++k) {
        EXPECT_EQ(expected[k], KindClass::kNone) << "kind " << k << " listed twice";
        expected[k] = c;
        ++listed;
      }
    }
  }
  // With no kind listed twice, a total of 51 means that no kind from 1 to 51 is left out.
  EXPECT_EQ(listed, 51);
  // 0 and 52 lie just outside the kinds; 52 is also past the end of the vector, so it is never
  // used as an index.
  for (int k = 0; k <= 52; ++k)
    EXPECT_EQ(kor::element::label::kindClass(k), k <= 51 ? expected[k] : KindClass::kNone)
        << "kind " << k;
  // The second value's kinds: k + 19 for kinds 1 to 19 only.
  for (int k = 1; k <= 19; ++k) {
    EXPECT_EQ(kor::element::label::secondValueKind(k), k + 19);
    // For example 4 and 23 are both tolerance leaves.
    EXPECT_EQ(kor::element::label::kindClass(k + 19), kor::element::label::kindClass(k)) << k;
  }
  EXPECT_EQ(kor::element::label::secondValueKind(43), 0);
}

}  // namespace
