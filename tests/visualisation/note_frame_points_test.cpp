// The numbered points of a note's frame, from a label frame laid by hand:
// upper left (0, 4), lower left (0, 0), upper right (10, 4), lower right
// (10, 0). Expected points are worked out from the frame corners.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/piece_table.h"

namespace {

namespace vis = kor::vis;
using namespace kor::vis::layout;
using P = std::array<double, 2>;

constexpr double kR = 3.5355339059327378;  // 5 / sqrt(2)

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

class NoteFramePoints : public kor::test::LabelLayoutTest {
 protected:
  // G pieces and E attachment elements; the label frame above; stub
  // lengths 2 (length 1) and 1 (length 2).
  void note(std::int32_t g, std::int32_t e = 0) {
    ASSERT_TRUE(placeLayoutArea(g, 4, 4, e, 0));
    ASSERT_TRUE(placeMetricArea(g));
    for (std::int32_t k = 1; k <= g; ++k) {
      piece(k, 1) = k;
      piece(k, 2) = 1;
    }
    vis::runScalars().elementCount = e;
    const P corners[4] = {{0, 4}, {0, 0}, {10, 4}, {10, 0}};
    for (int k = 1; k <= 4; ++k) {
      frameCorner(k)[0] = corners[k - 1][0];
      frameCorner(k)[1] = corners[k - 1][1];
    }
    vis::dimline::Head head;
    head.lengths[0] = 2;
    head.lengths[1] = 1;
    vis::dimline::writeHead(vis::dimline::headRecord(), head);
  }
  static void attachAt(std::int32_t i, std::int32_t q) { vis::recordTable(13)[24 * (i - 1) + 21] = q; }
  static P point(std::int32_t k) {
    const double* r = reinterpret_cast<const double*>(vis::recordTable(20)) + 2 * (k - 1);
    return {r[0], r[1]};
  }
  static void expectPoints(const std::vector<P>& want) {
    ASSERT_EQ(vis::runScalars().notePointCount, static_cast<std::int32_t>(want.size()));
    for (std::size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE("point " + std::to_string(k + 1));
      const P got = point(static_cast<std::int32_t>(k + 1));
      EXPECT_NEAR(got[0], want[k][0], 1e-12);
      EXPECT_NEAR(got[1], want[k][1], 1e-12);
    }
  }
  static void expectStubEnds(P s5, P s7) {
    const vis::NoteFramePoints& set = vis::sessionContext().noteFramePoints;
    EXPECT_EQ(set.count, 255);
    EXPECT_NEAR(set.values[0], s5[0], 1e-12);
    EXPECT_NEAR(set.values[1], s5[1], 1e-12);
    EXPECT_NEAR(set.values[2], s7[0], 1e-12);
    EXPECT_NEAR(set.values[3], s7[1], 1e-12);
  }
  static void line(std::int32_t w, std::int32_t v) { setWord(labelLine(), w, v); }
  // A boxed group piece with frame shape SHAPE and frame word 4 W4.
  static void boxed(std::int32_t g, std::int32_t shape, std::int32_t w4 = 0) {
    piece(g, 2) = 20;
    piece(g, 7) = 1;
    setWord(frameDescription(g), 1, shape);
    setWord(frameDescription(g), 4, w4);
  }
};

const std::vector<P> kRectangle = {{0, 4}, {0, 0}, {10, 0}, {10, 4}, {0, 2}, {5, 0}, {10, 2}, {5, 4}, {5, 2}};

TEST_F(NoteFramePoints, RectangleCornersSideMiddlesAndCentre) {
  note(1);
  tcvptc();
  expectPoints(kRectangle);
}

TEST_F(NoteFramePoints, CircleStartAndTurnByMirrorWordsAndViewFlip) {
  // Centre (5, 2), radius |c3 - c1| / 2 = 5, label x direction along +x.
  struct Case {
    std::int32_t w17, w18;
    std::uint8_t flip;
    P first, second, third;
  } cases[] = {
      {0, 0, 0, {10, 2}, {5 + kR, 2 + kR}, {5, 7}},   // from +x, counter-clockwise
      {2, 0, 0, {0, 2}, {5 - kR, 2 + kR}, {5, 7}},    // from -x, clockwise
      {2, 0, 255, {0, 2}, {5 - kR, 2 - kR}, {5, -3}}, // from -x, counter-clockwise
      {0, 2, 0, {10, 2}, {5 + kR, 2 - kR}, {5, -3}},  // from +x, clockwise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w17) + " " + std::to_string(c.w18) + " " + std::to_string(c.flip));
    note(1);
    line(17, c.w17);
    line(18, c.w18);
    vis::sessionContext().viewFlip[0] = c.flip;
    tcvptb();
    ASSERT_EQ(vis::runScalars().notePointCount, 9);
    const P want[3] = {c.first, c.second, c.third};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(point(k + 1)[0], want[k][0], 1e-12) << k + 1;
      EXPECT_NEAR(point(k + 1)[1], want[k][1], 1e-12) << k + 1;
    }
    EXPECT_NEAR(point(9)[0], 5, 1e-12);
    EXPECT_NEAR(point(9)[1], 2, 1e-12);
  }
}

TEST_F(NoteFramePoints, UnderlineByAlignmentAndAttachedEnds) {
  // u = (0, -1), v = (1, 0), H = 4, W = 10; offset = o - H (2 - m) / 2.
  struct Case {
    std::int32_t a;
    double o;
    std::int32_t attached;  // point an element ends at
    std::vector<P> points;
    P s5, s7;
  } cases[] = {
      // m = 0: offset -4, the line at the top; no element: both ends length 2.
      {1, 0, 0, {{-1, 4}, {11, 4}, {5, 4}}, {-2, 4}, {12, 4}},
      // m = 1, o = 0.5: offset -1.5; element at point 1: its end length 1.
      {2, 0.5, 1, {{-2, 1.5}, {11, 1.5}, {5, 1.5}}, {-2, 1.5}, {12, 1.5}},
      // m = 2: offset 0, the base; element at point 2.
      {3, 0, 2, {{-1, 0}, {12, 0}, {5, 0}}, {-2, 0}, {12, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("alignment " + std::to_string(c.a));
    note(1, 1);
    line(12, c.a);
    setReal(labelLine(), 13, c.o);
    attachAt(1, c.attached);
    tcvpts();
    expectPoints(c.points);
    expectStubEnds(c.s5, c.s7);
  }
}

TEST_F(NoteFramePoints, UnderlineTextLineRuleTakesTheTextLineNearestTheTop) {
  // Level 9, m = 1, o = 0, blanking 2, three pieces: pieces 2 and 3 are text
  // lines with anchors at heights 1 and 3; 3 (foot 1 from c1) is nearest.
  note(3);
  vis::runScalars().dataLevel = 9;
  vis::sessionContext().display.sgomme = 2;
  line(12, 2);
  piece(2, 2) = 19;
  piece(3, 2) = 19;
  setPosition(2, 4, 1);
  setPosition(3, 6, 3);
  tcvpts();
  expectPoints({{-1, 3}, {11, 3}, {5, 3}});
}

TEST_F(NoteFramePoints, UnderlineTextLineRuleWithoutTextLineKeepsTheBase) {
  // An earlier call chose a text line; this label has none: the base points.
  note(3);
  vis::runScalars().dataLevel = 9;
  vis::sessionContext().display.sgomme = 2;
  line(12, 2);
  piece(2, 2) = 19;
  setPosition(2, 4, 3);
  tcvpts();
  piece(2, 2) = 1;
  tcvpts();
  expectPoints({{-1, 0}, {11, 0}, {5, 0}});
}

TEST_F(NoteFramePoints, RectangleStubsWhereElementsAttach) {
  struct Case {
    std::vector<std::int32_t> at;
    std::int32_t shape;  // of a boxed group piece, 0 for none
    P p5, p7;
    std::uint8_t wanted;
  } cases[] = {
      {{5, 7}, 0, {-2, 2}, {12, 2}, 255},
      {{5}, 0, {-2, 2}, {10, 2}, 255},
      {{3}, 0, {0, 2}, {10, 2}, 0},
      {{5, 7}, 6, {-2, 2}, {12, 2}, 0},  // the last code 6 draws no stub line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.size());
    note(2, static_cast<std::int32_t>(c.at.size()));
    for (std::size_t i = 0; i < c.at.size(); ++i) attachAt(static_cast<std::int32_t>(i + 1), c.at[i]);
    if (c.shape != 0) boxed(2, c.shape);
    std::uint8_t wanted = 7;
    tcvptcn(&wanted);
    std::vector<P> want = kRectangle;
    want[4] = c.p5;
    want[6] = c.p7;
    expectPoints(want);
    expectStubEnds({-2, 2}, {12, 2});
    EXPECT_EQ(wanted, c.wanted);
  }
}

TEST_F(NoteFramePoints, RectangleLastCodeStartsAtZeroInEachCall) {
  // A first call ends on shape 6; the next label has no boxed piece.
  note(2, 1);
  attachAt(1, 5);
  boxed(2, 6);
  std::uint8_t wanted = 0;
  tcvptcn(&wanted);
  EXPECT_EQ(wanted, 0);
  piece(2, 2) = 1;
  piece(2, 7) = 0;
  tcvptcn(&wanted);
  EXPECT_EQ(wanted, 255);
}

TEST_F(NoteFramePoints, RectangleMarkedPieceSearchExaminesEveryPiece) {
  // The marked piece is the third; the second (shape 2) is passed over. The
  // side points then follow the text line at height 3.
  note(4, 1);
  attachAt(1, 5);
  vis::sessionContext().display.sgomme = 2;
  line(12, 2);
  boxed(2, 2);
  boxed(3, 5);
  piece(4, 2) = 19;
  setPosition(4, 5, 3);
  std::uint8_t wanted = 0;
  tcvptcn(&wanted);
  EXPECT_NEAR(point(5)[0], -2, 1e-12);
  EXPECT_NEAR(point(5)[1], 3, 1e-12);
  EXPECT_NEAR(point(7)[0], 10, 1e-12);
  EXPECT_NEAR(point(7)[1], 3, 1e-12);
  EXPECT_EQ(wanted, 255);
}

class GdtBoxes : public NoteFramePoints {
 protected:
  // Two boxed pieces; box k has corners (10k, 0), (10k, -2), (10k + 4, -2),
  // (10k + 4, 0) in its frame record.
  void twoBoxes() {
    note(2);
    for (std::int32_t g = 1; g <= 2; ++g) {
      piece(g, 7) = 1;
      std::int32_t* f = pieceFrame(g);
      const P q[4] = {{10.0 * g, 0}, {10.0 * g, -2}, {10.0 * g + 4, -2}, {10.0 * g + 4, 0}};
      for (int i = 0; i < 4; ++i) {
        setReal(f, 3 + 4 * i, q[i][0]);
        setReal(f, 5 + 4 * i, q[i][1]);
      }
    }
  }
};

TEST_F(GdtBoxes, TwoBoxesGiveSixteenPointsInAWorkArea) {
  twoBoxes();
  std::int32_t status = 0;
  ASSERT_EQ(tcvptg(&status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_NE(vis::descriptor(20).handle, 0);
  std::vector<P> want;
  for (double x : {10.0, 20.0}) {
    const std::vector<P> box = {{x, 0}, {x, -2}, {x + 4, -2}, {x + 4, 0},
                                {x, -1}, {x + 2, -2}, {x + 4, -1}, {x + 2, 0}};
    want.insert(want.end(), box.begin(), box.end());
  }
  expectPoints(want);
}

TEST_F(GdtBoxes, RefusedAreaAndUnknownPiece) {
  twoBoxes();
  std::int32_t status = 0;
  host::fixture::refuse("altes");
  EXPECT_EQ(tcvptg(&status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(vis::descriptor(20).handle, 0);

  piece(2, 1) = 3;  // names no piece of this two-piece label
  status = 0;
  EXPECT_EQ(tcvptg(&status), 1);
  EXPECT_EQ(status, 304);
  EXPECT_EQ(vis::descriptor(20).handle, 0);
}

class NotePointReadOut : public NoteFramePoints {
 protected:
  std::int32_t readOut(std::vector<P>* points, std::vector<std::int32_t>* usable, std::int32_t* orientation) {
    double raw[2 * 16] = {};
    std::int32_t flags[16] = {}, count = 0, status = 0;
    for (double& v : raw) v = -99;
    const std::int32_t r = tcvptn(raw, &count, flags, orientation, &status);
    points->clear();
    usable->clear();
    for (std::int32_t k = 0; k < count; ++k) {
      points->push_back({raw[2 * k], raw[2 * k + 1]});
      usable->push_back(flags[k]);
    }
    return r;
  }
};

TEST_F(NotePointReadOut, UnderlineOfTypeFifteenGivesStubEndsAndMiddle) {
  note(1);
  line(12, 1);
  vis::runScalars().typeCode = 15;
  tcvpts();
  std::vector<P> points;
  std::vector<std::int32_t> usable;
  std::int32_t orientation = 0;
  ASSERT_EQ(readOut(&points, &usable, &orientation), 0);
  ASSERT_EQ(points.size(), 3u);
  // m = 0: the top line; stub ends at length 1 = 2; middle from point 1.
  EXPECT_EQ(points[0], (P{-2, 4}));
  EXPECT_EQ(points[1], (P{12, 4}));
  EXPECT_EQ(points[2], (P{5, 4}));
  EXPECT_EQ(usable, (std::vector<std::int32_t>{1, 1, 1}));
  EXPECT_EQ(orientation, 2);
}

TEST_F(NotePointReadOut, ThreePointsWithoutStubEndsGiveTheFramePoints) {
  note(1);
  line(12, 1);
  vis::runScalars().typeCode = 15;
  tcvpts();
  vis::sessionContext().noteFramePoints = vis::NoteFramePoints{};
  std::vector<P> points;
  std::vector<std::int32_t> usable;
  std::int32_t orientation = 0;
  ASSERT_EQ(readOut(&points, &usable, &orientation), 0);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (P{-1, 4}));
  EXPECT_EQ(points[1], (P{11, 4}));
  EXPECT_EQ(points[2], (P{5, 4}));
}

TEST_F(NotePointReadOut, UsablePointsByRow) {
  // The published rows, points 1 to 9.
  struct Case {
    std::int32_t shape, w4, row;
    std::vector<std::int32_t> points;
  } cases[] = {
      {2, 1, 1, {3, 4, 5, 6, 7, 8}}, {2, 2, 2, {1, 2, 5, 6, 7, 8}}, {2, 9, 3, {5, 6, 7, 8}},
      {3, 1, 4, {3, 4, 5, 6, 7, 8}}, {3, 2, 5, {1, 2, 5, 6, 7, 8}}, {3, 0, 6, {5, 6, 7, 8}},
      {6, 0, 7, {2, 3, 6, 8}},       {7, 0, 8, {5, 6, 7, 8}},       {1, 0, 9, {1, 2, 3, 4, 5, 6, 7, 8}},
      {5, 0, 9, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    note(2);
    vis::runScalars().typeCode = 17;
    boxed(2, c.shape, c.w4);
    tcvptc();
    std::vector<P> points;
    std::vector<std::int32_t> usable;
    std::int32_t orientation = 0;
    ASSERT_EQ(readOut(&points, &usable, &orientation), 0);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[8], (P{5, 2}));
    std::vector<std::int32_t> want(9, 0);
    for (std::int32_t k : c.points) want[k - 1] = 1;
    EXPECT_EQ(usable, want);
  }
}

TEST_F(NotePointReadOut, OtherTypesFindEveryPointUsableAndStubEndsReplaceFiveAndSeven) {
  note(2, 1);
  vis::runScalars().typeCode = 12;
  boxed(2, 6);
  line(17, 2);
  attachAt(1, 5);
  std::uint8_t wanted = 0;
  tcvptcn(&wanted);
  std::vector<P> points;
  std::vector<std::int32_t> usable;
  std::int32_t orientation = 0;
  ASSERT_EQ(readOut(&points, &usable, &orientation), 0);
  EXPECT_EQ(usable, std::vector<std::int32_t>(9, 1));
  EXPECT_EQ(points[4], (P{-2, 2}));
  EXPECT_EQ(points[6], (P{12, 2}));
  EXPECT_EQ(orientation, 1);
}

TEST_F(NotePointReadOut, RefusedCopy) {
  note(1);
  vis::runScalars().typeCode = 12;
  tcvptc();
  host::fixture::refuse("crccop");
  std::int32_t orientation = 0;
  double raw[18];
  std::int32_t flags[9], count = 0, status = 0;
  EXPECT_EQ(tcvptn(raw, &count, flags, &orientation, &status), 1);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(message(), "ERREUR CRCCOP TCVPTN");
}

}  // namespace
