// Inserting members into a group's list (through the whole member table and
// through the one list), chaining the references of the new member and its
// successor, and removing members.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
using kortest::LabelRow;

using Insert = std::int32_t (*)(const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                std::int32_t*);
// An insertion routine under its name.
struct Inserter {
  const char* name;
  Insert run;
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Inserter& i) { return os << i.name; }

// A text of one line (element 2) of three sub-texts (3, 4, 5) and a new
// sub-text leaf 6 that belongs to nothing yet.
const Label kLine = {{39, {2}}, {18, {3, 4, 5}, 1}, {5, {1}, 2}, {5, {2}, 3}, {5, {3}, 4}, {5, {4}}};

struct InsertionCase {
  const char* what;
  // Side 1 puts the new member at the position itself and shifts the rest up; side 2 puts it
  // directly behind the member at that position. So side 1 at 2 and side 2 at 1 give the same
  // list, {3, 6, 4, 5}.
  std::int32_t side, position;
  std::vector<std::int32_t> members;        // of the line afterwards
  // The first member refers to its line, element 2, and each later one to the member before it.
  // For the list {3, 6, 4, 5}, 3 refers to 2, 6 to 3, 4 to 6 and 5 to 4; in the order of elements
  // 3, 4, 5, 6 that reads {2, 6, 4, 3}.
  std::vector<std::int32_t> references;     // of elements 3, 4, 5, 6 afterwards
  // -1 stands for no neighbour: a new first member has no predecessor, although it then refers to
  // the line, and a new last member has no successor.
  std::int32_t predecessor, successor;      // as the reference step records them
};

const InsertionCase kInsertions[] = {
    {"first", 1, 1, {6, 3, 4, 5}, {6, 3, 4, 2}, -1, 3},
    {"at a middle position", 1, 2, {3, 6, 4, 5}, {2, 6, 4, 3}, 3, 4},
    {"at the last position", 1, 4, {3, 4, 5, 6}, {2, 3, 4, 5}, 5, -1},
    {"after the first", 2, 1, {3, 6, 4, 5}, {2, 6, 4, 3}, 3, 4},
    {"after a middle member", 2, 2, {3, 4, 6, 5}, {2, 3, 6, 4}, 4, 5},
    {"after the last", 2, 3, {3, 4, 5, 6}, {2, 3, 4, 5}, 5, -1},
};

class MemberInsertion : public kortest::LabelFixture,
                        public ::testing::WithParamInterface<Inserter> {
 protected:
  // Raises the line's count as the callers do and inserts element 6.
  std::int32_t insert(std::int32_t side, std::int32_t position) {
    raise();
    return run(side, position);
  }
  void raise() {
    // tcgjig stores a count one higher and leaves a slot of 0 at the end of the list, so {3, 4, 5}
    // becomes {3, 4, 5, 0}. The insertion fills this slot and does not make it itself.
    std::int32_t e = element(), group = 2, count = 0, status = 0;
    EXPECT_EQ(tcgjig(&e, &group, &count, &status), 0);
  }
  std::int32_t run(std::int32_t side, std::int32_t position) {
    std::int32_t e = element(), group = 2, count = 0, status = 0, member = 6;
    EXPECT_EQ(tcgjlg(&e, &group, &count, &status), 0);
    // The insertion routines take only element, member and group as arguments; side and position
    // reach them through the shared work record and must be set before the call.
    annotationWorkRecord().insertionSide = side;
    annotationWorkRecord().insertionPosition = position;
    annotationWorkRecord().memberCount = count;
    const std::int32_t result = GetParam().run(&e, &member, &group, &status);
    // Holds for refused calls too: a refusal shows in the result and the failure chain, not in the
    // status.
    EXPECT_EQ(status, 0);
    return result;
  }
};

TEST_P(MemberInsertion, EachSideAtFirstMiddleAndLast) {
  for (const InsertionCase& c : kInsertions) {
    SCOPED_TRACE(c.what);
    writeLabel(kLine);
    ASSERT_EQ(insert(c.side, c.position), 0) << kortest::messageText();
    // Runs after the list is stored: the new member gets its predecessor as reference, and its
    // successor gets the new member. The status starts at -1, so a 0 proves that the routine wrote
    // it.
    std::int32_t e = element(), group = 2, member = 6, status = -1;
    ASSERT_EQ(tcgix2(&e, &member, &group, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    Label expected = kLine;
    expected[1].members = c.members;
    for (int k = 0; k < 4; ++k) expected[2 + k].reference = c.references[k];
    EXPECT_EQ(readLabel(), expected);
    EXPECT_TRUE(labelHolds());
    EXPECT_EQ(annotationWorkRecord().predecessorElement, c.predecessor);
    EXPECT_EQ(annotationWorkRecord().successorElement, c.successor);
  }
}

TEST_P(MemberInsertion, PositionsOutsideTheListAreRefusedUnchanged) {
  struct Bad {
    std::int32_t side, position;
  };
  // With the count raised to 4, side 1 takes positions 1 to 4, but side 2 only 1 to 3, as position
  // 4 is still the empty slot with no member to follow. Sides 0 and 3 are refused at positions
  // that sides 1 and 2 accept.
  for (const Bad& b : {Bad{1, 0}, Bad{1, 5}, Bad{2, 0}, Bad{2, 4}, Bad{3, 1}, Bad{0, 2}}) {
    SCOPED_TRACE("side " + std::to_string(b.side) + " position " + std::to_string(b.position));
    writeLabel(kLine);
    std::int32_t e = element(), group = 2, count = 0, status = 0;
    ASSERT_EQ(tcgjig(&e, &group, &count, &status), 0);
    // Taken after the raise, since a refused insertion keeps the raised count and its empty slot.
    const Label raised = readLabel();
    annotationWorkRecord().insertionSide = b.side;
    annotationWorkRecord().insertionPosition = b.position;
    ChainRecorder chain;
    std::int32_t member = 6;
    EXPECT_EQ(GetParam().run(&e, &member, &group, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(readLabel(), raised);
  }
}

TEST_P(MemberInsertion, RefusedCopyHands121) {
  writeLabel(kLine);
  raise();
  const Label raised = readLabel();
  host::fixture::refuse("crccop");
  ChainRecorder chain;
  EXPECT_EQ(run(1, 2), 1);
  EXPECT_EQ(readLabel(), raised);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{121}));
  EXPECT_EQ(chain.text(" VAL01"), " ERREUR DU CRCCOP");
  EXPECT_EQ(chain.labels(), (std::vector<std::string>{" VAL01", "I0LONG"}));
}

INSTANTIATE_TEST_SUITE_P(ThroughTableAndList, MemberInsertion,
                         ::testing::Values(Inserter{"Table", tcgix1}, Inserter{"OneList", tcgix7}),
                         [](const auto& info) { return std::string(info.param.name); });

// A label whose group 1 has COUNT members followed by ROWS - 1 sub-text
// leaves (elements 2..ROWS), the first COUNT of them its members.
Label wideLabel(std::int32_t rows, std::int32_t count) {
  Label label;
  LabelRow group{9, {}};
  for (std::int32_t m = 2; m <= count + 1; ++m) group.members.push_back(m);
  label.push_back(group);
  // Element e takes text e - 1. In wideLabel(32, 3) elements 2 to 4 refer to the group, while 5 to
  // 32 have reference 0 and are free to be inserted.
  for (std::int32_t e = 2; e <= rows; ++e) label.push_back({5, {e - 1}, e <= count + 1 ? 1 : 0});
  return label;
}

class MemberTableSize : public kortest::LabelFixture {
 protected:
  std::int32_t insertFirst(std::int32_t member) {
    // The raise widens the longest list and with it each row of the table: the 3 members of
    // wideLabel(32, 3) become 4 columns, and the 2 of wideLabel(43, 2) become 3, which makes 43 *
    // 3 = 129 words.
    std::int32_t e = element(), group = 1, count = 0, status = 0;
    EXPECT_EQ(tcgjig(&e, &group, &count, &status), 0);
    annotationWorkRecord().insertionSide = 1;
    annotationWorkRecord().insertionPosition = 1;
    return tcgix1(&e, &member, &group, &status);
  }
};

// 32 rows of 4 columns fill the value buffer's 128 words; 43 rows of 3
// columns take a work area.
TEST_F(MemberTableSize, TableOf128SlotsStaysInTheValueBuffer) {
  const Label label = wideLabel(32, 3);
  writeLabel(label);
  // Serves as a probe: a request for a work area would now fail, so a successful insertion shows
  // that the table fitted the buffer.
  host::fixture::refuse("altes");
  ASSERT_EQ(insertFirst(32), 0) << kortest::messageText();
  // Only the list differs, because tcgix2 is not called: element 32 is now a member but still has
  // reference 0.
  Label expected = label;
  expected[0].members = {32, 2, 3, 4};
  EXPECT_EQ(readLabel(), expected);
}

TEST_F(MemberTableSize, TableOf129SlotsTakesAWorkArea) {
  const Label label = wideLabel(43, 2);
  writeLabel(label);
  ASSERT_EQ(insertFirst(43), 0) << kortest::messageText();
  Label expected = label;
  expected[0].members = {43, 2, 3};
  EXPECT_EQ(readLabel(), expected);

  host::fixture::refuse("altes");
  ChainRecorder chain;
  // The group already has 3 members, so the raise makes 4 columns and 43 * 4 = 172 words, which
  // need a work area again.
  EXPECT_EQ(insertFirst(40), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{125, 81, 131}));
  EXPECT_EQ(chain.text(" VAL01"), "ALLOCATION IMPOSSIBLE");
  // The raise was stored before the refused allocation and is not undone, hence the trailing 0.
  EXPECT_EQ(readLabel()[0].members, (std::vector<std::int32_t>{43, 2, 3, 0}));
}

TEST_F(MemberTableSize, RemovalOf128SlotsStaysInTheValueBuffer) {
  writeLabel(wideLabel(32, 4));
  host::fixture::refuse("altes");
  std::int32_t e = element(), group = 1, position = 1, count = 4, status = 0;
  ASSERT_EQ(tcgix4(&e, &group, &position, &count, &status), 0) << kortest::messageText();
  EXPECT_EQ(readLabel()[0].members, (std::vector<std::int32_t>{3, 4, 5}));
}

TEST_F(MemberTableSize, RemovalInAWorkArea) {
  writeLabel(wideLabel(43, 3));
  std::int32_t e = element(), group = 1, position = 2, count = 3, status = 0;
  ASSERT_EQ(tcgix4(&e, &group, &position, &count, &status), 0) << kortest::messageText();
  EXPECT_EQ(readLabel()[0].members, (std::vector<std::int32_t>{2, 4}));
  EXPECT_TRUE(labelHolds());
}

// A total group of a value and its two tolerances.
const Label kValueGroup = {{19, {2, 3, 4}}, {1, {1}, 1}, {4, {1}, 2}, {4, {2}, 3}};

class MemberRemoval : public kortest::LabelFixture {};

TEST_F(MemberRemoval, FirstMiddleAndLast) {
  struct Case {
    std::int32_t position;
    std::vector<std::int32_t> members;
  };
  for (const Case& c : {Case{1, {3, 4}}, Case{2, {2, 4}}, Case{3, {2, 3}}}) {
    SCOPED_TRACE(c.position);
    writeLabel(kValueGroup);
    std::int32_t e = element(), group = 1, count = 3, status = -1;
    ASSERT_EQ(tcgix4(&e, &group, &c.position, &count, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    Label expected = kValueGroup;
    // tcgix4 changes the list alone: the removed element keeps its row and the others their
    // references. After position 1 is removed, element 3 still refers to element 2.
    expected[0].members = c.members;
    EXPECT_EQ(readLabel(), expected);
    EXPECT_TRUE(labelHolds());
  }
}

TEST_F(MemberRemoval, TheLastMemberOnlyLowersTheCount) {
  writeLabel(kValueGroup);
  std::int32_t e = element(), group = 1, position = 3, count = 3, status = 0;
  ASSERT_EQ(tcgix4(&e, &group, &position, &count, &status), 0) << kortest::messageText();
  EXPECT_EQ(readLabel()[0].members, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(MemberRemoval, PositionsOutsideTheListAreRefusedUnchanged) {
  struct Case {
    std::int32_t position, count;
  };
  // The first, second and fourth cases miss the list of three or, with a count of 0, any list. In
  // the last one position 1 is valid, but the count of 4 disagrees with the three members stored.
  for (const Case& c : {Case{0, 3}, Case{4, 3}, Case{1, 0}, Case{-1, 3}, Case{1, 4}}) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.count));
    writeLabel(kValueGroup);
    ChainRecorder chain;
    std::int32_t e = element(), group = 1, status = 0;
    EXPECT_EQ(tcgix4(&e, &group, &c.position, &c.count, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(readLabel(), kValueGroup);
  }
}

TEST_F(MemberRemoval, RefusedCopyHands121) {
  writeLabel(kValueGroup);
  host::fixture::refuse("crccop");
  ChainRecorder chain;
  std::int32_t e = element(), group = 1, position = 1, count = 3, status = 0;
  EXPECT_EQ(tcgix4(&e, &group, &position, &count, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{121}));
  // Removing position 1 of 3 leaves two members to move down; as words of 4 bytes they make 8.
  EXPECT_EQ(chain.integer("I0LONG"), 8);
  EXPECT_EQ(readLabel(), kValueGroup);
}

}  // namespace
