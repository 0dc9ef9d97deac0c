// Deleting a sub-text or a whole line: the placement of the sub-text that
// followed the deleted one, the three cases (one sub-text out of its line,
// a line out of its group, the last line), the erasure of a text element
// that loses its last line, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/sub_text_replacement.h"
#include "paramaccess/header_record_layout.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;
namespace replacement = kor::element::replacement;

// Next at 10, e at 2 with a gap of 1 and a blank of 3, prev's blank 5 and
// gap 0.4, next's gap 0.6; worked out by hand from the rows and the rule
// for an unframed prev.
TEST(SubTextReplacement, HorizontalOffsetOfTheFollowingSubTextByRowAndBand) {
  struct Case {
    std::int32_t version;
    double ye, yn;
    std::int32_t ce;
    bool nextFramed;
    std::int32_t row;
    double framedPrev, unframedPrev;
  } cases[] = {
      {11, 0, 0, 1, false, 1, 9.5, 9.7},   // Xn - Se/2, + Sp/2
      {11, 0, 0, 2, false, 2, 11, 11},     // Xn - Se + Xe, nothing added
      {11, 1, -1, 1, false, 3, 9.5, 9.7},  // Xn - Se/2, + Sp/2
      {11, 1, 2, 1, false, 4, 9.5, 9.7},   // Xn - Se/2, + Sp/2
      {11, 1, 0, 1, false, 5, 0.3, 0.5},   // Sn/2, + Sp/2
      {11, 1, 0, 1, true, 5, 0, 0.2},      // framed next: 0, + Sp/2
      {10, 0, 0, 1, false, 1, 10, 10.4},   // Xn - Se + (Bp - Be)/2, + Sp
      {10, 0, 0, 3, false, 2, 7, 7},       // Xn - 2 Se - Be + Xe
      {10, 1, -1, 1, false, 3, 10.5, 10.9},  // Xn - Se/2 + (Bp - Be)/2, + Sp
      {1, 1, 2, 1, false, 4, 9.5, 9.7},    // Xn - Se/2, + Sp/2
      {10, 1, 0, 1, false, 5, 0.3, 0.5},   // Sn/2, + Sp/2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " row " << c.row);
    replacement::Measures m;
    m.xn = 10;
    m.xe = 2;
    m.ye = c.ye;
    m.yn = c.yn;
    m.ce = c.ce;
    m.be = 3;
    m.se = 1;
    m.bp = 5;
    m.sp = 0.4;
    m.sn = 0.6;
    m.nextFramed = c.nextFramed;
    m.version = c.version;
    EXPECT_EQ(replacement::rowOf(m), c.row);
    m.prevFramed = true;
    EXPECT_DOUBLE_EQ(replacement::horizontalOffset(m), c.framedPrev);
    m.prevFramed = false;
    EXPECT_DOUBLE_EQ(replacement::horizontalOffset(m), c.unframedPrev);
  }
}

class SubTextDeletion : public kortest::LabelFixture {
 protected:
  void SetUp() override {
    kortest::LabelFixture::SetUp();
    setField("LTYPLM", 4, 9);
    setField("LZITAG", 4, 1);
  }
  std::int32_t remove(std::int32_t textType, std::int32_t line, std::int32_t position,
                      std::int32_t* answer, std::int32_t value = 1) {
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgdts(&e, &textType, &line, &position, &value, answer, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  // Positioning codes 1, 3, 1, 3 on sub-texts 4 and N: N's third code 1
  // keeps it at horizontal offset 0.
  void placeFirst(std::int32_t n) {
    std::int32_t e = element(), status = 0, four = 4;
    kor::ElementLink l = link(four);
    l.attach[0] = l.attach[2] = 1;
    l.attach[1] = l.attach[3] = 3;
    ASSERT_EQ(tcbmli(&e, &four, &l, &status), 0);
    l = link(n);
    l.attach[0] = l.attach[2] = 1;
    l.attach[1] = l.attach[3] = 3;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0);
  }
};

// One line of three sub-texts, offsets (1, 2) and (3, 4).
const Label kThree = {{39, {2}},       {18, {3, 4, 5}, 1}, {5, {1}, 2},
                      {5, {2}, 3, 1, 2}, {5, {3}, 4, 3, 4}};

TEST_F(SubTextDeletion, OneSubTextLeavesItsLine) {
  struct Case {
    const char* what;
    std::int32_t position;
    Label after;
  } cases[] = {
      // The third refers to the first, its vertical offset the sum.
      {"second", 2, {{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3, 0, 6}}},
      // The second refers to the line, horizontal offset 0.
      {"first", 1, {{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2, 0, 2}, {5, {2}, 3, 3, 4}}},
      // Nothing is re-attached.
      {"last", 3, {{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3, 1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(kThree);
    for (std::int32_t i = 1; i <= 3; ++i) setItem("LORTXT", 4, i, 2 + i);
    placeFirst(5);
    std::int32_t answer = 0;
    ChainRecorder chain;
    ASSERT_EQ(remove(0, 1, c.position, &answer), 0) << chain.text(" VAL01");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(readLabel(), c.after);
    EXPECT_EQ(readCount(element(), "LNBTXT"), 2);
    // The sub-texts left keep their order, their numbers lowered.
    const std::int32_t first = c.position == 1 ? 4 : 3, second = c.position == 3 ? 4 : 5;
    std::int32_t e = element(), type = 4, one = 1, status = 0, v = 0;
    for (std::int32_t i : {1, 2}) {
      ASSERT_EQ(tcbrue(&e, "LORTXT", &type, &one, &i, &v, &status, 6), 0);
      EXPECT_EQ(v, i == 1 ? first : second);
    }
    if (c.position == 1) {
      EXPECT_EQ(link(3).attach[2], 3);
      EXPECT_EQ(link(3).graphicFlag3, 1);
    }
    EXPECT_TRUE(referencesHold());
  }
}

// The second of three sub-texts, e without vertical offset and with third
// code 1, next with third code 2 at (3, 0): row 1 of the placement. The
// blanks of the stand-in's fonts have no gap of their own (S = 0); one
// blank advances 44/60 of the height times the description's factor: e
// (sub-text 2, "ISO-TEXT-3.5", factor 0.8, at 5: height 17.5) Be = 44/60 x
// 17.5 x 0.8, prev (sub-text 1, "ANSI-TEXT-3.0", factor 2.4, at 2: height
// 6) Bp = 44/60 x 6 x 2.4. Above version 10 X = Xn - Se/2 = 3; at 10 and
// below X = Xn - Se + (Bp - Be)/2. With LZITAG 2 the line is placed again
// at -(LININT + its height): its highest member at the top is sub-text 1,
// 2 x 3.0 = 6 over a model unit of 1.
TEST_F(SubTextDeletion, TheFollowingSubTextIsPlacedByTheHeaderVersionsRules) {
  const double be = 44.0 / 60 * 17.5 * 0.8, bp = 44.0 / 60 * 6 * 2.4;
  struct Case {
    std::int32_t version, spacing;
    double x, lineY;
  } cases[] = {{12, 1, 3, 0}, {10, 1, 3 + (bp - be) / 2, 0}, {12, 2, 3, -(1.5 + 6)}};
  syrcom::toler[syrcom::baseT() + 13] = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " spacing " << c.spacing);
    writeLabel({{39, {2}}, {18, {3, 4, 5}, 1}, {5, {1}, 2}, {5, {2}, 3, 1, 0}, {5, {3}, 4, 3, 0}});
    const char* graphics[] = {"ANSI-TEXT-3.0", "ISO-TEXT-3.5", "ISO-TEXT-3.5"};
    const double scales[] = {2, 5, 1};
    for (std::int32_t i = 1; i <= 3; ++i) {
      setItem("LDSCAR", 4, i, kor::ctx::findDescription(3, kor::padded(graphics[i - 1], 16).c_str()));
      setItem("LECCAR", 8, i, scales[i - 1]);
    }
    placeFirst(5);
    std::int32_t e = element(), n = 5, status = 0;
    kor::ElementLink l = link(n);
    l.attach[2] = 2;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0);
    setField("LVERHE", 4, c.version);
    setField("LZITAG", 4, c.spacing);
    setField("LININT", 8, 1.5);
    std::int32_t answer = 0;
    ASSERT_EQ(remove(0, 1, 2, &answer), 0) << kortest::messageText();
    const Label after = readLabel();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_NEAR(after[3].dx, c.x, 1e-5);  // stored as a 32-bit real
    EXPECT_EQ(after[3].dy, 0);
    EXPECT_EQ(after[3].reference, 3);
    EXPECT_NEAR(after[1].dy, c.lineY, 1e-6);
    EXPECT_TRUE(referencesHold());
  }
}

// A value shown as the second sub-text of a line leaves the value block:
// the leaf of value 2 shows 1, the tolerance of value 2 names 1, the
// sub-text of code 12 relates to 1, the value of type 1 relates to 1.
TEST_F(SubTextDeletion, AValueSubTextTakesTheValueReferencesWithIt) {
  writeLabel({{39, {2}}, {18, {3, 4, 5}, 1}, {5, {1}, 2}, {45, {1}, 3}, {45, {2}, 4}}, {2, 1, 1});
  placeFirst(5);
  setItem("LORTXT", 4, 1, 12);
  setItem("LNTREL", 4, 1, 2);
  setItem("LNMVAL", 4, 1, 2);
  setItem("LTPVAL", 4, 1, 3);
  setItem("LTPVAL", 4, 2, 1);
  setItem("LNVREL", 4, 2, 2);
  std::int32_t answer = 0;
  ASSERT_EQ(remove(0, 1, 2, &answer), 0) << kortest::messageText();
  EXPECT_EQ(readLabel(), (Label{{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2}, {45, {1}, 3}}));
  EXPECT_EQ(readCount(element(), "LNBVAL"), 1);
  EXPECT_EQ(readCount(element(), "LNBTXT"), 1);
  const std::int32_t e = element(), type = 4, one = 1;
  std::int32_t status = 0, v = 0;
  for (const char* name : {"LNMVAL", "LNTREL", "LNVREL"}) {
    ASSERT_EQ(tcbrue(&e, name, &type, &one, &one, &v, &status, 6), 0) << name;
    EXPECT_EQ(v, 1) << name;
  }
  EXPECT_TRUE(referencesHold());
}

TEST_F(SubTextDeletion, TheOnlySubTextOfALineTakesTheLineOutOfItsGroup) {
  writeLabel({{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}});
  std::int32_t answer = 0;
  ASSERT_EQ(remove(0, 1, 1, &answer), 0) << kortest::messageText();
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(readLabel(), (Label{{39, {2}}, {18, {3}, 1}, {5, {1}, 2}}));
  EXPECT_EQ(readCount(element(), "LNBTXT"), 1);
  EXPECT_TRUE(referencesHold());
}

TEST_F(SubTextDeletion, TheLastLineOfATextOrAFeatureErasesTheElement) {
  for (std::int32_t type : {9, 13}) {
    SCOPED_TRACE(type);
    SetUp();
    writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}});
    setField("LTYPLM", 4, type);
    std::int32_t answer = 0;
    ASSERT_EQ(remove(0, 1, type == 13 ? 1 : -1, &answer), 0) << kortest::messageText();
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(host::fixture::hasItem(element(), 166));
  }
}

TEST_F(SubTextDeletion, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::int32_t textType, position;
    std::int32_t number;
    const char* message;
    std::int32_t answer;
  } cases[] = {
      {"text type 20", 20, 1, 1, "LE PARAMETRE TYPE DE TEXTE NE CORRESPOND A RIEN", 1},
      // The text handed ends in a blank; the recorder cuts trailing blanks.
      {"a text with text type 5", 5, 1, 1, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(kThree);
    const std::vector<std::uint8_t> before = labelBytes(element());
    ChainRecorder chain;
    std::int32_t answer = 0;
    EXPECT_EQ(remove(c.textType, 1, c.position, &answer), 1);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{c.number}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(labelBytes(element()), before);
  }
  kor::clearLastErrorNumber();
}

// A one-value dimension (class 2, LTYPLM 1) whose texts of TEXTTYPE's
// group of kind KIND hold one line of one sub-text.
class DimensionTextDeletion : public SubTextDeletion {
 protected:
  void SetUp() override {
    SubTextDeletion::SetUp();
    const std::array<std::int32_t, 8> flags = {2, 2, 2, 2, 2, 2, 2, 1};
    const std::int32_t subtype = 2, one = 1, two = 2, version = 62140;
    std::int32_t blocks = 0, status = 0;
    ASSERT_EQ(tcbcbe(flags.data(), &subtype, &blocks, &dimension_, &status), 0);
    unsigned char record[kor::header::kRecordBytes] = {};
    ASSERT_EQ(tcbhea(&dimension_, &one, record, &version, &status), 0);
    kor::put<std::int32_t>(record, kor::header::kLnmstd, 1);
    ASSERT_EQ(tcbhea(&dimension_, &two, record, &version, &status), 0);
    write("LTYPLM", 1);
    write("LZITAG", 1);
  }
  void write(const char* name, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t delivered = 0, status = 0;
    ASSERT_EQ(tcbmte(&dimension_, name, &type, &one, &value, &delivered, &status, 6), 0) << name;
  }
  void writeTexts(std::int32_t kind) {
    writeLabel(dimension_, {{19, {2, 3}}, {1, {1}, 1}, {kind, {4}, 1}, {18, {5}, 3}, {5, {1}, 4}},
               {1, 0, 1});
  }
  std::int32_t remove(std::int32_t textType, std::int32_t value, std::int32_t* answer) {
    std::int32_t line = 1, position = -1, status = -1;
    const std::int32_t result =
        tcgdts(&dimension_, &textType, &line, &position, &value, answer, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  std::int32_t dimension_ = 0;
};

// The only line of the group of texts of type 2 (kind 14): the group goes,
// with bit 1 of LTEXAS.
TEST_F(DimensionTextDeletion, TheLastLineOfATextTypeTakesItsGroupAndItsBit) {
  writeTexts(14);
  write("LTEXAS", 0b11);
  std::int32_t answer = 0;
  ASSERT_EQ(remove(2, 1, &answer), 0) << kortest::messageText();
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(readLabel(dimension_), (Label{{19, {2}}, {1, {1}, 1}}));
  EXPECT_EQ(readCount(dimension_, "LTEXAS"), 0b01);
  EXPECT_EQ(readCount(dimension_, "LNBTXT"), 0);
  EXPECT_TRUE(referencesHold(dimension_));
}

TEST_F(DimensionTextDeletion, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::int32_t textType, value, number;
    const char* message;
    std::int32_t answer;
  } cases[] = {
      {"value 2 of one", 2, 2, 130, "LE NUMERO DE LA VALEUR NE VAS PAS", 1},
      {"text type 0", 0, 1, 1, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT   PAS ETRE 0", 1},
      // The last line of a text type above 10 is not deleted: a failure
      // (it once answered 0), the deletion answer 2 so a caller's loop ends.
      {"text type 11", 11, 1, 5, "ON NE DETRUIT PAS UN TEXTE DE FAUSSE COTE", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeTexts(3);  // kind 3 holds the texts of type 11
    const std::vector<std::uint8_t> before = labelBytes(dimension_);
    ChainRecorder chain;
    std::int32_t answer = 0;
    EXPECT_EQ(remove(c.textType, c.value, &answer), 1);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{c.number}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(labelBytes(dimension_), before);
    EXPECT_EQ(readCount(dimension_, "LNBTXT"), 1);
  }
  kor::clearLastErrorNumber();
}

// A chamfer dimension of two values whose value lines are subtotal groups,
// each holding a group of texts of type 2: removing the first value's
// group keeps bit 1 of LTEXAS, the second value still has texts of type 2.
class ChamferTextDeletion : public DimensionTextDeletion {
 protected:
  std::string extraStandards() const override { return "SMECHA = 2\n"; }
};

TEST_F(ChamferTextDeletion, TheTextTypeBitStaysWhileTheOtherValueHasSuchTexts) {
  write("LTYPLM", 6);
  writeLabel(dimension_,
             {{19, {2, 5}}, {9, {3, 4}, 1}, {1, {1}, 2}, {14, {8}, 2}, {9, {6, 7}, 1},
              {1, {2}, 5}, {14, {9}, 5}, {18, {10}, 4}, {18, {11}, 7}, {5, {1}, 8}, {5, {2}, 9}},
             {2, 0, 2});
  write("LTEXAS", 0b10);
  std::int32_t answer = 0;
  ASSERT_EQ(remove(2, 1, &answer), 0) << kortest::messageText();
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(readLabel(dimension_),
            (Label{{19, {2, 4}}, {9, {3}, 1}, {1, {1}, 2}, {9, {5, 6}, 1}, {1, {2}, 4},
                   {14, {7}, 4}, {18, {8}, 6}, {5, {1}, 7}}));
  EXPECT_EQ(readCount(dimension_, "LTEXAS"), 0b10);
  EXPECT_EQ(readCount(dimension_, "LNBTXT"), 1);
  EXPECT_TRUE(referencesHold(dimension_));
}

// Each write refused in turn leaves the element as it was: one sub-text
// out of its line, a line out of its group through its only sub-text and
// as a whole line.
TEST_F(SubTextDeletion, ARefusedWriteLeavesTheElementAsItWas) {
  const Label twoLines = {{39, {2, 4}}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}};
  struct Case {
    const char* what;
    Label rows;
    std::int32_t line, position;
  } cases[] = {
      {"second of three sub-texts", kThree, 1, 2},
      {"only sub-text of the first line", twoLines, 1, 1},
      {"whole second line", twoLines, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prepare = [&] {
      writeLabel(c.rows);
      if (c.rows.size() == kThree.size()) placeFirst(5);
    };
    auto run = [&] {
      std::int32_t answer = 0, e = element(), type = 0, line = c.line, position = c.position,
                   value = 1, status = 0;
      return tcgdts(&e, &type, &line, &position, &value, &answer, &status);
    };
    prepare();
    const long before = host::fixture::callCount("moddes");
    ASSERT_EQ(run(), 0) << kortest::messageText();
    const long writes = host::fixture::callCount("moddes") - before;
    ASSERT_GT(writes, 0);
    for (long nth = 1; nth <= writes; ++nth) {
      SCOPED_TRACE(nth);
      prepare();
      const std::vector<std::uint8_t> label = labelBytes(element());
      const std::vector<std::byte> texts = host::fixture::item(element(), 165);
      host::fixture::refuse("moddes", static_cast<int>(nth));
      EXPECT_EQ(run(), 1);
      EXPECT_EQ(labelBytes(element()), label);
      EXPECT_EQ(host::fixture::item(element(), 165), texts);
    }
  }
  kor::clearLastErrorNumber();
}

}  // namespace
