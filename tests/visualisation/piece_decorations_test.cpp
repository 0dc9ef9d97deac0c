// The decorations of the label pieces: frame outlines by shape and side
// mode, feature marks, fraction bars between their parts, piece lines, the
// blanking rectangle and the arc-length symbol's arc. Expected runs are
// worked out from the outlines' corner lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "host/syrcom.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis::layout;
constexpr double kPi = 3.141592653589793;

// One element of a geometry run.
struct Element {
  std::int32_t kind;
  std::vector<double> values;
};

// The elements of the run in RECORD up to its end (four zero words).
std::vector<Element> elementsOf(const std::int32_t* record, std::int32_t words) {
  std::vector<Element> out;
  std::int32_t at = 0;
  while (at + 2 <= words && record[at] != 0) {
    Element e{record[at], {}};
    for (std::int32_t i = 0; i < record[at + 1]; ++i) e.values.push_back(kor::get<double>(record + at + 2 + 2 * i, 0));
    at += 2 + 2 * record[at + 1];
    out.push_back(e);
  }
  return out;
}

void expectElements(const std::vector<Element>& got, const std::vector<Element>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].kind, want[k].kind);
    ASSERT_EQ(got[k].values.size(), want[k].values.size());
    for (std::size_t i = 0; i < want[k].values.size(); ++i) EXPECT_NEAR(got[k].values[i], want[k].values[i], 1e-12) << i;
  }
}

class PieceDecorations : public kor::test::LabelLayoutTest {
 protected:
  // A framed text piece 1 at (10, 5): frame 8 x 4, text box height 3.
  void framedPiece(std::int32_t shape, std::int32_t side) {
    lay(1);
    piece(1, 7) = 1;
    setMetric(1, 6, 3);
    double* m = kor::vis::layout::metric(1);
    m[kFrameWidth] = 8;
    m[kFrameHeight] = 4;
    setPosition(1, 10, 5);
    std::int32_t* d = frameDescription(1);
    setWord(d, 1, shape);
    setWord(d, 4, side);
  }
  // Standard lengths are kept as 4-byte reals: boxes from them compare
  // within 1e-6.
  static void expectBox(double x0, double x1, double y0, double y1, double within = 1e-12) {
    const kor::vis::RunScalars& run = kor::vis::runScalars();
    EXPECT_NEAR(run.boxMinX, x0, within);
    EXPECT_NEAR(run.boxMaxX, x1, within);
    EXPECT_NEAR(run.boxMinY, y0, within);
    EXPECT_NEAR(run.boxMaxY, y1, within);
  }
  // Opens a plain dimension with the given standard values, so that the
  // standard-length and feature-mark readers see them.
  static void openWith(std::vector<kor::test::StandardValue> values) {
    kor::test::DistanceDimension d;
    d.standardValues = std::move(values);
    d.open();
  }
};

TEST_F(PieceDecorations, FrameOutlinesByShapeAndSideMode) {
  // Centre (10, 5), fw 8, fh 4; shape 2 with cut mode 1 and cut 1 (a = 3.5,
  // b = 3); shape 3 with r = 2 (e = 3, b = 2).
  const double t = 7, b = 3;  // frame top and bottom
  struct Case {
    std::int32_t shape, side;
    std::vector<Element> want;
  };
  const Case cases[] = {
      {1, 0, {{1, {6, t, 6, b, 14, b, 14, t, 6, t}}}},
      {5, 0, {{1, {6, t, 6, b, 14, b, 14, t, 6, t}}}},
      {2, 1, {{1, {6.5, t, 5.5, 5, 6.5, b, 13.5, b, 13.5, t, 6.5, t}}}},
      {2, 2, {{1, {6.5, t, 6.5, b, 13.5, b, 14.5, 5, 13.5, t, 6.5, t}}}},
      {2, 3, {{1, {7, t, 6, 5, 7, b, 13, b, 14, 5, 13, t, 7, t}}}},
      {2, 4, {}},
      {3, 1, {{2, {7, 5, 2, kPi / 2, 3 * kPi / 2}}, {1, {7, 3, 13, 3, 13, 7, 7, 7}}}},
      {3, 2, {{2, {13, 5, 2, -kPi / 2, kPi / 2}}, {1, {13, 7, 7, 7, 7, 3, 13, 3}}}},
      {3, 3,
       {{2, {8, 5, 2, kPi / 2, 3 * kPi / 2}}, {1, {8, 3, 12, 3}}, {2, {12, 5, 2, -kPi / 2, kPi / 2}},
        {1, {12, 7, 8, 7}}}},
      {4, 0, {{2, {10, 5, 2, 0, 2 * kPi}}}},
      {6, 0, {{1, {10, 5 + 8.0 / 3, 6, 5 - 4.0 / 3, 14, 5 - 4.0 / 3, 10, 5 + 8.0 / 3}}}},
      {7, 0, {{1, {10, t, 6, 5, 10, b, 14, 5, 10, t}}}},
      {8, 0, {{2, {10, 5, 2, 0, 2 * kPi}}, {1, {8, 5, 12, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " side " << c.side);
    SetUp();
    framedPiece(c.shape, c.side);
    setWord(frameDescription(1), 5, 1);
    setReal(frameDescription(1), 21, 1.0);
    tcvfra();
    expectElements(elementsOf(pieceFrame(1), kPieceFrameWords), c.want);
    TearDown();
  }
}

TEST_F(PieceDecorations, FramesWidenTheLabelBoxAndFillTheirRecordToTheEnd) {
  // Shape 3 with both ends rounded fills the 48 words: arc, segment, arc,
  // segment (12 + 10 + 12 + 10 words), then four zero words.
  framedPiece(3, 3);
  std::int32_t* record = pieceFrame(1);
  std::fill(record, record + kPieceFrameWords, -1);
  tcvfra();
  EXPECT_EQ(record[44], 0);
  EXPECT_EQ(record[47], 0);
  // The arcs' outer points reach 6 and 14.
  expectBox(6, 14, 3, 7);

  // A shape-2 frame with side mode 4 draws nothing and leaves the box.
  SetUp();
  framedPiece(2, 4);
  tcvfra();
  EXPECT_EQ(pieceFrame(1)[0], 0);
  const double large = syrcom::tolerance(2);
  expectBox(large, -large, large, -large);

  // The cut of cut mode 2: real 23 times the text height (0.5 x 3 = 1.5).
  SetUp();
  framedPiece(2, 2);
  setWord(frameDescription(1), 5, 2);
  setReal(frameDescription(1), 23, 0.5);
  tcvfra();
  expectElements(elementsOf(pieceFrame(1), kPieceFrameWords),
                 {{1, {6.75, 7, 6.75, 3, 13.25, 3, 14.75, 5, 13.25, 7, 6.75, 7}}});
}

TEST_F(PieceDecorations, FeatureFramesOfTypeThirteenCarryTheirMarks) {
  // Marks 0.2 and 0.5 text heights: for h = 3, fw = 8 around (10, 5):
  // (6.6, 5)-(8.1, 5) and (11.9, 5)-(13.4, 5).
  openWith({{"STYPDF", 1, 2}, {"SDISDF", 1, 0.2}, {"SLONDF", 1, 0.5}});
  const double h = 3, fw = 8, centre[2] = {10, 5};
  std::int32_t code = 0;
  double marks[8] = {};
  tcvdtf(&h, &fw, centre, &code, marks);
  EXPECT_EQ(code, 2);
  const double want[8] = {6.6, 5, 8.1, 5, 11.9, 5, 13.4, 5};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(marks[k], want[k], 1e-6) << k;

  framedPiece(1, 0);
  kor::vis::runScalars().typeCode = 13;
  tcvfra();
  const std::vector<Element> got = elementsOf(pieceFrame(1), kPieceFrameWords);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].values.size(), 4u);
  EXPECT_NEAR(got[1].values[0], 6.6, 1e-6);
  EXPECT_NEAR(got[2].values[2], 13.4, 1e-6);

  // Code 1: no marks, the outputs zero; the frame alone.
  openWith({{"STYPDF", 1, 1}, {"SDISDF", 1, 0.2}, {"SLONDF", 1, 0.5}});
  std::fill(marks, marks + 8, 9.0);
  tcvdtf(&h, &fw, centre, &code, marks);
  EXPECT_EQ(code, 1);
  for (double v : marks) EXPECT_EQ(v, 0);
  framedPiece(1, 0);
  kor::vis::runScalars().typeCode = 13;
  tcvfra();
  EXPECT_EQ(elementsOf(pieceFrame(1), kPieceFrameWords).size(), 1u);
}

TEST_F(PieceDecorations, FractionBarsLieBetweenTheirParts) {
  struct Case {
    const char* what;
    double uy, vy;       // centres of numerator and denominator
    bool framedNumerator;
    double left, right, y;
  };
  // Numerator 4 wide, 2 high at (0, uy); denominator 6 wide, 2 high at
  // (1, vy). A framed numerator counts with its frame: 10 wide, 3 high,
  // offsets (0.5, 0.25).
  const Case cases[] = {
      {"apart", 3, -1, false, -2, 4, 1},           // gap (4 - 2) / 2 = 1 above the denominator's top 0
      {"overlapping", 0.5, 0, false, -2, 4, 0.25},  // gap (0.5 - 2) / 2 = -0.75: inside the overlap
      {"denominator above", -1, 3, false, -2, 4, 1},
      {"framed numerator", 3, -1, true, -4.5, 5.5, 0.875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    lay(3);
    setMetric(1, 4, 2);
    setPosition(1, 0, c.uy);
    setMetric(2, 6, 2);
    setPosition(2, 1, c.vy);
    if (c.framedNumerator) {
      piece(1, 7) = 1;
      double* m = kor::vis::layout::metric(1);
      m[kFrameWidth] = 10, m[kFrameHeight] = 3, m[kFrameAlong] = 0.5, m[kFrameAcross] = 0.25;
    }
    piece(3, 2) = kFractionBar;
    piece(3, 37) = 1;
    piece(3, 38) = 2;
    setMetric(3, 7, 7);
    tcvsgm();
    const double* bar = fractionBar(3);
    EXPECT_NEAR(bar[0], c.left, 1e-12);
    EXPECT_NEAR(bar[1], c.y, 1e-12);
    EXPECT_NEAR(bar[2], c.right, 1e-12);
    EXPECT_NEAR(bar[3], c.y, 1e-12);
    EXPECT_NEAR(metricOf(3)[kWidth], c.right - c.left, 1e-12);
    EXPECT_EQ(metricOf(3)[kBoxHeight], 0);
    EXPECT_NEAR(at(3)[0], (c.left + c.right) / 2, 1e-12);
    EXPECT_NEAR(at(3)[1], c.y, 1e-12);
    TearDown();
  }

  // References outside the label: no bar, nothing read or changed.
  for (const std::int32_t bad : {0, 4, -1}) {
    SCOPED_TRACE(bad);
    SetUp();
    lay(3);
    piece(3, 2) = kFractionBar;
    piece(3, 37) = 1;
    piece(3, 38) = bad;
    setMetric(3, 7, 7);
    tcvsgm();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(fractionBar(3)[k], 0);
    EXPECT_EQ(metricOf(3)[kWidth], 7);
    TearDown();
  }
}

TEST_F(PieceDecorations, PieceLinesWithTheirGapsAndExtensions) {
  openWith({{"SSTLSO", 1, 0.5}, {"SDAVST", 1, 0.3}, {"SDARST", 1, 0.7}, {"SDEPFC", 1, 0.2}, {"SESPFC", 1, 0.9}});
  lay(2);
  // Piece 1 of class 6 asks for all three lines; piece 2 of class 1 for its
  // lower line only. Both 10 wide, box height 4, half difference 0.5, at
  // (0, 0) and (20, 10).
  piece(1, 2) = 6;
  piece(1, 14) = piece(1, 15) = piece(1, 16) = 2;
  piece(2, 14) = 2;
  piece(2, 15) = piece(2, 16) = 1;
  for (std::int32_t g : {1, 2}) {
    setMetric(g, 10, 4);
    kor::vis::layout::metric(g)[kHalfDifference] = 0.5;
  }
  setPosition(1, 0, 0);
  setPosition(2, 20, 10);
  tcvssr();
  const double* l1 = pieceLine(1);
  // Class 6: -5.2 to 5.2; lower at -0.9 - 2 - 0.5, upper at 0.5 + 2, middle -0.5.
  const double want1[12] = {-5.2, -3.4, 5.2, -3.4, -5.2, 2.5, 5.2, 2.5, -5.2, -0.5, 5.2, -0.5};
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(l1[k], want1[k], 1e-6) << k;
  const double* l2 = pieceLine(2);
  // Class 1: 14.7 to 25.7 at 10 - 0.5 - 2 - 0.5; no upper or middle line.
  const double want2[12] = {14.7, 7, 25.7, 7, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(l2[k], want2[k], 1e-6) << k;
  expectBox(-5.2, 25.7, -3.4, 7, 1e-6);
}

TEST_F(PieceDecorations, BlankingMarginByDataLevel) {
  struct Case {
    std::int32_t level;
    std::uint8_t frameBlank;
    double margin;
  };
  const double tolerance2 = 2 * syrcom::tolerance(1);
  const Case cases[] = {{19, 0, 0.75}, {20, 255, 0.75}, {20, 0, tolerance2}, {31, 0, tolerance2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    lay(1);
    kor::vis::RunScalars& run = kor::vis::runScalars();
    run.dataLevel = c.level;
    run.boxMinX = -4, run.boxMaxX = 6, run.boxMinY = -1, run.boxMaxY = 2;
    kor::vis::sessionContext().frameBlank = c.frameBlank;
    setReal(labelLine(), 21, 0.75);
    tcvgom();
    const double e = c.margin;
    expectElements(elementsOf(kor::vis::workStore().at(kBlankingWord), kBlankingWords),
                   {{1, {-4 - e, 2 + e, 6 + e, 2 + e, 6 + e, -1 - e, -4 - e, -1 - e, -4 - e, 2 + e}}});
    EXPECT_EQ(kor::vis::workStore().at(kBlankingWord)[22], 0);
    EXPECT_EQ(kor::vis::workStore().at(kBlankingWord)[25], 0);
    TearDown();
  }
}

// A symbol-drawing record: reals at words 1 to 19, modes at words 21 to 25.
struct SymbolRecord {
  unsigned char bytes[100] = {};
  SymbolRecord& real(int w, double v) {
    kor::put<double>(bytes, 4 * (w - 1), v);
    return *this;
  }
  SymbolRecord& mode(int w, std::int32_t v) {
    kor::put<std::int32_t>(bytes, 4 * (w - 1), v);
    return *this;
  }
};

TEST_F(PieceDecorations, ArcOverTheValueBox) {
  // Box (0, 0)-(10, 3), text height 2.
  const double lowerLeft[2] = {0, 0}, upperRight[2] = {10, 3}, height = 2;
  struct Case {
    const char* what;
    SymbolRecord record;
    double cx, cy, r, start, end;
  };
  // L 6, rise 1, gap 0.5: ends (2, 3.5), (8, 3.5), apex (5, 4.5); centre
  // (5, -0.5), radius 5.
  const double a = std::atan2(4.0, 3.0), b = std::atan2(4.0, -3.0);
  const Case cases[] = {
      {"own lengths", SymbolRecord{}.mode(21, 1).real(1, 6).mode(22, 1).real(13, 1).mode(23, 1).real(17, 0.5),
       5, -0.5, 5, a, b},
      {"by text height",
       SymbolRecord{}.mode(21, 2).real(3, 3).mode(22, 2).real(15, 0.5).mode(23, 2).real(19, 0.25), 5, -0.5, 5, a, b},
      // The value's width 10 lowered to the maximum 6 (3 text heights);
      // gap 0: the ends on the box top (2, 3), (8, 3), centre (5, -1).
      {"clamped to the maximum",
       SymbolRecord{}.mode(21, 3).mode(24, 1).real(5, 1).mode(25, 2).real(11, 3).mode(22, 1).real(13, 1).mode(23, 1),
       5, -1, 5, a, b},
      // Raised to the minimum 12: ends (-1, 3.5), (11, 3.5), rise 6: centre
      // (5, 3.5), radius 6.
      {"raised to the minimum",
       SymbolRecord{}.mode(21, 3).mode(24, 1).real(5, 12).mode(25, 1).real(9, 20).mode(22, 1).real(13, 6).mode(23, 1)
           .real(17, 0.5),
       5, 3.5, 6, 0, kPi},
      {"no rise", SymbolRecord{}.mode(21, 1).real(1, 6).mode(22, 1).real(13, 0).mode(23, 1), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double r = -1, centre[2] = {-1, -1}, start = -1, end = -1;
    tcvscc(lowerLeft, upperRight, &height, c.record.bytes, &r, centre, &start, &end);
    EXPECT_NEAR(centre[0], c.cx, 1e-12);
    EXPECT_NEAR(centre[1], c.cy, 1e-12);
    EXPECT_NEAR(r, c.r, 1e-12);
    EXPECT_NEAR(start, c.start, 1e-12);
    EXPECT_NEAR(end, c.end, 1e-12);
  }
}

TEST_F(PieceDecorations, ArcLengthSymbolOverTheValueBoxFromTheOrigin) {
  // Length 2 H, rise H / 2, gap H / 4 by the text height H = 2 of the plain
  // piece; the own-gap class is not a piece of class 3. Box from (0, 0):
  // x 0..5, top 1; ends (0.5, 1.5) and (4.5, 1.5), apex (2.5, 2.5): centre
  // (2.5, 0), radius 2.5.
  openWith({{"STLARC", 1, 2}, {"SLRARC", 1, 2}, {"STHARC", 1, 2}, {"SHRARC", 1, 0.5},
            {"STEARC", 1, 2}, {"SERARC", 1, 0.25}});
  lay(2);
  setMetric(1, 4, 2);
  setPosition(1, 3, 0);
  piece(2, 2) = 3;
  setMetric(2, 40, 9);
  setPosition(2, -50, 0);
  const double* symbol = reinterpret_cast<const double*>(kor::vis::workStore().at(kArcSymbolWord));
  tcvscv();
  EXPECT_EQ(symbol[2], 0);  // word 16 is not 2: no symbol
  setWord(labelLine(), 16, 2);
  tcvscv();
  EXPECT_NEAR(symbol[0], 2.5, 1e-9);
  EXPECT_NEAR(symbol[1], 0, 1e-9);
  EXPECT_NEAR(symbol[2], 2.5, 1e-9);
  EXPECT_NEAR(symbol[3], std::atan2(1.5, 2), 1e-9);
  EXPECT_NEAR(symbol[4], kPi - std::atan2(1.5, 2), 1e-9);
}

}  // namespace
