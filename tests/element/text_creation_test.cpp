// The first text of an annotation made end to end: a text element by
// tcgccc then tcgctx (its sub-text record, its three-element label with the
// whole-label frame and mark), a datum feature and a datum target, a
// second text refused, and every argument refusal leaving the element as
// it was; texts of dimensions in the group of their value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/dimension_text_modes.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/subtext_fixture.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

constexpr std::int32_t kIsoText = 3;
// Frame code that SetUp stores in UNMENC(2); the first element of a label carries it back as its
// frame when UNBWHO is 2.
constexpr std::int32_t kTextFrame = 5;

// Gives each test the same current set: graphic 3 and scale 2.0 for programmed texts, and a frame
// code. Expected numbers rest on these, such as the line pitch of 7.0 for the datum target, so
// changing a setting here changes results further down.
class TextCreation : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    SubTextFixture::SetUp();
    setInt("UGRPRG", kIsoText);
    setReal("UECPRG", 2.0);
    setInt("UNMENC", kTextFrame, 2);
  }
  // Passes the length of the characters twice, as the count argument and as the trailing string
  // length, so the two agree here. A test that needs a count which does not fit the text has to
  // call tcgctx itself.
  static std::int32_t text(std::int32_t e, std::int32_t textType, std::int32_t origin,
                           std::int32_t subTextType, const std::string& characters,
                           std::int32_t* status, std::int32_t valueNumber = 1) {
    const auto count = static_cast<std::int32_t>(characters.size());
    return tcgctx(&e, &textType, &origin, &subTextType, &count, characters.data(), &valueNumber,
                  status, characters.size());
  }
  // Kinds, members and references of the label, offsets and frames left out.
  static Label shape(std::int32_t e) {
    Label rows = readLabel(e);
    // Clearing these three fields lets a whole label be compared with literals that give only
    // kind, members and reference. A test that checks an offset or a frame must use readLabel
    // instead.
    for (kortest::LabelRow& r : rows) r.dx = r.dy = 0, r.frame = 0;
    return rows;
  }
};

TEST_F(TextCreation, TextElementGetsItsSubTextAndThreeElements) {
  struct Case {
    std::int32_t subTextType, origin;
    std::int32_t originCode, leaf;  // LTPTXT code and leaf kind
  };
  // The originCode of the last two rows is not compared: sub-text type 2 makes a value, so LTPVAL
  // is checked instead, 2 for origin 1 and 3 for origin 2.
  const Case cases[] = {
      {1, 1, 1, 43}, {1, 2, 3, 5}, {1, 3, 4, 5}, {3, 1, 1, 43}, {3, 5, 6, 5},
      {4, 6, 7, 49}, {2, 1, 1, 45}, {2, 2, 2, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTextType * 10 + c.origin);
    // A new element for each case, because an element that already has its text refuses another
    // one.
    const std::int32_t e = newElement(9);
    std::int32_t status = 0;
    ASSERT_EQ(text(e, 0, c.origin, c.subTextType, "NOTE", &status), 0) << kortest::messageText();
    const bool value = c.subTextType == 2;
    // Elements 1 and 2 name the next element as their member, while the leaf names the number of
    // its sub-text or value, here 1. The last number is the element referred to, 0 for the first.
    EXPECT_EQ(shape(e), (Label{{39, {2}, 0}, {18, {3}, 1}, {c.leaf, {1}, 2}}));
    EXPECT_TRUE(labelHolds(e));
    if (value) {
      EXPECT_EQ(readCount(e, "LNBVAL"), 1);
      EXPECT_EQ(intAt(e, "LTPVAL", 1), c.origin == 1 ? 2 : 3);
      continue;
    }
    EXPECT_EQ(readCount(e, "LNBTXT"), 1);
    EXPECT_EQ(intAt(e, "LTPTXT", 1), c.originCode);
    EXPECT_EQ(intAt(e, "LORTXT", 1), 9);
    // Count and characters are compared for sub-text types 1 and 3 only; type 4 stops at its
    // codes.
    if (c.subTextType != 4) {
      EXPECT_EQ(intAt(e, "LNCTXT", 1), 4);
      EXPECT_EQ(textAt(e, 1), "NOTE");
    }
    EXPECT_EQ(annotationWorkRecord().subTextValueMarker, 0);
  }
}

TEST_F(TextCreation, WholeTextFramedAndMarkedAsTheCurrentSetAsks) {
  struct Case {
    std::int32_t unbwho, uscwho, frame, under, strike;
  };
  // UNBWHO 2 gives the frame and 1 gives none. USCWHO 2 turns underline to 2, 3 turns
  // strikeThrough to 2, and 1 leaves both at 1.
  for (const Case& c : {Case{2, 2, kTextFrame, 2, 1}, Case{1, 3, 0, 1, 2}, Case{1, 1, 0, 1, 1}}) {
    SCOPED_TRACE(c.unbwho * 10 + c.uscwho);
    setInt("UNBWHO", c.unbwho);
    setInt("USCWHO", c.uscwho);
    const std::int32_t e = newElement(9);
    std::int32_t status = 0;
    ASSERT_EQ(text(e, 0, 1, 1, "A", &status), 0) << kortest::messageText();
    EXPECT_EQ(readLabel(e)[0].frame, c.frame);
    const std::int32_t first = 1;
    // The call fills the shared elementLink record from element 1, so it must succeed before
    // underline and strikeThrough are read; otherwise they could be those of an earlier element.
    ASSERT_EQ(tcbrli(&e, &first, &kor::elementLink(), &status), 0);
    EXPECT_EQ(kor::elementLink().underline, c.under);
    EXPECT_EQ(kor::elementLink().strikeThrough, c.strike);
  }
}

TEST_F(TextCreation, DatumFeatureHasOneElementAndTargetIsMeasured) {
  const std::int32_t feature = newElement(13);
  std::int32_t status = 0;
  ASSERT_EQ(text(feature, 0, 1, 3, "A", &status), 0) << kortest::messageText();
  // The leaf is itself element 1 and refers to 0: a datum feature has no group or line element
  // above it.
  EXPECT_EQ(shape(feature), (Label{{43, {1}, 0}}));
  EXPECT_TRUE(labelHolds(feature));

  // The target's line pitch: the cell of its sub-text, ISO-TEXT-3.5 at the
  // programmed scale 2.0, 7 high.
  const std::int32_t target = newElement(12);
  ASSERT_EQ(text(target, 0, 3, 1, "B", &status), 0) << kortest::messageText();
  EXPECT_EQ(shape(target), (Label{{39, {2}, 0}, {18, {3}, 1}, {5, {1}, 2}}));
  const std::int32_t one = 1, real = 8;
  // Starts at 0 so that a read which delivers nothing cannot pass; the expected pitch is 3.5 x 2.0
  // = 7.0.
  double pitch = 0;
  std::int32_t delivered = 0;
  ASSERT_EQ(tcbrte(&target, "LINPRP", &real, &one, &pitch, &delivered, &status, 6), 0);
  EXPECT_EQ(pitch, 7.0);
}

TEST_F(TextCreation, SecondTextAndRefusedArgumentsChangeNothing) {
  const std::int32_t made = newElement(9);
  std::int32_t status = 0;
  // This text must be made first: the first case then repeats acceptable arguments on the same
  // element and is refused only because a text is there.
  ASSERT_EQ(text(made, 0, 1, 1, "A", &status), 0) << kortest::messageText();
  const std::int32_t fresh = newElement(9);
  const std::int32_t dimension = newElement(1);
  const std::int32_t geom = newElement(11);
  const std::int32_t other = host::fixture::createElement(37, 4);
  struct Case {
    std::int32_t e, textType, origin, subTextType, count, error;
    const char* message;
  };
  // The rows step just outside each range: text type 0 to 19, origin 1 to 6, sub-text type 1 to 4,
  // and a count of 0 or 2 for a text of one character. Text type 1 is in range but does not suit a
  // text element, just as 0 does not suit a dimension.
  const Case cases[] = {
      {made, 0, 1, 1, 1, 2, "LE TEXTE A DEJA ETE CREE"},
      {fresh, 20, 1, 1, 1, 1, "ARGUMENT TYPE DE TEXTE NON VALIDE"},
      {fresh, -1, 1, 1, 1, 1, "ARGUMENT TYPE DE TEXTE NON VALIDE"},
      {fresh, 0, 0, 1, 1, 1, "ARGUMENT ORIGINE DE TEXTE NON VALIDE"},
      {fresh, 0, 7, 1, 1, 1, "ARGUMENT ORIGINE DE TEXTE NON VALIDE"},
      {fresh, 0, 4, 1, 1, 2, "LA ROUTINE NE CONVIENT PAS POUR FICHIER"},
      {fresh, 0, 1, 0, 1, 1, "ARGUMENT TYPE DE TEXTE NON VALIDE"},
      {fresh, 0, 1, 5, 1, 1, "ARGUMENT TYPE DE TEXTE NON VALIDE"},
      {fresh, 0, 1, 1, 0, 1, "LE PARAMETRE NOMBRE DE BYT  NON VALIDE"},
      {fresh, 0, 1, 1, 2, 1, "LE PARAMETRE NOMBRE DE BYT  NON VALIDE"},  // past the text
      {fresh, 1, 1, 1, 1, 1,
       "LE PARAMETRE TYPE DE TEXTE NE CONVIENT PAS  AVEC LE TYPE D'ELEMENT VELMORA TEXTE"},
      {dimension, 0, 1, 1, 1, 1,
       "LE PARAMETRE TYPE DE TEXTE NE CONVIENT PAS  AVEC LE TYPE D'ELEMENT VELMORA COTE"},
      {geom, 0, 1, 1, 1, 1, "CETTE ROUTINE NE CONVIENT PAS POUR LES GDT"},
      {other, 0, 1, 1, 1, 1, "CETTE ROUTINE NE TRAITE PAS CETTE CLASSE D'ELEMENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.textType));
    const auto before = blockItems(c.e);
    const std::string characters = "X";
    ChainRecorder chain;
    const std::int32_t valueNumber = 1;
    EXPECT_EQ(tcgctx(&c.e, &c.textType, &c.origin, &c.subTextType, &c.count, characters.data(),
                     &valueNumber, &status, characters.size()),
              1);
    // The whole chain is compared, so a refused argument must report one number and nothing from a
    // deeper step.
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{c.error});
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(blockItems(c.e), before);
    EXPECT_EQ(annotationWorkRecord().subTextValueMarker, 0);
  }
}

TEST_F(TextCreation, FailureInTheLineStepLeavesTheElementAndTheMarker) {
  // The last writes of a text are those of its line step.
  const std::int32_t e = newElement(9);
  const long writes = host::fixture::callCount("moddes");
  std::int32_t status = 0;
  ASSERT_EQ(text(e, 0, 1, 1, "A", &status), 0);
  // Number of moddes calls one complete text takes. Requiring more than 3 ensures that at least
  // two writes have gone through before the refused one.
  const long used = host::fixture::callCount("moddes") - writes;
  ASSERT_GT(used, 3);
  const std::int32_t again = newElement(9);
  const auto fresh = blockItems(again);
  // Refuses the last write but one: with 10 writes in all, eight succeed and the ninth fails, so
  // those eight must be undone. The element and its snapshot come before this line, so that
  // neither meets the refusal.
  host::fixture::refuse("moddes", used - 1);
  EXPECT_EQ(text(again, 0, 1, 1, "A", &status), 1);
  EXPECT_EQ(blockItems(again), fresh);
  EXPECT_EQ(annotationWorkRecord().subTextValueMarker, 0);
}

TEST(DimensionTextModes, AsPublished) {
  // "3, 8, 15, 16, 17, 18 → 1; 1, 2, 4, 5, 6, 7, 9, 10 → 2; 0, 11, 12, 13,
  // 14, 19 → refused".
  const std::vector<std::string> rows = {"3, 8, 15, 16, 17, 18", "1, 2, 4, 5, 6, 7, 9, 10",
                                         "0, 11, 12, 13, 14, 19"};
  // Same order as the rows; 0 is the answer for a refused text type.
  const std::int32_t modes[] = {1, 2, 0};
  int listed = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    for (const std::string& t : kor::test::split(rows[k], ", ")) {
      EXPECT_EQ(kor::element::dimensionTextModeOf(std::stoi(t)), modes[k]) << t;
      ++listed;
    }
  }
  // Guards the loop above: 6 + 8 + 6 entries cover types 0 to 19, and a split that lost some would
  // otherwise pass unnoticed.
  EXPECT_EQ(listed, 20);
  EXPECT_EQ(kor::element::dimensionTextModeOf(20), 0);
  EXPECT_EQ(kor::element::dimensionTextModeOf(-1), 0);
}

}  // namespace

namespace {

// Texts of dimensions on labels written by hand: the value's total group
// (element 1) and what it holds.
class DimensionText : public TextCreation {
 protected:
  // The 2.5 returns as the offset dy of -2.5 in the test of text type 13.
  std::string extraStandards() const override {
    return SubTextFixture::extraStandards() + "SDECRY(6) = 2.5\n";
  }
};

TEST_F(DimensionText, TextBesideABareValueRegroupsIt) {
  // The value leaf 2 and a text group of text type 1 (3) in the total group.
  const std::int32_t e = newElement(1);
  // The first member of a group refers to the group, a later member to the one before it: element
  // 3 refers to 2, not to 1. That is why element 3 refers to 6 once the new group has taken the
  // place of 2.
  writeLabel(e, {{19, {2, 3}}, {1, {1}, 1}, {13, {4}, 2}, {18, {5}, 3}, {5, {1}, 4}});
  std::int32_t status = 0;
  ASSERT_EQ(text(e, 3, 3, 1, "TT", &status), 0) << kortest::messageText();
  // A new group 6 takes the value; the former members refer to it; the text
  // group of type 3 (kind 17) sits after the value, with its line and the
  // sub-text element of sub-text 2.
  const Label expected = {{19, {6, 3}, 0}, {1, {1}, 6},   {13, {4}, 6},
                          {18, {5}, 3},    {5, {1}, 4},   {10, {2, 7}, 1},
                          {17, {8}, 2},    {18, {9}, 7},  {5, {2}, 8}};
  EXPECT_EQ(shape(e), expected);
  EXPECT_TRUE(labelHolds(e));
  // LTEXAS is compared as a word of bits: text type 3 sets bit 2 (value 4), type 13 sets bit 10
  // (value 1024), and type 16 leaves it at 0.
  EXPECT_EQ(readCount(e, "LTEXAS"), 1 << 2);
  EXPECT_EQ(intAt(e, "LORTXT", 2), 6);
  EXPECT_EQ(annotationWorkRecord().lineTableMode, 1);
}

TEST_F(DimensionText, TextInAValueAndToleranceGroupIsMadeDirectly) {
  const std::int32_t e = newElement(1);
  // Element 2 already groups the value with element 4, so no new group is needed: the label grows
  // by one leaf only, element 5, which becomes the third member of element 2.
  const Label label = {{19, {2}}, {10, {3, 4}, 1}, {1, {1}, 2}, {4, {1}, 3}};
  writeLabel(e, label);
  std::int32_t status = 0;
  ASSERT_EQ(text(e, 16, 3, 1, "U", &status), 0) << kortest::messageText();
  const Label rows = shape(e);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(std::vector<kortest::LabelRow>(rows.begin(), rows.begin() + 1),
            (Label{{19, {2}, 0}}));
  EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(rows[4].members, std::vector<std::int32_t>{1});
  EXPECT_EQ(readCount(e, "LTEXAS"), 0);
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(DimensionText, TextOfTypeThirteenHangsBelowTheValueGroup) {
  const std::int32_t e = newElement(1);
  writeLabel(e, {{19, {2}}, {1, {1}, 1}});
  std::int32_t status = 0;
  ASSERT_EQ(text(e, 13, 3, 1, "F", &status), 0) << kortest::messageText();
  // Read without shape(), which would clear the dy checked below. Three rows mean that only the
  // leaf was added, with no group or line element of its own.
  const Label rows = readLabel(e);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].kind, 5);
  EXPECT_EQ(rows[2].members, std::vector<std::int32_t>{1});
  EXPECT_EQ(rows[2].reference, 1);
  EXPECT_EQ(rows[2].dy, -2.5);
  EXPECT_EQ(readCount(e, "LTEXAS"), 1 << 10);
}

TEST_F(DimensionText, FalseDimensionTextsAndOtherAnnotationsAreRefused) {
  const std::int32_t plain = newElement(1);
  writeLabel(plain, {{19, {2}}, {1, {1}, 1}});
  const std::int32_t symmetry = newElement(8);
  struct Case {
    std::int32_t e, textType;
    const char* message;
  };
  const Case cases[] = {
      {plain, 11, "ON NE CREE PAS DE FAUSSE COTE PAR CETTE ROUTINE"},
      {plain, 12, "ON NE CREE PAS DE FAUSSE COTE PAR CETTE ROUTINE"},
      {symmetry, 3, "ON NE TRAITE QUE LES COTES"},  // trailing blank cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textType);
    const auto before = blockItems(c.e);
    ChainRecorder chain;
    std::int32_t status = 0;
    EXPECT_EQ(text(c.e, c.textType, 3, 1, "X", &status), 1);
    // Longer than the single number of a refused argument: this refusal passes through further
    // steps and ends in 81, 2, as the failed write in the next test does.
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1, 1, 81, 2}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(blockItems(c.e), before);
  }
}

TEST_F(DimensionText, FailureInTheLineStepLeavesTheElementAsItWas) {
  // The last writes of a regrouping text are those of its line step.
  const Label label = {{19, {2}}, {1, {1}, 1}};
  // The writes are counted on a twin with the same label, since the number needed depends on what
  // has to be regrouped. The counter is read after writeLabel, so preparing the label is not
  // counted.
  const std::int32_t made = newElement(1);
  writeLabel(made, label);
  const long writes = host::fixture::callCount("moddes");
  std::int32_t status = 0;
  ASSERT_EQ(text(made, 3, 3, 1, "TT", &status), 0) << kortest::messageText();
  const long used = host::fixture::callCount("moddes") - writes;

  const std::int32_t e = newElement(1);
  writeLabel(e, label);
  const auto before = blockItems(e);
  host::fixture::refuse("moddes", static_cast<int>(used - 1));
  ChainRecorder chain;
  EXPECT_EQ(text(e, 3, 3, 1, "TT", &status), 1);
  const std::vector<std::int32_t> numbers = chain.numbers();
  const std::vector<std::int32_t> tail = {130, 81, 130, 11, 52, 1, 81, 2};
  // Needed before end() - 8 below, which would point before the start of a shorter chain. Only the
  // last eight numbers are fixed; what comes before them is left open.
  ASSERT_GE(numbers.size(), tail.size());
  EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - 8, numbers.end()), tail);
  EXPECT_EQ(blockItems(e), before);
  // The work record outlives the call, so the marker has to be back at 0 after a failure as well
  // as after a success.
  EXPECT_EQ(annotationWorkRecord().subTextValueMarker, 0);
}

}  // namespace
