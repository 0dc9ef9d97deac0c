// The boxes of a GDT label: line forms, the box of a sub-text, the element
// of a box, and how a GDT sub-text is located by line and number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
using Numbers = std::vector<std::int32_t>;

// Row n of a Label is label element n, counted from 1. The braces of a group row hold element
// numbers, while those of a row of kind 5 hold the number of its sub-text: in kOneLine, row 8 is
// the leaf of sub-text 3.
class GdtBoxLocation : public kortest::LabelFixture {
 protected:
  // Replaces the whole label and then sets LTYPLM to 11, the type number of a GDT, so each test
  // starts from the rows it gives.
  void use(const Label& rows) {
    writeLabel(rows);
    writeCount(element(), "LTYPLM", 11);
  }
  // The number of the standard's composite frame description.
  static std::int32_t compositeFrame() {
    // The name is padded to 16 characters before the lookup. The test that relies on the number
    // first asserts that it is above 0.
    return kor::ctx::findDescription(1, kor::padded("*ISO-COMPOSIFEAT", 16).c_str());
  }
  // The case table fills this by position, so the field order matters. {0, 2, 2, 8, 1, 4} reads:
  // no refusal, second sub-text of its box, second box of the line, leaf element 8, form 1, box
  // element 4.
  struct Found {
    std::int32_t result, index, position, subText, form, box;
  };
  Found locate(std::int32_t line, std::int32_t s) {
    Found f{};
    // Status starts at -1 so that the check below proves the call wrote it. It must be 0 after a
    // refusal too: a refusal shows only as result 1 and in the failure chain.
    std::int32_t el = element(), status = -1;
    f.result = tcgig4(&el, &line, &s, &f.index, &f.position, &f.subText, &f.form, &f.box, &status);
    EXPECT_EQ(status, 0);
    return f;
  }
};

// Line 1 only: the symbol box 3, then boxes 4 (two sub-texts) and 6 (one).
const Label kOneLine = {
    {39, {2}}, {18, {3, 4, 6}}, {5, {1}, 2, 0, 0, 1}, {42, {5, 8}}, {5, {2}},
    {42, {7}}, {5, {4}},        {5, {3}},
};
// Line 2 without a symbol box: its group 5 starts with the box group 7.
const Label kNoSymbolLine = {
    {39, {2, 5}}, {18, {3, 4}}, {5, {1}, 2, 0, 0, 1}, {42, {6}},
    {18, {7}},    {5, {2}},     {42, {8}},           {5, {3}},
};

TEST_F(GdtBoxLocation, SubTextsOfTheLines) {
  // The sub-text number runs through the boxes in the order of group 2, and within a box in the
  // order of its children. Boxes 3, 4 and 6 give the leaves 3, 5, 8 and 7, so leaf numbers need
  // not rise along the line.
  use(kOneLine);
  struct Case {
    const char* what;
    std::int32_t line, s;
    Found expected;
  };
  const Case cases[] = {
      {"the symbol box", 1, 1, {0, 1, 1, 3, 1, 3}},
      {"first of box 2", 1, 2, {0, 1, 2, 5, 1, 4}},
      {"second of box 2", 1, 3, {0, 2, 2, 8, 1, 4}},
      {"box 3", 1, 4, {0, 1, 3, 7, 1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Found f = locate(c.line, c.s);
    EXPECT_EQ(f.result, c.expected.result);
    EXPECT_EQ(f.index, c.expected.index);
    EXPECT_EQ(f.position, c.expected.position);
    EXPECT_EQ(f.subText, c.expected.subText);
    EXPECT_EQ(f.form, c.expected.form);
    EXPECT_EQ(f.box, c.expected.box);
  }
  // The line has four sub-texts, so 5 is one past the end and 0 is below the first. Each pass
  // makes its own recorder, so that the chain holds just the one refusal.
  for (std::int32_t s : {5, 0}) {
    ChainRecorder chain;
    EXPECT_EQ(locate(1, s).result, 1) << s;
    EXPECT_EQ(chain.numbers(), Numbers{1});
    EXPECT_EQ(chain.text(" VAL01"), "LE SOUS TEXTE DEMANDE N EXISTE PAS SUR LA LIGNE");
  }
  ChainRecorder chain;
  // Element 1 has a single line group, so the refusal is number 3, for a missing line, and not
  // number 1, for a missing sub-text.
  EXPECT_EQ(locate(2, 2).result, 1);
  EXPECT_EQ(chain.numbers(), Numbers{3});
  // The message is cut at the 80 characters of a message.
  EXPECT_EQ(chain.text(" VAL01"),
            std::string("LA PREMIERE BOITE DE GDT DE LA DEUXIEME LIGNE N EXISTE PAS,IMPOSSIBLE POUR CAS DEMANDE")
                .substr(0, 80));
}

TEST_F(GdtBoxLocation, TheSymbolBoxOfLine1IsAnsweredWithoutReading) {
  // An element whose label is empty still answers element 3.
  use({});
  const Found f = locate(1, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_EQ(f.subText, 3);
  EXPECT_EQ(f.box, 3);
  EXPECT_EQ(f.position, 1);
}

TEST_F(GdtBoxLocation, ACompositeFrameBeforeLine2HasAGroup) {
  ASSERT_GT(compositeFrame(), 0);
  use({{39, {2}}, {18, {3}}, {5, {1}, 2, 0, 0, compositeFrame()}});
  const Found f = locate(2, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_EQ(f.form, 2);
  EXPECT_EQ(f.subText, 3);
  EXPECT_EQ(f.box, 3);

  std::int32_t el = element(), line = 2, kind = 2, number = 1, box = 0, status = 0, group = 0, form = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgig6(&el, &line, &kind, &number, &box, &status), 1);
  EXPECT_EQ(chain.numbers(), Numbers{1});
  EXPECT_EQ(chain.text(" VAL01"), "ERREUR D ARGUMENT SUR TYPE DE BOITE");
  ASSERT_EQ(tcgig7(&el, &group, &form, &status), 0);
  EXPECT_EQ(group, 2);
  EXPECT_EQ(form, 2);

  // Located as a sub-text: the shared symbol, line 2 of group 1.
  std::int32_t type = 0, unused = 0, s = 1, sub = 0;
  ASSERT_EQ(tcgetx(&el, &unused, &type, &line, &s, &sub, &status), 0) << kortest::messageText();
  EXPECT_EQ(sub, 3);
  EXPECT_EQ(annotationWorkRecord().locatedGroup, 1);
  EXPECT_EQ(annotationWorkRecord().locatedLine, 2);
  EXPECT_EQ(annotationWorkRecord().linePosition, 2);
}

TEST_F(GdtBoxLocation, Line2WithoutASymbolBox) {
  use(kNoSymbolLine);
  // Without a symbol box the positions start at the tolerance: group 5 holds box 7, which holds
  // leaf 8, so position 1 is already kind 2.
  const Found f = locate(2, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_EQ(f.form, 3);
  EXPECT_EQ(f.position, 1);
  EXPECT_EQ(f.index, 1);
  EXPECT_EQ(f.box, 7);
  EXPECT_EQ(f.subText, 8);
  std::int32_t kind = 0, number = 0, status = 0;
  // Kind and number follow from position and form alone, so the other inputs may be null in this
  // call.
  ASSERT_EQ(tcgig5(nullptr, nullptr, &f.position, &f.form, nullptr, &kind, &number, &status), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(number, 1);

  std::int32_t el = element(), line = 2, group = 0, form = 0, box = 0;
  ASSERT_EQ(tcgig7(&el, &group, &form, &status), 0);
  EXPECT_EQ(group, 5);
  EXPECT_EQ(form, 3);
  const std::int32_t tolerance = 2, first = 1;
  ASSERT_EQ(tcgig6(&el, &line, &tolerance, &first, &box, &status), 0);
  EXPECT_EQ(box, 7);

  std::int32_t type = 0, unused = 0, s = 1, sub = 0;
  ASSERT_EQ(tcgetx(&el, &unused, &type, &line, &s, &sub, &status), 0) << kortest::messageText();
  EXPECT_EQ(sub, 8);
  EXPECT_EQ(annotationWorkRecord().locatedGroup, 5);
  EXPECT_EQ(annotationWorkRecord().subTextPosition, 1);
}

TEST_F(GdtBoxLocation, KindsAndBoxesByPosition) {
  struct Case {
    std::int32_t position, form, kind, number;  // kind 0: refused
  };
  // Kind 3 has its own numbering. On form 1 the symbol and the tolerance come before it, so
  // position 4 is number 2. On form 3 only the tolerance does, so position 4 is number 3 and
  // position 5 is past the end.
  const Case cases[] = {
      {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}, {4, 1, 3, 2}, {5, 1, 3, 3},
      {4, 3, 3, 3}, {5, 3, 0, 0}, {0, 1, 0, 0}, {6, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " on form " << c.form);
    // No case expects -5, so finding it afterwards shows that a refused call left both outputs
    // untouched.
    std::int32_t kind = -5, number = -5, status = 0;
    const std::int32_t result =
        tcgig5(nullptr, nullptr, &c.position, &c.form, nullptr, &kind, &number, &status);
    EXPECT_EQ(result, c.kind == 0 ? 1 : 0);
    EXPECT_EQ(kind, c.kind == 0 ? -5 : c.kind);
    EXPECT_EQ(number, c.number == 0 ? -5 : c.number);
  }

  use(kOneLine);
  std::int32_t el = element(), line = 1, box = 0, status = 0;
  const std::int32_t datum = 3, one = 1, two = 2, tolerance = 2;
  // Kind 3, number 1 is position 3 on form 1, and the third child of group 2 is element 6. Kind 2
  // has number 1 only, so asking for number 2 below is refused.
  ASSERT_EQ(tcgig6(&el, &line, &datum, &one, &box, &status), 0);
  EXPECT_EQ(box, 6);
  ChainRecorder chain;
  EXPECT_EQ(tcgig6(&el, &line, &tolerance, &two, &box, &status), 1);
  EXPECT_EQ(chain.numbers(), Numbers{130});
  // The message is looked up in the second entry of the chain and compared over its first 30
  // characters only.
  EXPECT_EQ(chain.entries()[1].text.substr(0, 30), "LA TRADUCTION C EST MAL PASSE ");
  // Without this the 130 of the refusal above would still stand in front of the 3 expected next.
  chain.clear();
  std::int32_t group = 0, form = 0;
  EXPECT_EQ(tcgig7(&el, &group, &form, &status), 1);
  EXPECT_EQ(chain.numbers(), Numbers{3});
  EXPECT_EQ(chain.text(" VAL01"), "LA PREMIERE BOITE DE GDT DE LA DEUXIEME LIGNE N EXISTE PAS");
}

TEST_F(GdtBoxLocation, GdtSubTextsThroughTheLocator) {
  use(kOneLine);
  const std::int32_t type = 0, unused = 0;
  std::int32_t el = element(), status = 0, sub = 0;
  struct Case {
    std::int32_t line, s, group, lineElement, subText;
  };
  // Line 1, S 1 reads nothing of the label; other sub-texts of line 1 are
  // in group 2, their box the located line.
  const Case cases[] = {{1, 1, 1, 2, 3}, {1, 3, 2, 4, 8}, {1, 4, 2, 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    ASSERT_EQ(tcgetx(&el, &unused, &type, &c.line, &c.s, &sub, &status), 0) << kortest::messageText();
    EXPECT_EQ(sub, c.subText);
    EXPECT_EQ(annotationWorkRecord().locatedGroup, c.group);
    EXPECT_EQ(annotationWorkRecord().locatedLine, c.lineElement);
  }
  ChainRecorder chain;
  const std::int32_t line = 1, s = 5;
  EXPECT_EQ(tcgetx(&el, &unused, &type, &line, &s, &sub, &status), 1);
  // The first number is the one locate() meets for the same missing sub-text; 130 and 11 are added
  // as the refusal passes outwards.
  EXPECT_EQ(chain.numbers(), (Numbers{1, 130, 11}));
}

TEST_F(GdtBoxLocation, Line2WithItsOwnSymbolBox) {
  // Line 2's group 5: its symbol box 7 (a sub-text leaf), then box 8.
  use({{39, {2, 5}}, {18, {3, 4}}, {5, {1}, 2, 0, 0, 1}, {42, {6}}, {18, {7, 8}}, {5, {2}},
       {5, {3}, 5}, {42, {9}}, {5, {4}}});
  // This symbol box is a leaf placed directly in group 5, so box and sub-text are the same element
  // 7. Box 8 is a group, and its sub-text is the separate leaf 9.
  const Found symbol = locate(2, 1);
  EXPECT_EQ(symbol.result, 0);
  EXPECT_EQ(symbol.form, 1);
  EXPECT_EQ(symbol.box, 7);
  EXPECT_EQ(symbol.subText, 7);
  const Found tolerance = locate(2, 2);
  EXPECT_EQ(tolerance.position, 2);
  EXPECT_EQ(tolerance.index, 1);
  EXPECT_EQ(tolerance.box, 8);
  EXPECT_EQ(tolerance.subText, 9);

  std::int32_t el = element(), line = 2, status = 0, group = 0, form = 0, box = 0;
  ASSERT_EQ(tcgig7(&el, &group, &form, &status), 0);
  EXPECT_EQ(group, 5);
  EXPECT_EQ(form, 1);
  const std::int32_t kind = 2, number = 1;
  ASSERT_EQ(tcgig6(&el, &line, &kind, &number, &box, &status), 0);
  EXPECT_EQ(box, 8);

  const std::int32_t type = 0, unused = 0;
  std::int32_t sub = 0;
  struct Case {
    std::int32_t s, group, lineElement, subText;
  };
  // The symbol is located in group 1 with the line's group 5 as its line. A later sub-text is
  // located one level down, in group 5 with its box 8 as the line.
  for (const Case& c : {Case{1, 1, 5, 7}, Case{2, 5, 8, 9}}) {
    SCOPED_TRACE(c.s);
    ASSERT_EQ(tcgetx(&el, &unused, &type, &line, &c.s, &sub, &status), 0) << kortest::messageText();
    EXPECT_EQ(sub, c.subText);
    EXPECT_EQ(annotationWorkRecord().locatedGroup, c.group);
    EXPECT_EQ(annotationWorkRecord().locatedLine, c.lineElement);
  }
}

}  // namespace
