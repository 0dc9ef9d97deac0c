// Frames and highlight marks of text-line elements between the current set
// and the element-link record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "paramaccess/text_line_record.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;

// Moves frame and mark data both ways: tcgica and tcgisu fill the shared element-link record,
// tcgeca and tcgesu write it into the current set. The type of the element and the choice of a
// mark are not arguments but travel through the shared work record, so a test sets them there
// before the call. Tests of the filling calls first overwrite or reset the record, so that what
// they read afterwards stems from the call, and refused calls must leave its bytes as they were.
constexpr std::int32_t kIso = 1, kAnsi = 2;

class FramesAndMarks : public kortest::LabelFixture {
 protected:
  // The tests expect these values again in the record: SENCEP 0.25 as frame thickness, SENCTE 2 as
  // its line type, SSOUEP 0.18 as emphasis thickness.
  std::string extraStandards() const override {
    return "SENCEP = 0.25\nSENCTE = 2\nSENCCO = 6\nSENCCI = 7\n"
           "SSOUEP = 0.18\nSSOUTE = 3\nSSOUCO = 8\n"
           "element SENCEP\nelement SENCTE\nelement SENCCO\nelement SENCCI\n"
           "element SSOUEP\nelement SSOUTE\nelement SSOUCO\nelement STYPDF\n";
  }
  // Fetches all four entries in one call; the third argument after the name is the number of
  // values, so the array must hold that many.
  static std::array<std::int32_t, 4> unmenc() {
    std::array<std::int32_t, 4> v{};
    const std::int32_t mode = 2, type = 4, four = 4;
    std::int32_t declared = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, "UNMENC", &type, &four, v.data(), &declared, &kind, &status, 6), 0);
    return v;
  }
  // Type 8 goes with a double and type 4 with a 32-bit integer; the variable handed over has to
  // match the type.
  static double currentReal(const char* name) {
    const std::int32_t mode = 2, type = 8, one = 1;
    double v = 0;
    std::int32_t declared = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
    return v;
  }
  static std::int32_t currentInt(const char* name) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t v = 0, declared = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
    return v;
  }
  static void setCurrentInt(const char* name, std::int32_t value) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name, &type, &one, &value, &answer, &status, 6), 0)
        << name << ": " << kortest::messageText();
  }
  // Writes to the element itself, unlike setCurrentInt, which changes the current set.
  static void setFrameType(std::int32_t e, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmto(&e, "STYPDF", &type, &one, &value, &count, &status, 6), 0)
        << kortest::messageText();
  }
  // Copies the whole record, so a comparison also covers fields that no test names.
  static std::vector<std::uint8_t> recordBytes() {
    std::vector<std::uint8_t> b(sizeof(kor::ElementLink));
    std::memcpy(b.data(), &kor::elementLink(), b.size());
    return b;
  }
  // Fills the record with a pattern, so a field the call does not write cannot pass with a value
  // from an earlier round.
  static void scribble() { std::memset(&kor::elementLink(), 0x5A, sizeof(kor::ElementLink)); }
};

TEST_F(FramesAndMarks, FrameFromTheCurrentSetOrTheGdtFrameOfTheStandard) {
  // The default project's frames in their order: 1 *ANS-DATUMTARGET,
  // 2 *ISO-DATUMTARGET, 3 *ANS-DATUMFEATUR, 4 *ISO-DATUMFEATUR,
  // 5 *ISO-FEATURECTRL, 6 *ISO-COMPOSIFEAT; UNMENC starts at 1, 1, 1, 4.
  struct Case {
    std::int32_t type, kind, standard, frameType;
    std::int32_t number;
    const char* name;
  };
  // Two ways lead to a number. Type 9 with kind 2 reads UNMENC entry 2, which holds 1, and type 14
  // with kind 2 reads entry 4, which holds 4. Type 11 with kind 2 does not follow UNMENC and gets
  // frame 5 under both standards.
  const Case cases[] = {
      {9, 1, kIso, 1, 1, "*ANS-DATUMTARGET"},   // text: UNMENC by kind
      {9, 2, kIso, 1, 1, "*ANS-DATUMTARGET"},
      {9, 3, kAnsi, 1, 1, "*ANS-DATUMTARGET"},
      {15, 2, kIso, 1, 1, "*ANS-DATUMTARGET"},  // note
      {14, 2, kIso, 1, 4, "*ISO-DATUMFEATUR"},  // balloon's text frame: entry 4
      {14, 1, kIso, 1, 1, "*ANS-DATUMTARGET"},
      {11, 2, kIso, 1, 5, "*ISO-FEATURECTRL"},  // feature control: every standard
      {11, 2, kAnsi, 2, 5, "*ISO-FEATURECTRL"},
      {11, 1, kAnsi, 1, 1, "*ANS-DATUMTARGET"}, // a GDT element's value frame: UNMENC
      {12, 2, kIso, 2, 2, "*ISO-DATUMTARGET"},  // datum target: by the standard's base
      {12, 2, kAnsi, 1, 1, "*ANS-DATUMTARGET"},
      {12, 3, kAnsi, 1, 1, "*ANS-DATUMTARGET"},
      {13, 2, kIso, 1, 4, "*ISO-DATUMFEATUR"},  // datum feature: by STYPDF alone
      {13, 2, kIso, 2, 3, "*ANS-DATUMFEATUR"},
      {13, 2, kAnsi, 1, 4, "*ISO-DATUMFEATUR"},
      {13, 2, kAnsi, 2, 3, "*ANS-DATUMFEATUR"},
      {13, 1, kIso, 2, 1, "*ANS-DATUMTARGET"},
  };
  // Datum features both, so that they carry their own STYPDF.
  const std::int32_t ansiElement = newAnnotation(kAnsi);
  writeCount(element(), "LTYPLM", 13);
  writeCount(ansiElement, "LTYPLM", 13);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " kind " + std::to_string(c.kind) + " standard " +
                 std::to_string(c.standard) + " STYPDF " + std::to_string(c.frameType));
    std::int32_t e = c.standard == kIso ? element() : ansiElement;
    // STYPDF is written for datum features alone; in the other rows frameType only appears in the
    // trace.
    if (c.type == 13) setFrameType(e, c.frameType);
    // This is the type that tcgica goes by. The LTYPLM of both elements stays 13 in every round.
    annotationWorkRecord().elementType = c.type;
    scribble();
    std::int32_t status = -1;
    ASSERT_EQ(tcgica(&e, &c.kind, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    const kor::ElementLink& link = kor::elementLink();
    EXPECT_EQ(link.frameNumber, c.number);
    EXPECT_EQ(kor::trimmed(annotationWorkRecord().descriptionName, 16), c.name);
    EXPECT_EQ(link.frameThickness, 0.25f);
    EXPECT_EQ(link.frameLineType, 2);
    EXPECT_EQ(link.frameColour, 6);
    EXPECT_EQ(link.frameInnerColour, 7);
  }
}

TEST_F(FramesAndMarks, FrameThatNamesNoDescriptionOrNoEntryLeavesTheRecord) {
  annotationWorkRecord().elementType = 9;
  std::int32_t e = element(), status = 0;
  for (std::int32_t kind : {0, 5, -1}) {
    SCOPED_TRACE(kind);
    scribble();
    const std::vector<std::uint8_t> before = recordBytes();
    ChainRecorder chain;
    EXPECT_EQ(tcgica(&e, &kind, &status), 1);
    // An invalid kind enters the chain at 91, one step before the exit for a frame number that
    // does not exist, which starts at 131.
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{91, 131, 11}));
    EXPECT_EQ(recordBytes(), before);
  }
  // Entry 1 names frame 9 of six.
  const std::int32_t mode = 2, type = 4, one = 1, nine = 9;
  // Only entry 1 becomes 9, which is why the call below uses kind 1.
  ASSERT_EQ(tcbmuv(&mode, "UNMENC", &type, &one, &one, &nine, &status, 6), 0);
  scribble();
  const std::vector<std::uint8_t> before = recordBytes();
  ChainRecorder chain;
  EXPECT_EQ(tcgica(&e, &one, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{131, 11}));
  EXPECT_EQ(recordBytes(), before);
}

TEST_F(FramesAndMarks, FrameIntoTheCurrentSet) {
  struct Case {
    std::int32_t type, kind;
    std::array<std::int32_t, 4> entries;  // UNMENC afterwards
  };
  // Frame number 6 goes into one entry at most: entry 2 for type 9 with kind 2, but entry 4 for
  // type 14 with the same kind.
  const Case cases[] = {
      {11, 2, {1, 1, 1, 4}},  // a GDT element's text frame: no entry
      {12, 2, {1, 1, 1, 4}},
      {14, 2, {1, 1, 1, 6}},  // balloon
      {9, 2, {1, 6, 1, 4}},   // text
      {15, 2, {1, 6, 1, 4}},  // note
      {11, 1, {6, 1, 1, 4}},
      {13, 3, {1, 1, 6, 4}},
      {9, 4, {1, 1, 1, 4}},   // no entry for another kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " kind " + std::to_string(c.kind));
    // Back to the starting entries.
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t status = 0;
    // The current set keeps what the previous row wrote; without this reset an old 6 would remain
    // in another entry and spoil the comparison.
    const std::int32_t start[4] = {1, 1, 1, 4};
    for (std::int32_t k = 1; k <= 4; ++k)
      ASSERT_EQ(tcbmuv(&mode, "UNMENC", &type, &one, &k, &start[k - 1], &status, 6), 0);
    annotationWorkRecord().elementType = c.type;
    kor::ElementLink& link = kor::elementLink();
    link.frameNumber = 6;
    // 0.5 is exact both as float and as double, so it can be compared for equality after the way
    // through the current set.
    link.frameThickness = 0.5f;
    link.frameLineType = 4;
    link.frameColour = 9;
    link.frameInnerColour = 10;
    std::int32_t e = element();
    ASSERT_EQ(tcgeca(&e, &c.kind, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(unmenc(), c.entries);
    // The style values are written even where no entry changes. The first row shows it, since the
    // set starts with the standard's 0.25 there.
    EXPECT_EQ(currentReal("SENCEP"), 0.5);
    EXPECT_EQ(currentInt("SENCTE"), 4);
    EXPECT_EQ(currentInt("SENCCO"), 9);
    EXPECT_EQ(currentInt("SENCCI"), 10);
  }
}

TEST_F(FramesAndMarks, MarksFromTheCurrentSetOrByChoice) {
  setCurrentInt("USOULI", 2);
  setCurrentInt("USURLI", 1);
  setCurrentInt("URATUR", 2);
  struct Case {
    std::int32_t mode, choice;
    std::int32_t under, over, strike;
  };
  // By choice, the mark does not follow the current set: URATUR is 2, yet choice 4 leaves
  // strike-through at 1, and USURLI is 1, yet the overline becomes 2.
  const Case cases[] = {
      {1, 0, 2, 1, 2},  // all three from the current set
      {1, 7, 2, 1, 2},  // the choice is not looked at
      {2, 2, 2, 1, 1},  // underline
      {3, 3, 1, 1, 2},  // strike-through
      {3, 4, 1, 2, 1},  // overline
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " choice " + std::to_string(c.choice));
    kor::ElementLink& link = kor::elementLink();
    // Clears the style fields too, so that thickness, line type and colour below come from this
    // round's call.
    link = {};
    // The marks not chosen are expected at 1, which holds whether the call leaves them alone or
    // writes them.
    link.underline = link.overline = link.strikeThrough = 1;
    annotationWorkRecord().takeOverSwitch = c.choice;
    std::int32_t e = element(), status = -1;
    ASSERT_EQ(tcgisu(&e, &c.mode, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(link.underline, c.under);
    EXPECT_EQ(link.overline, c.over);
    EXPECT_EQ(link.strikeThrough, c.strike);
    EXPECT_EQ(link.emphasisThickness, 0.18f);
    EXPECT_EQ(link.emphasisLineType, 3);
    EXPECT_EQ(link.emphasisColour, 8);
  }
  // 5 is no valid choice for mode 3; the call must report it under I0CHOI and write nothing.
  annotationWorkRecord().takeOverSwitch = 5;
  scribble();
  const std::vector<std::uint8_t> before = recordBytes();
  ChainRecorder chain;
  std::int32_t e = element(), mode = 3, status = 0;
  EXPECT_EQ(tcgisu(&e, &mode, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  EXPECT_EQ(chain.text(" VAL01"), "LES PANELS ONT FOUTU LA MERDE");
  EXPECT_EQ(chain.integer("I0CHOI"), 5);
  EXPECT_EQ(recordBytes(), before);
}

TEST_F(FramesAndMarks, MarksIntoTheCurrentSet) {
  kor::ElementLink& link = kor::elementLink();
  link.underline = 2;
  link.overline = 2;
  link.strikeThrough = 1;
  link.emphasisThickness = 0.5f;
  link.emphasisLineType = 4;
  link.emphasisColour = 9;
  std::int32_t e = element(), status = -1;
  // Another mode writes nothing.
  const auto current = [] {
    // The factor 1.0 turns the integers into doubles, so that all six settings fit into one array
    // and can be compared at once.
    return std::array<double, 6>{currentReal("SSOUEP"), 1.0 * currentInt("SSOUTE"),
                                 1.0 * currentInt("SSOUCO"), 1.0 * currentInt("USOULI"),
                                 1.0 * currentInt("USURLI"), 1.0 * currentInt("URATUR")};
  };
  const std::array<double, 6> before = current();
  // The record differs from the set at this point, so a write under mode 3 would be noticed.
  const std::int32_t other = 3;
  ASSERT_EQ(tcgesu(&e, &other, &status), 0);
  EXPECT_EQ(current(), before);

  // Mode 2 runs before mode 1 on purpose of the check on USURLI: the record holds 2 for the
  // overline, and once mode 1 has written it, the set could no longer show that mode 2 leaves the
  // marks alone.
  const std::int32_t style = 2;
  ASSERT_EQ(tcgesu(&e, &style, &status), 0) << kortest::messageText();
  EXPECT_EQ(currentReal("SSOUEP"), 0.5);
  EXPECT_EQ(currentInt("SSOUTE"), 4);
  EXPECT_EQ(currentInt("SSOUCO"), 9);
  EXPECT_EQ(currentInt("USURLI"), 1);  // the marks stay

  const std::int32_t marks = 1;
  ASSERT_EQ(tcgesu(&e, &marks, &status), 0) << kortest::messageText();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(currentInt("USOULI"), 2);
  EXPECT_EQ(currentInt("USURLI"), 2);
  // The 1 of the strike-through is carried over as well, so mode 1 can also switch a mark off.
  EXPECT_EQ(currentInt("URATUR"), 1);
}

}  // namespace
