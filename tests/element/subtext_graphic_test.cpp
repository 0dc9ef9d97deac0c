// The graphic setting of a sub-text from the current set's lists: the
// entry chosen, the writing sense of the graphic, the scales, and the
// current set left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "tests/element/subtext_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;

constexpr std::int32_t kIsoText = 3, kAnsiText = 4;  // graphic descriptions of the project
const std::vector<std::int32_t> kGraphicChain = {91, 92, 51, 71, 11};

// SECPRF(k) = k + 0.5 for k = 1..21 (22 stays 9.0).
class ValueLists : public kortest::SubTextFixture {
 protected:
  std::string extraStandards() const override {
    std::string extra = SubTextFixture::extraStandards();
    for (int k = 1; k <= 21; ++k)
      extra.append("SECPRF(").append(std::to_string(k)).append(") = ")
          .append(std::to_string(k)).append(".5\n");
    return extra;
  }
};

TEST_F(ValueLists, ValueTextTakesTheEntryOfItsAnnotation) {
  setInt("USPHER", 2);
  struct Case {
    std::int32_t type, subtype, dual;
    double scale;  // 0: refused
  };
  const Case cases[] = {
      {1, 1, 1, 1.5},  {3, 1, 2, 14.5}, {4, 1, 1, 8.5},   {4, 3, 1, 4.5}, {5, 2, 2, 20.5},
      {5, 6, 1, 10.5}, {7, 1, 2, 9.0},  {7, 2, 1, 7.5},   {8, 1, 2, 19.5}, {12, 1, 2, 0},
      {1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.subtype * 10 + c.dual);
    const std::int32_t e = newElement(c.type, c.subtype);
    describe(15, 1, 2, 1, c.dual);  // text type 15: LORTXT 10
    std::int32_t graphic = -1, status = 0;
    ChainRecorder chain;
    if (c.scale == 0) {
      EXPECT_EQ(tcgkvv(&e, &graphic, &status), 1);
      EXPECT_EQ(chain.numbers(), kGraphicChain);
      continue;
    }
    ASSERT_EQ(tcgkvv(&e, &graphic, &status), 0) << kortest::messageText();
    EXPECT_EQ(graphic, c.scale == 9.0 ? kAnsiText : kIsoText);
    ASSERT_EQ(create(e, "V", &status), 0) << kortest::messageText();
    EXPECT_EQ(intAt(e, "LDSCAR", 1), graphic);
    EXPECT_EQ(realAt(e, "LECCAR", 1), c.scale);
    EXPECT_EQ(realAt(e, "LECLAR", 1), c.scale);
  }
}

TEST_F(ValueLists, AskingWritesNothing) {
  const std::int32_t e = newElement(7, 1);
  describe(15, 1, 2, 1, 2);
  std::int32_t status = 0;
  ASSERT_EQ(create(e, "V", &status), 0) << kortest::messageText();
  writeIntAt(e, "LDSCAR", 1, 1);
  const std::vector<std::byte> text = host::fixture::item(e, 165);
  const long writes = host::fixture::callCount("moddes");
  std::int32_t graphic = 0;
  ASSERT_EQ(tcgkvv(&e, &graphic, &status), 0);
  EXPECT_EQ(graphic, kAnsiText);
  EXPECT_EQ(host::fixture::item(e, 165), text);
  EXPECT_EQ(host::fixture::callCount("moddes"), writes);
}

TEST_F(ValueLists, EntryOfTheStandardSetAgain) {
  // ISO-TEXT-3.5 asks for the special layout, ANSI-TEXT-3.0 does not: the
  // stored writing sense gains or loses its 10.
  const std::int32_t e = newElement(1);
  describe(1, 1, 2, 1);
  std::int32_t status = 0;
  ASSERT_EQ(create(e, "A", &status), 0) << kortest::messageText();
  writeIntAt(e, "LSENEC", 1, 1);
  const std::int32_t one = 1;
  struct Case {
    std::int32_t index, graphic, sense;
    double scale;
  };
  for (const Case& c : {Case{5, kIsoText, 11, 5.5}, Case{22, kAnsiText, 1, 9.0}}) {
    SCOPED_TRACE(c.index);
    ASSERT_EQ(tcgevv(&e, &one, &c.index, &status), 0) << kortest::messageText();
    EXPECT_EQ(intAt(e, "LDSCAR", 1), c.graphic);
    EXPECT_EQ(intAt(e, "LSENEC", 1), c.sense);
    EXPECT_EQ(realAt(e, "LECCAR", 1), c.scale);
    if (c.sense > 10) {
      // The graphic's own two reals (none given in the project: 0).
      EXPECT_EQ(realAt(e, "LZSLAT", 1), 0.0);
      EXPECT_EQ(realAt(e, "LZSPAT", 1), 0.0);
    }
  }
}

TEST_F(ValueLists, EntryOutsideTheListIsRefusedAndChangesNothing) {
  const std::int32_t e = newElement(1);
  describe(1, 1, 2, 1);
  std::int32_t status = 0;
  ASSERT_EQ(create(e, "A", &status), 0) << kortest::messageText();
  const std::vector<std::byte> text = host::fixture::item(e, 165);
  const std::int32_t one = 1;
  for (std::int32_t index : {0, 23, -1}) {
    SCOPED_TRACE(index);
    ChainRecorder chain;
    EXPECT_EQ(tcgevv(&e, &one, &index, &status), 1);
    EXPECT_EQ(chain.numbers(), kGraphicChain);
    EXPECT_EQ(host::fixture::item(e, 165), text);
  }
  // A refusal after the first writes: the element is put back.
  const std::int32_t index = 5;
  host::fixture::refuse("moddes", 3);
  EXPECT_EQ(tcgevv(&e, &one, &index, &status), 1);
  EXPECT_EQ(host::fixture::item(e, 165), text);
}

TEST_F(ValueLists, WidthScaleOfADimensionText) {
  // Texts of codes 1..6 and 12..17 written with the mode word 1 take
  // UVUWID; others keep the character scale.
  for (std::int32_t k = 1; k <= 12; ++k) {
    setInt("UGRAPH", kIsoText, k);
    setReal("UECTEX", 2.0, k);
  }
  setReal("UVUWID", 0.75);
  const std::int32_t e = newElement(1);
  struct Case {
    std::int32_t textType, mode;
    double width;
  };
  // Text types 1 (LORTXT 3), 6 (14) and 13 (20).
  for (const Case& c : {Case{1, 1, 0.75}, Case{1, 2, 2.0}, Case{6, 1, 0.75}, Case{13, 1, 2.0}}) {
    SCOPED_TRACE(c.textType * 10 + c.mode);
    describe(c.textType, 1, 2, 1);
    std::int32_t status = 0;
    ASSERT_EQ(create(e, "A", &status), 0) << kortest::messageText();
    annotationWorkRecord().modeWord = c.mode;
    ASSERT_EQ(tcgivv(&e, &status), 0) << kortest::messageText();
    const std::int32_t n = annotationWorkRecord().currentSubText;
    EXPECT_EQ(realAt(e, "LECCAR", n), 2.0);
    EXPECT_EQ(realAt(e, "LECLAR", n), c.width);
  }
}

TEST_F(ValueLists, TextListByEntryAndDualMode) {
  // UGRAPH(k) and UECTEX(k): K of the text code, + 6 in dual mode 2.
  for (std::int32_t k = 1; k <= 12; ++k) {
    setInt("UGRAPH", k % 2 == 0 ? kIsoText : kAnsiText, k);
    setReal("UECTEX", k + 0.25, k);
  }
  const std::int32_t e = newElement(1);
  struct Case {
    std::int32_t textType, dual, entry;
  };
  // Text types 4 (LORTXT 2, K 4), 3 (6, K 3), 13 (20, K 6).
  for (const Case& c : {Case{4, 1, 4}, Case{4, 2, 10}, Case{3, 1, 3}, Case{13, 2, 12}}) {
    SCOPED_TRACE(c.textType * 10 + c.dual);
    describe(c.textType, 1, 2, 1, c.dual);
    std::int32_t status = 0;
    ASSERT_EQ(create(e, "A", &status), 0) << kortest::messageText();
    const std::int32_t n = annotationWorkRecord().currentSubText;
    EXPECT_EQ(intAt(e, "LDSCAR", n), c.entry % 2 == 0 ? kIsoText : kAnsiText);
    EXPECT_EQ(realAt(e, "LECCAR", n), c.entry + 0.25);
  }
}

TEST_F(ValueLists, NoteSubTextsShareOneProgrammedScale) {
  // UECPRG(1) x UVUWSL for every sub-text of a note spaced by UVUWSL; the
  // current set keeps its UECPRG.
  setReal("UECPRG", 2.0);
  setInt("UVUWTC", 2);
  const std::int32_t e = newElement(15);
  for (std::int32_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    describe(0, 1, 2, 1);
    std::int32_t status = 0;
    ASSERT_EQ(create(e, "P", &status), 0) << kortest::messageText();
    EXPECT_EQ(realAt(e, "LECCAR", n), 0.5);  // 2.0 x 0.25
    EXPECT_EQ(currentReal("UECPRG"), 2.0);
    EXPECT_EQ(annotationWorkRecord().lineCount, 3);  // the note's LINSEC (UNBSLN)
  }
}

TEST_F(ValueLists, GdtCharactersScaledToTheLinePitch) {
  // A feature control element: the character scale times LINPRP over the
  // measured height of the sub-text's cell (3.5 x its scale for
  // ISO-TEXT-3.5); a cell without height fails at the measurement.
  setInt("UGRAPH", kIsoText);
  const std::int32_t e = newElement(11);
  const std::int32_t one = 1, real = 8;
  std::int32_t delivered = 0, status = 0;
  const double pitch = 14.0;
  ASSERT_EQ(tcbmte(&e, "LINPRP", &real, &one, &pitch, &delivered, &status, 6), 0);
  setReal("UECTEX", 2.0);
  describe(1, 1, 2, 1);
  ASSERT_EQ(create(e, "A", &status), 0) << kortest::messageText();
  EXPECT_EQ(realAt(e, "LECCAR", 1), 4.0);  // 2.0 x 14 / 7

  setReal("UECTEX", 0.0);
  describe(1, 1, 2, 1);
  ChainRecorder chain;
  EXPECT_EQ(create(e, "B", &status), 1);
  const std::vector<std::int32_t> numbers = chain.numbers();
  const std::vector<std::int32_t> tail = {130, 72, 91, 92, 51, 71, 11, 130, 91, 72, 71};
  EXPECT_EQ(numbers, tail);
}

}  // namespace
