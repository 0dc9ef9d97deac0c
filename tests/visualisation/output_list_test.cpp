// The output primitive list assembled from records laid into the work store
// by hand, and read back through the accessors as a host reads it: the
// attribute word, a plain dimension's list word by word, the colour rule,
// the display modes, regrouping, storage sizing, failures in either pass,
// and the text, curve and figure read-outs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "host/fixture.h"
#include "host/syrend.h"
#include "tests/visualisation/list_fixture.h"
#include "tests/visualisation/list_readout.h"
#include "visualisation/label_layout.h"
#include "visualisation/list_reading.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;
using kor::test::layPlainDimension;
using kor::test::ListFixture;
using namespace kor::test::readout;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// ---- Attribute word ---------------------------------------------------------------

TEST(AttributeWord, BuildsAndSplitsTheFourFieldsAndRefusesOutOfRange) {
  // The word packs the index in bits 24 to 31, the code in bits 12 to 23, the class in bits 8 to
  // 11 and the low field in bits 0 to 7. Index 2, code 1, class 4 and low 0 thus make 0x02001400.
  // The refused rows each break one limit: index within 1 to bound, code at most 4095 and not
  // negative, class 1 to 5, low at most 255.
  struct Case {
    std::int32_t bound, index, code, cls, low;
    std::uint32_t word;
    bool built;
  } cases[] = {
      {1, 1, 3, 1, 1, 0x01003101u, true},          {255, 255, 4095, 5, 255, 0xFFFFF5FFu, true},
      {4, 2, 1, 4, 0, 0x02001400u, true},          {1, 0, 3, 1, 1, 0, false},
      {1, 2, 3, 1, 1, 0, false},                   {1, 1, 4096, 1, 1, 0, false},
      {1, 1, 3, 1, 256, 0, false},                 {1, 1, 3, 0, 1, 0, false},
      {1, 1, 3, 6, 1, 0, false},                   {1, 1, -1, 1, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::int32_t build = 2;
    std::int32_t word = 77, cls = c.cls, low = c.low, index = c.index, code = c.code, status = 0;
    EXPECT_EQ(tcvakg(&build, &c.bound, &word, &cls, &low, &index, &code, &status), c.built ? 0 : 1);
    EXPECT_EQ(status, c.built ? 0 : 1);
    if (!c.built) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(word), c.word);
    const std::int32_t split = 1;
    // The fields are overwritten before the split, so the values compared below can only come from
    // the word and not from the build call's arguments.
    cls = low = index = code = -1;
    EXPECT_EQ(tcvakg(&split, &c.bound, &word, &cls, &low, &index, &code, &status), 0);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(cls, c.cls);
    EXPECT_EQ(low, c.low);
  }
  // Mode 1 refuses a class outside 1..5 and an index outside 1..bound.
  const std::int32_t split = 1, bound = 1;
  std::int32_t cls, low, index, code, status = 0;
  std::int32_t classSix = 0x01003601, indexTwo = 0x02003101;
  EXPECT_EQ(tcvakg(&split, &bound, &classSix, &cls, &low, &index, &code, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(tcvakg(&split, &bound, &indexTwo, &cls, &low, &index, &code, &status), 1);
  // The index is delivered even though the call refuses it, so a caller must look at the return
  // value before using the fields.
  EXPECT_EQ(index, 2);
}

// Kinds 3 and 5 both count the two arrowhead symbols: kind 3 reads a contour as an outline and
// kind 5 reads the same contour as a fill. That is why one symbol shows colour 0 below under kind
// 3 and colour 6 under kind 5.
TEST(OutputList, PlainDimensionWordByWordAndThroughTheAccessors) {
  ListFixture f;
  layPlainDimension(f);
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(count(2), 3);
  EXPECT_EQ(count(3), 2);
  EXPECT_EQ(count(5), 2);

  // Sub-table sizes: keys 1 -> 2, record 42, characters 2, polyline keys 3
  // -> 4, headers 30, runs 12, values 24; contour keys 2, headers 24, runs
  // 8, values 32. 182 words: the static storage.
  expectSubTables({2, 42, 2, 4, 30, 12, 24, 2, 24, 8, 32});
  EXPECT_EQ(kor::vis::outputArea().tableHandle, 0);

  // The text record, word by word.
  const std::int32_t head[16] = {2, 2, -1, 1, 1, 1, 3, 1, 5, 0, 2, 10, 7, 1, 1, 0};
  // A text record is 42 words: 16 integers, the eight font characters in words 16 and 17, then
  // these twelve reals from word 18. Real 4, the anchor's x of 10, therefore starts at word 18 + 2
  // * 4 = 26, the offset other tests use to recognise a moved record.
  const double reals[12] = {0.5, 3.5, 0.15, 0.8, 10, 5, -0.0, 1, 1, 0, 0, 0};
  expectTextRecord(1, head, "ISO     ", reals);
  EXPECT_EQ(*kor::vis::subTable(kor::vis::kTextKeys), 0x01003101);

  // Keys: text group 1 + 2 (one group), class 1, low code 1; component 1
  // class 2; extension lines 1, 2 class 3; symbols 1, 2 class 4.
  EXPECT_EQ(key(1, 1), 0x01003101);
  EXPECT_EQ(key(2, 1), 0x01001200);
  EXPECT_EQ(key(2, 2), 0x01001300);
  EXPECT_EQ(key(2, 3), 0x01002300);
  EXPECT_EQ(key(3, 1), 0x01001400);
  EXPECT_EQ(key(4, 2), 0x01002400);

  std::string font;
  EXPECT_EQ(characters(1, &font), "12.5");
  EXPECT_EQ(font, "ISO     ");
  const TextGeometry g = textGeometry(1);
  EXPECT_EQ(g.anchor[0], 10.0f);
  EXPECT_EQ(g.anchor[1], 5.0f);
  EXPECT_EQ(g.height, 3.5f);
  EXPECT_EQ(g.w1, 1);
  EXPECT_EQ(g.w2, 3);
  EXPECT_EQ(g.w3, 0);
  EXPECT_EQ(g.kind, 0);
  EXPECT_EQ(g.m1, 0.15f);
  EXPECT_EQ(g.m2, 0.8f);
  EXPECT_EQ(g.angle, 0.0f);
  // The slant is measured against a right angle held in 4 bytes, so an upright text gives about
  // 2.5e-6 degrees and not an exact 0.
  EXPECT_NEAR(g.slant, 0.0f, 1e-4);

  const Basic text = basic(1, 1);
  EXPECT_EQ(text.width, 0.5f);
  EXPECT_EQ(text.word, 1);
  EXPECT_EQ(text.colour, 3);
  EXPECT_EQ(text.f1 + text.f2 + text.f3, 0);
  const Basic line = basic(2, 1);
  EXPECT_EQ(line.width, 0.7f);
  EXPECT_EQ(line.word, 1);
  EXPECT_EQ(line.colour, 4);
  const Basic extension = basic(2, 2);
  EXPECT_FLOAT_EQ(extension.width, 0.36f);
  EXPECT_EQ(extension.colour, 5);
  const Basic outline = basic(3, 1), fill = basic(5, 1);
  EXPECT_EQ(outline.colour, 0);
  EXPECT_EQ(fill.colour, 6);
  EXPECT_FLOAT_EQ(outline.width, 0.4f);
  EXPECT_EQ(outline.word, 1);

  std::int32_t selected = -1;
  const std::int32_t texts = 1, lines = 2, contours = 3, one = 1;
  tcvcoe(&texts, &one, &selected);
  EXPECT_EQ(selected, 0);
  tcvcoe(&lines, &one, &selected);
  EXPECT_EQ(selected, 1);  // the dimension line: selection word 2
  const std::int32_t two = 2;
  tcvcoe(&lines, &two, &selected);
  EXPECT_EQ(selected, 0);  // extension lines: selection 1 (type 1, level 30)
  std::int32_t a = -1, b = -1;
  tcvcov(&contours, &one, &a, &b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);

  EXPECT_EQ(runCount(2, 1), 1);
  EXPECT_EQ(runInfo(2, 1, 1).code, 1);
  // The count is in reals, not points: one segment is two points, so four reals. The four-point
  // arrowhead outlines, whose last point repeats the first, count 8.
  EXPECT_EQ(runInfo(2, 1, 1).count, 4);
  EXPECT_EQ(runValues(2, 1, 1), (std::vector<double>{0, -10, 50, -10}));
  EXPECT_EQ(runValues(2, 3, 1), (std::vector<double>{50, 0, 50, -12}));
  EXPECT_EQ(runValues(3, 2, 1), (std::vector<double>{47, -9, 50, -10, 47, -11, 47, -9}));
  EXPECT_EQ(runInfo(5, 2, 1).count, 8);
}

// With opacity off each item keeps its own colour and the outline reads 0. With opacity on the
// source's host colour 7 replaces all four, the outline's 0 included.
TEST(OutputList, ColourRuleWithOpacityOffAndOn) {
  struct Case {
    std::int32_t opaque, hostColour;
    std::int32_t text, line, outline, fill;
  } cases[] = {{0, 7, 3, 4, 0, 6}, {1, 7, 7, 7, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opaque);
    ListFixture f;
    layPlainDimension(f);
    const std::int32_t source = fx::createElement(98, 1);
    fx::setHostColour(source, c.hostColour);
    fx::setOpacity(source, c.opaque);
    ASSERT_EQ(f.assemble(1001, source), 0);
    EXPECT_EQ(basic(1, 1).colour, c.text);
    EXPECT_EQ(basic(2, 1).colour, c.line);
    EXPECT_EQ(basic(3, 1).colour, c.outline);
    EXPECT_EQ(basic(5, 1).colour, c.fill);
  }
  // Own colour 0 takes the host colour; a contour of fill 0 and own outline
  // 1 too; a symbol of code 3 with fill 0 outlines in colour 1.
  ListFixture f;
  layPlainDimension(f);
  // Word 22 of a piece holds its own colour; words 2 and 15 of a symbol record hold its code and
  // its fill. Clearing the colour and the fill makes both fall back to the source's colour 9.
  f.piece(1)[22] = 0;
  f.leader(1)[2] = 3;
  f.leader(1)[15] = 0;
  const std::int32_t source = fx::createElement(98, 1);
  fx::setHostColour(source, 9);
  ASSERT_EQ(f.assemble(1001, source), 0);
  EXPECT_EQ(basic(1, 1).colour, 9);
  EXPECT_EQ(basic(3, 1).colour, 9);  // fill 0, own outline 1: the host colour
  EXPECT_EQ(basic(5, 1).colour, 9);  // fill 0: the host colour
  std::int32_t a = -1, b = -1;
  const std::int32_t contours = 3, one = 1;
  tcvcov(&contours, &one, &a, &b);
  EXPECT_EQ(a, 1);  // kind word 2
}

TEST(OutputList, AccessorsLeaveOutputsAloneOutsideTheList) {
  ListFixture f;
  layPlainDimension(f);
  ASSERT_EQ(f.assemble(), 0);
  // The list holds three polylines and two contours, so item 4 is the first one past the
  // polylines. The values of -1 show that the accessors wrote nothing into the outputs.
  for (const std::int32_t item : {0, -1, 4, 1000}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(runCount(2, item), -1);
    EXPECT_EQ(runInfo(2, item, 1).code, -1);
    EXPECT_TRUE(runValues(3, item, 1).empty());
    const Basic b = basic(2, item);
    EXPECT_EQ(b.width, -1);
    EXPECT_EQ(b.colour, -1);
  }
  for (const std::int32_t run : {0, 2, -3}) EXPECT_EQ(runInfo(2, 1, run).code, -1);
  EXPECT_EQ(characters(2), "<none>");
  EXPECT_EQ(count(6), -1);
  // Past the count tcvcoj gives the last item's key.
  EXPECT_EQ(key(2, 9), 0x01002300);
  EXPECT_EQ(key(2, 0), -7);
  // An unknown kind turns the flags into the tests of their own values.
  std::int32_t kind = 6, item = 1, word = -1, colour = -1, f1 = 3, f2 = 5, f3 = 1;
  float width = -1;
  tcvcob(&kind, &item, &width, &word, &f1, &f2, &f3, &colour);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(f3, 0);
  EXPECT_EQ(width, -1);
}

TEST(OutputList, CharactersCopiedAtMostFourPerWordOfTheTextWidth) {
  // The second argument sets the text width in words. One word holds four characters, so the count
  // of 9 laid below is cut to 4 and the copy stays within the piece's text.
  ListFixture f(1, 1);
  f.textPiece(1, 1, 1, "1234");
  f.piece(1)[38] = 9;  // a count beyond what the text width holds
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_EQ(characters(1), "1234");
  char buffer[3] = {'x', 'x', 'x'};
  char font[8];
  std::int32_t n = -1;
  const std::int32_t one = 1;
  // The last two arguments are the lengths of the font and text buffers. With room for two
  // characters the count comes back as 2 and the third byte keeps its 'x', so a caller learns how
  // many characters were copied, not how many the text has.
  tcvcof(&one, font, &n, buffer, sizeof font, 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(buffer[2], 'x');
}

// ---- Display modes ---------------------------------------------------------------

TEST(OutputList, DisplayModesBoxesFrameAloneOrNoText) {
  {
    // Display mode 2 replaces each text by a filled contour that keeps the text's key. The outline
    // reaches half the width and half the height either side of the centre: x from 10 - 6 to 10 +
    // 6, y from 5 - 1.75 to 5 + 1.75, with the first point repeated to close it.
    ListFixture f;
    f.textPiece(1, 1, 1, "12.5", 3, 0.25, 10, 5);
    kor::vis::runScalars().displayMode = 2;
    f.piece(1)[22] = 8;  // fill value of the box
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(count(1), 0);
    ASSERT_EQ(count(3), 1);
    EXPECT_EQ(key(3, 1), 0x01003101);
    // Centre (10, 5), baseline (1, 0), width 12, height 3.5.
    EXPECT_EQ(runValues(3, 1, 1),
              (std::vector<double>{4, 6.75, 16, 6.75, 16, 3.25, 4, 3.25, 4, 6.75}));
    EXPECT_EQ(basic(5, 1).colour, 8);
  }
  {
    ListFixture f;
    f.textPiece(1, 1, 1, "12.5");
    // Display mode 3 lists the label frame alone. With item index 3 its contour has the plain key
    // 1003 and not a packed attribute word.
    kor::vis::runScalars().displayMode = 3;
    kor::vis::runScalars().itemIndex = 3;
    kor::vis::runScalars().itemIndexBound = 4;
    // Corners 1 (0, 4), 2 (0, 0), 3 (9, 4), 4 (9, 0).
    ListFixture::reals(kor::vis::workStore().at(1381), {0, 4, 0, 0, 9, 4, 9, 0});
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(count(1), 0);
    ASSERT_EQ(count(3), 1);
    EXPECT_EQ(key(3, 1), 1003);
    // The corners are stored as upper left, lower left, upper right, lower right, so the outline
    // visits them as 1, 2, 4, 3 and 1 again. Taken in stored order the contour would cross itself.
    EXPECT_EQ(runValues(3, 1, 1), (std::vector<double>{0, 4, 0, 0, 9, 0, 9, 4, 0, 4}));
    EXPECT_FLOAT_EQ(basic(3, 1).width, 0.1f);  // 0.1 / unit, times the unit
  }
  {
    ListFixture f;
    layPlainDimension(f);
    kor::vis::runScalars().displayMode = 4;
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2), 3);
  }
}

// ---- Regrouping ------------------------------------------------------------------------

TEST(OutputList, TextsOfSeveralGroupsRegroupedByKey) {
  // Texts 1 and 3 share a line key and text 2 lies between them, so the assembly must move text 3
  // next to text 1. Only the first text of a group carries a key; a following one holds 0, and the
  // key accessor then answers with the key of the text before it.
  ListFixture f(3, 2);
  f.textPiece(1, 1, 1, "A", 3, 0.25, 1, 0);
  f.textPiece(2, 7, 1, "BB", 3, 0.25, 2, 0);
  f.textPiece(3, 1, 1, "CCC", 3, 0.25, 3, 0);  // shares group 1's line key
  ASSERT_EQ(f.assemble(), 0);
  ASSERT_EQ(count(1), 3);
  // Group 1: code 1 (several groups: no + 2), class 1, low 1; group 2: code
  // 2, low 7.
  const std::int32_t* keys = kor::vis::subTable(kor::vis::kTextKeys);
  EXPECT_EQ(keys[0], 0x01001101);
  EXPECT_EQ(keys[1], 0);
  EXPECT_EQ(keys[2], 0x01002107);
  EXPECT_EQ(characters(1), "A");
  EXPECT_EQ(characters(2), "CCC");
  EXPECT_EQ(characters(3), "BB");
  // Word 26 is the anchor's x, and 3 is the value laid for "CCC". The whole record has moved along
  // with the characters and the key.
  EXPECT_EQ(kor::vis::realAt(kor::vis::textRecord(2) + 26), 3.0);
  EXPECT_EQ(key(1, 2), 0x01001101);  // inherited
}

// Texts already in group order keep their places; those continuing a
// group take key 0 all the same.
TEST(OutputList, TextsAlreadyInGroupOrderKeepTheirPlaces) {
  ListFixture f(3, 2);
  f.textPiece(1, 1, 1, "A", 3, 0.25, 1, 0);
  f.textPiece(2, 1, 1, "BB", 3, 0.25, 2, 0);  // shares group 1's line key
  f.textPiece(3, 7, 1, "CCC", 3, 0.25, 3, 0);
  ASSERT_EQ(f.assemble(), 0);
  ASSERT_EQ(count(1), 3);
  const std::int32_t* keys = kor::vis::subTable(kor::vis::kTextKeys);
  EXPECT_EQ(keys[0], 0x01001101);
  EXPECT_EQ(keys[1], 0);
  // The code is 3, the place of "CCC" among the pieces, although it opens only the second group.
  // In the regrouping test "BB" took code 2 in the same way.
  EXPECT_EQ(keys[2], 0x01003107);
  EXPECT_EQ(characters(1), "A");
  EXPECT_EQ(characters(2), "BB");
  EXPECT_EQ(characters(3), "CCC");
  EXPECT_EQ(kor::vis::realAt(kor::vis::textRecord(2) + 26), 2.0);
  EXPECT_EQ(key(1, 2), 0x01001101);
}

TEST(OutputList, PieceDecorationsFrameBarLinesAndArcSymbol) {
  ListFixture f(2, 2);
  f.textPiece(1, 1, 1, "10");
  f.labelWide()[15] = 2;  // the arc-length symbol
  // The symbol's record gives an arc as centre (5, 0), radius 8 and the angles 0.5 and 2.5. It
  // reads back unchanged as one run of code 2 with five values.
  ListFixture::reals(kor::vis::workStore().at(1371), {5, 0, 8, 0.5, 2.5});
  std::int32_t* p = f.piece(1);
  p[6] = 1;  // framed
  ListFixture::real(p + 8, 0.3);
  p[10] = 2;  // fill value
  p[11] = 4;  // outline colour
  p[12] = 1;  // selection
  p[13] = 2;  // lower line
  p[15] = 2;  // middle line
  ListFixture::real(p + 16, 0.13);
  p[18] = 6;
  // Coordinates are laid for three lines, but only words 13 and 15 switch one on. The line from
  // (0, 1) to (9, 1) therefore gives no polyline, and the total stays at five.
  ListFixture::reals(f.pieceLines(1), {0, 0, 9, 0, 0, 1, 9, 1, 0, 2, 9, 2});
  ListFixture::figure(f.frame(1), {{0, 0, 9, 0, 9, 4, 0, 4, 0, 0}});
  f.frameDescription(1)[0] = 8;  // circle with diameter: polyline first
  // Group 2: a fraction bar.
  std::int32_t* bar = f.piece(2);
  // The bar's code 18 in word 1 becomes the low field of its key: 18 is 0x12, hence 0x01002112
  // with the piece number 2 as code. The bar adds no text, so only "10" is counted as one.
  bar[0] = 2;
  bar[1] = 18;
  bar[22] = 5;
  ListFixture::real(bar + 20, 0.2);
  ListFixture::reals(f.fractionBar(2), {1, 2, 3, 2});
  ASSERT_EQ(f.assemble(), 0);
  // Decorations take the key of their text and add an offset to its low field: 60 for the arc
  // symbol, 20 for the frame and 40 for the lower line. The arc symbol's key is thus 0x01001101 +
  // 60 = 0x0100113D.
  const std::int32_t k = 0x01001101;
  // Polylines: arc symbol, frame outline, lower line, middle line, bar.
  ASSERT_EQ(count(2), 5);
  EXPECT_EQ(key(2, 1), k + 60);
  EXPECT_EQ(runInfo(2, 1, 1).code, 2);
  EXPECT_EQ(runValues(2, 1, 1), (std::vector<double>{5, 0, 8, 0.5, 2.5}));
  EXPECT_EQ(key(2, 2), k + 20);
  EXPECT_EQ(runValues(2, 2, 1).size(), 10u);
  EXPECT_EQ(key(2, 3), k + 40);
  EXPECT_EQ(runValues(2, 3, 1), (std::vector<double>{0, 0, 9, 0}));
  EXPECT_EQ(runValues(2, 4, 1), (std::vector<double>{0, 2, 9, 2}));
  EXPECT_EQ(basic(2, 4).colour, 6);
  // Widths are listed times the model unit, which is 2 in this fixture: 0.13 laid in word 16 reads
  // back as 0.26.
  EXPECT_FLOAT_EQ(basic(2, 4).width, 0.26f);
  EXPECT_EQ(key(2, 5), 0x01002112);
  EXPECT_EQ(runValues(2, 5, 1), (std::vector<double>{1, 2, 3, 2}));
  // The frame contour after its polyline: fill -1, outline 0, third flag 2.
  ASSERT_EQ(count(3), 1);
  EXPECT_EQ(key(3, 1), k + 20);
  const Basic frame = basic(3, 1);
  EXPECT_EQ(frame.colour, 0);
  EXPECT_EQ(frame.f3, 1);
  EXPECT_FLOAT_EQ(frame.width, 0.1f);
  EXPECT_EQ(basic(5, 1).colour, -1);
  EXPECT_EQ(count(1), 1);
}

TEST(OutputList, ArcLengthSymbolOfRadiusZeroWritesNoArc) {
  // A rise of 0 leaves the symbol record with radius 0: no polyline, the
  // text alone.
  ListFixture f;
  f.textPiece(1, 1, 1, "10");
  f.labelWide()[15] = 2;
  ListFixture::reals(kor::vis::workStore().at(1371), {5, 0, 0, 0, 0});
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(count(1), 1);
}

// ---- Storage and failures -----------------------------------------------------------------
// Twelve extension lines (six of one segment, six of one arc), a dimension
// line of S segments and T arcs and one closed symbol of M points, without
// a label: 2, 3, 6 make 400 words, 3, 3, 4 make 402.

void layCountedList(ListFixture& f, std::int32_t s, std::int32_t t, std::int32_t m) {
  // Display mode 4 leaves the label out, so the word total depends only on the lines and the
  // symbol laid here.
  kor::vis::runScalars().displayMode = 4;
  f.componentCount(1);
  std::int32_t* c = f.component(1);
  c[0] = 1;
  c[19] = s;
  c[20] = t;
  for (std::int32_t i = 1; i <= s; ++i) f.segment(10, i, {0, 0, 1.0 * i, 0});
  for (std::int32_t i = 1; i <= t; ++i) f.arc(11, i, {0, 0, 1.0 * i, 0, 1});
  for (std::int32_t e = 1; e <= 12; ++e) {
    std::int32_t* el = f.element(e);
    el[0] = e;
    el[1] = 2;
    el[20] = 1;
    // Elements 1 to 6 own one segment each in table 15, and elements 7 to 12 one arc each in table
    // 16. Arc numbers restart at 1, hence e - 6; words 22 and 23 say how many of each an element
    // owns.
    if (e <= 6) {
      el[22] = 1;
      f.segment(15, e, {1.0 * e, 0, 1.0 * e, 5});
    } else {
      el[23] = 1;
      f.arc(16, e - 6, {0, 0, 1.0 * e, 0, 1});
    }
  }
  std::int32_t* ld = f.leader(1);
  ld[0] = 1;
  ld[2] = 2;
  std::vector<double> outline;
  for (std::int32_t i = 0; i < m; ++i) outline.insert(outline.end(), {1.0 * i, 1.0 * i});
  f.symbol(1, {outline});
}

TEST(OutputList, FourHundredWordsStayStaticFourHundredAndTwoTakeAWorkTable) {
  {
    // The polylines need 14 key words (13 rounded up to even), 130 header words, 48 + 12 run words
    // and 108 + 46 value words. The contour adds 2, 12, 4 and 24. Together that is 400, the most
    // the static storage takes.
    ListFixture f;
    layCountedList(f, 2, 3, 6);
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(kor::vis::outputArea().tableHandle, 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    EXPECT_EQ(count(2), 13);
  }
  ListFixture f;
  // One segment more adds 2 run words and 8 value words, and two symbol points fewer take 8 away:
  // 400 + 2 + 8 - 8 = 402. Each sub-table is rounded up to even, so no total lies between the two.
  layCountedList(f, 3, 3, 4);
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_NE(kor::vis::outputArea().tableHandle, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 1u);
  EXPECT_EQ(count(2), 13);
  EXPECT_EQ(count(3), 1);
  EXPECT_EQ(runCount(2, 1), 6);
  // A component's segments are listed before its arcs, so run 4 is the first of the three arcs and
  // run 6 the last, laid with radius 3. Item 13 further on is the twelfth element, the arc with
  // radius 12.
  EXPECT_EQ(runInfo(2, 1, 4).code, 2);
  EXPECT_EQ(runValues(2, 1, 6), (std::vector<double>{0, 0, 3, 0, 1}));
  EXPECT_EQ(runValues(2, 13, 1), (std::vector<double>{0, 0, 12, 0, 1}));
  EXPECT_EQ(runValues(3, 1, 1), (std::vector<double>{0, 0, 1, 1, 2, 2, 3, 3}));
  tcvcoa();
  EXPECT_EQ(kor::vis::outputArea().tableHandle, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(count(2), 0);
  // Giving the list back twice must be harmless. The first call cleared the handle, and the empty
  // error list shows that the second did not return the same area again.
  tcvcoa();
  EXPECT_TRUE(fx::errors().empty());
}

// Record tables held in work areas lie outside the work store, a whole
// number of their units from their static rooms: the fixture lays the plain
// dimension into them through the same addresses the writers read, and the
// list reads back as laid.
TEST(OutputList, RecordTablesInWorkAreasReadBackAsLaid) {
  using namespace kor::vis;
  ListFixture f;
  struct Table {
    // The unit is the size of one record: 32 bytes for a segment's four reals, 144 bytes for the
    // 36 words of a symbol record. The room is the word of the work store where the table's static
    // room starts.
    std::int32_t d, room, unitBytes, records;
  } tables[] = {{10, 1397, 32, 4}, {15, 1453, 32, 4}, {19, 1561, 144, 4}};
  for (const Table& t : tables)
    ASSERT_TRUE(layout::takeArea(t.d, workStore().at(t.room), -t.unitBytes, t.records, 0));
  // The areas must be taken before the records are laid. The fixture writes through the current
  // table addresses, so records laid earlier would stay in the static rooms.
  layPlainDimension(f);
  for (const Table& t : tables) {
    SCOPED_TRACE(t.d);
    // The addresses are compared as integers because ordering pointers into different objects with
    // < has no specified result.
    const auto at = reinterpret_cast<std::uintptr_t>(recordTable(t.d));
    const auto store = reinterpret_cast<std::uintptr_t>(workStore().words);
    EXPECT_TRUE(at < store || at >= store + sizeof workStore().words);
  }
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_EQ(count(2), 3);
  EXPECT_EQ(runValues(2, 1, 1), (std::vector<double>{0, -10, 50, -10}));
  EXPECT_EQ(runValues(2, 2, 1), (std::vector<double>{0, 0, 0, -12}));
  EXPECT_EQ(runValues(2, 3, 1), (std::vector<double>{50, 0, 50, -12}));
  EXPECT_EQ(runValues(3, 1, 1), (std::vector<double>{3, -9, 0, -10, 3, -11, 3, -9}));
  EXPECT_EQ(runValues(3, 2, 1), (std::vector<double>{47, -9, 50, -10, 47, -11, 47, -9}));
  EXPECT_EQ(characters(1), "12.5");
  tcvcoa();
  // tcvcoa returns only the list's own storage. The three record tables were taken by this test,
  // which must give them back before the count of live areas can be 0.
  for (const Table& t : tables) layout::giveBackArea(t.d);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_TRUE(fx::errors().empty());
}

// Forty polylines of one to three runs in a work table: the accessors find
// every item and run, the items past the writers' index by walking on from
// its last entry, and nothing past the count.
// ---- Counting pass and writing pass -------------------------------------------------

// Pass 1 counts each sub-table without building its words; pass 2 must
// write exactly the counted words (rounded up to even) for every kind of
// item: texts of every character-block size, boxes, the frame alone,
// decorations, dimension line, extension lines and symbols.
TEST(OutputList, CountsOfPassOneAreTheWordsPassTwoWrites) {
  using kor::vis::outputArea;
  using kor::vis::runScalars;
  struct Case {
    const char* name;
    std::int32_t groups;
    void (*lay)(ListFixture&);
  };
  const Case cases[] = {
      {"plain dimension", 1, [](ListFixture& f) { layPlainDimension(f); }},
      {"texts of 0 to 8 characters", 5,
       [](ListFixture& f) {
         // The lengths sit on the word borders of a character block: no word, one partly filled,
         // one full, a second partly filled, and two full. A rounding slip in either pass shows at
         // one of them.
         const char* texts[] = {"", "A", "ABCD", "ABCDE", "ABCDEFGH"};
         for (std::int32_t g = 1; g <= 5; ++g) f.textPiece(g, 1, g, texts[g - 1]);
       }},
      {"boxes", 2,
       [](ListFixture& f) {
         f.textPiece(1, 1, 1, "12.5");
         f.textPiece(2, 1, 2, "7");
         runScalars().displayMode = 2;
       }},
      {"frame alone", 1,
       [](ListFixture& f) {
         f.textPiece(1, 1, 1, "12.5");
         runScalars().displayMode = 3;
       }},
      {"decorations", 2,
       [](ListFixture& f) {
         f.textPiece(1, 1, 1, "10");
         f.labelWide()[15] = 2;
         ListFixture::reals(kor::vis::workStore().at(1371), {5, 0, 8, 0.5, 2.5});
         std::int32_t* p = f.piece(1);
         p[6] = 1;
         p[13] = p[15] = 2;
         // The frame has two groups here, so its polyline and its contour each carry more than one
         // run and the run tables are counted for more than the simplest item.
         ListFixture::figure(f.frame(1), {{0, 0, 9, 0, 9, 4, 0, 4, 0, 0}, {1, 1, 2, 2, 3, 0.5}});
         f.frameDescription(1)[0] = 8;
         std::int32_t* bar = f.piece(2);
         bar[0] = 2;
         bar[1] = 18;
         ListFixture::reals(f.fractionBar(2), {1, 2, 3, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListFixture f(c.groups, 2);
    c.lay(f);
    ASSERT_EQ(f.assemble(), 0);
    for (std::size_t t = 0; t < kor::vis::kOutputSubTables; ++t) {
      SCOPED_TRACE(t);
      // The write position starts at the sub-table's position and moves on with each word, so the
      // difference is what pass 2 wrote. An odd number is raised by one before comparing: three
      // polyline keys match a count of 4.
      const std::int64_t written = runScalars().writePositions[t] - outputArea().positions[t];
      EXPECT_EQ(written + (written & 1), outputArea().counts[t]);
    }
  }
}

// A text's character block is laid whole, its last word's spare bytes
// cleared, whatever an earlier assembly left in the storage there.
TEST(OutputList, CharacterBlockSpareBytesClearedOverAnEarlierList) {
  ListFixture f;
  f.textPiece(1, 1, 1, "WWWWWWWW");
  ASSERT_EQ(f.assemble(), 0);
  // The first list left eight W's in the same storage. Five characters fill one word and one byte
  // of the next, so without clearing, the last three bytes of the block would still hold W's.
  f.textPiece(1, 1, 1, "ABCDE");
  ASSERT_EQ(f.assemble(), 0);
  ASSERT_EQ(count(1), 1);
  const std::int32_t* block = kor::vis::subTable(kor::vis::kCharacterBlocks);
  EXPECT_EQ(block[0], 5);
  EXPECT_EQ(std::memcmp(block + 1, "ABCDE\0\0\0", 8), 0);
  EXPECT_EQ(characters(1), "ABCDE");
}

TEST(OutputList, AccessorsFindEveryItemOfAListLongerThanTheIndex) {
  using namespace kor::vis;
  ListFixture f;
  constexpr std::int32_t kItems = 40;
  std::vector<std::vector<kor::vis::Run>> runs(kItems);
  std::vector<std::vector<double>> values(kItems);
  std::int64_t words[kOutputSubTables] = {};
  // Items get one, two or three runs in turn, holding 2, 5 and 6 values, so no two neighbours have
  // the same length. An accessor that assumed a fixed step between items would read a wrong value
  // soon after the first.
  for (std::int32_t i = 0; i < kItems; ++i) {
    for (std::int32_t r = 0; r <= i % 3; ++r) {
      runs[i].push_back({r == 1 ? kRunArc : kRunPolyline, r == 1 ? 5 : 2 * (r + 1)});
      for (std::int32_t k = 0; k < runs[i].back().count; ++k) values[i].push_back(100.0 * i + 10 * r + k);
    }
    words[kPolylineKeys] += 1;
    words[kPolylineHeaders] += kPolylineHeaderWords;
    words[kPolylineRuns] += runBlockWords(static_cast<std::int64_t>(runs[i].size()));
    // A real takes two words. Over the forty items there are 14 * 2 + 13 * 7 + 13 * 13 = 288
    // reals, which makes 576 words.
    words[kPolylineValues] += 2 * static_cast<std::int64_t>(values[i].size());
  }
  std::int64_t sum = 0;
  for (const std::int64_t w : words) sum += w;
  OutputArea& area = outputArea();
  // The area is asked for in units of two words, rounded up so that an odd word total still fits.
  const std::int32_t kind = 3, units = static_cast<std::int32_t>((sum + 1) / 2);
  ASSERT_EQ(altes(area.storage, &kind, &units, &area.tableIndex, &area.tableHandle), 0);
  // The index returned counts two-word units from 1, relative to the static storage. The first
  // word is therefore 2 * index - 2 counted from 0, so index 1 would give word 0.
  std::int64_t at = 2 * area.tableIndex - 2;
  for (std::size_t t = 0; t < kOutputSubTables; ++t) {
    // Both positions start at the same word: one stays as the sub-table's start, the other is
    // moved on by the writer. The sub-tables lie one after another in the order of their numbers.
    area.positions[t] = runScalars().writePositions[t] = at;
    area.counts[t] = static_cast<std::int32_t>(words[t]);
    at += words[t];
  }
  for (std::int32_t i = 0; i < kItems; ++i) {
    PolylineShape line;
    line.runs = runs[i];
    line.values = values[i];
    std::int32_t status = 0;
    // The shape is written directly, without a counting pass. That works only because the counts
    // and positions above were filled in first: a writer refuses a word past its count.
    ASSERT_EQ(emitPolyline(2, line, &status), 0);
  }
  ASSERT_EQ(count(2), kItems);
  for (std::int32_t i = 0; i < kItems; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(runCount(2, i + 1), static_cast<std::int32_t>(runs[i].size()));
    std::size_t from = 0;
    for (std::int32_t r = 0; r < runCount(2, i + 1); ++r) {
      const kor::vis::Run expected = runs[i][static_cast<std::size_t>(r)];
      EXPECT_EQ(runInfo(2, i + 1, r + 1).code, expected.code);
      EXPECT_EQ(runValues(2, i + 1, r + 1),
                std::vector<double>(values[i].begin() + static_cast<std::ptrdiff_t>(from),
                                    values[i].begin() + static_cast<std::ptrdiff_t>(from + expected.count)));
      from += static_cast<std::size_t>(expected.count);
    }
    // One past an item's last run must find nothing, although the next item's runs follow in the
    // same sub-table.
    EXPECT_EQ(runInfo(2, i + 1, runCount(2, i + 1) + 1).code, -1);
  }
  EXPECT_EQ(runCount(2, kItems + 1), -1);
  EXPECT_TRUE(runValues(2, kItems + 1, 1).empty());
  tcvcoa();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// A second assembly of other records: the accessors read its items, not
// where the first one laid them.
TEST(OutputList, AccessorsFollowTheLatestAssembly) {
  ListFixture f;
  layPlainDimension(f);
  ASSERT_EQ(f.assemble(), 0);
  // These reads come before the change on purpose. They let the accessors look up items of the
  // first list, so a place remembered from it would give wrong values after the second assembly.
  ASSERT_EQ(runValues(2, 2, 1), (std::vector<double>{0, 0, 0, -12}));
  ASSERT_EQ(characters(1), "12.5");
  // The dimension line gains a second segment and the value another
  // character: every later item lies further on.
  f.component(1)[19] = 2;
  f.segment(10, 2, {50, -10, 60, -10});
  // Word 38 holds the character count and the characters start at word 40. Both must change
  // together, since the count decides how much is copied.
  std::int32_t* p = f.piece(1);
  p[38] = 5;
  std::memcpy(p + 40, "12.50", 5);
  ASSERT_EQ(f.assemble(), 0);
  EXPECT_EQ(runCount(2, 1), 2);
  EXPECT_EQ(runValues(2, 1, 2), (std::vector<double>{50, -10, 60, -10}));
  EXPECT_EQ(runValues(2, 2, 1), (std::vector<double>{0, 0, 0, -12}));
  EXPECT_EQ(runValues(2, 3, 1), (std::vector<double>{50, 0, 50, -12}));
  EXPECT_EQ(runValues(3, 2, 1), (std::vector<double>{47, -9, 50, -10, 47, -11, 47, -9}));
  EXPECT_EQ(characters(1), "12.50");
}

TEST(OutputList, RefusedWorkTableLeavesAnEmptyList) {
  ListFixture f;
  // This list needs 402 words and so asks for a work table. A list within the static storage would
  // not call altes, and the refusal would not be met.
  layCountedList(f, 3, 3, 4);
  fx::refuse("altes");
  EXPECT_EQ(f.assemble(), 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(kor::lastErrorNumber(), 1);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(OutputList, FailureInPassTwoLeavesCountsZeroAndTheTableGivenBackOnce) {
  ListFixture f;
  layCountedList(f, 3, 3, 4);
  // Pass 1 copies 6 component runs and 12 element runs; the 19th copy is
  // the first of pass 2.
  fx::refuse("crccop", 19);
  // By now the table has been taken, so the failure has to clear the counts and also give the
  // table back. The message names the component writer, whose run copy was the one refused.
  EXPECT_EQ(f.assemble(), 1);
  EXPECT_EQ(f.status, 999);
  EXPECT_EQ(message(), "ERREUR TCVACO");
  EXPECT_EQ(count(1), 0);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(count(3), 0);
  EXPECT_EQ(kor::vis::outputArea().tableHandle, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  std::int32_t status = 0;
  // Ending the session releases what is still held. Had the failed assembly kept its handle, the
  // area would be returned a second time here and show among the errors.
  tcvend(&status);
  EXPECT_TRUE(fx::errors().empty());
}

TEST(OutputList, WritersRefuseABadCommandAndAnyWordPastTheirCount) {
  ListFixture f;
  // Commands 1 and 2 select the counting and the writing pass; 3 is neither. The refusal shows in
  // the return value, the message and the error number, while the status stays 0.
  for (auto* writer : {tcvali, tcvaco, tcvaat, tcvasy, tcvago}) {
    const std::int32_t command = 3;
    std::int32_t status = 0;
    EXPECT_EQ(writer(&command, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message(), "ERREUR CODE DE COMMANDE");
    EXPECT_EQ(kor::lastErrorNumber(), 309);
  }
  // Room counted for one segment polyline; a second one is refused and the
  // words after the sub-table stay as they were.
  using namespace kor::vis;
  OutputArea& area = outputArea();
  // The four filled entries are the polyline keys, headers, runs and values: two key words by even
  // rounding, ten header words, four run words and eight words for four reals. They add up to 24.
  const std::int32_t words[11] = {0, 0, 0, 2, 10, 4, 8, 0, 0, 0, 0};
  std::int64_t at = 0;
  for (int t = 0; t < 11; ++t) {
    area.counts[t] = words[t];
    area.positions[t] = runScalars().writePositions[t] = at;
    at += words[t];
  }
  // The position now stands just behind the last sub-table, at word 24. The mark put there would
  // be overwritten by a polyline that ran past its room.
  area.storage[at] = 12345;
  const kor::vis::Run run{1, 4};
  const double values[4] = {1, 2, 3, 4};
  PolylineShape line;
  line.runs = {&run, 1};
  line.values = values;
  std::int32_t status = 0;
  EXPECT_EQ(emitPolyline(2, line, &status), 0);
  EXPECT_EQ(runScalars().polylineCount, 1);
  // One key word is left, but no header word.
  EXPECT_EQ(emitPolyline(2, line, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(message(), "ERREUR DEBORDEMENT LISTE");
  EXPECT_EQ(kor::lastErrorNumber(), 310);
  EXPECT_EQ(runScalars().polylineCount, 1);
  // The position stays at 1 although a second key word was free. The room for the whole item is
  // checked before a word is written, so a refusal leaves no half-written item behind.
  EXPECT_EQ(runScalars().writePositions[kPolylineKeys], 1);
  EXPECT_EQ(area.storage[at], 12345);
}

TEST(OutputList, FailedWriterStopsTheAssemblyWithItsName) {
  ListFixture f;
  layPlainDimension(f);
  // A key needs an index from 1 to the bound, and with bound 0 no index qualifies. The label
  // writer is the first to ask for one, so the message names it, and the texts already counted do
  // not remain in the list.
  kor::vis::runScalars().itemIndexBound = 0;  // no key can be built
  EXPECT_EQ(f.assemble(), 1);
  EXPECT_EQ(f.status, 999);
  EXPECT_EQ(message(), "ERREUR TCVALI");
  EXPECT_EQ(count(1), 0);
}

// ---- Blanking, sample, value zone ---------------------------------------------------------

TEST(OutputList, BlankingContourOnlyWhereTheSettingsAllowIt) {
  // The contour appears only for setting 2, and type and level can still rule it out. Type 12 has
  // none here; type 15 loses it at level 10 when the second note kind is set but not at level 20;
  // type 19 has it at level 10 and not at level 20.
  struct Case {
    std::int32_t type, level;
    std::uint8_t noteKind2;
    std::int32_t setting;
    bool drawn;
  } cases[] = {
      {1, 30, 0, 2, true},   {1, 30, 0, 1, false}, {12, 30, 0, 2, false}, {15, 10, 255, 2, false},
      {15, 10, 0, 2, true},  {15, 20, 255, 2, true}, {19, 20, 0, 2, false}, {19, 10, 0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.level);
    ListFixture f;
    f.blanking({0, 0, 9, 0, 9, 4, 0, 4, 0, 0});
    kor::vis::sessionContext().display.sgomme = c.setting;
    kor::vis::sessionContext().noteKind[1] = c.noteKind2;
    kor::vis::runScalars().typeCode = c.type;
    kor::vis::runScalars().dataLevel = c.level;
    // Without the label's texts the blanking contour is the only contour that can appear, so a
    // count of 1 or 0 answers the question alone.
    kor::vis::runScalars().displayMode = 4;
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(count(3), c.drawn ? 1 : 0);
    if (!c.drawn) continue;
    EXPECT_EQ(key(3, 1), 0x01001500);
    EXPECT_EQ(basic(5, 1).colour, -1);
    EXPECT_EQ(basic(3, 1).f3, 1);
    EXPECT_FLOAT_EQ(basic(3, 1).width, 0.2f);  // 0.1 times the unit
  }
}

TEST(OutputList, SampleElementHasEveryKeyWordZero) {
  ListFixture f;
  layPlainDimension(f);
  // The element number -99 marks a sample: its items are assembled and counted as usual, and only
  // their keys are 0. Nothing can be told apart by key in such a list.
  ASSERT_EQ(f.assemble(-99), 0);
  for (std::int32_t kind : {1, 2, 3}) {
    const kor::vis::SubTable t = kind == 1   ? kor::vis::kTextKeys
                                 : kind == 2 ? kor::vis::kPolylineKeys
                                             : kor::vis::kContourKeys;
    for (std::int32_t i = 0; i < count(kind); ++i) EXPECT_EQ(kor::vis::subTable(t)[i], 0);
  }
  EXPECT_EQ(count(2), 3);
}

// Stands in for the lookup of the value zone. It reports a zone at (20, 30), turned by a quarter
// circle and of kind 8, so the values read back cannot be mistaken for those of the label's text.
std::int32_t zoneAt(const std::int32_t*, kor::vis::pending::ValueZone* zone, std::int32_t* status) {
  *status = 0;
  zone->found = true;
  zone->point = {20, 30};
  zone->angle = std::acos(-1.0) / 2;
  zone->kind = 8;
  return 0;
}

TEST(OutputList, ValueZoneElementIsTextCountPlusOne) {
  struct Case {
    std::int32_t index, type, word9;
    bool present;
  } cases[] = {{1, 1, 2, true}, {2, 1, 2, false}, {1, 8, 2, false}, {1, 7, 2, true}, {1, 1, 1, false}};
  const auto saved = kor::vis::pending::valueZone;
  // The lookup is a pointer shared by the whole program, so the previous one is kept and put back
  // at the end for the tests that follow.
  kor::vis::pending::valueZone = zoneAt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index * 100 + c.type * 10 + c.word9);
    ListFixture f;
    f.textPiece(1, 1, 1, "12.5");
    kor::vis::runScalars().itemIndex = c.index;
    kor::vis::runScalars().itemIndexBound = 2;
    kor::vis::runScalars().typeCode = c.type;
    // Word 9 of the position settings counts from 1, hence the offset 8. The zone is listed when
    // this word is 2, the item index is 1 and the type is not 8.
    kor::vis::workStore().word(kor::vis::kPositionSettingsWord + 8) = c.word9;
    ASSERT_EQ(f.assemble(), 0);
    EXPECT_EQ(count(1), c.present ? 2 : 1);
    if (!c.present) continue;
    // The zone is listed as a text of the single character "0" behind the label's texts. It shares
    // the first text's key and colour, but its width is laid unscaled.
    EXPECT_EQ(characters(2), "0");
    const std::int32_t two = 2;
    float anchor[2], height, angle, m1, m2, slant;
    std::int32_t w1, w2, kind, w3;
    tcvcoz(&two, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
    EXPECT_EQ(anchor[0], 20.0f);
    EXPECT_EQ(anchor[1], 30.0f);
    EXPECT_EQ(height, 3.5f);
    EXPECT_EQ(m2, 1.0f);
    EXPECT_NEAR(angle, 90.0f, 1e-4);
    const std::int32_t* r = kor::vis::textRecord(2);
    EXPECT_EQ(r[5], 1);
    EXPECT_EQ(r[10], 3);  // zone kind 8
    EXPECT_EQ(r[12], 3);
    EXPECT_EQ(kor::vis::realAt(r + 18), 0.25);  // not times the unit
    EXPECT_EQ(key(1, 2), key(1, 1));
    EXPECT_EQ(basic(1, 2).colour, 3);
  }
  kor::vis::pending::valueZone = saved;
}

// ---- Text geometry ---------------------------------------------------------------------

TEST(TextReadout, AngleAndSlantWithTheFourBytePiAndTheMirrorRule) {
  const double pi = std::acos(-1.0);
  // 4-byte pi/2 less the exact one, in degrees with the 4-byte pi: the
  // slant of an upright text.
  const double upright = -(pi / 2 - 1.5707963705062866) * 180 / 3.1415927410125732;
  // The angle is that of the baseline, brought into 0 to 360: -90 degrees gives 270. The slant is
  // a right angle less the angle from the baseline to the up direction, so an up direction at 60
  // degrees gives 30. One mirror adds 180 to the slant, and two cancel out.
  struct Case {
    double baseline, up;  // directions in radians
    std::int32_t mirrorH, mirrorV;
    double angle, slant;
  } cases[] = {
      {0, pi / 2, 0, 0, 0, upright},
      {pi / 2, pi, 0, 0, 90 * pi / 3.1415927410125732, upright},
      {-pi / 2, 0, 0, 0, 360 - 90 * pi / 3.1415927410125732, upright},
      {0, pi / 3, 0, 0, 0, -(pi / 3 - 1.5707963705062866) * 180 / 3.1415927410125732},
      {0, pi / 2, 1, 0, 0, upright + 180},
      {0, pi / 2, 1, 1, 0, upright},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ListFixture f;
    f.textPiece(1, 1, 1, "X");
    // A position holds the anchor, then the up direction, then the baseline direction. Exchanging
    // the two directions would turn the angle by a right angle and change the slant's sign.
    ListFixture::reals(f.position(1), {0, 0, std::cos(c.up), std::sin(c.up), std::cos(c.baseline),
                                       std::sin(c.baseline), 0, 0});
    kor::vis::placementContext().mirrorHorizontal = c.mirrorH;
    kor::vis::placementContext().mirrorVertical = c.mirrorV;
    ASSERT_EQ(f.assemble(), 0);
    const std::int32_t one = 1;
    float anchor[2], height, angle, m1, m2, slant;
    std::int32_t w1, w2, kind, w3;
    tcvcoz(&one, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
    EXPECT_NEAR(angle, c.angle, 1e-3);
    EXPECT_NEAR(slant, c.slant, 1e-3);
  }
}

TEST(TextReadout, EveryTextReadsTheAngleOfItsOwnBaseline) {
  // Texts read in turn, twice over, their baselines alternating; the third
  // differs from the fourth only in the sign of a zero, which the angle keeps.
  const double quarter = 90 * std::acos(-1.0) / 3.1415927410125732;
  struct Case {
    double c, s;  // baseline
    double angle;
    bool negative;
  } cases[] = {{1, 0, 0, false}, {0, 1, quarter, false}, {1, -0.0, 0, true}, {1, 0, 0, false}};
  ListFixture f(4);
  for (std::int32_t g = 1; g <= 4; ++g)
    f.textPiece(g, 1, g, "X", 3, 0.25, 10, 5, cases[g - 1].c, cases[g - 1].s);
  ASSERT_EQ(f.assemble(), 0);
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t t = 1; t <= 4; ++t) {
      SCOPED_TRACE(10 * round + t);
      float anchor[2], height, angle, m1, m2, slant;
      std::int32_t w1, w2, kind, w3;
      tcvcoz(&t, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
      EXPECT_NEAR(angle, cases[t - 1].angle, 1e-3);
      // EXPECT_NEAR cannot tell -0 from 0, so the sign is compared separately. Only the third
      // text's angle is negative, and it must stay so in the second round, after other baselines
      // have been read.
      EXPECT_EQ(std::signbit(angle), cases[t - 1].negative);
    }
  }
}

TEST(TextReadout, TextBlockBytesTurnTheAngleAndTheSlant) {
  const double upright = -(std::acos(-1.0) / 2 - 1.5707963705062866) * 180 / 3.1415927410125732;
  struct Case {
    std::uint8_t byte1, byte6;
    // Byte 6 alone turns the angle and the slant by 180 degrees, and byte 1 alone turns only the
    // slant. When both are 2, neither value turns.
    double angle, slant;
  } cases[] = {{0, 0, 0, upright},       {0, 2, 180, upright + 180},
               {2, 0, 0, upright + 180}, {2, 2, 0, upright}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte1 * 10 + c.byte6);
    ListFixture f;
    f.textPiece(1, 1, 1, "X");
    ASSERT_EQ(f.assemble(), 0);
    // The text block is opened only after the list is assembled, yet its bytes change the result.
    // The accessor thus reads them when it is called and not from the text record.
    const std::int32_t e = fx::createElement(98, 1);
    const std::uint8_t block[8] = {0, c.byte1, 0, 0, 0, 0, c.byte6, 0};
    fx::putItem(e, 164, block, sizeof block);
    kor::ctx::blockOffsetMap().text = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 164));
    kor::ctx::blockOffsetMap().textBytes = 8;
    kor::ctx::openBlocks().text = true;
    const std::int32_t one = 1;
    float anchor[2], height, angle, m1, m2, slant;
    std::int32_t w1, w2, kind, w3;
    tcvcoz(&one, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
    EXPECT_NEAR(angle, c.angle, 1e-3);
    EXPECT_NEAR(slant, c.slant, 1e-3);
    // The block map would still point into this case's element after the next fixture is set up.
    // Closing the block keeps later reads away from it.
    kor::ctx::openBlocks().text = false;
  }
}

// ---- Placement read-outs --------------------------------------------------------------

TEST(PlacementReadout, CornersMirrorsAndAxisSystem) {
  ListFixture f;
  kor::vis::Point2* placed = kor::vis::sessionContext().placedCorners;
  // Kept as corners 1, 3, 4, 2.
  placed[0] = {0, 4};
  placed[1] = {9, 4};
  placed[2] = {9, 0};
  placed[3] = {0, 0};
  float corners[8];
  // The corners come out as 2, 1, 3, 4: clockwise from the lower left. The stored order is 1, 3,
  // 4, 2, so the last stored corner is given first and the others follow unchanged.
  tcvcop(corners);
  const float expected[8] = {0, 0, 0, 4, 9, 4, 9, 0};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(corners[k], expected[k]);

  kor::vis::placementContext().mirrorHorizontal = 1;
  std::int32_t m1 = -1, m2 = -1, status = 5;
  const std::int32_t read = 1, clear = 0;
  tcvco5(&m1, &m2, &read, &status);
  EXPECT_EQ(m1, 1);
  EXPECT_EQ(m2, 0);
  EXPECT_EQ(status, 0);
  // Mode 0 clears the stored mirrors and also reports them as 0, so a caller that needs the old
  // values must read them with mode 1 first.
  tcvco5(&m1, &m2, &clear, &status);
  EXPECT_EQ(m1, 0);
  EXPECT_EQ(kor::vis::placementContext().mirrorHorizontal, 0);

  const std::int32_t kind = 37, subtype = 2;
  const double o[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  tcvco6(&kind, &subtype, o, u, v);
  const kor::vis::PlacementContext& p = kor::vis::placementContext();
  EXPECT_EQ(p.supportType, 37);
  EXPECT_EQ(p.planeOrigin.z, 3);
  EXPECT_EQ(p.planeAxis2.y, 1);
  // The plane is kept twice: as separate points and as nine reals in the order origin, first axis,
  // second axis.
  const double copy[9] = {1, 2, 3, 1, 0, 0, 0, 1, 0};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(p.planeCopy[k], copy[k]);

  // A refused girtps answers 1; axis 0 clears.
  const std::int32_t model = 1, axis = fx::createElement(37, 4), none = 0;
  fx::refuse("girtps");
  EXPECT_EQ(tcvco4(&model, &axis, &status), 1);
  // The refusal was used up by the call before. This one fails because the axis element has no
  // plane values, yet type 37 and subtype 4 are already recorded: a failed call does not leave the
  // old placement untouched.
  EXPECT_EQ(tcvco4(&model, &axis, &status), 1);  // no plane values stored
  EXPECT_EQ(p.supportType, 37);
  EXPECT_EQ(p.supportSubtype, 4);
  EXPECT_EQ(tcvco4(&model, &none, &status), 0);
  EXPECT_EQ(p.supportType, 0);
  EXPECT_EQ(p.planeOrigin.x, 0);
}

// ---- Curves and figures ------------------------------------------------------------------

// A curve of two segments: x = t, y = 0 and x = 1, y = t (coefficients in
// powers of t); each record 1 + 2 m units long.
std::vector<double> twoSegmentCurve() {
  // Two 16-bit numbers go into the first four bytes of an 8-byte unit. The leading unit holds the
  // segment count 2; each segment's unit holds its length 5 and its 2 coefficients per coordinate,
  // which matches 1 + 2 * 2.
  auto header = [](std::int16_t a, std::int16_t b) {
    double d = 0;
    std::memcpy(&d, &a, 2);
    std::memcpy(reinterpret_cast<unsigned char*>(&d) + 2, &b, 2);
    return d;
  };
  return {header(2, 0), header(5, 2), 0, 1, 0, 0, header(5, 2), 1, 0, 0, 1};
}
// Packs the first and last segment numbers into one unit, the same way as a curve header. The two
// parameters that follow it say where to start in the first segment and where to stop in the last.
double span(std::int16_t first, std::int16_t last) {
  double d = 0;
  std::memcpy(&d, &first, 2);
  std::memcpy(reinterpret_cast<unsigned char*>(&d) + 2, &last, 2);
  return d;
}

TEST(CurveReadout, SamplesSegmentsWrapsAndBoundsTheBox) {
  const std::vector<double> curve = twoSegmentCurve();
  // Each segment gives samples + 1 points, so a joint appears twice. In the second case segment 1
  // runs from 0.5 to its end and segment 2 from its start to 0.5: (0.5, 0), (1, 0), (1, 0), (1,
  // 0.5). The box is least x, greatest x, least y, greatest y, and when no point is given it keeps
  // its inverted start values.
  struct Case {
    std::int16_t first, last;
    double t0, t1;
    std::int32_t samples, count;
    std::vector<float> points;
    float box[4];
  } cases[] = {
      {1, 1, 0, 1, 2, 3, {0, 0, 0.5f, 0, 1, 0}, {0, 1, 0, 0}},
      {1, 2, 0.5, 0.5, 1, 4, {0.5f, 0, 1, 0, 1, 0, 1, 0.5f}, {0.5f, 1, 0, 0.5f}},
      {3, 3, 0, 1, 1, 2, {0, 0, 1, 0}, {0, 1, 0, 0}},  // S + 1 is segment 1
      {2, 1, 0, 1, 1, 0, {}, {1e6f, -1e6f, 1e6f, -1e6f}},
      {1, 3, 0, 1, 1, 0, {}, {1e6f, -1e6f, 1e6f, -1e6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 10 + c.last);
    const double s[3] = {span(c.first, c.last), c.t0, c.t1};
    const std::int32_t mode = 2;
    std::int32_t n = -1;
    float points[32], box[4];
    tcvcos(&mode, curve.data(), s, &c.samples, &n, points, box);
    EXPECT_EQ(n, c.count);
    for (std::size_t k = 0; k < c.points.size(); ++k) EXPECT_FLOAT_EQ(points[k], c.points[k]);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(box[k], c.box[k]);
  }
}

TEST(FigureReadout, CountsPiecesAndGivesSegmentsAndArcs) {
  // A group starts with one unit holding its code and the number of reals after it. Six reals
  // under code 1 are three points and so two segments; code 2 always counts as one piece, and a
  // zero unit ends the figure.
  auto head = [](std::int32_t code, std::int32_t n) {
    double d;
    std::memcpy(&d, &code, 4);
    std::memcpy(reinterpret_cast<unsigned char*>(&d) + 4, &n, 4);
    return d;
  };
  const double pi = std::acos(-1.0);
  // Three points (two pieces), then an arc of radius 2 round (1, 1) from 0
  // to pi / 2, then the end.
  const double figure[] = {head(1, 6), 0, 0, 4, 0, 4, 3, head(2, 5), 1, 1, 2, 0, pi / 2, 0, 0};
  const std::int32_t count = 1;
  std::int32_t pieces = -1, code = -1;
  double out[6] = {};
  // The same variable serves as mode 1 and as the piece number, since this call is only made for
  // the piece count.
  tcvcom(&count, &count, &pieces, figure, &code, out);
  EXPECT_EQ(pieces, 3);
  const std::int32_t walk = 2;
  for (std::int32_t piece = 1; piece <= 3; ++piece) {
    SCOPED_TRACE(piece);
    tcvcom(&walk, &piece, &pieces, figure, &code, out);
    const double segments[2][6] = {{0, 0, 4, 0, 0, 0}, {4, 0, 4, 3, 0, 0}};
    // An arc is given as start, end and centre, not as radius and angles. Radius 2 round (1, 1)
    // starts at (3, 1) for angle 0 and ends at (1, 3) for a quarter turn.
    const double arc[6] = {3, 1, 1, 3, 1, 1};
    const double* expected = piece <= 2 ? segments[piece - 1] : arc;
    EXPECT_EQ(code, piece <= 2 ? 1 : 2);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[k], expected[k], 1e-12);
  }
  code = -1;
  const std::int32_t beyond = 4;
  tcvcom(&walk, &beyond, &pieces, figure, &code, out);
  // A piece number past the count leaves the code as it was, so a caller can end its walk by
  // presetting the code.
  EXPECT_EQ(code, -1);
}

TEST(FigureReader, ReadsGroupsUntilTheEndMarkOrTheRecord) {
  // The record has 48 words, room for 24 units of 8 bytes. The two groups hold 4 and 5 reals, so
  // the byte count read back is 9 * 8 = 72, without the group heads.
  std::int32_t record[48] = {};
  ListFixture::figure(record, {{0, 0, 9, 0}, {1, 1, 2, 0, 3}});
  std::int32_t runs = -1, runPairs[32], bytes = -1;
  double values[64];
  EXPECT_EQ(tcvafm(record, &runs, runPairs, &bytes, values), 0);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(runPairs[0], 1);
  EXPECT_EQ(runPairs[1], 4);
  EXPECT_EQ(runPairs[2], 2);
  EXPECT_EQ(runPairs[3], 5);
  EXPECT_EQ(bytes, 72);
  EXPECT_EQ(values[4], 1.0);
  // A group that runs past the record is not read.
  record[0] = 1;
  // Thirty reals need 60 words, more than the record's 48. The reader must check a group's length
  // against the record before copying, and it reports no runs when the first group fails.
  record[1] = 30;
  EXPECT_EQ(tcvafm(record, &runs, runPairs, &bytes, values), 1);
  EXPECT_EQ(runs, 0);
}

}  // namespace
