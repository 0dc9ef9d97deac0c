// The frame and marks of one text: set with tcgmct, read with tcgect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kortest::Label;
using kortest::messageText;

// The default project's frames: 1 *ANS-DATUMTARGET, 2 *ISO-DATUMTARGET (both
// graphic type 1), 5 *ISO-FEATURECTRL, and 7 and 8 the notes' rectangle and
// circle; the test adds 9, a circular one.
constexpr std::int32_t kAnsTarget = 1, kIsoTarget = 2, kCircle = 9;
// Names are fixed 16-character fields padded with blanks. The wrappers below pass name.size() as
// the text length, so an unpadded name would hand over a different length.
const std::string kIsoTargetName = kor::padded("*ISO-DATUMTARGET", 16);
const std::string kCircleName = kor::padded("KOR-CIRCLE", 16);

// Holds what one read delivers. The fields start at 0, '?' and -1, so a value the read did not
// write shows up in the checks. The name must already be 16 characters long, because its size is
// passed as the length of the buffer to fill.
struct Outputs {
  std::int32_t framed = 0, mark = 0;
  std::string name = std::string(16, '?');
  double thickness[2] = {-1, -1};
  std::int32_t colour[2] = {-1, -1};
};

// Builds small labels with chosen frames and references, calls the two entries through short
// wrappers, and reads the resulting links back for comparison.
class TextFrame : public kortest::ValueFixture {
 protected:
  // The three values differ from one another, so the first test can tell them apart in the link: 4
  // is expected as the frame line type, 5 as the inner colour and 3 as the emphasis line type.
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "SENCTE = 4\nSENCCI = 5\nSSOUTE = 3\n";
  }
  void SetUp() override {
    ValueFixture::SetUp();
    ASSERT_TRUE(fx::projectMessage().empty()) << fx::projectMessage();
    // A circular frame description (graphic type 4), number 9.
    unsigned char entry[64] = {};
    entry[17] = 1;
    entry[22] = 4;
    const std::int32_t family = 1, add = 1;
    std::int32_t number = 0, status = 0;
    ASSERT_EQ(tcbac2(&family, kCircleName.c_str(), &add, entry, &number, &status, 16), 0) << messageText();
    // The tests compare link frame numbers with kCircle, so the added description must receive
    // exactly number 9. This relies on the default project's frames ending at 8.
    ASSERT_EQ(number, kCircle);
  }
  // A text element of element type TYPE whose text (element TARGET) is
  // referred to by the elements REFERRING; FRAMES per element.
  std::int32_t textElement(std::int32_t type, std::int32_t target, const std::vector<int>& referring,
                           const std::vector<std::int32_t>& frames) {
    // The element type is set before the label is written. It selects the case under test: 15 for
    // a note, 14 for a balloon, 12 for a datum target and 11 for a feature control.
    setField("LTYPLM", 4, type);
    Label rows;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Each row is a leaf of kind 5 on item 1, and only frame and reference vary. The size of the
      // frames list therefore also fixes the number of label elements.
      kortest::LabelRow r{5, {1}};
      r.frame = frames[i];
      rows.push_back(r);
    }
    // Label elements count from 1 and rows from 0. With target 1 and referring {2, 3}, rows[1] and
    // rows[2] get reference 1. Every number in the list must lie within the size of frames.
    for (int k : referring) rows[static_cast<std::size_t>(k - 1)].reference = target;
    writeLabel(rows);
    return element();
  }
  // Returns the entry's own result, 0 when accepted and 1 when refused; the status word is
  // dropped. In the tests, framed 2 puts a frame on and 1 takes it off. The defaults give the two
  // thicknesses and the two colours different values, so a swap would be noticed.
  static std::int32_t set(std::int32_t e, std::int32_t textType, std::int32_t framed, const std::string& name,
                          std::int32_t mark, double t1 = 0.7, double t2 = 0.3, std::int32_t c1 = 3,
                          std::int32_t c2 = 9, std::int32_t value = 1) {
    const double thickness[2] = {t1, t2};
    const std::int32_t colour[2] = {c1, c2};
    std::int32_t status = -1;
    return tcgmct(&e, &textType, &value, &framed, name.data(), &mark, thickness, colour, &status, name.size());
  }
  static std::int32_t get(std::int32_t e, std::int32_t textType, Outputs& o, std::int32_t value = 1) {
    std::int32_t status = -1;
    return tcgect(&e, &textType, &value, &o.framed, o.name.data(), &o.mark, o.thickness, o.colour, &status,
                  o.name.size());
  }
  // Packs the two flags of an element into one number, graphicFlag3 as the tens and attachFlag as
  // the units: 2 and 2 give 22, 1 and 1 give 11.
  std::vector<std::int32_t> flagsOf(const std::vector<std::int32_t>& elements) const {
    std::vector<std::int32_t> out;
    for (std::int32_t k : elements) {
      const kor::ElementLink l = link(k);
      out.push_back(l.graphicFlag3 * 10 + l.attachFlag);
    }
    return out;
  }
};

TEST_F(TextFrame, FramingANoteTakesTheCurrentStyleAndTellsTheElementsPlacedOnIt) {
  // Elements 2 and 3 are placed on the note's text, element 4 is not.
  const std::int32_t e = textElement(15, 1, {2, 3}, {0, 0, 0, 0});
  ASSERT_EQ(set(e, 0, 2, kIsoTargetName, 2), 0) << messageText();
  kor::ElementLink l = link(1);
  EXPECT_EQ(l.frameNumber, kIsoTarget);
  EXPECT_FLOAT_EQ(l.frameThickness, 0.7f);
  EXPECT_EQ(l.frameColour, 3);
  EXPECT_EQ(l.frameLineType, 4);
  EXPECT_EQ(l.frameInnerColour, 5);
  EXPECT_EQ(l.emphasisLineType, 3);
  // Mark 2 sets the underline to 2, and the other two marks stay at 1, which means off.
  EXPECT_EQ((std::vector<std::int32_t>{l.underline, l.strikeThrough, l.overline}),
            (std::vector<std::int32_t>{2, 1, 1}));
  // Only the elements that refer to text 1 change to 2 and 2. Element 4 has no reference and keeps
  // 1 and 1.
  EXPECT_EQ(flagsOf({2, 3, 4}), (std::vector<std::int32_t>{22, 22, 11}));

  Outputs o;
  ASSERT_EQ(get(e, 0, o), 0) << messageText();
  EXPECT_EQ(o.framed, 2);
  EXPECT_EQ(o.name, kIsoTargetName);
  EXPECT_EQ(o.mark, 2);
  // 0.7 has no exact 32-bit form and the link's thickness is compared as a float, so the read is
  // checked within 1e-6.
  EXPECT_NEAR(o.thickness[0], 0.7, 1e-6);
  EXPECT_NEAR(o.thickness[1], 0.3, 1e-6);
  EXPECT_EQ(o.colour[0], 3);
  EXPECT_EQ(o.colour[1], 9);

  // Another description on the framed text: the flags stay as they are.
  ASSERT_EQ(set(e, 0, 2, kCircleName, 4, 0.5), 0) << messageText();
  EXPECT_EQ(link(1).frameNumber, kCircle);
  EXPECT_FLOAT_EQ(link(1).frameThickness, 0.5f);
  // The marks replace each other: mark 4 turns the overline on, and the underline set by the first
  // call goes back to 1.
  EXPECT_EQ(link(1).overline, 2);
  EXPECT_EQ(link(1).underline, 1);
  EXPECT_EQ(flagsOf({2, 3, 4}), (std::vector<std::int32_t>{22, 22, 11}));

  // The frame taken off: flags 1; the read answers a blank name.
  ASSERT_EQ(set(e, 0, 1, kIsoTargetName, 1), 0) << messageText();
  // A valid frame name was passed with framed 1, yet the frame number becomes 0: the name does not
  // count when a frame is taken off.
  EXPECT_EQ(link(1).frameNumber, 0);
  EXPECT_EQ(flagsOf({2, 3}), (std::vector<std::int32_t>{11, 11}));
  ASSERT_EQ(get(e, 0, o), 0);
  EXPECT_EQ(o.framed, 1);
  EXPECT_EQ(o.name, std::string(16, ' '));
  EXPECT_EQ(o.mark, 1);
}

// Taking the frame off these three element types is accepted with result 0 but has no effect on
// the frame number, unlike the note above.
TEST_F(TextFrame, GdtAndBalloonTextsKeepTheirFrames) {
  struct Case {
    const char* what;
    std::int32_t type, target;
  };
  for (const Case& c : {Case{"feature control", 11, 3}, Case{"datum target", 12, 1}, Case{"balloon", 14, 1}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> frames(4, 0);
    frames[static_cast<std::size_t>(c.target - 1)] = kAnsTarget;
    const std::int32_t e = textElement(c.type, c.target, {}, frames);
    ASSERT_EQ(set(e, 0, 1, kIsoTargetName, 1), 0) << messageText();
    EXPECT_EQ(link(c.target).frameNumber, kAnsTarget);
  }
}

TEST_F(TextFrame, ABalloonTakesOnlyACircularFrame) {
  // The balloon starts with a frame of graphic type 1, so the accepted call at the end replaces an
  // existing frame rather than adding a first one.
  const std::int32_t e = textElement(14, 1, {2}, {kAnsTarget, 0});
  const auto before = labelBytes(e);
  EXPECT_EQ(set(e, 0, 2, kIsoTargetName, 1), 1);
  EXPECT_EQ(messageText(), "IL FAUT UN ENCADREMENT CIRCULAIRE");
  EXPECT_EQ(labelBytes(e), before);
  ASSERT_EQ(set(e, 0, 2, kCircleName, 1), 0) << messageText();
  EXPECT_EQ(link(1).frameNumber, kCircle);
}

TEST_F(TextFrame, FeatureControlBoxesTakeTheThicknessAndColourAndNoMarkChanges) {
  // Text 3 and box 4 framed, box 5 not.
  const std::int32_t e = textElement(11, 3, {}, {0, 0, 5, 5, 0});
  // The call names frame 2 and mark 3, but the boxes are expected to keep description 5 and an
  // unmarked text. Only the thickness 0.9 and the colour 4 reach them, and box 4 is changed along
  // with the requested text 3.
  ASSERT_EQ(set(e, 0, 2, kIsoTargetName, 3, 0.9, 0.2, 4, 8), 0) << messageText();
  for (std::int32_t k : {3, 4}) {
    SCOPED_TRACE(k);
    const kor::ElementLink l = link(k);
    EXPECT_EQ(l.frameNumber, 5);  // the description stays
    EXPECT_FLOAT_EQ(l.frameThickness, 0.9f);
    EXPECT_EQ(l.frameColour, 4);
    EXPECT_EQ(l.strikeThrough, 1);
  }
  // Box 5 has no frame and takes nothing (the shared record is marked first,
  // so that no value left in it by the writes counts).
  kor::elementLink().frameThickness = -5;
  kor::elementLink().frameColour = -5;
  const kor::ElementLink box = link(5);
  EXPECT_NE(box.frameThickness, 0.9f);
  EXPECT_NE(box.frameColour, 4);
}

TEST_F(TextFrame, RefusalsAndAFailedWriteLeaveTheElementAsItWas) {
  const std::int32_t e = textElement(15, 1, {2, 3}, {0, 0, 0, 0});
  const auto before = labelBytes(e);
  struct Case {
    const char* what;
    std::int32_t textType, framed, mark;
    std::string name;
    const char* message;
  };
  // Each case departs from an otherwise acceptable call in one argument, so the message can be
  // tied to that argument. One element serves all the cases because every refusal must leave its
  // label bytes unchanged.
  const Case cases[] = {
      {"text type on a text", 1, 2, 1, kIsoTargetName, "TYPE DE TEXTE DEVRAIT ETRE 0"},
      {"IEXCAD 3", 0, 3, 1, kIsoTargetName, "MAUVAISE VALEUR POUR IEXCAD"},
      {"ITYMIV 5", 0, 2, 5, kIsoTargetName, "MAUVAISE VALEUR POUR ITYMIV"},
      {"ITYMIV 0", 0, 2, 0, kIsoTargetName, "MAUVAISE VALEUR POUR ITYMIV"},
      {"unknown frame", 0, 2, 1, kor::padded("NONE", 16), "DESCRIPTION ENCADREMENT DEMANDEE N_EXISTE PAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(set(e, c.textType, c.framed, c.name, c.mark), 1);
    EXPECT_EQ(messageText(), c.message);
    EXPECT_EQ(kor::lastErrorNumber(), 1);
    EXPECT_EQ(labelBytes(e), before);
  }
  // The writes of the target and of the two elements placed on it, each
  // refused in turn.
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    // Refuses the nth rewrite. With nth 3, two links have already been written when the failure
    // comes, so equal label bytes show that those earlier writes were undone.
    fx::refuse("moddes", nth);
    EXPECT_EQ(set(e, 0, 2, kIsoTargetName, 2), 1);
    EXPECT_EQ(labelBytes(e), before);
  }
}

TEST_F(TextFrame, TextTypeFourteenOnADimensionIsRefusedByBothEntries) {
  const std::int32_t e = dimension(1);
  const std::int32_t first = 1, mode = 1;
  const double v = 12.5;
  std::int32_t status = 0;
  // The dimension needs a value before its texts can be addressed; otherwise the refusals below
  // could come from the absent value instead of the text type.
  ASSERT_EQ(tcgcva(&e, &first, &mode, &v, &status), 0) << messageText();
  EXPECT_EQ(set(e, 14, 1, kIsoTargetName, 1), 1);
  EXPECT_EQ(messageText(), "MAUVAISE VALEUR POUR ITYPTX");
  Outputs o;
  EXPECT_EQ(get(e, 14, o), 1);
  EXPECT_EQ(messageText(), "TYPE DE TEXTE NON GERE");
  // Text type 0 belongs to text elements and is refused on a dimension, the reverse of the rule
  // checked for a note above.
  EXPECT_EQ(set(e, 0, 1, kIsoTargetName, 1), 1);
  EXPECT_EQ(messageText(), "TYPE DE TEXTE DEVRAIT PAS ETRE 0");
  // Value 2 of a single dimension.
  EXPECT_EQ(get(e, 1, o, 2), 1);
  EXPECT_EQ(kor::lastErrorNumber(), 1);

}

TEST_F(TextFrame, AValueTextFramedAndUnframedTellsTheElementsPlacedOnIt) {
  const std::int32_t e = dimension(1);
  const std::int32_t first = 1, mode = 1;
  const double v = 12.5;
  std::int32_t status = 0;
  ASSERT_EQ(tcgcva(&e, &first, &mode, &v, &status), 0) << messageText();
  // The value's label with a text group of text type 1 (kind 13) holding a
  // sub-text placed on it.
  writeLabel(e, {{19, {2, 3}}, {1, {1}, 1}, {13, {4}, 1}, {5, {1}, 3}});
  // Reads one label element of this dimension into a fresh, zeroed link and returns its frame
  // number followed by the two flags.
  auto flags = [&](std::int32_t n) {
    kor::ElementLink l{};
    EXPECT_EQ(tcbrli(&e, &n, &l, &status), 0) << messageText();
    return std::vector<std::int32_t>{l.frameNumber, l.graphicFlag3, l.attachFlag};
  };
  ASSERT_EQ(set(e, 1, 2, kIsoTargetName, 1), 0) << messageText();
  EXPECT_EQ(flags(3)[0], kIsoTarget);
  // The frame goes to the group, element 3. Its sub-text, element 4, refers to 3, so it keeps
  // frame number 0 and only its flags change to 2.
  EXPECT_EQ(flags(4), (std::vector<std::int32_t>{0, 2, 2}));
  Outputs o;
  ASSERT_EQ(get(e, 1, o), 0) << messageText();
  EXPECT_EQ(o.framed, 2);
  EXPECT_EQ(o.name, kIsoTargetName);
  ASSERT_EQ(set(e, 1, 1, kIsoTargetName, 1), 0) << messageText();
  EXPECT_EQ(flags(3)[0], 0);
  EXPECT_EQ(flags(4), (std::vector<std::int32_t>{0, 1, 1}));
}

}  // namespace
