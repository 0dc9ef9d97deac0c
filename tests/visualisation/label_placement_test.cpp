// Placing the label: the anchor codes, the label angle and its tolerance,
// the placed frame corners in outline order, the mirrors and the turn by pi,
// and the frame arcs brought back below a whole turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "host/syrcom.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis::layout;
constexpr double kPi = std::numbers::pi;

class LabelPlacement : public kor::test::LabelLayoutTest {
 protected:
  // One text piece of 8.4 x 3.5 at the label origin, its box and corners
  // laid, directions up (0, 1) and baseline (1, 0); anchor (100, 50).
  void onePiece(std::int32_t code, double angle) {
    lay(1);
    setMetric(1, 8.4, 3.5);
    double* p = kor::vis::layout::position(1);
    p[3] = 1;
    p[4] = 1;
    boxAround();
    std::int32_t* line = labelLine();
    setReal(line, 3, 100);
    setReal(line, 5, 50);
    setWord(line, 11, code);
    setReal(line, 19, angle);
    // The extents the layout left: those of the piece around the origin.
    const double extents[6] = {8.4, 3.5, -4.2, 1.75, 4.2, -1.75};
    std::memcpy(kor::vis::sessionContext().labelExtents, extents, sizeof extents);
  }
  static void boxAround() {
    double box[4] = {1e300, -1e300, 1e300, -1e300};
    const std::int32_t g = groups(), a = textWords(), b = memberWords();
    tcvmnx(nullptr, &g, &a, &b, metric(1), position(1), box);
    kor::vis::RunScalars& run = kor::vis::runScalars();
    run.boxMinX = box[0], run.boxMaxX = box[1], run.boxMinY = box[2], run.boxMaxY = box[3];
    tcvmlp();
  }
  static void expectPoint(const double* p, double x, double y) {
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
  }
};

TEST_F(LabelPlacement, AnchorCodeNamesThePointOnTheAnchor) {
  struct Case {
    std::int32_t code;
    double x, y;  // centre of the placed label
  } cases[] = {{5, 100, 50}, {1, 104.2, 48.25}, {9, 95.8, 51.75}, {3, 104.2, 51.75}, {7, 95.8, 48.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    onePiece(c.code, 0);
    tcvmlt();
    expectPoint(at(1), c.x, c.y);
    const kor::vis::SessionContext& s = kor::vis::sessionContext();
    // Outline order 1, 3, 4, 2: top-left, top-right, bottom-right, bottom-left.
    expectPoint(&s.placedCorners[0].x, c.x - 4.2, c.y + 1.75);
    expectPoint(&s.placedCorners[1].x, c.x + 4.2, c.y + 1.75);
    expectPoint(&s.placedCorners[2].x, c.x + 4.2, c.y - 1.75);
    expectPoint(&s.placedCorners[3].x, c.x - 4.2, c.y - 1.75);
    // The label extents move with it.
    expectPoint(s.labelExtents + 2, c.x - 4.2, c.y + 1.75);
    expectPoint(s.labelExtents + 4, c.x + 4.2, c.y - 1.75);
    kor::vis::giveBackEverything();
  }
}

// The move given a kept box places the label as the move that measures it:
// with tcvllc's own box where tcvllc measures (types below 7), and not at
// all swayed by the kept box where the label is measured otherwise.
TEST_F(LabelPlacement, KeptBoxPlacesAsTheMeasuredOne) {
  const double wrong[6] = {50, 20, -30, 9, 20, -11};
  for (const std::int32_t type : {1, 6, 7, 9, 15}) {
    SCOPED_TRACE(type);
    double measured[4], extents[6];
    for (const bool kept : {false, true}) {
      onePiece(3, kPi / 6);
      kor::vis::runScalars().typeCode = type;
      double box[6] = {};
      tcvllc(box, box + 1, box + 2, box + 4);
      if (!kept) {
        tcvmlt();
        std::memcpy(measured, at(1), sizeof measured);
        std::memcpy(extents, kor::vis::sessionContext().labelExtents, sizeof extents);
      } else {
        moveLabelToAnchor(type < 7 ? box : wrong);
        EXPECT_EQ(std::memcmp(measured, at(1), sizeof measured), 0);
        EXPECT_EQ(std::memcmp(extents, kor::vis::sessionContext().labelExtents, sizeof extents), 0);
      }
      kor::vis::giveBackEverything();
    }
  }
}

TEST_F(LabelPlacement, AngleWithinToleranceIsNotTurned) {
  onePiece(5, syrcom::tolerance(4) / 2);
  tcvmlt();
  EXPECT_EQ(at(1)[0], 100);
  EXPECT_EQ(at(1)[1], 50);
  EXPECT_EQ(at(1)[2], 0);
  EXPECT_EQ(at(1)[3], 1);
  EXPECT_EQ(frameCorner(1)[0], 100 - 4.2);
}

TEST_F(LabelPlacement, LabelAngleTurnsAboutTheAnchor) {
  onePiece(1, kPi / 2);
  tcvmlt();
  // Top-left corner on the anchor, then a quarter turn about it.
  expectPoint(at(1), 100 + 1.75, 50 + 4.2);
  expectPoint(at(1) + 2, -1, 0);  // up
  expectPoint(at(1) + 4, 0, 1);   // baseline
  expectPoint(frameCorner(1), 100, 50);
  expectPoint(frameCorner(4), 100 + 3.5, 50 + 8.4);
}

// Pieces 1 (8 x 4 at the origin) and 2 (4 x 2 at (10, 1)): box x -4..12,
// y -2..2, middle (4, 0).
class LabelMirror : public LabelPlacement {
 protected:
  void SetUp() override {
    LabelPlacement::SetUp();
    lay(2);
    setMetric(1, 8, 4);
    setMetric(2, 4, 2);
    setPosition(2, 10, 1);
    for (std::int32_t g : {1, 2}) {
      position(g)[3] = 1;
      position(g)[4] = 1;
    }
    boxAround();
  }
};

TEST_F(LabelMirror, FlagsMirrorAcrossTheMiddleLinesOrTurnByPi) {
  struct Case {
    std::uint8_t f1, f2;
    double x1, y1, x2, y2;
    double baseline;
  } cases[] = {
      {255, 0, 0, 0, 10, -1, 1},   // top and bottom exchanged
      {0, 255, 8, 0, -2, 1, 1},    // left and right exchanged
      {1, 1, 8, 0, -2, -1, -1},    // turned by pi about the middle
      {0, 0, 0, 0, 10, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.f1) << " " << int(c.f2));
    SetUp();
    tcvmir(&c.f1, &c.f2);
    expectPoint(at(1), c.x1, c.y1);
    expectPoint(at(2), c.x2, c.y2);
    EXPECT_NEAR(at(2)[4], c.baseline, 1e-12);
    EXPECT_EQ(kor::vis::sessionContext().mirrorResults[0], c.f1 ? 1 : 0);
    EXPECT_EQ(kor::vis::sessionContext().mirrorResults[1], c.f2 ? 1 : 0);
    kor::vis::giveBackEverything();
  }
}

// A framed piece whose frame run is one arc of radius 1 about its centre.
TEST_F(LabelPlacement, FrameArcKeepsItsSpanBelowAWholeTurn) {
  struct Case {
    double start, end, turn;
    double expectedStart, expectedEnd;
  } cases[] = {
      {3 * kPi / 2, 5 * kPi / 2, 2 * kPi, 3 * kPi / 2, 5 * kPi / 2},
      {kPi / 2, 3 * kPi / 2, kPi, 3 * kPi / 2, 5 * kPi / 2},
      {-3 * kPi / 2, -kPi / 2, -2 * kPi, -3 * kPi / 2, -kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    lay(1);
    piece(1, 7) = 1;
    std::int32_t* run = pieceFrame(1);
    setWord(run, 1, 2);
    setWord(run, 2, 5);
    const double arc[5] = {0, 0, 1, c.start, c.end};
    std::memcpy(run + 2, arc, sizeof arc);
    const double centre[2] = {0, 0};
    tcvlro(centre, &c.turn);
    double out[5];
    std::memcpy(out, run + 2, sizeof out);
    EXPECT_NEAR(out[3], c.expectedStart, 1e-12);
    EXPECT_NEAR(out[4], c.expectedEnd, 1e-12);
    kor::vis::giveBackEverything();
  }
}

TEST_F(LabelPlacement, TranslationMovesBarsLinesFramesButNotDirections) {
  lay(2);
  piece(1, 2) = 18;
  double* bar = fractionBar(1);
  bar[0] = -1, bar[1] = 0, bar[2] = 1, bar[3] = 0;
  piece(2, 15) = 2;  // upper line asked for
  piece(2, 7) = 1;
  double* lines = pieceLine(2);
  lines[4] = -2, lines[5] = 3, lines[6] = 2, lines[7] = 3;
  lines[0] = 9;  // lower line not asked for: stays
  std::int32_t* run = pieceFrame(2);
  setWord(run, 1, 1);
  setWord(run, 2, 4);
  const double polyline[4] = {1, 1, 2, 2};
  std::memcpy(run + 2, polyline, sizeof polyline);
  position(2)[4] = 1;
  const double dx = 10, dy = 20;
  tcvltr(&dx, &dy);
  expectPoint(bar, 9, 20);
  expectPoint(bar + 2, 11, 20);
  expectPoint(lines + 4, 8, 23);
  EXPECT_EQ(lines[0], 9);
  double moved[4];
  std::memcpy(moved, run + 2, sizeof moved);
  expectPoint(moved, 11, 21);
  expectPoint(moved + 2, 12, 22);
  expectPoint(at(2), 10, 20);
  EXPECT_EQ(at(2)[4], 1);
}

}  // namespace
