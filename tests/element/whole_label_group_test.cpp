// The whole-label group: appended to a text's or a dimension's label and
// given the frame and mark of the whole text; a dimension without a total
// group refused before anything is appended.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

// The item that holds the label; its bytes are compared around refused calls to show that no group
// was left behind.
constexpr std::int32_t kLabelItem = 166;
// Two different numbers, so a check on the frame also tells whether the text entry or the value
// entry of UNMENC was used.
constexpr std::int32_t kTextFrameNumber = 5, kValueFrameNumber = 3;

// Tests write a label, name the element with describe(), adjust the current set and then call
// append(). The result is read back from the label and from the work record.
class WholeLabelGroup : public kortest::LabelFixture {
 protected:
  // One frame around the pair of values; the fixture below gives 2.
  std::string extraStandards() const override { return "SDUCAD = 1\n"; }
  void SetUp() override {
    // The base comes first, since the calls below change the current set of a fixture already set
    // up. If an ASSERT fails here, gtest does not run the test body.
    LabelFixture::SetUp();
    // Frame kind 1 (values) and 2 (texts) of the current set.
    const std::int32_t mode = 2, type = 4, one = 1, first = 1, second = 2;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuu(&mode, "UNMENC", &type, &one, &first, &kValueFrameNumber, &status, 6), 0);
    ASSERT_EQ(tcbmuu(&mode, "UNMENC", &type, &one, &second, &kTextFrameNumber, &status, 6), 0);
  }
  // Class 1 is a text and class 2 a dimension in these tests. Call it before append(), which
  // passes only the element, so class and type have to come from the work record.
  void describe(std::int32_t elementClass, std::int32_t type) {
    annotationWorkRecord().elementClass = elementClass;
    annotationWorkRecord().elementType = type;
  }
  std::int32_t append(std::int32_t* status) {
    const std::int32_t e = element();
    return tcgigg(&e, status);
  }
};

TEST_F(WholeLabelGroup, TextFramesAndMarksByTypeAndSettings) {
  struct Case {
    std::int32_t type, unbwho, uscwho;
    bool framed;
    std::int32_t under, strike, over;
  };
  // UNBWHO 2 frames types 9 and 15. Types 10, 12 and 14 are framed even with 1, and type 11 is not
  // framed even with 2. USCWHO 1 gives no mark, 2 underlines, 3 strikes through and 4 overlines;
  // in the last three columns 2 means the mark is present and 1 absent.
  const Case cases[] = {
      {9, 2, 2, true, 2, 1, 1},  {9, 1, 1, false, 1, 1, 1}, {15, 2, 4, true, 1, 1, 2},
      {19, 1, 3, false, 1, 2, 1}, {11, 2, 1, false, 1, 1, 1}, {11, 1, 2, false, 2, 1, 1},
      {10, 1, 1, true, 1, 1, 1}, {14, 1, 1, true, 1, 1, 1}, {12, 1, 4, true, 1, 1, 2},
  };
  for (const Case& c : cases) {
    // Packs the case into one number: type 9 with both settings 2 reads 922.
    SCOPED_TRACE(c.type * 100 + c.unbwho * 10 + c.uscwho);
    writeLabel({});
    describe(1, c.type);
    setCurrent("UNBWHO", 4, c.unbwho);
    setCurrent("USCWHO", 4, c.uscwho);
    std::int32_t status = 0;
    ASSERT_EQ(append(&status), 0) << kortest::messageText();
    EXPECT_EQ(annotationWorkRecord().wholeLabelGroup, 1);
    const Label rows = readLabel();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, 39);
    EXPECT_EQ(rows[0].reference, 0);
    const kor::ElementLink l = link(1);
    if (c.framed) {
      EXPECT_NE(l.frameNumber, 0);
      // For types 11 to 13 only the presence of a frame is checked. Type 14 gets frame 4 whatever
      // UNMENC holds, and the others get the text entry, 5.
      if (c.type < 11 || c.type > 13) {
        EXPECT_EQ(l.frameNumber, c.type == 14 ? 4 : kTextFrameNumber);
      }
    } else {
      EXPECT_EQ(l.frameNumber, 0);
    }
    EXPECT_EQ(l.underline, c.under);
    EXPECT_EQ(l.strikeThrough, c.strike);
    EXPECT_EQ(l.overline, c.over);
  }
}

TEST_F(WholeLabelGroup, NothingToShowWritesNothingBack) {
  // A feature control element marked with nothing: only the appended group.
  writeLabel({});
  describe(1, 11);
  setCurrent("USCWHO", 4, 1);
  // The counter runs on through the whole test, so only differences between two readings mean
  // anything.
  const long writes = host::fixture::callCount("moddes");
  std::int32_t status = 0;
  ASSERT_EQ(append(&status), 0) << kortest::messageText();
  const long appendWrites = host::fixture::callCount("moddes") - writes;
  // The same on a second group through the frame and mark step alone: no write.
  const std::int32_t e = element(), group = 1;
  const long before = host::fixture::callCount("moddes");
  // Runs the frame and mark step alone on group 1, the row that append() has just made. With no
  // frame and no mark to set, it must not write the label back.
  ASSERT_EQ(tcgegg(&e, &group, &status), 0) << kortest::messageText();
  EXPECT_EQ(host::fixture::callCount("moddes"), before);
  // Shows that the counter does register writes, so the unchanged count above is a real result.
  EXPECT_GT(appendWrites, 0);
}

TEST_F(WholeLabelGroup, MarkTheSwitchDoesNotNameIsRefusedWithNothingLeft) {
  writeLabel({});
  describe(1, 9);
  setCurrent("UNBWHO", 4, 2);
  const std::int32_t mode = 2, type = 4, one = 1, five = 5;
  std::int32_t answer = 0, status = 0;
  // Past the value checks: the switch word as a stale set would hold it.
  ASSERT_EQ(tcbmuv(&mode, "USCWHO", &type, &one, &one, &five, &status, 6), 0);
  // UNBWHO 2 alone would give a frame, yet the unknown mark refuses the whole group: the label
  // must come back byte for byte, without even the appended row.
  const std::vector<std::byte> before = host::fixture::item(element(), kLabelItem);
  ChainRecorder chain;
  EXPECT_EQ(append(&status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 130, 91, 131, 125, 82, 81}));
  EXPECT_EQ(host::fixture::item(element(), kLabelItem), before);
  (void)answer;
}

TEST_F(WholeLabelGroup, DimensionHangsItsFirstTotalGroupUnderIt) {
  // Value group 1, total group 2 (the first of kind 19), a second one 4.
  const Label label = {{10, {3}, 2}, {19, {1}}, {1, {1}, 1}, {19, {5}}, {1, {2}, 4}};
  struct Case {
    std::int32_t ufraco, sducad, frame;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 1, kValueFrameNumber}}) {
    SCOPED_TRACE(c.ufraco * 10 + c.sducad);
    writeLabel(label);
    describe(2, 1);
    setCurrent("UFRACO", 4, c.ufraco);
    // SDUCAD comes from the fixture's standards and is not set here, so this confirms the setting
    // the expected frame depends on.
    ASSERT_EQ(current<std::int32_t>("SDUCAD", 4), c.sducad);
    std::int32_t status = 0;
    ASSERT_EQ(append(&status), 0) << kortest::messageText();
    Label expected = label;
    // The new group is row 6 and holds row 2, so row 2 must refer back to 6. Row 4, the second
    // total group, stays as it was.
    expected[1].reference = 6;
    expected.push_back({39, {2}, 0, 0, 0, c.frame});
    EXPECT_EQ(readLabel(), expected);
    EXPECT_TRUE(labelHolds());
    EXPECT_EQ(annotationWorkRecord().wholeLabelGroup, 6);
    EXPECT_EQ(link(6).underline, 1);
  }
}

// One frame around each value of a dual dimension.
class FramedValues : public WholeLabelGroup {
 protected:
  // The label then belongs to a dual dimension whose values are framed one by one.
  std::string extraStandards() const override { return "SDUCAD = 2\n"; }
};

TEST_F(FramedValues, DualDimensionWritesNothingBack) {
  const Label label = {{19, {2}}, {1, {1}, 1}, {38, {4}}, {20, {2}, 3}};
  writeLabel(label);
  describe(2, 1);
  // UFRACO 2 would frame the whole label if SDUCAD were 1, as in the test above; with SDUCAD 2 the
  // appended group keeps frame 0.
  setCurrent("UFRACO", 4, 2);
  ASSERT_EQ(current<std::int32_t>("SDUCAD", 4), 2);
  std::int32_t status = 0;
  ASSERT_EQ(append(&status), 0) << kortest::messageText();
  Label expected = label;
  // Only row 1, of kind 19, is hung under the new group 5; the group of kind 38 in row 3 keeps its
  // reference.
  expected[0].reference = 5;
  expected.push_back({39, {1}, 0});
  EXPECT_EQ(readLabel(), expected);
  EXPECT_TRUE(labelHolds());
}

TEST_F(WholeLabelGroup, DimensionWithoutTotalGroupAppendsNothing) {
  // Neither row is of kind 19, so there is nothing to hang under a new group, and the refusal must
  // come before the label is touched.
  writeLabel({{10, {2}}, {1, {1}, 1}});
  describe(2, 1);
  const std::vector<std::byte> before = host::fixture::item(element(), kLabelItem);
  ChainRecorder chain;
  std::int32_t status = 0;
  EXPECT_EQ(append(&status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{123});
  EXPECT_EQ(chain.text(" VAL01"), "ERREUR MODELE");
  EXPECT_EQ(chain.text(" VAL02"), "LTYELM N EST PAS A JOUR MANQUE GROUPE TOTAL");
  EXPECT_EQ(host::fixture::item(element(), kLabelItem), before);
}

TEST_F(WholeLabelGroup, LargeTableIsReadThroughAWorkAreaGivenBack) {
  // 199 sub-text leaves under one line, the total group last.
  Label label;
  // Row 1 refers to row 200, the total group added after the loop, so the number is fixed before
  // that row exists.
  label.push_back({18, {}, 200});
  for (std::int32_t k = 2; k <= 199; ++k) {
    label[0].members.push_back(k);
    // Rows 2 to 199 are the leaves, each referring to the row before it; the first refers to the
    // line itself.
    label.push_back({5, {1}, k == 2 ? 1 : k - 1});
  }
  label.push_back({19, {1}});
  writeLabel(label);
  describe(2, 1);
  setCurrent("UFRACO", 4, 1);
  const long areas = host::fixture::callCount("altes");
  std::int32_t status = 0;
  ASSERT_EQ(append(&status), 0) << kortest::messageText();
  EXPECT_GT(host::fixture::callCount("altes"), areas);
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 201u);
  // rows[199] is row 200, the total group, which now refers to the new row 201. Finding it means
  // the search went through to the last row of the table.
  EXPECT_EQ(rows[199].reference, 201);
  EXPECT_EQ(rows[200], (kortest::LabelRow{39, {200}, 0}));
  // A refused work area: nothing appended, nothing held.
  writeLabel(label);
  // Makes the next request for a work area fail, so append() has to give up while the table is
  // still being read.
  host::fixture::refuse("altes", 1);
  ChainRecorder chain;
  EXPECT_EQ(append(&status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{125, 82, 81}));
  // The label was written again with 200 rows, so 200 and not 201 shows that no group was added.
  EXPECT_EQ(readLabel().size(), 200u);
}

}  // namespace
