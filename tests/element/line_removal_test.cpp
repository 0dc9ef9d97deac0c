// Removing lines and groups from a label's text-line table: a line of a
// group (its sub-texts and values leave their blocks, every stored number
// above a removed element drops), the emptied group of texts with its
// LTEXAS bit, the value+tolerance group shrunk or dissolved, and the
// renumbering of the stored member numbers and references.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

class LineRemoval : public kortest::LabelFixture {
 protected:
  // The located group, the line's position in it and its member count, as
  // the locators leave them.
  static void locate(std::int32_t group, std::int32_t position, std::int32_t count,
                     std::int32_t textGroupKind = 39) {
    auto& r = annotationWorkRecord();
    r.locatedGroup = group;
    r.linePosition = position;
    r.memberCount = count;
    r.textGroupKind = textGroupKind;
    r.valueKind = 1;
  }
  std::int32_t removeMember(std::int32_t m, std::int32_t* more) {
    std::int32_t e = element(), g = annotationWorkRecord().locatedGroup, status = -1;
    const std::int32_t result = tcgid3(&e, &g, &m, more, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  std::int32_t code(std::int32_t i) const {
    const std::int32_t e = element(), type = 4, one = 1;
    std::int32_t v = 0, status = 0;
    EXPECT_EQ(tcbrue(&e, "LORTXT", &type, &one, &i, &v, &status, 6), 0);
    return v;
  }
};

TEST_F(LineRemoval, RemovingALineRenumbersEverythingAboveItsElements) {
  struct Case {
    const char* what;
    Label before;
    kortest::ItemCounts counts;
    std::int32_t group, position, count, member;
    Label after;
    kortest::ItemCounts left;
    std::int32_t firstCode, groupAfter;
  } cases[] = {
      // The second line takes the first one's reference (the group).
      {"first of three lines",
       {{39, {2, 4, 6}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}, {18, {7}, 4},
        {5, {3}, 6}},
       {0, 0, 3}, 1, 1, 3, 2,
       {{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}},
       {0, 0, 2}, 4, 1},
      // Nothing takes the last line's reference.
      {"last of two lines",
       {{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}},
       {0, 0, 2}, 1, 2, 2, 4,
       {{39, {2}}, {18, {3}, 1}, {5, {1}, 2}},
       {0, 0, 1}, 3, 1},
      // Two sub-texts and a value leave their blocks.
      {"line of two sub-texts and a value",
       {{39, {2, 6}}, {18, {3, 4, 5}, 1}, {5, {2}, 2}, {45, {1}, 3}, {5, {1}, 4}, {18, {7}, 2},
        {5, {3}, 6}},
       {1, 0, 3}, 1, 1, 2, 2,
       {{39, {2}}, {18, {3}, 1}, {5, {1}, 2}},
       {0, 0, 1}, 5, 1},
      // The group is numbered above the line's elements: its own number
      // follows them down, and its member count is written to it.
      {"group numbered above the line",
       {{39, {4}}, {18, {3}, 4}, {5, {1}, 2}, {13, {2, 5}, 1}, {18, {6}, 2}, {5, {2}, 5}},
       {0, 0, 2}, 4, 1, 2, 2,
       {{39, {2}}, {13, {3}, 1}, {18, {4}, 2}, {5, {1}, 3}},
       {0, 0, 1}, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.before, c.counts);
    // Each sub-text is told by its code; the one left must be the last.
    for (std::int32_t i = 1; i <= c.counts.texts; ++i) setItem("LORTXT", 4, i, 2 + i);
    locate(c.group, c.position, c.count);
    std::int32_t more = 0;
    ASSERT_EQ(removeMember(c.member, &more), 0) << kortest::messageText();
    EXPECT_EQ(more, 1);
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_EQ(readCount(element(), "LNBTXT"), c.left.texts);
    EXPECT_EQ(readCount(element(), "LNBVAL"), c.left.values);
    EXPECT_EQ(code(1), c.firstCode);
    EXPECT_EQ(annotationWorkRecord().memberCount, c.count - 1);
    EXPECT_EQ(annotationWorkRecord().locatedGroup, c.groupAfter);
    EXPECT_TRUE(referencesHold());
  }
}

// The only line of the group of texts of type 2: the group leaves element
// 1's members and bit 1 of LTEXAS is cleared.
TEST_F(LineRemoval, RemovingTheLastLineRemovesTheGroupAndItsTextTypeBit) {
  writeLabel({{19, {2, 3}}, {1, {1}, 1}, {14, {4}, 1}, {18, {5}, 3}, {5, {1}, 4}}, {1, 0, 1});
  setField("LTEXAS", 4, 0b11);
  locate(3, 1, 1, 14);
  std::int32_t more = 0;
  ASSERT_EQ(removeMember(4, &more), 0) << kortest::messageText();
  EXPECT_EQ(more, 2);
  EXPECT_EQ(readLabel(), (Label{{19, {2}}, {1, {1}, 1}}));
  EXPECT_EQ(field<std::int32_t>("LTEXAS", 4), 0b01);
  EXPECT_EQ(readCount(element(), "LNBTXT"), 0);
  EXPECT_TRUE(referencesHold());
}

TEST_F(LineRemoval, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::int32_t elementType;
    Label rows;
    std::int32_t member;
    std::vector<std::int32_t> numbers;
    const char* message;
  } cases[] = {
      {"line of a GDT", 11, {{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}},
       2, {130}, "CETTE ROUTINE NE TRAITE PAS LES LIGNES DE GDT"},
      {"member outside the table", 9, {{39, {2, 9}}, {18, {3}, 1}, {5, {1}, 2}}, 2,
       {81, 11}, "TABLE DES LIGNES INCOHERENTE"},
      {"not a line", 9, {{39, {2}}, {9, {3}, 1}, {5, {1}, 2}}, 2, {130},
       "ON NE TRAITE PAS UNE LIGNE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.rows, {0, 0, 2});
    setField("LTYPLM", 4, c.elementType);
    locate(1, 1, static_cast<std::int32_t>(c.rows[0].members.size()));
    ChainRecorder chain;
    std::int32_t more = 0;
    EXPECT_EQ(removeMember(c.member, &more), 1);
    EXPECT_EQ(chain.numbers(), c.numbers);
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(readLabel(), c.rows);
    EXPECT_EQ(readCount(element(), "LNBTXT"), 2);
  }
  kor::clearLastErrorNumber();
}

// Mode 2 on a value+tolerance group of four members: the second goes, the
// third refers to the first.
TEST_F(LineRemoval, ValueToleranceGroupLosesItsSecondMember) {
  writeLabel({{19, {2}}, {10, {3, 4, 5, 6}, 1}, {1, {1}, 2}, {17, {}, 3}, {4, {1}, 4}, {4, {2}, 5}});
  std::int32_t e = element(), x = 3, mode = 2, status = -1;
  ASSERT_EQ(tcgid8(&e, &x, &mode, &status), 0) << kortest::messageText();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readLabel(),
            (Label{{19, {2}}, {10, {3, 4, 5}, 1}, {1, {1}, 2}, {4, {1}, 3}, {4, {2}, 4}}));
  EXPECT_EQ(link(4).graphicFlag3, 1);
  EXPECT_EQ(link(4).attachFlag, 1);
}

// Two members: the group dissolves, its first member stands in its place
// and carries its frame.
TEST_F(LineRemoval, TwoMemberValueToleranceGroupDissolves) {
  writeLabel({{19, {2}}, {10, {3, 4}, 1, 0, 0, 1}, {1, {1}, 2}, {17, {}, 3}});
  std::int32_t e = element(), x = 3, mode = 2, status = -1;
  ASSERT_EQ(tcgid8(&e, &x, &mode, &status), 0) << kortest::messageText();
  const Label after = readLabel();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], (kortest::LabelRow{19, {2}}));
  EXPECT_EQ(after[1].kind, 1);
  EXPECT_EQ(after[1].reference, 1);
  EXPECT_EQ(after[1].frame, 1);
}

// A reference cycle that never reaches a value+tolerance group is refused
// (the walk once ran for ever).
TEST_F(LineRemoval, CyclicReferencesAreRefused) {
  const Label rows = {{19, {2}}, {9, {3}, 3}, {1, {1}, 2}};
  writeLabel(rows);
  ChainRecorder chain;
  std::int32_t e = element(), x = 3, mode = 2, status = 0;
  EXPECT_EQ(tcgid8(&e, &x, &mode, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{81}));
  EXPECT_EQ(readLabel(), rows);
  kor::clearLastErrorNumber();
}

TEST_F(LineRemoval, StoredRenumberingSkipsKindsElevenTwelveThirtyAndThirtyOne) {
  const Label rows = {{39, {2, 3, 4, 5, 6}}, {11, {6}, 1}, {12, {6}, 1},
                      {30, {6}, 1},          {31, {6}, 1}, {9, {}, 6}};
  writeLabel(rows);
  std::int32_t e = element(), k = 7, status = -1;
  ASSERT_EQ(tcgid6(&e, &k, &status), 0);
  EXPECT_EQ(readLabel(), rows);  // k above every number
  k = 2;
  ASSERT_EQ(tcgid6(&e, &k, &status), 0);
  EXPECT_EQ(readLabel(), (Label{{39, {2, 2, 3, 4, 5}}, {11, {6}, 1}, {12, {6}, 1},
                                {30, {6}, 1}, {31, {6}, 1}, {9, {}, 5}}));
}

}  // namespace
