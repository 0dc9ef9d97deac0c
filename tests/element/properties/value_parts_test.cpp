// Frames and scoring of a dimension's value parts from the current set's
// settings, over labels made by the creating routines, and their way back
// into the current set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kortest::messageText;

// The labels (rows of the text-line table as the creating routines make them):
//   plain:  1 kind 19 {2}, 2 the value (kind 1)
//   prefix: 1 kind 19 {3}, 2 the value, 3 kind 10 {5, 4}, 4 tolerance,
//           5 kind 8 {2, 6}, 6 prefix
//   dual:   1 kind 19 {2} (refers to 3), 2 value, 3 kind 39 {1, 4},
//           4 kind 38 {5}, 5 the second value (kind 20)
//   chamfer (two values): 1 kind 19 {2, 4}, 2 kind 9 {3}, 3 value,
//           4 kind 9 {5}, 5 value
enum class Shape { kPlain, kPrefix, kDual, kChamfer };

// Common ground of the suites below. A test sets the current set, has make() build a label, calls
// frame() or score(), then reads rows and links back. Values from settings() are fixed per suite
// or case, while setInt can change the current set between two steps of one test.
class ValueParts : public kortest::ValueFixture {
 protected:
  // settings() is virtual, so each suite adds its own lines after the common ones. Each piece ends
  // in a newline; without it the next setting would run on in the same line.
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() +
           "SMECHA = 2\nelement SPROSU\nelement SLIPRF\nelement SPGPRF\nelement SCHVAL\n" + settings();
  }
  virtual std::string settings() const { return {}; }

  static std::int32_t value(std::int32_t e, std::int32_t number, double v, std::int32_t mode = 1) {
    std::int32_t status = 0;
    return tcgcva(&e, &number, &mode, &v, &status);
  }
  // What a branch sets in the current set (UFDUAL 2, UMODTO 2 and so on) stays set after it
  // returns. The checks are EXPECT because ASSERT returns without a value and can't stand in a
  // function that returns the element.
  static std::int32_t make(Shape shape) {
    switch (shape) {
      case Shape::kPlain: {
        const std::int32_t e = dimension(1);
        EXPECT_EQ(value(e, 1, 12.5), 0) << messageText();
        return e;
      }
      case Shape::kPrefix: {
        setInt("SPROSU", 2, 1);
        const std::int32_t mode = 2, type = 18, one = 1;
        const char m[8] = {'M', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        std::int32_t status = 0;
        EXPECT_EQ(tcbmuv(&mode, "SLIPRF", &type, &one, &one, m, &status, 6), 0) << messageText();
        setInt("UMODTO", 2, 1);
        setInt("UNMDTE", 1, 1);
        const std::int32_t e = dimension(1);
        EXPECT_EQ(value(e, 1, 12.5), 0) << messageText();
        return e;
      }
      case Shape::kDual: {
        // UFDUAL 2 goes with mode 2 of the value call: the one number 12.5 then yields elements 2
        // and 5, one for each representation.
        setInt("UFDUAL", 2);
        const std::int32_t e = dimension(1);
        EXPECT_EQ(value(e, 1, 12.5, 2), 0) << messageText();
        return e;
      }
      case Shape::kChamfer: {
        const std::int32_t e = dimension(6);
        EXPECT_EQ(value(e, 1, 2.0), 0) << messageText();
        EXPECT_EQ(value(e, 2, 45.0), 0) << messageText();
        return e;
      }
    }
    return 0;
  }
  // The reader fills the one record that kor::elementLink() refers to, shared by the calls.
  // Returning by value copies it, so a link taken earlier stays as read when the next one is
  // fetched.
  static kor::ElementLink linkOf(std::int32_t e, std::int32_t n) {
    std::int32_t status = 0;
    EXPECT_EQ(tcbrli(&e, &n, &kor::elementLink(), &status), 0) << messageText();
    return kor::elementLink();
  }
  // Reads a link, lets the callback change it and writes it back whole, so fields it doesn't touch
  // keep their values. The callback is a plain function pointer, so a lambda passed here can't
  // capture. A failed ASSERT leaves this helper but not the test that called it.
  static void rewrite(std::int32_t e, std::int32_t n, void (*edit)(kor::ElementLink&)) {
    kor::ElementLink l = linkOf(e, n);
    edit(l);
    std::int32_t status = 0;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0) << messageText();
  }
  // The elements with a frame, and those with a mark.
  static std::vector<std::int32_t> framed(std::int32_t e) {
    // Row i of the vector is element i + 1, the numbering used by links and by the expected lists.
    // The walk goes upwards, so expected lists must be ascending.
    std::vector<std::int32_t> out;
    const kortest::Label rows = readLabel(e);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].frame != 0) out.push_back(static_cast<std::int32_t>(i + 1));
    return out;
  }
  static std::vector<std::int32_t> marked(std::int32_t e) {
    std::vector<std::int32_t> out;
    const auto n = static_cast<std::int32_t>(readLabel(e).size());
    for (std::int32_t i = 1; i <= n; ++i) {
      const kor::ElementLink l = linkOf(e, i);
      // In a link 2 means on and 1 off. An element with several marks is still listed once.
      if (l.underline == 2 || l.overline == 2 || l.strikeThrough == 2) out.push_back(i);
    }
    return out;
  }
  static std::int32_t unmenc(std::int32_t entry) {
    const std::int32_t mode = 2, kind = 4, one = 1;
    std::int32_t number = 0, answer = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, "UNMENC", &kind, &one, &entry, &number, &answer, &status, 6), 0);
    return number;
  }
  static std::int32_t frame(std::int32_t e) {
    std::int32_t status = -1;
    return tcgmce(&e, &status);
  }
  static std::int32_t score(std::int32_t e) {
    std::int32_t status = -1;
    return tcgmcs(&e, &status);
  }
};

// ---- Frames ------------------------------------------------------------------

struct FrameCase {
  const char* name;
  Shape shape;
  int sencad, sducad, schenc;
  std::vector<std::int32_t> framed;
  const char* refusal = nullptr;  // the setting refused (error 91)
};

class ValuePartFrames : public ValueParts, public ::testing::WithParamInterface<FrameCase> {
 protected:
  std::string settings() const override {
    const FrameCase& c = GetParam();
    return "SENCAD = " + std::to_string(c.sencad) + "\nSDUCAD = " + std::to_string(c.sducad) +
           "\nSCHENC = " + std::to_string(c.schenc) + "\n";
  }
};

// With a refusal text the call must return 1 with error 91 and leave the label bytes equal.
// Otherwise the framed elements must match the list exactly, so one frame too many fails as well
// as one missing.
TEST_P(ValuePartFrames, FramesThePartsTheCodeNames) {
  const FrameCase& c = GetParam();
  // Made without frames: the creating routines check the settings too.
  setInt("UFRACO", 1);
  const std::int32_t e = make(c.shape);
  setInt("UFRACO", 2);
  const auto before = labelBytes(e);
  if (c.refusal != nullptr) {
    EXPECT_EQ(frame(e), 1);
    EXPECT_EQ(kor::lastErrorNumber(), 91);
    EXPECT_EQ(messageText(), c.refusal);
    EXPECT_EQ(labelBytes(e), before);
    return;
  }
  ASSERT_EQ(frame(e), 0) << messageText();
  EXPECT_EQ(framed(e), c.framed);
  for (std::int32_t k : c.framed) {
    SCOPED_TRACE(k);
    const kor::ElementLink l = linkOf(e, k);
    EXPECT_EQ(l.frameFlag1, 2);
    EXPECT_EQ(l.frameFlag2, 2);
    // A framed part shares its reference with itself.
    EXPECT_EQ(l.graphicFlag3, 2);
    EXPECT_EQ(l.attachFlag, 2);
  }
  EXPECT_TRUE(labelHolds(e));
}

// Codes: single SENCAD 1 11, 2 111; dual SDUCAD 1 with SENCAD 1 100033, SDUCAD
// 3 11; chamfer (k = 3, d = 3) SCHENC 2 10000, SCHENC 1 1000.
INSTANTIATE_TEST_SUITE_P(
    Labels, ValuePartFrames,
    ::testing::Values(
        FrameCase{"PlainValue", Shape::kPlain, 1, 3, 3, {2}},
        // Position 5 (the kind-8 group) framed, the value inside not again.
        FrameCase{"KindEightGroup", Shape::kPrefix, 1, 3, 3, {5}},
        // Position 4 framed clears 5 and 6.
        FrameCase{"ValueToleranceGroupOnly", Shape::kPrefix, 2, 3, 3, {3}},
        FrameCase{"DualWholeLabel", Shape::kDual, 1, 1, 3, {2, 3, 5}},
        FrameCase{"DualWithoutWholeLabel", Shape::kDual, 1, 3, 3, {2}},
        FrameCase{"ChamferRowTwo", Shape::kChamfer, 1, 3, 2, {1}},
        FrameCase{"ChamferRowTwoWhateverSencad", Shape::kChamfer, 2, 3, 2, {1}},
        FrameCase{"ChamferRowOne", Shape::kChamfer, 1, 3, 1, {2, 4}},
        FrameCase{"SencadZero", Shape::kPlain, 0, 3, 3, {}, "ENCADREMENT SENCAD HORS DE 1 A 3"},
        FrameCase{"SencadFour", Shape::kPlain, 4, 3, 3, {}, "ENCADREMENT SENCAD HORS DE 1 A 3"},
        FrameCase{"SducadZero", Shape::kDual, 1, 0, 3, {}, "ENCADREMENT DUAL SDUCAD HORS DE 1 A 4"},
        FrameCase{"SducadFive", Shape::kDual, 1, 5, 3, {}, "ENCADREMENT DUAL SDUCAD HORS DE 1 A 4"},
        FrameCase{"SchencZero", Shape::kChamfer, 1, 3, 0, {}, "ENCADREMENT CHANFREIN SCHENC HORS DE 1 A 3"},
        FrameCase{"SchencFour", Shape::kChamfer, 1, 3, 4, {}, "ENCADREMENT CHANFREIN SCHENC HORS DE 1 A 3"}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// These modes are the ones of the case DualWholeLabel, so a dual label here gets frames on
// elements 2, 3 and 5, which the tests below build on.
class ValuePartFrameStyle : public ValueParts {
 protected:
  std::string settings() const override {
    return "SENCAD = 1\nSDUCAD = 1\nSCHENC = 3\n";
  }
};

// A frame mode outside the code table: only the switch-off path can pass.
class ValuePartFramesOff : public ValueParts {
 protected:
  std::string settings() const override { return "SENCAD = 9\n"; }
};

// With UFRACO 1 the call must succeed although SENCAD is 9, which it refuses at the end of this
// test once UFRACO is 2. So the mode has no say while framing is off.
TEST_F(ValuePartFramesOff, SwitchOffTakesEveryFrameOffWithoutTheCodeTable) {
  setInt("UFRACO", 1);
  const std::int32_t e = make(Shape::kPlain);
  // The frames are put on by hand, since the framing call can't place them under SENCAD 9. All
  // four flags go to 2 so that their return to 1 is visible afterwards.
  for (std::int32_t k : {1, 2})
    rewrite(e, k, [](kor::ElementLink& l) {
      l.frameNumber = 1;
      l.frameFlag1 = l.frameFlag2 = l.graphicFlag3 = l.attachFlag = 2;
    });
  ASSERT_EQ(framed(e), (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(frame(e), 0) << messageText();
  EXPECT_TRUE(framed(e).empty());
  for (std::int32_t k : {1, 2}) {
    const kor::ElementLink l = linkOf(e, k);
    EXPECT_EQ((std::vector<std::int32_t>{l.frameFlag1, l.frameFlag2, l.graphicFlag3, l.attachFlag}),
              (std::vector<std::int32_t>{1, 1, 1, 1}))
        << k;
  }
  // With framing on, the same mode is refused.
  setInt("UFRACO", 2);
  EXPECT_EQ(frame(e), 1);
  EXPECT_EQ(messageText(), "ENCADREMENT SENCAD HORS DE 1 A 3");
}

TEST_F(ValuePartFrameStyle, TheFrameStateAndFrameGoBackIntoTheCurrentSet) {
  setInt("UFRACO", 2);
  const std::int32_t e = make(Shape::kDual);
  ASSERT_EQ(frame(e), 0) << messageText();
  // Index 1 is element 2, the value, one of the three framed by these modes. Its number must not
  // be 0, which stands for no frame.
  const std::int32_t number = readLabel(e)[1].frame;
  ASSERT_NE(number, 0);
  // The current set changed afterwards; the take-over gives its settings back.
  setInt("UFRACO", 1);
  // One more than the real number, so that UNMENC can equal it again through the take-over alone.
  // With number 3, say, the entry holds 4 before the call and 3 after it.
  setInt("UNMENC", number + 1, 1);
  const std::int32_t type = 1;
  std::int32_t status = -1;
  ASSERT_EQ(tcgece(&e, &type, &status), 0) << messageText();
  EXPECT_EQ(current<std::int32_t>("UFRACO", 4), 2);
  EXPECT_EQ(unmenc(1), number);

  // Without a frame: UFRACO 1 and the frame entry left as it is.
  setInt("UFRACO", 1);
  ASSERT_EQ(frame(e), 0);
  // Both settings are put at odds with the element: UNMENC at number + 1, and UFRACO 2 against a
  // label without frames. UFRACO must come back as 1, UNMENC must survive.
  setInt("UNMENC", number + 1, 1);
  setInt("UFRACO", 2);
  ASSERT_EQ(tcgece(&e, &type, &status), 0) << messageText();
  EXPECT_EQ(current<std::int32_t>("UFRACO", 4), 1);
  EXPECT_EQ(unmenc(1), number + 1);
}

TEST_F(ValuePartFrameStyle, AFramedNoteGivesUnbwhoAndItsFrame) {
  // A label of a single kind-5 row whose last number, 3, is its frame. The take-over with type 15
  // answers in UNBWHO and in entry 2 of UNMENC, where the dimension above used UFRACO and entry 1.
  writeLabel({{5, {1}, 0, 0, 0, 3}});
  setField("LTYPLM", 4, 15);
  const std::int32_t e = element(), type = 15;
  std::int32_t status = -1;
  ASSERT_EQ(tcgece(&e, &type, &status), 0) << messageText();
  EXPECT_EQ(current<std::int32_t>("UNBWHO", 4), 2);
  EXPECT_EQ(unmenc(2), 3);
}

TEST_F(ValuePartFrameStyle, TooManyGroupsOrSharingElementsFailBeforeAnyWrite) {
  setInt("UFRACO", 2);
  struct Case {
    const char* what;
    int rows;
    const char* message;
  };
  for (const Case& c : {Case{"20 frameable groups", 20, "LE NOMBRE D'ELEMENT TROUVE EST TROP GRAND"},
                        Case{"six elements on one reference", 6, "LE NOMBRE DE REFERENCE EST TROP GRAND"}}) {
    SCOPED_TRACE(c.what);
    // Values (kind 1), each its own group, none placed on another: all share
    // the reference 0; the 20 rows share theirs by fours.
    kortest::Label rows;
    // With 20 rows i / 4 runs from 0 to 4, four rows to each reference, so the number of groups
    // goes over the limit and not the sharing. With 6 rows the reference is 0 for all of them, and
    // the sharing goes over instead. Both report error 130, so the message tells them apart.
    for (int i = 0; i < c.rows; ++i) rows.push_back({1, {1}, c.rows == 20 ? i / 4 : 0});
    writeLabel(rows);
    const auto before = labelBytes(element());
    EXPECT_EQ(frame(element()), 1);
    EXPECT_EQ(messageText(), c.message);
    EXPECT_EQ(kor::lastErrorNumber(), 130);
    EXPECT_EQ(labelBytes(element()), before);
  }
}

// Refuses the first to the sixth host write in turn. Each pass makes a new label and arms the
// refusal after that, so the count starts with the framing's own writes. Since each pass must
// fail, framing this label has to make at least six writes; with fewer, a late pass would succeed.
TEST_F(ValuePartFrameStyle, AFailedWriteLeavesTheLabelAsItWas) {
  setInt("UFRACO", 2);
  for (int nth = 1; nth <= 6; ++nth) {
    SCOPED_TRACE(nth);
    const std::int32_t e = make(Shape::kDual);
    const auto before = labelBytes(e);
    fx::refuse("moddes", nth);
    EXPECT_EQ(frame(e), 1);
    EXPECT_EQ(labelBytes(e), before);
  }
}

// ---- Scoring -----------------------------------------------------------------

struct ScoreCase {
  const char* name;
  Shape shape;
  int first, second;  // SCORED(1), SCORED(2)
  std::vector<std::int32_t> marked;
};

class ValuePartScoring : public ValueParts, public ::testing::WithParamInterface<ScoreCase> {
 protected:
  std::string settings() const override {
    const ScoreCase& c = GetParam();
    return "SCORED(1) = " + std::to_string(c.first) + "\nSCORED(2) = " + std::to_string(c.second) + "\n";
  }
};

TEST_P(ValuePartScoring, MarksThePartsScoredNames) {
  const ScoreCase& c = GetParam();
  setInt("UFSOCO", 2);
  setInt("USOULI", 2);
  setInt("USURLI", 1);
  setInt("URATUR", 1);
  const std::int32_t e = make(c.shape);
  ASSERT_EQ(score(e), 0) << messageText();
  EXPECT_EQ(marked(e), c.marked);
  for (std::int32_t k : c.marked) EXPECT_EQ(linkOf(e, k).underline, 2) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ValuePartScoring,
    ::testing::Values(
        // The kind-8 group, not the value inside it nor the value+tolerance group.
        ScoreCase{"KindEightGroup", Shape::kPrefix, 2, 1, {5}},
        ScoreCase{"LinearRootOnly", Shape::kPlain, 1, 1, {1}},
        ScoreCase{"ChamferKindNineGroups", Shape::kChamfer, 1, 1, {2, 4}},
        // Representation 1 its root (position 2), representation 2 its value (15).
        ScoreCase{"DualSecondRepresentation", Shape::kDual, 1, 2, {1, 5}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

class ValuePartMarks : public ValueParts {
 protected:
  std::string settings() const override {
    return "SCORED(1) = 2\nSCORED(2) = 2\nSSOUEP = 0.18\nSSOUCO = 8\nelement SSOUEP\nelement SSOUCO\n";
  }
};

TEST_F(ValuePartMarks, MarksGoBackIntoTheCurrentSet) {
  setInt("UFSOCO", 2);
  setInt("USOULI", 1);
  setInt("USURLI", 2);
  setInt("URATUR", 2);
  const std::int32_t e = make(Shape::kPlain);
  ASSERT_EQ(score(e), 0) << messageText();
  EXPECT_EQ(marked(e), (std::vector<std::int32_t>{2}));
  // UFSOCO and USURLI are moved away from the element's state and must be brought back. USOULI and
  // URATUR still hold what the element shows, so for them the checks prove that the take-over
  // doesn't spoil them.
  setInt("UFSOCO", 1);
  setInt("USURLI", 1);
  const std::int32_t type = 1;
  std::int32_t status = -1;
  ASSERT_EQ(tcgecs(&e, &type, &status), 0) << messageText();
  EXPECT_EQ(current<std::int32_t>("UFSOCO", 4), 2);
  EXPECT_EQ(current<std::int32_t>("USOULI", 4), 1);
  EXPECT_EQ(current<std::int32_t>("USURLI", 4), 2);
  EXPECT_EQ(current<std::int32_t>("URATUR", 4), 2);

  // UFSOCO 1 takes every mark off.
  setInt("UFSOCO", 1);
  ASSERT_EQ(score(e), 0) << messageText();
  EXPECT_TRUE(marked(e).empty());
}

// A text goes by USCWHO, one code for the mark, instead of separate switches. Taking over can
// yield a code that scoring can't apply: underline with overline comes back as 5, and 5 given to
// score() is refused.
TEST_F(ValuePartMarks, ATextTakesTheMarkUscwhoNames) {
  writeLabel({{5, {1}}});
  setField("LTYPLM", 4, 15);
  const std::int32_t e = element();
  // Underlined and overlined: mark code 5 and the highlight style.
  rewrite(e, 1, [](kor::ElementLink& l) {
    l.underline = l.overline = 2;
    l.emphasisThickness = 0.5f;
  });
  const std::int32_t type = 15;
  std::int32_t status = -1;
  ASSERT_EQ(tcgecs(&e, &type, &status), 0) << messageText();
  EXPECT_EQ(current<std::int32_t>("USCWHO", 4), 5);
  EXPECT_NEAR(current<double>("SSOUEP", 8), 0.5, 1e-6);

  // USCWHO 3: strike-through alone, whatever the take-over switch held.
  kor::element::annotationWorkRecord().takeOverSwitch = 4;
  setInt("USCWHO", 3);
  ASSERT_EQ(score(e), 0) << messageText();
  kor::ElementLink l = linkOf(e, 1);
  EXPECT_EQ((std::vector<std::int32_t>{l.underline, l.strikeThrough, l.overline}),
            (std::vector<std::int32_t>{1, 2, 1}));
  // USCWHO 5 names no single mark: refused, the text left as it was.
  const auto before = labelBytes(e);
  setInt("USCWHO", 5);
  EXPECT_EQ(score(e), 1);
  EXPECT_EQ(messageText(), "LES PANELS ONT FOUTU LA MERDE");
  EXPECT_EQ(labelBytes(e), before);
}

// Starts from a label that is already marked, so scoring again has marks to take off. Passes 1 and
// 2 refuse a write of the removal. Pass 3 refuses the first write of the marks going on again,
// when the old ones are already gone and have to be brought back.
TEST_F(ValuePartMarks, AFailedWriteLeavesTheLabelAsItWas) {
  setInt("UFSOCO", 2);
  setInt("USOULI", 2);
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    const std::int32_t e = make(Shape::kDual);
    ASSERT_EQ(score(e), 0) << messageText();
    const auto before = labelBytes(e);
    fx::refuse("moddes", nth);
    // Marks come off (two writes) and go on again (two writes).
    EXPECT_EQ(score(e), 1);
    EXPECT_EQ(labelBytes(e), before);
  }
}

}  // namespace
