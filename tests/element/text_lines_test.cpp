// The lines of a text: a new line appended and placed below its reference,
// a line placed again, and the height of a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/syrcom.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

// Looks the number up by name, since sub-texts and settings refer to a graphic description by its
// number. The name is padded to 16 characters for the lookup.
std::int32_t graphicNamed(const char* name) {
  return kor::ctx::findDescription(3, kor::padded(name, 16).c_str());
}

// Drives tcgill, tcgell and tcgihl on small hand-written labels. Much of their input comes through
// the shared work record and the fields of the element, so SetUp puts both in a known state and a
// test changes just what it is about.
class TextLineSteps : public kortest::LabelFixture {
 protected:
  // The value 3 differs from the leading 1 and 2 of the fixed positioning codes, so the tests can
  // tell which source was used.
  std::string extraStandards() const override { return "SJUSTE = 3\n"; }
  // With LININT 1.5 and LINPRP 3.5 a new line lies 5 below its reference, the -5.0 expected in
  // several tests. Dual mode 1 gives lines of kind 18, mode 2 lines of kind 37.
  void SetUp() override {
    kortest::LabelFixture::SetUp();
    setModelUnit(1.0);
    setField("LININT", 8, 1.5);
    setField("LINPRP", 8, 3.5);
    setField("LZITAG", 4, 1);
    annotationWorkRecord().dualMode = 1;
    annotationWorkRecord().elementType = 9;
  }
  // Writes straight into the shared tolerance array, so the value outlasts a test; SetUp puts 1.0
  // back before the next one.
  static void setModelUnit(double unit) { syrcom::toler[syrcom::baseT() + 13] = unit; }
  // The group goes in through locatedGroup, not as an argument, and the call overwrites that field
  // with the number of the new line. It must therefore be set again before each call.
  std::int32_t newLineIn(std::int32_t group) {
    annotationWorkRecord().locatedGroup = group;
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgill(&e, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  std::vector<int> codes(std::int32_t n) const {
    const kor::ElementLink l = link(n);
    return {l.attach[0], l.attach[1], l.attach[2], l.attach[3]};
  }
};

// A text: whole-label group, one line holding sub-text 1.
const Label kText = {{39, {2}}, {18, {3}, 1}, {5, {1}, 2}};

// Each case compares the whole label, so a change to a row that should have stayed as it was fails
// too. In the second case only the dual mode differs from the first, and with it the kind of the
// line.
TEST_F(TextLineSteps, NewLineIsAppendedToTheGroupAndPlacedBelowItsReference) {
  struct Case {
    const char* what;
    Label before;
    std::int32_t group, dualMode;
    Label after;
  } cases[] = {
      // The first line of an empty group is its member 1 and refers to it,
      // LININT + LINPRP = 5 below.
      {"first line", {{39, {}}}, 1, 1, {{39, {2}}, {18, {}, 1, 0, -5.0}}},
      {"first line of the second value", {{39, {}}}, 1, 2, {{39, {2}}, {37, {}, 1, 0, -5.0}}},
      // A second line goes after the first (side 2, position 1) and refers
      // to it.
      {"second line", kText, 1, 1, {{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {}, 2, 0, -5.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.before, {0, 0, 1});
    annotationWorkRecord().dualMode = c.dualMode;
    // Side 2 at position 1 means after member 1: the member list {2} becomes {2, 4}. In the empty
    // group there is no member to go after, and the line becomes member 1 with the same settings.
    annotationWorkRecord().insertionSide = 2;
    annotationWorkRecord().insertionPosition = 1;
    ASSERT_EQ(newLineIn(c.group), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_TRUE(labelHolds());
    const auto n = static_cast<std::int32_t>(c.after.size());
    // The new line is the last row, so its number equals the table size. locatedGroup has moved
    // from the group to this line, ready for a step that fills it.
    EXPECT_EQ(annotationWorkRecord().locatedGroup, n);
    EXPECT_EQ(annotationWorkRecord().tableSize, n);
    EXPECT_EQ(annotationWorkRecord().newElementNumber, n);
    const kor::ElementLink l = link(n);
    EXPECT_EQ(l.offsetX, 0.0);
    EXPECT_EQ(l.frameFlag1, 1);
    EXPECT_EQ(l.frameFlag2, 1);
    // These two flags are 1 because the reference has no frame; with a framed one they become 2,
    // as a later test shows.
    EXPECT_EQ(l.graphicFlag3, 1);
    EXPECT_EQ(l.attachFlag, 1);
  }
}

TEST_F(TextLineSteps, PositioningCodesByTheElementType) {
  // GEOM 1, 3, 1, 3 and TARG 2, 3, 2, 3 whatever SJUSTE (3) holds; any
  // other type takes SJUSTE.
  struct Case {
    std::int32_t type;
    std::vector<int> codes;
  } cases[] = {{11, {1, 3, 1, 3}}, {12, {2, 3, 2, 3}}, {9, {3, 3, 3, 3}}, {15, {3, 3, 3, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The label is written anew for each type, so the new line is element 2 each time.
    writeLabel({{39, {}}});
    annotationWorkRecord().elementType = c.type;
    ASSERT_EQ(newLineIn(1), 0) << kortest::messageText();
    EXPECT_EQ(codes(2), c.codes);
  }
}

// The last number of the row is the frame of the group. It turns graphicFlag3 and attachFlag from
// 1 to 2, while frameFlag1 stays 1.
TEST_F(TextLineSteps, FramedReferenceSetsTheFrameLink) {
  writeLabel({{39, {}, 0, 0, 0, 3}});
  ASSERT_EQ(newLineIn(1), 0) << kortest::messageText();
  const kor::ElementLink l = link(2);
  EXPECT_EQ(l.graphicFlag3, 2);
  EXPECT_EQ(l.attachFlag, 2);
  EXPECT_EQ(l.frameFlag1, 1);
}

TEST_F(TextLineSteps, ProgramTextPitchReplacesTheLinePitch) {
  // LZITAG 2 on a note: the pitch is UECPRG(1) x the "ISO-TEXT-3.5" height,
  // 1.5 x 3.5 = 5.25, so the line lies 1.5 + 5.25 below.
  annotationWorkRecord().elementType = 15;
  setCurrent("UVUWTC", 4, 1);
  setCurrent("UECPRG", 8, 1.5);
  setCurrent("UGRPRG", 4, graphicNamed("ISO-TEXT-3.5"));
  writeLabel({{39, {}}});
  setField("LZITAG", 4, 2);
  ASSERT_EQ(newLineIn(1), 0) << kortest::messageText();
  // The LINPRP pitch of 3.5 would give -5.0; the expected -6.75 shows that the program pitch was
  // used.
  EXPECT_DOUBLE_EQ(link(2).offsetY, -(1.5 + 5.25));
}

TEST_F(TextLineSteps, ExistingLineIsPlacedAgain) {
  writeLabel({{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {}, 2, 7.0, 9.0}}, {0, 0, 1});
  setField("LININT", 8, 0.5);
  annotationWorkRecord().elementType = 11;
  std::int32_t e = element(), line = 4, status = -1;
  ASSERT_EQ(tcgell(&e, &line, &status), 0) << kortest::messageText();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readLabel(),
            (Label{{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {}, 2, 0, -4.0}}));
  EXPECT_EQ(codes(4), (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(annotationWorkRecord().locatedGroup, 4);
}

TEST_F(TextLineSteps, LineWithoutAReadableReferenceFailsBeforeAnyWrite) {
  writeLabel(kText, {0, 0, 1});
  const Label before = readLabel();
  std::int32_t e = element(), line = 9, status = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgell(&e, &line, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{82, 130}));
  EXPECT_EQ(readLabel(), before);
  kor::clearLastErrorNumber();
}

// A member counts as on top when its vertical offset is 0. Its height is scale times description
// height divided by the model unit: 2 x 3.5 / 2 = 3.5 for sub-text 1 and 1 x 3.0 / 2 = 1.5 for
// sub-text 2. With no member on top the line pitch LINPRP is the answer.
TEST_F(TextLineSteps, HeightOfALine) {
  // Sub-text 1 at scale 2 in "ISO-TEXT-3.5" (3.5) and sub-text 2 at scale
  // 1 in "ANSI-TEXT-3.0" (3.0); model unit 2.
  setModelUnit(2.0);
  const Label twoMembersOnTop = {{18, {2, 3}}, {5, {1}, 1}, {5, {2}, 2, 4.0, 0.0}};
  const Label secondBelow = {{18, {2, 3}}, {5, {1}, 1, 0, 0.0}, {5, {2}, 2, 0, -6.0}};
  const Label noneOnTop = {{18, {2, 3}}, {5, {1}, 1, 0, -2.0}, {5, {2}, 2, 0, -6.0}};
  // A file line stands as its own member and shows sub-text 2.
  const Label fileLine = {{40, {2}}};
  struct Case {
    const char* what;
    const Label* label;
    std::int32_t line;
    double height;
  } cases[] = {
      {"both on top: the larger", &twoMembersOnTop, 1, 2 * 3.5 / 2},
      {"one on top", &secondBelow, 1, 2 * 3.5 / 2},
      {"none on top: LINPRP", &noneOnTop, 1, 3.5},
      {"file line: its own sub-text", &fileLine, 1, 1 * 3.0 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(*c.label, {0, 0, 2});
    setItem("LDSCAR", 4, 1, graphicNamed("ISO-TEXT-3.5"));
    setItem("LECCAR", 8, 1, 2.0);
    setItem("LDSCAR", 4, 2, graphicNamed("ANSI-TEXT-3.0"));
    setItem("LECCAR", 8, 2, 1.0);
    std::int32_t e = element(), line = c.line, status = -1;
    // No expected height is negative, so a height the call never wrote cannot pass.
    double height = -1;
    ASSERT_EQ(tcgihl(&e, &line, &height, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(height, c.height);
  }
}

// The model unit is the divisor of the height, so zero must end in an error chain and not in a
// division.
TEST_F(TextLineSteps, HeightRefusesAModelUnitOfZero) {
  setModelUnit(0.0);
  writeLabel({{18, {2}}, {5, {1}, 1}}, {0, 0, 1});
  setItem("LDSCAR", 4, 1, graphicNamed("ISO-TEXT-3.5"));
  std::int32_t e = element(), line = 1, status = 0;
  double height = -1;
  ChainRecorder chain;
  EXPECT_EQ(tcgihl(&e, &line, &height, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{131, 71, 81}));
  kor::clearLastErrorNumber();
}

}  // namespace

namespace {

// Adds tcgils, which makes three things in one call: a line, a blank sub-text, and the leaf that
// shows it. The settings of the base class hold here too.
class BlankLine : public TextLineSteps {
 protected:
  // The call writes through the address of v, so T must match the type code: a 32-bit integer for
  // 4, a double for 8.
  template <class T>
  T item(const char* name, std::int32_t type, std::int32_t n) const {
    const std::int32_t e = element(), one = 1;
    T v{};
    std::int32_t status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &one, &n, &v, &status, 6), 0) << name;
    return v;
  }
  std::int32_t blankLine(std::int32_t origin) {
    annotationWorkRecord().locatedGroup = 1;
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgils(&e, &origin, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
};

TEST_F(BlankLine, SecondValueTextGetsABlankOneLinePitchHigh) {
  // A dimension (type 1) on its second value: a line of kind 37, the blank
  // in UNMGEC(1) "ISO-TEXT-3.5" (3.5 high at scale 1) scaled to LINPRP 7,
  // shown by a leaf of kind 24.
  writeLabel({{39, {}}});
  setField("LINPRP", 8, 7.0);
  annotationWorkRecord().elementType = 1;
  annotationWorkRecord().dualMode = 2;
  annotationWorkRecord().subTextTypeWord = 3;
  const std::int32_t iso = graphicNamed("ISO-TEXT-3.5");
  const std::int32_t pair[2] = {iso, iso};
  {
    const std::int32_t mode = 2, two = 2, type = 4;
    std::int32_t answer = 0, status = 0;
    // Both values of UNMGEC are written in one call, hence the count of 2.
    ASSERT_EQ(tcbmtu(&mode, "UNMGEC", &type, &two, pair, &answer, &status, 6), 0);
  }
  ASSERT_EQ(blankLine(12), 0) << kortest::messageText();
  EXPECT_EQ(readLabel(), (Label{{39, {2}}, {37, {3}, 1, 0, -(1.5 + 7.0)}, {24, {1}, 2}}));
  EXPECT_TRUE(labelHolds());
  EXPECT_EQ(field<std::int32_t>("LNBTXT", 4), 1);
  EXPECT_EQ(item<std::int32_t>("LTPTXT", 4, 1), 7);
  EXPECT_EQ(item<std::int32_t>("LORTXT", 4, 1), 12);
  EXPECT_EQ(item<std::int32_t>("LNCTXT", 4, 1), 1);
  EXPECT_EQ(item<std::int32_t>("LDSCAR", 4, 1), iso);
  EXPECT_EQ(item<std::int32_t>("LTPFMT", 4, 1), 5);
  // The scale brings the 3.5 high description to the pitch: 7.0 / 3.5 = 2.0.
  EXPECT_DOUBLE_EQ(item<double>("LECCAR", 8, 1), 2.0);
  // The blank is stored with LTPTXT 7, yet the type word in the work record still holds the 3 set
  // before the call.
  EXPECT_EQ(annotationWorkRecord().subTextTypeWord, 3);
  EXPECT_EQ(annotationWorkRecord().currentSubText, 1);
  // The located group is the new line, element 2, and not the leaf, although the leaf is the last
  // of the three rows.
  EXPECT_EQ(annotationWorkRecord().locatedGroup, 2);
  EXPECT_EQ(annotationWorkRecord().tableSize, 3);
  EXPECT_EQ(codes(3), (std::vector<int>{1, 3, 3, 3}));
}

TEST_F(BlankLine, NoteBlankTakesTheScaleOfItsSubTexts) {
  // A note with UVUWTC 2: LECCAR is UECPRG(1) x UVUWSL = 1.5 x 4, as its
  // sub-texts get it, and LECLAR UVUWID.
  writeLabel({{39, {}}});
  annotationWorkRecord().elementType = 15;
  setCurrent("UVUWTC", 4, 2);
  setCurrent("UECPRG", 8, 1.5);
  setCurrent("UVUWSL", 8, 4.0);
  setCurrent("UVUWID", 8, 0.75);
  const std::int32_t iso = graphicNamed("ISO-TEXT-3.5");
  setCurrent("UGRPRG", 4, iso);
  ASSERT_EQ(blankLine(1), 0) << kortest::messageText();
  EXPECT_EQ(readLabel(), (Label{{39, {2}}, {18, {3}, 1, 0, -5.0}, {5, {1}, 2}}));
  // The scale is 1.5 x 4.0 = 6.0. Scaling to the pitch, as for the dimension above, would give 3.5
  // / 3.5 = 1.
  EXPECT_DOUBLE_EQ(item<double>("LECCAR", 8, 1), 6.0);
  EXPECT_DOUBLE_EQ(item<double>("LECLAR", 8, 1), 0.75);
  EXPECT_EQ(item<std::int32_t>("LDSCAR", 4, 1), iso);
}

}  // namespace
