// Output lists written out by hand and read back through the accessors as a
// host reads them: a text placed, turned and mirrored by the text path's
// placement steps, and a note with a rectangle frame whose two attachment
// lines end at frame points 5 and 7 with closed arrowheads at their free
// ends, drawn by the rectangle frame driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "tests/visualisation/list_readout.h"
#include "tests/visualisation/note_fixture.h"
#include "visualisation/dimension_path.h"
#include "visualisation/list_reading.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;
using namespace kor::test::readout;
using Values = std::vector<double>;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

void expectValues(const Values& got, const Values& want, double tolerance = 1e-9) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], tolerance) << "value " << k;
}

std::int32_t assemble(std::int32_t element) {
  std::int32_t colourSource = 0, status = -1;
  const std::int32_t r = tcvamn(&element, &colourSource, nullptr, nullptr, &status);
  EXPECT_EQ(status, 0) << message();
  return r;
}

// ---- A text ----------------------------------------------------------------------------------
//
// Annotation type 7, one group "AB" of class 1 as the layout leaves it
// around its own origin: position (0, 0), up (0, 1), baseline (1, 0); box
// and label frame (0, 0)-(6, 2); framed (frame shape 2) by the outline
// (-0.5, -0.5) (6.5, -0.5) (6.5, 2.5) (-0.5, 2.5) (-0.5, -0.5). Label-wide
// record: anchor (50, 30), anchor code 1 (top-left), angle pi/2, vertical
// mirror code 2, horizontal 1, turn-lock 1, text path code 1.
//
// Placement: w = 6, h = 2, TL = (0, 2), BR = (6, 0);
//   dx = 50 + (0 - 1) 6 (-0.5) - 3 = 50, dy = 30 + (1 - 0) 2 (-0.5) - 1 = 28;
//   then the turn by pi/2 about (50, 30): p -> (50 - (py - 30), 30 + (px - 50)).
//   Position (0, 0) -> (50, 28) -> (52, 30); up (-1, 0), baseline (0, 1).
//   Corners 1 (0, 2) -> (50, 30), 2 (0, 0) -> (52, 30), 3 (6, 2) -> (50, 36),
//   4 (6, 0) -> (52, 36).
//   Outline -> (52.5, 29.5) (52.5, 36.5) (49.5, 36.5) (49.5, 29.5) (52.5, 29.5).
// Mirror (vertical code 2 alone, no placement set): across the line through
// the middle of corners 1 and 3, (50, 33), and of corners 2 and 4, (52, 33):
// y -> 66 - y; directions stay.
//   Position (52, 36); corners 1 (50, 36), 2 (52, 36), 3 (50, 30), 4 (52, 30).
//   Outline (52.5, 36.5) (52.5, 29.5) (49.5, 29.5) (49.5, 36.5) (52.5, 36.5).

class GoldenText : public kor::test::LabelLayoutTest {
 protected:
  void SetUp() override {
    host::fixture::reset();
    LabelLayoutTest::SetUp();
    outputArea() = OutputArea{};
    syrcom::toler[syrcom::baseT() + 13] = 2.0;  // model unit
    RunScalars& run = runScalars();
    run.typeCode = 7;
    run.displayMode = 1;
    run.itemIndex = 1;
    run.itemIndexBound = 1;
    run.dataLevel = 30;
    run.boxMinX = 0, run.boxMinY = 0, run.boxMaxX = 6, run.boxMaxY = 2;
  }
};

TEST_F(GoldenText, PlacedTurnedMirroredAndFramed) {
  lay(1);
  const double outline[10] = {-0.5, -0.5, 6.5, -0.5, 6.5, 2.5, -0.5, 2.5, -0.5, -0.5};
  framedText(1, "AB", 0, 0, 6, 2, outline);
  std::int32_t* line = labelLine();
  setReal(line, 3, 50);
  setReal(line, 5, 30);
  setWord(line, 11, 1);
  setWord(line, 15, 1);
  setWord(line, 17, 2);
  setWord(line, 18, 1);
  setReal(line, 19, kPi / 2);
  tcvmlp();

  // The text path after the layout: placement, then the mirror decision.
  tcvmlt();
  kor::vis::path::decideMirror();
  ASSERT_EQ(assemble(1001), 0);

  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(count(3), 1);
  // Keys 1 -> 2, text 42, characters 2; contour key 1 -> 2, header 12, runs
  // 4, values 20: 84 words in the static storage.
  expectSubTables({2, 42, 2, 0, 0, 0, 0, 2, 12, 4, 20});
  EXPECT_EQ(outputArea().tableHandle, 0);

  // Text: turn-lock 1, colour 3, font kind 1, path code 1, mirror words 2
  // and 1 give 3; width 0.25 x 2, height 3.5, spacing 0.15, width factor
  // 0.8, anchor (52, 36), up (-1, 0), baseline (0, 1).
  const std::int32_t head[16] = {2, 2, -1, 1, 1, 1, 3, 1, 5, 0, 2, 10, 1, 1, 3, 0};
  const double reals[12] = {0.5, 3.5, 0.15, 0.8, 52, 36, -1, 0, 0, 1, 0, 0};
  expectTextRecord(1, head, "ISO     ", reals);
  // One group: 12-bit code 1 + 2, class 1, low code 1 (the piece class).
  EXPECT_EQ(key(1, 1), 0x01003101);
  std::string fontName;
  EXPECT_EQ(characters(1, &fontName), "AB");
  EXPECT_EQ(fontName, "ISO     ");
  const TextGeometry g = textGeometry(1);
  EXPECT_EQ(g.anchor[0], 52.0f);
  EXPECT_EQ(g.anchor[1], 36.0f);
  EXPECT_EQ(g.height, 3.5f);
  EXPECT_EQ(g.kind, 0);
  // The baseline (0, 1) points at 90 degrees; the up vector a quarter turn
  // further: no slant.
  EXPECT_NEAR(g.angle, 90.0f, 1e-4);
  EXPECT_NEAR(g.slant, 0.0f, 1e-4);
  const Basic text = basic(1, 1);
  EXPECT_EQ(text.width, 0.5f);
  EXPECT_EQ(text.colour, 3);
  EXPECT_EQ(text.word, 1);

  // The frame contour, key + 20, outline colour 4, fill 7, width 0.35 x 2.
  EXPECT_EQ(key(3, 1), 0x01003101 + 20);
  EXPECT_EQ(runCount(3, 1), 1);
  EXPECT_EQ(runInfo(3, 1, 1).code, 1);
  expectValues(runValues(3, 1, 1), {52.5, 36.5, 52.5, 29.5, 49.5, 29.5, 49.5, 36.5, 52.5, 36.5});
  EXPECT_EQ(basic(3, 1).colour, 4);
  EXPECT_EQ(basic(5, 1).colour, 7);
  EXPECT_FLOAT_EQ(basic(3, 1).width, 0.7f);
  EXPECT_EQ(basic(3, 1).word, 1);
  std::int32_t a = -1, b = -1;
  const std::int32_t contours = 3, one = 1;
  tcvcov(&contours, &one, &a, &b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);

  // Placed frame corners in the order 2, 1, 3, 4.
  float corners[8];
  tcvcop(corners);
  const float want[8] = {52, 36, 50, 36, 50, 30, 52, 30};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(corners[k], want[k], 1e-5) << k;
}

// ---- A note with a rectangle frame ----------------------------------------------------------
//
// The note of tests/visualisation/note_fixture.h at data level 8 (the plain
// rectangle), frame kind 2. Frame points 5 = (c1 + c2) / 2 = (0, 2) and 7 =
// (c3 + c4) / 2 = (10, 2). Attachment segments (-8, 8)-(0, 2) and
// (18, 8)-(10, 2). The arrowheads at the free ends turn toward their frame
// points: d1 = (0.8, -0.6), n1 = (0.6, 0.8); d2 = (-0.8, -0.6), n2 = (0.6,
// -0.8); with a = 4 and b = 3 the outline P + 4 d + 3 n, P, P + 4 d - 3 n,
// P + 4 d + 3 n is (-3, 8) (-8, 8) (-6.6, 3.2) (-3, 8) and (16.6, 3.2)
// (18, 8) (13, 8) (16.6, 3.2).

class GoldenNote : public kor::test::NoteTest {};

TEST_F(GoldenNote, RectangleFrameTwoAttachmentLinesWithArrowheads) {
  const std::int32_t e = openNote();
  askFrame(2);
  std::int32_t status = -1;
  ASSERT_EQ(tcvnoc(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  ASSERT_EQ(assemble(e), 0);

  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(count(2), 2);
  EXPECT_EQ(count(3), 3);
  // Texts 2 + 42 + 2; polylines: keys 2, headers 20, runs 8, values 16;
  // contours: keys 3 -> 4, headers 36, runs 12, values 20 + 16 + 16.
  expectSubTables({2, 42, 2, 2, 20, 8, 16, 4, 36, 12, 52});

  // The text, as the label left it.
  const std::int32_t head[16] = {2, 2, -1, 1, 1, 1, 3, 1, 5, 0, 2, 10, 1, 1, 1, 0};
  const double reals[12] = {0.5, 3.5, 0.15, 0.8, 1, 1, 0, 1, 1, 0, 0, 0};
  expectTextRecord(1, head, "ISO     ", reals);
  EXPECT_EQ(key(1, 1), 0x01003101);
  EXPECT_EQ(characters(1), "AB");

  // The attachment lines: class 3, codes 1 and 2; colour 5, style 2, width
  // 0.5 x 2, selection word 2 (a note).
  const Values lines[2] = {{-8, 8, 0, 2}, {18, 8, 10, 2}};
  for (std::int32_t i = 1; i <= 2; ++i) {
    SCOPED_TRACE("attachment line " + std::to_string(i));
    EXPECT_EQ(key(2, i), 0x01000300 + 0x1000 * i);
    EXPECT_EQ(runCount(2, i), 1);
    EXPECT_EQ(runInfo(2, i, 1).code, 1);
    expectValues(runValues(2, i, 1), lines[i - 1]);
    const Basic b = basic(2, i);
    EXPECT_EQ(b.colour, 5);
    EXPECT_EQ(b.word, 2);
    EXPECT_EQ(b.width, 1.0f);
    std::int32_t selected = -1;
    const std::int32_t polylines = 2;
    tcvcoe(&polylines, &i, &selected);
    EXPECT_EQ(selected, 1);
  }

  // The rectangle: the text's frame contour, key + 20.
  EXPECT_EQ(key(3, 1), 0x01003101 + 20);
  expectValues(runValues(3, 1, 1), {0, 0, 10, 0, 10, 4, 0, 4, 0, 0});
  EXPECT_EQ(basic(3, 1).colour, 4);
  EXPECT_EQ(basic(5, 1).colour, 7);
  EXPECT_FLOAT_EQ(basic(3, 1).width, 0.7f);

  // The arrowheads: class 4, codes 1 and 2 (the end numbers); kind word 5,
  // outline colour 0, fill 6, selection word 1 (the line type), width
  // 0.25 x 2.
  const Values heads[2] = {{-3, 8, -8, 8, -6.6, 3.2, -3, 8}, {16.6, 3.2, 18, 8, 13, 8, 16.6, 3.2}};
  for (std::int32_t i = 1; i <= 2; ++i) {
    SCOPED_TRACE("arrowhead " + std::to_string(i));
    const std::int32_t item = i + 1;
    EXPECT_EQ(key(3, item), 0x01000400 + 0x1000 * i);
    EXPECT_EQ(runCount(3, item), 1);
    EXPECT_EQ(runInfo(3, item, 1).code, 1);
    // The opening angle is stored in four bytes.
    expectValues(runValues(3, item, 1), heads[i - 1], 1e-5);
    const Basic outline = basic(3, item), fill = basic(5, item);
    EXPECT_EQ(outline.colour, 0);
    EXPECT_EQ(fill.colour, 6);
    EXPECT_EQ(outline.word, 1);
    EXPECT_FLOAT_EQ(outline.width, 0.5f);
    EXPECT_EQ(outline.f1 + outline.f2 + outline.f3, 0);
    std::int32_t a = -1, b = -1;
    const std::int32_t contours = 3;
    tcvcov(&contours, &item, &a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
  }
}

}  // namespace
