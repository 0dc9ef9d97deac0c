// The groups of a value: tolerance leaves and the value+tolerance group,
// its frame choice, the group that wraps a value and the text-type groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/create/value_group_tables.h"
#include "host/fixture.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/label_fixture.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
namespace valuegroup = kor::element::valuegroup;

// The frame switches of the standard: SENCAD and SDUCAD.
struct FrameSwitches {
  std::int32_t sencad, sducad;
};

class ValueGroupSteps : public kortest::LabelFixture {
 protected:
  std::string extraStandards() const override {
    const FrameSwitches s = frameSwitches();
    return "SENCAD = " + std::to_string(s.sencad) + "\nSDUCAD = " + std::to_string(s.sducad) +
           "\n";
  }
  virtual FrameSwitches frameSwitches() const { return {2, 1}; }
  void SetUp() override {
    kortest::LabelFixture::SetUp();
    auto& record = annotationWorkRecord();
    record.dualMode = 1;
    record.valueKind = 1;
    frameChoice(1);
  }
  static void frameChoice(std::int32_t fraco) { setCurrent("UFRACO", 4, fraco); }
  std::int32_t addTolerance(std::int32_t tolerance, std::int32_t value) {
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgitb(&e, &tolerance, &value, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  // Sets the underline mark of text-line element N.
  void underline(std::int32_t n) {
    std::int32_t e = element(), status = 0;
    kor::ElementLink l = link(n);
    l.underline = 2;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0) << kortest::messageText();
  }
  // A refused call: result 1, the label as it was, MESSAGE under " VAL01".
  void expectRefused(std::int32_t result, const ChainRecorder& chain, const Label& before,
                     const std::vector<std::int32_t>& numbers, const char* message) {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chain.numbers(), numbers);
    EXPECT_EQ(chain.text(" VAL01"), message);
    EXPECT_EQ(readLabel(), before);
    EXPECT_EQ(readCount(element(), "LNLTAB"), static_cast<std::int32_t>(before.size()));
    kor::clearLastErrorNumber();
  }
};

// A single value: total group 1 holding the value leaf 2, placed and framed.
const Label kSingleValue = {{19, {2}}, {1, {1}, 1, 2.0, 1.0, 3}};

TEST_F(ValueGroupSteps, FirstToleranceGathersTheValueIntoAValueToleranceGroup) {
  // The kind-10 group 3 replaces the value in group 1; the tolerance leaf 4
  // is its second member and refers to the value, which keeps its offsets
  // and, when the group is framed, gives it its frame (UNMENC(1) = 1).
  struct Case {
    const char* what;
    std::int32_t fraco;
    Label after;
  } cases[] = {
      {"not framed", 1,
       {{19, {3}}, {1, {1}, 3, 2.0, 1.0, 3}, {10, {2, 4}, 1}, {4, {1}, 2}}},
      {"framed", 2, {{19, {3}}, {1, {1}, 3, 2.0, 1.0, 0}, {10, {2, 4}, 1, 0, 0, 1}, {4, {1}, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(kSingleValue, {1, 1, 0});
    frameChoice(c.fraco);
    ASSERT_EQ(addTolerance(1, 1), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_TRUE(labelHolds());
    const kor::ElementLink group = link(3);
    EXPECT_EQ(group.graphicFlag3, 2);
    EXPECT_EQ(group.attachFlag, 2);
    const kor::ElementLink leaf = link(4);
    EXPECT_EQ(leaf.graphicFlag3, 2);
    EXPECT_EQ(leaf.attachFlag, 2);
    EXPECT_EQ(annotationWorkRecord().tableSize, 4);
    EXPECT_EQ(annotationWorkRecord().locatedGroup, 3);
  }
}

TEST_F(ValueGroupSteps, RefusedWriteFailsTheToleranceAndTheGuardPutsTheLabelBack) {
  // Each write of the model refused in turn: the step fails (never a
  // half-built label reported as done) and the guard of the exported
  // routine that calls it puts the label back.
  writeLabel(kSingleValue, {1, 1, 0});
  frameChoice(2);
  const Label before = readLabel();
  const long first = host::fixture::callCount("moddes");
  ASSERT_EQ(addTolerance(1, 1), 0) << kortest::messageText();
  const Label after = readLabel();
  const long writes = host::fixture::callCount("moddes") - first;
  ASSERT_GT(writes, 0);
  for (long nth = 1; nth <= writes; ++nth) {
    SCOPED_TRACE(nth);
    writeLabel(kSingleValue, {1, 1, 0});
    std::int32_t e = element(), tolerance = 1, value = 1, status = 0;
    {
      kor::element::RestoreGuard guard(e);
      host::fixture::refuse("moddes", static_cast<int>(nth));
      EXPECT_EQ(guard.finish(tcgitb(&e, &tolerance, &value, &status)), 1);
    }
    EXPECT_EQ(readLabel(), before);
    kor::clearLastErrorNumber();
  }
  EXPECT_NE(after, before);
}

TEST_F(ValueGroupSteps, ToleranceInAnExistingValueToleranceGroup) {
  struct Case {
    const char* what;
    Label before;
    std::int32_t tolerance;
    Label after;
  } cases[] = {
      // Right after the first tolerance of its kind, referring to it.
      {"second tolerance",
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4}, 1}, {4, {1}, 2}},
       2,
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4, 5}, 1}, {4, {1}, 2}, {4, {2}, 4}}},
      // The member that followed the first tolerance now refers to the new
      // leaf.
      {"second tolerance before another member",
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4, 5}, 1}, {4, {1}, 2}, {4, {2}, 4}},
       3,
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4, 6, 5}, 1}, {4, {1}, 2}, {4, {2}, 6}, {4, {3}, 4}}},
      // The text group of text type 3 stays next to the value: the leaf
      // goes after it and refers to it.
      {"after the text group of type 3",
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4}, 1}, {17, {}, 2}},
       1,
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4, 5}, 1}, {17, {}, 2}, {4, {1}, 4}}},
      // Another second member: the leaf goes before it and refers to it.
      {"before another second member",
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4}, 1}, {13, {}, 2}},
       1,
       {{19, {3}}, {1, {1}, 3}, {10, {2, 5, 4}, 1}, {13, {}, 2}, {4, {1}, 4}}},
      // A group holding only its value: the leaf goes right after the value
      // and refers to it.
      {"group holding only its value",
       {{19, {3}}, {1, {1}, 3}, {10, {2}, 1}},
       1,
       {{19, {3}}, {1, {1}, 3}, {10, {2, 4}, 1}, {4, {1}, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.before, {1, c.tolerance, 0});
    ASSERT_EQ(addTolerance(c.tolerance, 1), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_TRUE(labelHolds());
  }
}

TEST_F(ValueGroupSteps, ToleranceOfTheSecondValue) {
  // The second value's total group is the first kind-38 element: the value
  // 4 (kind 20) is gathered into a kind-29 group with a kind-23 leaf.
  annotationWorkRecord().dualMode = 2;
  writeLabel({{19, {2}}, {1, {1}, 1}, {38, {4}}, {20, {2}, 3}}, {2, 1, 0});
  ASSERT_EQ(addTolerance(1, 2), 0) << kortest::messageText();
  EXPECT_EQ(readLabel(), (Label{{19, {2}},
                                {1, {1}, 1},
                                {38, {5}},
                                {20, {2}, 5},
                                {29, {4, 6}, 3},
                                {23, {1}, 4}}));
  EXPECT_TRUE(labelHolds());
}

TEST_F(ValueGroupSteps, ValueElementOfAnotherKindIsRefused) {
  const Label before = {{19, {2}}, {4, {1}, 1}};
  writeLabel(before, {0, 1, 0});
  std::int32_t e = element(), tolerance = 1, value = 1, group = 1, valueElement = 2, kind = 4;
  std::int32_t status = -1;
  ChainRecorder chain;
  const std::int32_t result = tcgik5(&e, &tolerance, &value, &group, &valueElement, &kind, &status);
  EXPECT_EQ(status, 0);
  expectRefused(result, chain, before, {130},
                "PROBLEME DE SOFT BASE2 SUR TRAITEMENT DES TOLERANCES");
}

std::string switchesName(const testing::TestParamInfo<FrameSwitches>& info) {
  return "SENCAD" + std::to_string(info.param.sencad) + "SDUCAD" +
         std::to_string(info.param.sducad);
}

class FrameChoice : public ValueGroupSteps, public testing::WithParamInterface<FrameSwitches> {
 protected:
  FrameSwitches frameSwitches() const override { return GetParam(); }
  // Appends the value+tolerance group of VALUE to group 1 of an empty
  // label; its result.
  std::int32_t appendGroup(std::int32_t dualMode, std::int32_t fraco, std::int32_t value) {
    writeLabel({{19, {}}});
    annotationWorkRecord().dualMode = dualMode;
    annotationWorkRecord().locatedGroup = 1;
    annotationWorkRecord().holderWord = 0;
    frameChoice(fraco);
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgiaa(&e, &value, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
};

TEST_P(FrameChoice, OfANewValueToleranceGroup) {
  // Framed when UFRACO and SENCAD are 2 and, for a dual element, the pair
  // table says so: SDUCAD 1 and 2 frame both values, 3 the first only, 4
  // the second only. The frame is UNMENC(1) = 1.
  const FrameSwitches s = GetParam();
  struct Case {
    std::int32_t dualMode, fraco, value;
    bool framed;
  };
  const bool byStandard = s.sencad == 2;
  const std::vector<Case> cases = {
      {1, 2, 1, byStandard},
      {1, 2, 2, byStandard},
      {1, 1, 1, false},
      {2, 1, 1, false},
      {2, 2, 1, byStandard && (s.sducad == 1 || s.sducad == 2 || s.sducad == 3)},
      {2, 2, 2, byStandard && (s.sducad == 1 || s.sducad == 2 || s.sducad == 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dual mode " << c.dualMode << " UFRACO " << c.fraco
                                    << " value " << c.value);
    ASSERT_EQ(appendGroup(c.dualMode, c.fraco, c.value), 0) << kortest::messageText();
    const std::int32_t kind = c.value == 1 ? 10 : 29;
    EXPECT_EQ(readLabel(), (Label{{19, {}}, {kind, {}, 1, 0, 0, c.framed ? 1 : 0}}));
    // The record as the group was written.
    const kor::ElementLink& record = kor::elementLink();
    EXPECT_EQ(record.frameNumber, c.framed ? 1 : 0);
    EXPECT_EQ(record.frameFlag1, 2);
    EXPECT_EQ(record.frameFlag2, 2);
    EXPECT_EQ(record.graphicFlag3, 2);
    EXPECT_EQ(record.attachFlag, 2);
    EXPECT_EQ(annotationWorkRecord().tableSize, 2);
    EXPECT_EQ(annotationWorkRecord().holderWord, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(BySencadAndSducad, FrameChoice,
                         testing::Values(FrameSwitches{2, 1}, FrameSwitches{2, 2},
                                         FrameSwitches{2, 3}, FrameSwitches{2, 4},
                                         FrameSwitches{1, 3}),
                         switchesName);

class DualFrameOutsideThePairTable : public FrameChoice {};

TEST_P(DualFrameOutsideThePairTable, IsRefusedBeforeAppending) {
  // SDUCAD 5 has no row: refused when the pair table is asked, a single
  // value or an unframed choice never asks it.
  ChainRecorder chain;
  EXPECT_EQ(appendGroup(2, 2, 1), 1);
  EXPECT_EQ(chain.integer("SDUCAD"), 5);
  expectRefused(1, chain, {{19, {}}}, {21, 82, 81}, "ENCADREMENT DUAL SDUCAD HORS DE 1 A 4");
  for (const std::int32_t dualMode : {1, 2}) {
    ASSERT_EQ(appendGroup(dualMode, dualMode == 1 ? 2 : 1, 1), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(), (Label{{19, {}}, {10, {}, 1, 0, 0, dualMode == 1 ? 1 : 0}}));
  }
}

INSTANTIATE_TEST_SUITE_P(NoRow, DualFrameOutsideThePairTable,
                         testing::Values(FrameSwitches{2, 5}), switchesName);

TEST_F(ValueGroupSteps, TextTypeGroupsOfAValue) {
  struct Case {
    const char* what;
    Label before;
    std::int32_t textType, parent, reference;
    Label after;
    std::int32_t memberCount;
  } cases[] = {
      // Text type 1: a kind-13 group appended last, referring to the
      // reference element given.
      {"text type 1",
       {{19, {2, 3}}, {1, {1}, 1}, {14, {}, 2}},
       1, 1, 3,
       {{19, {2, 3, 4}}, {1, {1}, 1}, {14, {}, 2}, {13, {}, 3}},
       3},
      // Text type 8: a kind-36 group right after the parent's first member,
      // referring to it; the member after it refers to the new group.
      {"text type 8",
       {{19, {2}}, {29, {3, 4}, 1}, {20, {1}, 2}, {23, {1}, 3}},
       8, 2, 0,
       {{19, {2}}, {29, {3, 5, 4}, 1}, {20, {1}, 2}, {23, {1}, 5}, {36, {}, 3}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.before);
    std::int32_t e = element(), status = -1;
    ASSERT_EQ(tcgicc(&e, &c.textType, &c.parent, &c.reference, &status), 0)
        << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_TRUE(labelHolds());
    EXPECT_EQ(annotationWorkRecord().tableSize, static_cast<std::int32_t>(c.after.size()));
    EXPECT_EQ(annotationWorkRecord().memberCount, c.memberCount);
  }
}

TEST_F(ValueGroupSteps, ValueWrappedForTheTextsBesideIt) {
  // The wrapper 4 takes the value's place in group 1, its offsets and
  // frame; the value and the base group's other member refer to it, and
  // the value loses its frame and marks.
  struct Case {
    std::int32_t textType, kind;
  } cases[] = {{15, 8}, {17, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textType);
    writeLabel({{19, {2, 3}}, {1, {1}, 1, 1.5, -2.0, 3}, {13, {}, 2}});
    underline(2);
    std::int32_t e = element(), base = 1, value = 2, status = -1;
    ASSERT_EQ(tcgibb(&e, &c.textType, &base, &value, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readLabel(), (Label{{19, {4, 3}},
                                  {1, {1}, 4, 1.5, -2.0, 0},
                                  {13, {}, 4},
                                  {c.kind, {2}, 1, 1.5, -2.0, 3}}));
    EXPECT_TRUE(labelHolds());
    EXPECT_EQ(link(4).underline, 2);
    EXPECT_EQ(link(2).underline, 1);
    EXPECT_EQ(annotationWorkRecord().tableSize, 4);
  }
}

TEST_F(ValueGroupSteps, TextTypeTheGroupCannotHoldIsRefusedBeforeAppending) {
  const Label before = {{19, {2}}, {1, {1}, 1}};
  constexpr char kWrongType[] = "LE TYPE DE TEXTE NE CONVIENT PAS POUR CETTE ROUTINE";
  struct Case {
    bool wrapper;
    std::int32_t textType;
  } cases[] = {{false, 0}, {false, 11}, {true, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.wrapper ? "tcgibb " : "tcgicc ") << c.textType);
    writeLabel(before);
    std::int32_t e = element(), group = 1, other = 2, status = -1;
    ChainRecorder chain;
    const std::int32_t result = c.wrapper ? tcgibb(&e, &c.textType, &group, &other, &status)
                                          : tcgicc(&e, &c.textType, &group, &other, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(chain.integer("ITPTXT"), c.textType);
    expectRefused(result, chain, before, c.wrapper ? std::vector<std::int32_t>{130, 131, 81, 82}
                                                   : std::vector<std::int32_t>{130},
                  kWrongType);
  }
}

// The tables in the form they are published in.
constexpr char kPublishedPairTable[] = "F(1..4, 1) = 2, 2, 2, 1; F(1..4, 2) = 2, 2, 1, 2.";
constexpr char kPublishedTextGroupKinds[] =
    "1→13, 2→14, 3→17, 4→15, 5→16, 6→32, 7→33, 8→36, 9→34, 10→35";

TEST(ValueGroupTables, PairTableAsPublished) {
  using kor::test::split;
  using kor::test::trimBlanks;
  const std::vector<std::string> columns = split(kPublishedPairTable, ";");
  ASSERT_EQ(columns.size(), 2u);
  for (std::int32_t v = 1; v <= 2; ++v) {
    const std::string column = trimBlanks(columns[v - 1]);
    const std::string head = "F(1..4, " + std::to_string(v) + ") = ";
    ASSERT_EQ(column.rfind(head, 0), 0u) << column;
    const std::vector<std::string> words = split(column.substr(head.size()), ", ");
    ASSERT_EQ(words.size(), 4u);
    for (std::int32_t p = 1; p <= 4; ++p) {
      SCOPED_TRACE(testing::Message() << "P " << p << " v " << v);
      EXPECT_TRUE(valuegroup::hasDualFrame(p, v));
      EXPECT_EQ(valuegroup::dualFrame(p, v), std::stoi(words[p - 1]));
    }
  }
  EXPECT_FALSE(valuegroup::hasDualFrame(0, 1));
  EXPECT_FALSE(valuegroup::hasDualFrame(5, 2));
  EXPECT_FALSE(valuegroup::hasDualFrame(1, 3));
}

TEST(ValueGroupTables, TextGroupKindsAsPublished) {
  const std::vector<std::string> pairs = kor::test::split(kPublishedTextGroupKinds, ", ");
  ASSERT_EQ(pairs.size(), 10u);
  for (const std::string& pair : pairs) {
    const std::vector<std::string> sides = kor::test::split(pair, "→");
    ASSERT_EQ(sides.size(), 2u) << pair;
    const int type = std::stoi(sides[0]);
    SCOPED_TRACE(type);
    EXPECT_EQ(valuegroup::textGroupKind(type), std::stoi(sides[1]));
  }
  EXPECT_EQ(valuegroup::textGroupKind(0), 0);
  EXPECT_EQ(valuegroup::textGroupKind(11), 0);
}

}  // namespace
