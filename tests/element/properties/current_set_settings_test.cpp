// Single settings of the current set and of one element by a fixed name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;
using kortest::LabelRow;

// Runs routines that read or change single settings of the current set and of one label element,
// then reads the stored values back by other calls to see what really changed. The fixture
// supplies the element and its label; the helpers here read the justification, set link codes and
// build a label of 25 text elements large enough to show which ones a write touches. Refusals are
// checked from two sides: the message numbers gathered by a ChainRecorder, and items copied before
// the call and compared after it. The halfway-failure tests make a later model write fail on each
// pass until the call gets through.
class CurrentSetSettings : public kortest::LabelFixture {
 protected:
  std::string extraStandards() const override {
    return "element SJUSTE\nelement SPOSTE\nelement SASRDI\nelement SORTRF\nelement SASOCI\n";
  }

  // Reads one 4-byte value by tcbrto; the closing 6 is the length of the name. ASSERT macros need
  // a void function, so a failed read is reported by EXPECT and the caller goes on with 0.
  std::int32_t ownJustification() const {
    const std::int32_t e = element(), type = 4, one = 1;
    std::int32_t v = 0, count = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrto(&e, "SJUSTE", &type, &one, &v, &count, &kind, &status, 6), 0)
        << kortest::messageText();
    return v;
  }
  // Reads the link, overwrites its attach codes and writes the whole link back, so its other
  // fields keep their values. A failed ASSERT leaves this helper, not the test that called it.
  void setLinkCodes(std::int32_t n, std::int16_t code) {
    kor::ElementLink l = link(n);
    for (std::int16_t& c : l.attach) c = code;
    const std::int32_t e = element();
    std::int32_t status = 0;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0) << kortest::messageText();
  }
  // 25 text-line elements: element 1 the whole label with lines 2, 3 and 4
  // (kind 18, 0.5, 1.5 and 2.5 below it), each line holding seven of the
  // sub-texts 5 to 25. Every code of every element is 2.
  void twentyFiveLines() {
    Label rows = {{39, {2, 3, 4}}, {18, {}, 1, 0, 0.5}, {18, {}, 1, 0, 1.5}, {18, {}, 1, 0, 2.5}};
    for (std::int32_t i = 5; i <= 25; ++i) {
      // Seven sub-texts go to a line: 5 to 11 give 2, 12 to 18 give 3 and 19 to 25 give 4. For 12,
      // 2 + 7 / 7 = 3.
      const std::int32_t line = 2 + (i - 5) / 7;
      // Must be read before the push_back below fills the list. The first sub-text of a line
      // refers to the line itself, later ones to the sub-text before: 12 refers to 3, and 13 to
      // 12.
      const bool first = rows[line - 1].members.empty();
      rows[line - 1].members.push_back(i);
      rows.push_back(LabelRow{5, {i - 4}, first ? line : i - 1, 0, 0.25});
    }
    writeLabel(rows);
    // The links are read before they are changed, so the label has to be written first.
    for (std::int32_t i = 2; i <= 25; ++i) setLinkCodes(i, 2);
  }
  // The name is padded to 8 characters to match the length passed last. The padded string is a
  // temporary that lives until the call returns, so its pointer stays valid throughout. The
  // routine's status is dropped; callers judge by the return value.
  std::int32_t tcgmtyCall(std::int32_t mode, const char* name, std::int32_t kind,
                          std::int32_t count, void* value) {
    const std::int32_t e = element();
    std::int32_t status = 0;
    return tcgmty(&e, &mode, kor::padded(name, 8).c_str(), &kind, &count, value, &status, 8);
  }
};

TEST_F(CurrentSetSettings, CurrentStandardName) {
  char name[16];
  std::int32_t status = 5;
  // The name fills all 16 bytes with blanks and no closing null, hence the comparison by explicit
  // length. The status starts at 5 so that a 0 shows it was written.
  ASSERT_EQ(tcgrst(name, &status, sizeof name), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(name, 16), kor::padded("ISO", 16));
}

TEST_F(CurrentSetSettings, SymbolNumbersOneToFiftyOfALoadedStandard) {
  struct Case {
    const char* standard;
    std::int32_t symbol;
    std::int32_t result;
    std::vector<std::int32_t> chain;
  } cases[] = {
      {"ISO", 14, 0, {}},   {"ISO", 21, 0, {}},  {"ANSI", 50, 0, {}},
      {"ISO", 0, 1, {1}},   {"ISO", 51, 1, {1}}, {"NONE", 14, 1, {131}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.symbol));
    std::int32_t permission = -7, status = 0;
    ChainRecorder chain;
    EXPECT_EQ(tcgusy(kor::padded(c.standard, 16).c_str(), &c.symbol, &permission, &status, 16),
              c.result);
    // The -7 set before the call must survive a refusal: the output is written on success alone.
    EXPECT_EQ(permission, c.result == 0 ? 2 : -7);
    EXPECT_EQ(chain.numbers(), c.chain);
    if (c.chain == std::vector<std::int32_t>{131}) {
      EXPECT_EQ(chain.text(" VAL01"), "LE STANDARD N EXISTE PAS");
      EXPECT_EQ(chain.text("CNOSTD"), "NONE");
    }
    if (c.chain == std::vector<std::int32_t>{1}) {
      EXPECT_EQ(chain.integer("NUMSYM"), c.symbol);
    }
  }
}

// With the guard at 1 the routine still returns 0 but leaves its target at 1; with the guard at 2
// the value 2 is stored. The other parameter shows that the two routines do not write each other's
// target.
TEST_F(CurrentSetSettings, PositioningParameterWrittenUnlessItsGuardIsOne) {
  using Routine = std::int32_t (*)(const std::int32_t*, std::int32_t*);
  struct Case {
    Routine routine;
    const char *guard, *target, *other;
  } cases[] = {{tcgttp, "SPOSTE", "SASRDI", "SASOCI"}, {tcgttd, "SORTRF", "SASOCI", "SASRDI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard);
    // The first case leaves SASRDI at 2, and the second expects it at 1, so both go back to 1
    // before each case.
    setCurrent(c.target, 4, 1);
    setCurrent(c.other, 4, 1);
    const std::int32_t value = 2;
    std::int32_t status = 0;
    setCurrent(c.guard, 4, 1);
    ASSERT_EQ(c.routine(&value, &status), 0);
    EXPECT_EQ(current<std::int32_t>(c.target, 4), 1);
    setCurrent(c.guard, 4, 2);
    ASSERT_EQ(c.routine(&value, &status), 0);
    EXPECT_EQ(current<std::int32_t>(c.target, 4), 2);
    EXPECT_EQ(current<std::int32_t>(c.other, 4), 1);
  }
}

TEST_F(CurrentSetSettings, SlopeDirectionFlagIsOneUnderAnAnsiBase) {
  const std::int32_t e = element();
  std::int32_t flag = 2, status = 0;
  ASSERT_EQ(tcgmdc(&e, &flag, &status), 0) << kortest::messageText();  // "ISO": as given
  EXPECT_EQ(flag, 2);
  EXPECT_EQ(field<std::int32_t>("LMIRVT", 4), 2);

  const std::string ansi = kor::padded("ANSI", 16);
  ASSERT_EQ(tcbcus(ansi.data(), &status, 16), 0) << kortest::messageText();
  ASSERT_EQ(tcbect(&status), 0) << kortest::messageText();
  // The flag still holds 2 from the first call, so the 1 found next, in the caller's variable and
  // in LMIRVT, comes from the routine.
  ASSERT_EQ(tcgmdc(&e, &flag, &status), 0) << kortest::messageText();
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(field<std::int32_t>("LMIRVT", 4), 1);
}

TEST_F(CurrentSetSettings, ReferencePointAndAngle) {
  const std::int32_t e = element();
  const double point[2] = {3.5, -1.25}, angle = 0.75;
  std::int32_t status = 0;
  ASSERT_EQ(tcgmta(&e, point, &angle, &status), 0) << kortest::messageText();
  const std::int32_t real = 8, two = 2;
  double got[2] = {};
  std::int32_t delivered = 0;
  ASSERT_EQ(tcbrte(&e, "LXYREF", &real, &two, got, &delivered, &status, 6), 0);
  // 3.5, -1.25 and 0.75 are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(got[0], 3.5);
  EXPECT_EQ(got[1], -1.25);
  EXPECT_EQ(field<double>("LANREF", 8), 0.75);
}

// Every item of the element.
std::vector<std::vector<std::byte>> itemsOf(std::int32_t e) {
  std::vector<std::vector<std::byte>> items;
  for (std::int32_t code = 160; code <= 167; ++code) items.push_back(host::fixture::item(e, code));
  return items;
}

TEST_F(CurrentSetSettings, ReferenceFailedHalfwayLeavesTheElementAsItWas) {
  // Each refusal of a model write in turn: a failed call puts back what
  // it had already written (the point before the angle).
  const std::int32_t e = element();
  const double point[2] = {3.5, -1.25}, angle = 0.75;
  int failures = 0;
  // Moves the refusal one model write further on each pass. The first call that succeeds had fewer
  // writes than nth, which ends the loop.
  for (int nth = 1; nth <= 8; ++nth) {
    SCOPED_TRACE(nth);
    const auto before = itemsOf(e);
    host::fixture::refuse("moddes", nth);
    std::int32_t status = 0;
    ChainRecorder chain;
    if (tcgmta(&e, point, &angle, &status) == 0) break;
    ++failures;
    EXPECT_EQ(chain.numbers().back(), 32);
    EXPECT_EQ(itemsOf(e), before);
  }
  EXPECT_GE(failures, 2);  // a refusal in each of the two writes
}

TEST_F(CurrentSetSettings, LineSpacingReadAndWrittenThroughTheElement) {
  twentyFiveLines();
  setField("LININT", 8, 4.0);
  double spacing = -1;
  // Mode 1 reads into the variable and mode 2 writes from it. The -1 set before shows that the
  // value was delivered.
  ASSERT_EQ(tcgmtyCall(1, "UPACLN", 8, 1, &spacing), 0) << kortest::messageText();
  EXPECT_EQ(spacing, 4.0);  // the element's LININT

  // 25 kinds take a work area (given back: the listener checks it); the
  // three lines move by old - new = 4 - 2.5, nothing else does.
  const Label before = readLabel();
  spacing = 2.5;
  ASSERT_EQ(tcgmtyCall(2, "UPACLN", 8, 1, &spacing), 0) << kortest::messageText();
  EXPECT_EQ(field<double>("LININT", 8), 2.5);
  Label expected = before;
  // Indexes 1 to 3 are elements 2 to 4, since the rows count from 0. The sub-texts keep their
  // offsets because these are relative to what they refer to.
  for (int line : {1, 2, 3}) expected[line].dy += 1.5;
  EXPECT_EQ(readLabel(), expected);
  EXPECT_TRUE(labelHolds());
}

TEST_F(CurrentSetSettings, JustificationBecomesTheFirstAndThirdCodesOfTheLines) {
  twentyFiveLines();
  struct Case {
    std::int32_t kind;
    // The codes start at 2 and run 3, 1, 2, so every case has to change the lines, and each uses
    // another integer size.
    std::int32_t j;
  } cases[] = {{4, 3}, {2, 1}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::uint8_t value[8] = {};
    // Copies as many bytes as the kind says: for kind 2 and value 1 these are 01 00.
    std::memcpy(value, &c.j, c.kind);  // little-endian: the low bytes
    ASSERT_EQ(tcgmtyCall(2, "SJUSTE", c.kind, 1, value), 0) << kortest::messageText();
    EXPECT_EQ(ownJustification(), c.j);
    for (std::int32_t i = 2; i <= 25; ++i) {
      const kor::ElementLink l = link(i);
      // Elements 2 to 4 are the lines and take the new value; the sub-texts from 5 on keep 2.
      const std::int16_t lineCode = i <= 4 ? static_cast<std::int16_t>(c.j) : 2;
      EXPECT_EQ(l.attach[0], lineCode) << i;
      EXPECT_EQ(l.attach[1], 2) << i;
      EXPECT_EQ(l.attach[2], lineCode) << i;
      EXPECT_EQ(l.attach[3], 2) << i;
    }
  }
  // Read back in mode 1: the element's own value, nothing rewritten.
  const std::vector<std::uint8_t> label = labelBytes(element());
  std::int32_t j = 0;
  ASSERT_EQ(tcgmtyCall(1, "SJUSTE", 4, 1, &j), 0) << kortest::messageText();
  // 2 is the value written by the last case above.
  EXPECT_EQ(j, 2);
  EXPECT_EQ(labelBytes(element()), label);
}

// Each refusal of a model write in turn for a write of NAME: the parameter
// and the lines written before the failure are put back, and the work area
// of the 25 kinds is given back.
class TextParameterFailure : public CurrentSetSettings,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(TextParameterFailure, FailedHalfwayLeavesTheElementAsItWas) {
  twentyFiveLines();
  setField("LININT", 8, 4.0);
  // The name decides both the kind and the variable passed: an 8-byte real for UPACLN, a 4-byte
  // integer for SJUSTE. Both new values differ from what twentyFiveLines and LININT hold, so there
  // is something to write and to undo.
  const bool spacingName = std::string(GetParam()) == "UPACLN";
  int failures = 0;
  for (int nth = 1; nth <= 40; ++nth) {
    SCOPED_TRACE(nth);
    const auto before = itemsOf(element());
    host::fixture::refuse("moddes", nth);
    double spacing = 2.5;
    std::int32_t j = 3;
    ChainRecorder chain;
    if (tcgmtyCall(2, GetParam(), spacingName ? 8 : 4, 1,
                   spacingName ? static_cast<void*>(&spacing) : static_cast<void*>(&j)) == 0)
      break;  // past the last write
    ++failures;
    EXPECT_EQ(chain.numbers().back(), 130);
    EXPECT_EQ(itemsOf(element()), before);
  }
  EXPECT_GE(failures, 4);  // the parameter and each of the three lines
}

INSTANTIATE_TEST_SUITE_P(Names, TextParameterFailure, ::testing::Values("UPACLN", "SJUSTE"));

TEST_F(CurrentSetSettings, RefusedCallsReadAndWriteNothing) {
  twentyFiveLines();
  setField("LININT", 8, 4.0);
  const std::vector<std::byte> text = host::fixture::item(element(), 165);
  const std::vector<std::uint8_t> label = labelBytes(element());
  struct Case {
    const char* name;
    std::int32_t mode, kind, count, value;
    const char* message;
  } cases[] = {
      {"mode 0", 0, 4, 1, 1, "LE SENS D'ECRITURE N'EST PAS BON"},
      {"mode 3", 3, 4, 1, 1, "LE SENS D'ECRITURE N'EST PAS BON"},
      {"SJUSTE 4", 2, 4, 1, 4, nullptr},
      {"SJUSTE 0", 2, 4, 1, 0, nullptr},
      {"SJUSTE as a real", 2, 8, 1, 1, nullptr},
      {"SJUSTE no value", 2, 4, 0, 1, nullptr},
      {"UPACLN as an integer", 1, 4, 1, 1, nullptr},
      {"UPACLN no value", 2, 8, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case whose label starts with UPACLN uses that name; the others, the two bad modes
    // included, use SJUSTE.
    const char* name = std::string(c.name).rfind("UPACLN", 0) == 0 ? "UPACLN" : "SJUSTE";
    // The second integer is a marker. In the cases of kind 8 it is the upper half of the value, so
    // an unwanted delivery would show there too.
    std::int32_t value[2] = {c.value, 0x7777};
    ChainRecorder chain;
    EXPECT_EQ(tcgmtyCall(c.mode, name, c.kind, c.count, value), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
    if (c.message) {
      EXPECT_EQ(chain.text(" VAL01"), c.message);
    }
    EXPECT_EQ(value[0], c.value);
    EXPECT_EQ(value[1], 0x7777);
    EXPECT_EQ(ownJustification(), 1);
    EXPECT_EQ(host::fixture::item(element(), 165), text);
    EXPECT_EQ(labelBytes(element()), label);
  }
}

}  // namespace
