// One sub-text replaced in place: in its own block, moved to the value
// block, the refusals, the mode word after every exit, and the texts of a
// datum target scaled to the programmed graphic.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;

using Blocks = std::vector<std::vector<std::byte>>;

class TextModification : public kortest::ValueFixture {
 protected:
  void SetUp() override {
    ValueFixture::SetUp();
    setInt("UGRPRG", 3);
    setReal("UECPRG", 2.0);
  }
  // A text element with one typed text (origin 3, sub-text type 1).
  static std::int32_t text(const std::string& characters) {
    const std::int32_t e = newElement(9);
    const std::int32_t textType = 0, origin = 3, subTextType = 1, valueNumber = 1;
    const auto n = static_cast<std::int32_t>(characters.size());
    std::int32_t status = 0;
    EXPECT_EQ(tcgctx(&e, &textType, &origin, &subTextType, &n, characters.data(), &valueNumber, &status,
                     characters.size()),
              0)
        << messageText();
    return e;
  }
  struct Change {
    std::int32_t textType = 0, line = 1, position = 1, modification = 1, origin = 3, subTextType = 1;
    std::string characters = "NEW";
    std::int32_t count = -1, value = 1;
  };
  static std::int32_t change(std::int32_t e, const Change& c) {
    const std::int32_t n = c.count >= 0 ? c.count : static_cast<std::int32_t>(c.characters.size());
    std::int32_t status = 0;
    return tcgmli(&e, &c.textType, &c.line, &c.position, &c.modification, &c.origin, &c.subTextType, &n,
                  c.characters.data(), &c.value, &status, c.characters.size());
  }
};

TEST_F(TextModification, InPlaceKeepsTheNumberAndTheLeaf) {
  const std::int32_t e = text("OLD TEXT");
  const kortest::Label before = readLabel(e);
  ASSERT_EQ(change(e, {}), 0) << messageText();
  EXPECT_EQ(count(e, "LNBTXT"), 1);
  EXPECT_EQ(textAt(e, 1), "NEW");
  EXPECT_EQ(readLabel(e), before);
  EXPECT_EQ(annotationWorkRecord().modeWord, 2);
  // A new origin in place: the same leaf, the new origin code.
  Change attribute;
  attribute.origin = 5;
  ASSERT_EQ(change(e, attribute), 0) << messageText();
  EXPECT_EQ(intAt(e, "LTPTXT", 1), 6);
  EXPECT_EQ(readLabel(e), before);
}

TEST_F(TextModification, TextBecomesAValueShownInTheText) {
  const std::int32_t e = text("WORD");
  const std::int32_t leaf = readLabel(e).back().members.empty() ? 0 : 3;
  ASSERT_EQ(leaf, 3);
  Change value;
  value.modification = 2;
  value.subTextType = 2;
  value.origin = 2;
  value.characters = "PARAM";
  ASSERT_EQ(change(e, value), 0) << messageText();
  EXPECT_EQ(count(e, "LNBTXT"), 0);
  EXPECT_EQ(count(e, "LNBVAL"), 1);
  const kortest::Label label = readLabel(e);
  ASSERT_EQ(label.size(), 3u);
  EXPECT_EQ(label[2].kind, 47);  // first value, origin other than 1
  EXPECT_EQ(label[2].members, std::vector<std::int32_t>{1});
  EXPECT_EQ(annotationWorkRecord().modeWord, 2);
}

TEST_F(TextModification, RefusedArgumentsChangeNothing) {
  struct Case {
    const char* what;
    Change change;
    std::int32_t error;
    const char* message;  // under " VAL01"; null: under " VAL02"
  };
  Change file, empty, mode, numeric, fake, fakeFile;
  file.origin = 4;
  file.textType = 21;  // the file origin is refused before anything else
  empty.count = 0;
  mode.modification = 3;
  numeric.origin = 6;
  numeric.subTextType = 2;
  const Case cases[] = {
      {"origin 4 first", file, 2, nullptr},
      {"byte count 0", empty, 1, "LE NOMBRE DE BYT NE CONVIENT PAS"},
      {"modification 3", mode, 1, "L ARGUMENT MODIFICATION NE CONVIENT PAS,I0MDIF"},
      {"numeric keyboard value", numeric, 137, "PAS DE TEXTE CLAVIER NUMERIQUE POUR MECA1"},
  };
  const std::int32_t e = text("KEEP");
  const Blocks before = blockItems(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChainRecorder chain;
    EXPECT_EQ(change(e, c.change), 1);
    ASSERT_FALSE(chain.numbers().empty());
    EXPECT_EQ(chain.numbers().front(), c.error);
    if (c.message != nullptr)
      EXPECT_EQ(chain.text(" VAL01"), c.message);
    else
      EXPECT_EQ(chain.text(" VAL02"), "ON NE TRAITE PAS LES FICHIERS DANS CETTE ROUTINE");
    EXPECT_EQ(blockItems(e), before);
    EXPECT_EQ(annotationWorkRecord().modeWord, 2);
  }
}

TEST_F(TextModification, RefusedRewriteLeavesTheElementAsItWas) {
  const std::int32_t e = text("WORD");
  const Blocks before = blockItems(e);
  Change value;
  value.modification = 2;
  value.subTextType = 2;
  value.origin = 2;
  value.characters = "PARAM";
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    fx::refuse("moddes", n);
    if (change(e, value) == 0) break;
    EXPECT_EQ(blockItems(e), before);
    EXPECT_EQ(annotationWorkRecord().modeWord, 2);
    ASSERT_LT(n, 60);
  }
}

TEST_F(TextModification, DatumTargetTextsScaledToTheProgrammedGraphic) {
  const std::int32_t e = text("A1");
  const std::int32_t datumTarget = 12;
  std::int32_t status = 0;
  ASSERT_EQ(tcgied(&e, &datumTarget, &status), 0) << messageText();
  const double h = [&] {
    const std::int32_t type = 8, one = 1;
    double v = 0;
    std::int32_t delivered = 0, st = 0;
    EXPECT_EQ(tcbrte(&e, "LINPRP", &type, &one, &v, &delivered, &st, 6), 0);
    return v;
  }();
  // A blank of graphic 3 (3.5 high) at the programmed scale 2.0.
  EXPECT_NEAR(h, 7.0, 1e-5);
  const std::int32_t type = 8, one = 1;
  double spacing = 0;
  std::int32_t delivered = 0;
  ASSERT_EQ(tcbrte(&e, "LININT", &type, &one, &spacing, &delivered, &status, 6), 0);
  EXPECT_NEAR(spacing, 0.6 * 7.0, 1e-5);  // kept as a 32-bit real
  // The text's own graphic is the programmed one: its scale is UECPRG.
  EXPECT_DOUBLE_EQ(realAt(e, "LECCAR", 1), 2.0);
  // The line of the first value.
  const kortest::Label label = readLabel(e);
  for (std::size_t j = 0; j < label.size(); ++j)
    if (label[j].kind == 18) {
      const std::int32_t at = static_cast<std::int32_t>(j + 1);
      double offset = 0;
      ASSERT_EQ(tcbrue(&e, "LVADEY", &type, &one, &at, &offset, &status, 6), 0);
      EXPECT_NEAR(offset, -1.6 * 7.0, 1e-5);
    }
}

}  // namespace

namespace {

// A two-line GDT whose line-2 symbol is changed to line 1's.
class GdtSymbolChange : public TextModification {
 protected:
  void SetUp() override {
    TextModification::SetUp();
    setInt("UNBSUB", 2);
    setInt("USCSUB", 1);
    setInt("UNMGEC", 3);
  }
  static std::int32_t symbolNumber(std::int32_t e, std::int32_t line, std::int32_t number) {
    const std::int32_t origin = 1, type = 4;
    // No characters: the count carries the symbol number.
    const std::string blanks(16, ' ');
    std::int32_t status = 0;
    return tcgcgt(&e, &line, &origin, &type, &number, blanks.data(), &status, blanks.size());
  }
  static std::int32_t compositeFrame() {
    std::int32_t standard = 1, kind = 5, number = 0, status = 0;
    double value = 0;
    EXPECT_EQ(tcbuen(&standard, &kind, &number, &value, &status), 0);
    return number;
  }
};

TEST_F(GdtSymbolChange, SameSymbolOnBothLinesMakesTheCompositeFrame) {
  const std::int32_t e = newElement(11);
  ASSERT_EQ(symbolNumber(e, 1, 1), 0) << messageText();
  ASSERT_EQ(symbolNumber(e, 2, 2), 0) << messageText();
  // A tolerance box after line 2's symbol keeps line 2 alive.
  std::int32_t answer = 0, status = 0;
  const std::int32_t line = 2, position = 2, kind = 2, number = 1;
  ASSERT_EQ(tcgig3(&e, &line, &position, &kind, &number, &answer, &status), 0) << messageText();
  ASSERT_EQ(tcgiqq(&e, &line, &answer, &status), 0) << messageText();
  ASSERT_EQ(count(e, "LNBTXT"), 2);
  ASSERT_NE(readLabel(e)[2].frame, compositeFrame());
  // Attachment lines (ending on line i itself when LDRNUM(i) = i) at frame
  // points numbered 8 per box, line 1's one box first: point 2, a point of
  // line 2's symbol box (11), one beyond it (20), one on another line (11)
  // and a point of the first box (7).
  const std::int32_t ends[5][2] = {{1, 2}, {2, 11}, {3, 20}, {1, 11}, {5, 7}};
  for (const auto& end : ends) {
    const std::int32_t unused = 0, pointing = 1, points = 2;
    const double xy[4] = {0, 0, 1, 1};
    ASSERT_EQ(tcgclt(&e, &unused, &pointing, &points, xy, &end[0], &end[1], &status), 0) << messageText();
  }

  Change same;
  same.line = 2;
  same.subTextType = 4;
  same.count = 1;  // the symbol number of line 1
  same.characters = std::string(16, ' ');
  ASSERT_EQ(change(e, same), 0) << messageText();
  const kortest::Label label = readLabel(e);
  EXPECT_EQ(label[2].frame, compositeFrame());
  EXPECT_EQ(count(e, "LNBTXT"), 1);  // line 2's symbol box went
  EXPECT_TRUE(labelHolds(e));
  // The group of line 2 refers to the whole-label group, its first member
  // to the symbol box of line 1.
  ASSERT_EQ(label[0].members.size(), 2u);
  const std::int32_t e2 = label[0].members[1];
  EXPECT_EQ(label[static_cast<std::size_t>(e2 - 1)].reference, 1);
  ASSERT_FALSE(label[static_cast<std::size_t>(e2 - 1)].members.empty());
  const std::int32_t e3 = label[static_cast<std::size_t>(e2 - 1)].members[0];
  EXPECT_EQ(label[static_cast<std::size_t>(e3 - 1)].reference, 3);
  // 2 becomes 5, the removed box's points the first box's, those above 8
  // less; a line ending on another line and a first-box point stay.
  const std::int32_t expected[5] = {5, 3, 12, 11, 7};
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_EQ(intAt(e, "LDRSEL", i), expected[i - 1]) << i;
  EXPECT_EQ(annotationWorkRecord().modeWord, 2);
}

}  // namespace

namespace {

TEST_F(TextModification, FileTextOpenedIntoALineWithATextLeaf) {
  // A text whose only line is a lone file element (kind 40).
  const std::int32_t e = text("FILE");
  writeLabel(e, {{39, {2}}, {40, {1}, 1}});
  writeIntAt(e, "LTPTXT", 1, 5);
  // In place, a file text cannot be rewritten.
  {
    ChainRecorder chain;
    EXPECT_EQ(change(e, {}), 1);
    EXPECT_EQ(chain.text(" VAL01"), "ON NE DEVRAIT PLUS ETRE LA");
  }
  Change typed;
  typed.modification = 2;
  ASSERT_EQ(change(e, typed), 0) << messageText();
  // The file element is the line now, its new leaf a text leaf of item 1.
  const kortest::Label label = readLabel(e);
  ASSERT_EQ(label.size(), 3u);
  EXPECT_EQ(label[1].kind, 18);
  EXPECT_EQ(label[1].members, std::vector<std::int32_t>{3});
  EXPECT_EQ(label[2].kind, 5);
  EXPECT_EQ(label[2].members, std::vector<std::int32_t>{1});
  EXPECT_EQ(label[2].reference, 2);
  EXPECT_EQ(textAt(e, 1), "NEW");
  EXPECT_EQ(intAt(e, "LTPTXT", 1), 4);
  EXPECT_TRUE(labelHolds(e));
}

}  // namespace
