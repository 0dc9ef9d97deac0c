// Sub-text records: appended or rewritten with their codes, characters,
// writing sense and value format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "tests/element/subtext_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;

// "T1", "T2", ...
std::string numbered(int k) {
  std::string out(1, 'T');
  out.append(std::to_string(k));
  return out;
}

class SubTextRecord : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    SubTextFixture::SetUp();
    text_ = newElement(9);
  }
  std::int32_t text_ = 0;
};

TEST_F(SubTextRecord, AppendsWithCodesCharactersScalesAndFormat) {
  // Text type 0 is a programmed text (LORTXT 9): UGRPRG(1) and UECPRG(1);
  // a text takes UVUWID as its width scale.
  setInt("UGRPRG", 3);
  setReal("UECPRG", 2.0);
  setReal("UVUWID", 0.75);
  for (std::int32_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    describe(0, 1, 2, 3);
    std::int32_t status = -4;
    ASSERT_EQ(create(text_, n == 1 ? "ABC" : "DEF", &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readCount(text_, "LNBTXT"), n);
    EXPECT_EQ(annotationWorkRecord().currentSubText, n);
    EXPECT_EQ(annotationWorkRecord().modeWord, 2);
    EXPECT_EQ(intAt(text_, "LTPTXT", n), 1);
    EXPECT_EQ(intAt(text_, "LORTXT", n), 9);
    EXPECT_EQ(intAt(text_, "LNCTXT", n), 3);
    EXPECT_EQ(textAt(text_, n), n == 1 ? "ABC" : "DEF");
    EXPECT_EQ(intAt(text_, "LDSCAR", n), 3);
    EXPECT_EQ(realAt(text_, "LECCAR", n), 2.0);
    EXPECT_EQ(realAt(text_, "LECLAR", n), 0.75);
    EXPECT_EQ(intAt(text_, "LTPFMT", n), 5);  // "   1" to "   *"
  }
}

TEST_F(SubTextRecord, ModeWordOneRewritesTheRequestedSubText) {
  for (int k = 1; k <= 5; ++k) {
    describe(1, 1, 2, 2);
    std::int32_t status = 0;
    ASSERT_EQ(create(text_, numbered(k), &status), 0) << kortest::messageText();
  }
  describe(2, 2, 3, 4);  // LORTXT 4, LTPTXT 2
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 3;
  std::int32_t status = 0;
  ASSERT_EQ(create(text_, "NEW3", &status), 0) << kortest::messageText();
  EXPECT_EQ(readCount(text_, "LNBTXT"), 5);
  EXPECT_EQ(annotationWorkRecord().currentSubText, 3);
  EXPECT_EQ(annotationWorkRecord().modeWord, 1);
  EXPECT_EQ(textAt(text_, 3), "NEW3");
  EXPECT_EQ(intAt(text_, "LORTXT", 3), 4);
  EXPECT_EQ(intAt(text_, "LTPTXT", 3), 2);
  for (int k : {1, 2, 4, 5}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(textAt(text_, k), numbered(k));
    EXPECT_EQ(intAt(text_, "LORTXT", k), 3);
  }
}

TEST_F(SubTextRecord, SubTextWithoutCharactersCarriesItsGraphic) {
  // Sub-text 1 first holds characters, a writing sense and a ranged format;
  // rewritten as kind 4 it keeps them all and gets the count as LDSCAR.
  std::int32_t status = 0;
  describe(1, 1, 2, 4);
  ASSERT_EQ(create(text_, "WXYZ", &status), 0) << kortest::messageText();
  writeIntAt(text_, "LSENEC", 1, 2);
  writeIntAt(text_, "LTPFMT", 1, 2);
  describe(1, 1, 4, 12);
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 1;
  ASSERT_EQ(create(text_, "", &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(text_, "LDSCAR", 1), 12);
  EXPECT_EQ(intAt(text_, "LNCTXT", 1), 4);
  EXPECT_EQ(textAt(text_, 1), "WXYZ");
  EXPECT_EQ(intAt(text_, "LSENEC", 1), 2);
  EXPECT_EQ(intAt(text_, "LTPFMT", 1), 2);
}

TEST_F(SubTextRecord, NumericKeyboardTextTakesItsWritingSense) {
  // A stored LSENEC of 12 keeps its special layout: USENEC 2 gives 12, and
  // the text is stored reversed. The graphic (ISO-TEXT-3.5) asks for the
  // special layout, so the graphic setting keeps 12; a programmed text
  // takes UVUWVL and UVUWVP as its layout.
  setInt("UGRPRG", 3);
  setReal("UVUWVL", 0.5);
  setReal("UVUWVP", 0.25);
  describe(0, 1, 2, 3);
  std::int32_t status = 0;
  ASSERT_EQ(create(text_, "abc", &status), 0) << kortest::messageText();
  writeIntAt(text_, "LSENEC", 1, 12);
  setInt("USENEC", 2);
  describe(0, 6, 2, 3);  // origin 6: LTPTXT 7
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 1;
  ASSERT_EQ(create(text_, "xyz", &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(text_, "LTPTXT", 1), 7);
  EXPECT_EQ(intAt(text_, "LSENEC", 1), 12);
  EXPECT_EQ(textAt(text_, 1), "zyx");
  EXPECT_EQ(realAt(text_, "LZSLAT", 1), 0.5);
  EXPECT_EQ(realAt(text_, "LZSPAT", 1), 0.25);
}

TEST_F(SubTextRecord, ReversedTextsOfEveryLength) {
  // Writing sense 2 through USENEC. A double-byte text stays as it is; a
  // text of 132 characters is reversed whole; one of 200 is refused by the
  // text block (a sub-text holds at most 132 characters) and nothing is
  // read or written past it.
  setInt("USENEC", 2);
  std::string longText(132, 'a');
  for (std::size_t k = 0; k < longText.size(); ++k) longText[k] = static_cast<char>('A' + k % 26);
  const std::string doubleByte = "\x82\xa0\x82\xa2";
  struct Case {
    std::string text, stored;
    std::int32_t result;
  };
  const Case cases[] = {
      {"AB1", "1BA", 0},
      {doubleByte, doubleByte, 0},
      {longText, std::string(longText.rbegin(), longText.rend()), 0},
      {std::string(200, 'Q'), "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    describe(1, 6, 2, static_cast<std::int32_t>(c.text.size()));
    std::int32_t status = 0;
    ChainRecorder chain;
    const std::vector<std::byte> textBlock = host::fixture::item(text_, 165);
    const std::int32_t result = create(text_, c.text, &status);
    EXPECT_EQ(annotationWorkRecord().modeWord, 2);
    ASSERT_EQ(result, c.result) << kortest::messageText();
    if (result != 0) {
      EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{72, 71}));
      EXPECT_EQ(host::fixture::item(text_, 165), textBlock);  // no half-made record
      continue;
    }
    EXPECT_EQ(textAt(text_, annotationWorkRecord().currentSubText), c.stored);
  }
}

TEST_F(SubTextRecord, CharactersShorterThanTheCountAreRefused) {
  describe(1, 1, 2, 10);
  std::int32_t status = 0;
  ChainRecorder chain;
  const std::string shortText = "ABC";
  EXPECT_EQ(create(text_, shortText, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{72, 71}));
  EXPECT_EQ(readCount(text_, "LNBTXT"), 0);
}

TEST_F(SubTextRecord, ModeWordIsRestoredOnEveryExit) {
  // A refused sub-text number (mode word 1, no such sub-text), a failed
  // graphic setting (dual mode 3) and a failed value format.
  std::int32_t status = 0;
  describe(1, 1, 2, 1);
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 4;
  EXPECT_EQ(create(text_, "A", &status), 1);
  EXPECT_EQ(annotationWorkRecord().modeWord, 1);

  describe(1, 1, 2, 1, 3);
  annotationWorkRecord().modeWord = 7;
  {
    ChainRecorder chain;
    EXPECT_EQ(create(text_, "A", &status), 1);
    EXPECT_EQ(annotationWorkRecord().modeWord, 7);
    const std::vector<std::int32_t> numbers = chain.numbers();
    ASSERT_GE(numbers.size(), 4u);
    EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - 4, numbers.end()),
              (std::vector<std::int32_t>{130, 91, 72, 71}));
  }
}

// The value format of a sub-text from its range texts.
class ValueFormat : public SubTextRecord {
 protected:
  static void setText(const char* name, const char* text) {
    const std::int32_t mode = 2, type = 14, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, name, &type, &one, &one, text, &status, 6), 0) << kortest::messageText();
  }
};

TEST_F(ValueFormat, RangeTextsGiveTheFormat) {
  struct Case {
    const char* start;
    const char* end;
    std::int32_t format, first, last;
  };
  const Case cases[] = {
      {"   1", "   *", 5, 0, 0}, {"   1", "   7", 4, 0, 7},
      {"   3", "   *", 3, 3, 0}, {"   3", "  12", 2, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + c.end);
    setText("UFATX1", c.start);
    setText("UFATX2", c.end);
    describe(1, 1, 2, 1);
    std::int32_t status = 0;
    ASSERT_EQ(create(text_, "A", &status), 0) << kortest::messageText();
    const std::int32_t n = annotationWorkRecord().currentSubText;
    EXPECT_EQ(intAt(text_, "LTPFMT", n), c.format);
    EXPECT_EQ(intAt(text_, "LNUMC1", n), c.first);
    EXPECT_EQ(intAt(text_, "LNUMC2", n), c.last);
  }
}

TEST_F(ValueFormat, FileSubTextTakesTheWholeTextUnlessAskedAgain) {
  setText("UFATX1", "   2");
  setText("UFATX2", "   4");
  describe(1, 4, 2, 1);  // origin 4: LTPTXT 5, a file
  std::int32_t status = 0;
  ASSERT_EQ(create(text_, "F", &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(text_, "LTPFMT", 1), 5);
  EXPECT_EQ(intAt(text_, "LNUMC1", 1), 0);
  EXPECT_EQ(intAt(text_, "LNUMC2", 1), 0);
  ASSERT_EQ(tcgeww(&text_, &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(text_, "LTPFMT", 1), 2);
  EXPECT_EQ(intAt(text_, "LNUMC1", 1), 2);
  EXPECT_EQ(intAt(text_, "LNUMC2", 1), 4);
}

TEST_F(ValueFormat, OverriddenValueTextsTakeTheirOwnRange) {
  setText("UFACO1", "   2");
  setText("UFACO3", "   3");
  const std::int32_t cases[][2] = {{11, 2}, {12, 3}};  // text types of LORTXT 1 and 12
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    describe(c[0], 1, 2, 1);
    std::int32_t status = 0;
    ASSERT_EQ(create(text_, "V", &status), 0) << kortest::messageText();
    EXPECT_EQ(intAt(text_, "LNUMC1", annotationWorkRecord().currentSubText), c[1]);
  }
}

TEST_F(ValueFormat, BadRangeTextsFailWithTheirLabels) {
  struct Case {
    const char* start;
    const char* end;
    const char* message;
    const char* label;
    const char* text;
  };
  const Case cases[] = {
      {"  x1", "   *", "VALEUR RECUPEREE POUR DEBUT NON VALIDE", "C0FROM", "  x1"},
      {"   *", "   *", "VALEUR RECUPEREE POUR DEBUT NON VALIDE", "C0FROM", "   *"},
      {"   1", "  ?2", "VALEUR RECUPEREE POUR FIN NON VALIDE", "C0TOFN", "  ?2"},
  };
  describe(1, 1, 2, 1);
  std::int32_t status = 0;
  ASSERT_EQ(create(text_, "A", &status), 0) << kortest::messageText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    setText("UFATX1", c.start);
    setText("UFATX2", c.end);
    const std::vector<std::uint8_t> before = labelBytes(text_);
    const std::vector<std::byte> textBlock = host::fixture::item(text_, 165);
    ChainRecorder chain;
    EXPECT_EQ(tcgeww(&text_, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 72, 91}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(chain.text(c.label), c.text);
    EXPECT_EQ(host::fixture::item(text_, 165), textBlock);
  }
}

TEST_F(ValueFormat, FailedWriteOfTheEntryLeavesTheElement) {
  setText("UFATX1", "   3");
  setText("UFATX2", "   5");
  describe(1, 1, 2, 1);
  std::int32_t status = 0;
  ASSERT_EQ(create(text_, "A", &status), 0) << kortest::messageText();
  const std::vector<std::byte> textBlock = host::fixture::item(text_, 165);
  // The format, then the first number are written; the last is refused.
  host::fixture::refuse("moddes", 3);
  EXPECT_EQ(tcgeww(&text_, &status), 1);
  EXPECT_EQ(host::fixture::item(text_, 165), textBlock);
}

}  // namespace
