// The label elements of a new value: total group, subtotal group and value
// leaf, their links, frames and highlight marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

enum Routine { kTotal, kSubtotal, kLeaf };

class ValueLabelElements : public kortest::LabelFixture {
 protected:
  // The standard's choices may be set per element, so the tests set them.
  std::string extraStandards() const override {
    return "element SENCAD\nelement SDUCAD\nelement SCHENC\nelement SMECHA\nelement SCORED\n"
           "element SENCEP\nelement SENCTE\nelement SENCCO\nelement SENCCI\n"
           "element SSOUEP\nelement SSOUTE\nelement SSOUCO\n";
  }
  void SetUp() override {
    LabelFixture::SetUp();
    // Marks show as an underline; every choice starts from "nothing wanted".
    setCurrent<std::int32_t>("USOULI", 4, 2);
    setCurrent<std::int32_t>("UFRACO", 4, 1);
    setCurrent<std::int32_t>("UFSOCO", 4, 1);
    annotationWorkRecord().dualMode = 1;
  }
  static void setScored(std::int32_t first, std::int32_t second) {
    const std::int32_t mode = 2, type = 4, two = 2;
    const std::int32_t v[2] = {first, second};
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, "SCORED", &type, &two, v, &answer, &status, 6), 0)
        << kortest::messageText();
  }
  std::int32_t run(Routine r, std::int32_t v, std::int32_t c) {
    std::int32_t e = element(), status = 0;
    const std::int32_t result = r == kTotal      ? tcgitt(&e, &v, &c, &status)
                                : r == kSubtotal ? tcgist(&e, &v, &c, &status)
                                                 : tcgiv1(&e, &v, &c, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  // The label each routine appends to, for value V.
  static Label before(Routine r, std::int32_t v) {
    if (r == kTotal) return v == 1 ? Label{} : Label{{19, {}}, {39, {1}}};
    if (r == kSubtotal) return v == 1 ? Label{{19, {}}} : Label{{19, {}}, {39, {1, 3}}, {38, {}, 1}};
    return v == 1 ? Label{{19, {}}} : Label{{19, {}}, {39, {1, 3}}, {38, {}, 1}, {28, {}, 3}};
  }
};

// One row per choice: routine, value kind c, dual mode D, value number v,
// UFRACO, SENCAD, SDUCAD, SCHENC, SMECHA, UFSOCO, SCORED(v), LVMECA.
struct FrameCase {
  Routine routine;
  std::int32_t c, dual, v;
  std::int32_t ufraco, sencad, sducad, schenc, smecha, ufsoco, scored, header;
  bool framed, highlighted;
};
const FrameCase kFrameCases[] = {
    // Total group, plain value.
    {kTotal, 1, 1, 1, 1, 3, 0, 0, 0, 2, 3, 0, false, true},   // no frames wanted; marked by SCORED 3
    {kTotal, 1, 1, 1, 2, 3, 0, 0, 0, 2, 2, 0, true, false},   // SENCAD 3 frames the group
    {kTotal, 1, 1, 1, 2, 1, 0, 0, 0, 1, 3, 0, false, false},  // SENCAD 1: the leaf's frame
    {kTotal, 1, 2, 1, 2, 3, 1, 0, 0, 0, 0, 0, false, false},  // dual, SDUCAD 1: none
    {kTotal, 1, 2, 1, 2, 3, 3, 0, 0, 0, 0, 0, true, false},   // first value only
    {kTotal, 1, 2, 2, 2, 3, 3, 0, 0, 0, 0, 0, false, false},
    {kTotal, 1, 2, 2, 2, 3, 4, 0, 0, 0, 0, 0, true, false},   // second value only
    {kTotal, 1, 2, 2, 2, 3, 2, 0, 0, 2, 3, 0, true, true},    // both
    // Total group, chamfer value.
    {kTotal, 2, 1, 1, 2, 3, 0, 1, 2, 0, 0, 0, false, false},  // SCHENC 1 stops the frame
    {kTotal, 2, 1, 1, 2, 3, 0, 2, 2, 0, 0, 0, true, false},
    {kTotal, 2, 2, 1, 2, 1, 3, 0, 1, 0, 0, 0, true, false},   // SMECHA 1: SCHENC not asked
    {kTotal, 2, 1, 1, 1, 0, 0, 0, 1, 2, 3, 30, false, true},  // header 30, SMECHA 1: marked
    {kTotal, 2, 1, 1, 1, 0, 0, 0, 1, 2, 3, 28, false, false}, // header below 29
    {kTotal, 2, 1, 1, 1, 0, 0, 0, 2, 2, 3, 30, false, false}, // SMECHA 2
    {kTotal, 3, 1, 1, 2, 3, 0, 0, 0, 2, 3, 0, false, false},  // third kind: neither
    // Subtotal group.
    {kSubtotal, 2, 1, 1, 2, 3, 0, 2, 0, 0, 0, 0, false, false},  // SCHENC 2: not framed
    {kSubtotal, 2, 1, 1, 2, 3, 0, 1, 0, 0, 0, 0, true, false},
    {kSubtotal, 2, 2, 1, 2, 3, 4, 1, 0, 0, 0, 0, false, false},
    {kSubtotal, 2, 2, 2, 2, 3, 4, 1, 0, 0, 0, 0, true, false},
    {kSubtotal, 2, 2, 2, 2, 3, 1, 1, 0, 0, 0, 0, false, false},
    {kSubtotal, 3, 1, 1, 2, 3, 0, 1, 0, 2, 3, 0, false, true},   // third kind: marks only
    // Value leaf.
    {kLeaf, 1, 1, 1, 2, 1, 0, 0, 0, 2, 2, 0, true, true},   // SCORED 2 marks the leaf
    {kLeaf, 1, 1, 1, 2, 3, 0, 0, 0, 2, 3, 0, false, false}, // the total group carries it
    {kLeaf, 1, 2, 1, 2, 1, 3, 0, 0, 0, 0, 0, true, false},
    {kLeaf, 1, 2, 2, 2, 1, 3, 0, 0, 0, 0, 0, false, false},
    {kLeaf, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, true, false},  // the leaf reads 1 as 2
    {kLeaf, 1, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, false, false},  // SDUCAD 0: no frame
    {kLeaf, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, false, false}, // no frames wanted
};

class FrameAndHighlight : public ValueLabelElements,
                          public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameAndHighlight, ChosenByTheCurrentSetAndTheHeaderCode) {
  const FrameCase& c = GetParam();
  // A 0 leaves the parameter as it starts (UFSOCO 1, the standard's 0).
  const std::pair<const char*, std::int32_t> given[] = {
      {"UFRACO", c.ufraco}, {"SENCAD", c.sencad}, {"SDUCAD", c.sducad}, {"SCHENC", c.schenc},
      {"SMECHA", c.smecha}, {"UFSOCO", c.ufsoco}};
  for (const auto& [name, value] : given)
    if (value != 0) setCurrent<std::int32_t>(name, 4, value);
  // The other value's entry holds the other choice, so a wrong index shows.
  if (c.scored != 0) c.v == 1 ? setScored(c.scored, 5 - c.scored) : setScored(5 - c.scored, c.scored);
  setField<std::int32_t>("LVMECA", 4, c.header);
  annotationWorkRecord().dualMode = c.dual;
  annotationWorkRecord().valueCount = 1;
  writeLabel(before(c.routine, c.v), {1, 0, 0});
  ASSERT_EQ(run(c.routine, c.v, c.c), 0) << kortest::messageText();
  const Label rows = readLabel();
  const std::int32_t n = static_cast<std::int32_t>(rows.size());
  EXPECT_EQ(rows.back().frame != 0, c.framed);
  const kor::ElementLink l = link(n);
  EXPECT_EQ(l.underline == 2, c.highlighted);
  EXPECT_EQ(l.graphicFlag3, 2);
  EXPECT_EQ(l.attachFlag, 2);
  // The frame flags are kept with a frame only; the leaf leaves flag 1.
  if (c.framed) {
    EXPECT_EQ(l.frameFlag2, 2);
    EXPECT_EQ(l.frameFlag1, c.routine == kLeaf ? 1 : 2);
  }
  EXPECT_TRUE(labelHolds());
}

INSTANTIATE_TEST_SUITE_P(Table, FrameAndHighlight, ::testing::ValuesIn(kFrameCases));

TEST_F(ValueLabelElements, ElementsLinkedIntoTheLabel) {
  annotationWorkRecord().valueCount = 2;
  struct Case {
    Routine routine;
    std::int32_t v, c;
    Label start, end;
    std::int32_t newElement;  // left in the work record; 0 not set
  };
  const Case cases[] = {
      {kTotal, 1, 1, {}, {{19, {}}}, 1},
      // The whole-label group appended before holds both total groups.
      {kTotal, 2, 1, {{19, {}}, {39, {1}}}, {{19, {}}, {39, {1, 3}}, {38, {}, 1}}, 3},
      // On an empty total group the subtotal group refers to the group itself.
      {kSubtotal, 1, 2, {{19, {}}}, {{19, {2}}, {9, {}, 1}}, 2},
      {kSubtotal, 2, 3, {{19, {}}, {39, {1, 3}}, {38, {4}, 1}, {5, {1}, 3}},
       {{19, {}}, {39, {1, 3}}, {38, {4, 5}, 1}, {5, {1}, 3}, {28, {}, 4}}, 5},
      // The leaf shows the value just written and is the only member of the
      // element before it.
      {kLeaf, 1, 1, {{19, {}}}, {{19, {2}}, {1, {2}, 1}}, 0},
      {kLeaf, 2, 2, {{19, {}}, {39, {1, 3}}, {38, {4}, 1}, {28, {}, 3}},
       {{19, {}}, {39, {1, 3}}, {38, {4}, 1}, {28, {5}, 3}, {20, {2}, 4}}, 0},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    writeLabel(c.start, {2, 0, 1});
    annotationWorkRecord().newElementNumber = 0;
    ASSERT_EQ(run(c.routine, c.v, c.c), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(), c.end);
    EXPECT_EQ(annotationWorkRecord().newElementNumber, c.newElement);
    EXPECT_TRUE(labelHolds());
  }
}

TEST_F(ValueLabelElements, RefusalsAppendNothing) {
  setCurrent<std::int32_t>("UFRACO", 4, 2);
  setCurrent<std::int32_t>("SENCAD", 4, 3);
  setCurrent<std::int32_t>("SCHENC", 4, 1);
  setCurrent<std::int32_t>("SMECHA", 4, 1);
  setCurrent<std::int32_t>("SDUCAD", 4, 5);
  annotationWorkRecord().valueCount = 1;
  struct Case {
    Routine routine;
    std::int32_t dual, v, c;
    std::vector<std::int32_t> numbers;
    const char* message;
  };
  const Case cases[] = {
      {kTotal, 2, 1, 2, {130}, "ERREUR SOFT BASE2 ,SUR CHANFREIN"},
      {kTotal, 2, 1, 1, {130}, nullptr},  // no row for SDUCAD 5 in any routine
      {kSubtotal, 2, 1, 2, {130}, nullptr},
      {kLeaf, 2, 1, 1, {130}, nullptr},
      {kSubtotal, 1, 1, 1, {130}, "ERREUR SOFT BASE2 ,ON NE DOIT PAS PASSER LA"},
      {kTotal, 1, 3, 1, {1}, nullptr},
      {kLeaf, 1, 0, 1, {1}, nullptr},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    annotationWorkRecord().dualMode = c.dual;
    writeLabel({{19, {}}}, {1, 0, 0});
    const std::vector<std::uint8_t> start = labelBytes(element());
    ChainRecorder chain;
    EXPECT_EQ(run(c.routine, c.v, c.c), 1);
    EXPECT_EQ(chain.numbers(), c.numbers);
    if (c.message) {
      EXPECT_EQ(chain.text(" VAL01"), c.message);
    }
    EXPECT_EQ(labelBytes(element()), start);
    kor::clearLastErrorNumber();
  }
}

TEST_F(ValueLabelElements, SubtotalWithoutItsTotalGroupFails) {
  annotationWorkRecord().valueCount = 1;
  writeLabel({{39, {}}}, {1, 0, 0});
  ChainRecorder chain;
  EXPECT_EQ(run(kSubtotal, 1, 2), 1);
  // After the locator's own report: 130, 82, 81.
  const std::vector<std::int32_t> numbers = chain.numbers();
  ASSERT_GE(numbers.size(), 3u);
  EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - 3, numbers.end()),
            (std::vector<std::int32_t>{130, 82, 81}));
}

}  // namespace
