// The dimension-line component builders and their dispatchers on the
// current component, against pieces worked out by hand: the plain line from
// (10, 20) to (110, 20) with end prolongations 3 and 4, default prolongation
// 2 and gap 0.5, and labels placed round it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/syrend.h"
#include "tests/leak_checked_test.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;
using Frame = std::array<double, 8>;
using Row = std::vector<double>;
using Builder = std::int32_t (*)(const std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, double*,
                                 double*, double*, std::int32_t*) noexcept;

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;

// Frames as placed, corners 1 to 4 round the box (diagonals 1-3 and 2-4).
constexpr Frame kBetween{40, 22, 60, 22, 60, 26, 40, 26};
constexpr Frame kWide{0, 22, 120, 22, 120, 26, 0, 26};
constexpr Frame kBehind{-30, 22, -10, 22, -10, 26, -30, 26};

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

struct Built {
  std::int32_t result = -1, status = -1, segments = -1, arcs = -1, curves = -1;
  double segmentRows[8] = {}, arcRows[10] = {}, reals[16] = {};
};

class ComponentBuilders : public kor::test::LeakCheckedTest {
 protected:
  void SetUp() override { straightLine(); }

  void straightLine() {
    g = Geometry{};
    g.type = 1;
    g.trace = 1;
    g.end1 = {10, 20};
    g.end2 = {110, 20};
    g.end1Prolongation = 3;
    g.end2Prolongation = 4;
    g.end1Prolonged = g.end2Prolonged = true;
    g.gap = 0.5;
    g.defaultProlongation = 2;
    g.reachMode = true;
    place(kWide);
    runScalars().dataLevel = 20;
    sessionContext().display.sgomme = 1;
    sessionContext().frameOrientation = 0;
  }

  // The label frame as the placement leaves it in the session.
  static void place(const Frame& f) {
    for (int k = 0; k < 4; ++k) sessionContext().placedCorners[k] = {f[2 * k], f[2 * k + 1]};
  }

  static Built build(Builder builder) {
    Built b;
    const std::int32_t element = 1;
    b.result = builder(&element, &b.segments, &b.arcs, &b.curves, b.segmentRows, b.arcRows, b.reals, &b.status);
    return b;
  }

  static void expectPieces(const Built& b, const std::vector<Row>& segments, const std::vector<Row>& arcs) {
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.status, 0);
    ASSERT_EQ(b.segments, static_cast<int>(segments.size()));
    ASSERT_EQ(b.arcs, static_cast<int>(arcs.size()));
    for (std::size_t i = 0; i < segments.size(); ++i)
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(b.segmentRows[4 * i + k], segments[i][k], 1e-9) << i << "," << k;
    for (std::size_t i = 0; i < arcs.size(); ++i)
      for (int k = 0; k < 5; ++k) EXPECT_NEAR(b.arcRows[5 * i + k], arcs[i][k], 1e-9) << i << "," << k;
  }

  static void expectRefused(const Built& b, std::int32_t number, const char* text) {
    EXPECT_EQ(b.result, 1);
    EXPECT_EQ(b.segments + b.arcs + b.curves, 0);
    EXPECT_EQ(kor::lastErrorNumber(), number);
    EXPECT_EQ(message(), text);
  }

  Geometry& g = geometry();
};

// Every point-to-point builder on the line, the label wider than it on both
// sides (reach points (0, 20) and (120, 20), 10 beyond each end).
TEST_F(ComponentBuilders, PointToPointEndLengths) {
  struct Case {
    const char* what;
    Builder builder;
    bool reachMode, continuous;
    double defaultProlongation;
    std::vector<Row> segments;
  } const cases[] = {
      {"case 0: the prolongations", tcvc10, true, false, 2, {{7, 20, 10, 20}, {110, 20, 114, 20}}},
      {"case 1: end 1 to the frame plus gap", tcvc11, true, false, 2, {{-0.5, 20, 10, 20}, {110, 20, 114, 20}}},
      {"case 2: end 2 to the frame plus gap", tcvc12, true, false, 2, {{7, 20, 10, 20}, {110, 20, 120.5, 20}}},
      {"case 3: both ends", tcvc13, true, false, 2, {{-0.5, 20, 10, 20}, {110, 20, 120.5, 20}}},
      {"case 3, continuous symbol: one segment", tcvc13, true, true, 2, {{-0.5, 20, 120.5, 20}}},
      {"case 3 outside label-reach mode: the larger prolongation", tcvc13, false, false, 3.5,
       {{6.5, 20, 10, 20}, {110, 20, 114, 20}}},
      {"leader on side 1: end 1 takes the default", tcvc23, true, false, 2, {{8, 20, 10, 20}, {110, 20, 114, 20}}},
      {"leader on side 2: end 2 takes the default", tcvc24, true, false, 2, {{7, 20, 10, 20}, {110, 20, 112, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.reachMode = c.reachMode;
    g.continuous = c.continuous;
    g.defaultProlongation = c.defaultProlongation;
    const Built b = build(c.builder);
    expectPieces(b, c.segments, {});
    EXPECT_EQ(b.curves, 0);
  }
}

// An end whose prolongation is 0 gives no piece; with the continuous
// symbol the line is one segment whatever the prolongations.
TEST_F(ComponentBuilders, CaseZeroWithoutProlongation) {
  place(kBetween);
  g.end1Prolongation = 0;
  expectPieces(build(tcvc10), {{110, 20, 114, 20}}, {});
  g.end2Prolongation = 0;
  expectPieces(build(tcvc10), {}, {});
  g.continuous = true;
  expectPieces(build(tcvc10), {{10, 20, 110, 20}}, {});
}

// The line from (10, 20) to (50, 20) crosses both diagonals of a frame from
// (40, 18) to (120, 22) at (80, 20). When the label blanks the lines under
// it, above data level 5, end 2 stops there without the gap; otherwise it
// goes to the far side of the frame (120, 20) plus the gap.
TEST_F(ComponentBuilders, StraightEndStopsAtTheDiagonal) {
  g.end2 = {50, 20};
  place(Frame{40, 18, 120, 18, 120, 22, 40, 22});
  struct Case {
    std::int32_t level, blanking;
    double x2;
  } const cases[] = {{6, 2, 80}, {5, 2, 120.5}, {6, 1, 120.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", blanking " << c.blanking);
    runScalars().dataLevel = c.level;
    sessionContext().display.sgomme = c.blanking;
    expectPieces(build(tcvc12), {{7, 20, 10, 20}, {50, 20, c.x2, 20}}, {});
  }
}

class ArcBuilders : public ComponentBuilders {
 protected:
  // The quarter arc of radius 10 about (0, 0) from (10, 0) to (0, 10); arc
  // prolongations 1 and 2 turn 0.1 and 0.2 radians.
  void SetUp() override {
    straightLine();
    g.trace = 2;
    g.first = {0, 0};
    g.end1 = {10, 0};
    g.end2 = {0, 10};
    g.end1Prolongation = 1;
    g.end2Prolongation = 2;
    g.reachMode = false;
    g.defaultProlongation = 0;
  }
};

// Ends at one angle: a full turn for the builder of case 0, a zero-length
// arc for the builders of the other cases.
TEST_F(ArcBuilders, EndsAtOneAngle) {
  g.end2 = g.end1;
  g.continuous = true;
  expectPieces(build(tcvc10), {}, {{0, 0, 10, -0.1, 2 * kPi + 0.2}});
  for (Builder b : {tcvc11, tcvc12, tcvc13}) expectPieces(build(b), {}, {{0, 0, 10, -0.1, 0.2}});
  g.continuous = false;
  expectPieces(build(tcvc11), {}, {{0, 0, 10, -0.1, 0}, {0, 0, 10, 0, 0.2}});
}

// A radius within the zero-length tolerance turns no angle in every arc
// builder: finite angles, no division by the radius.
TEST_F(ArcBuilders, RadiusWithinToleranceInEveryBuilder) {
  g.end1 = {1e-7, 0};
  g.end2 = {0, 1e-7};
  g.continuous = true;
  for (Builder b : {tcvc10, tcvc11, tcvc12, tcvc13, tcvc23, tcvc24}) {
    const Built built = build(b);
    expectPieces(built, {}, {{0, 0, 1e-7, 0, 0}});
    for (double v : built.arcRows) EXPECT_TRUE(std::isfinite(v));
  }
}

// A frame centred on the circle at (-6, 8), angle pi - atan(4/3), whose
// diagonals cross the circle there; its corner 1 (-8, 4) projects farthest
// round the circle, angle pi - atan(1/2). The diagonal rule needs data
// level 10 for arcs.
TEST_F(ArcBuilders, EndReachesTheLabel) {
  g.reachMode = true;
  g.end2Prolongation = 0;
  sessionContext().display.sgomme = 2;
  place(Frame{-8, 4, -4, 4, -4, 12, -8, 12});
  struct Case {
    std::int32_t level;
    double end;
  } const cases[] = {{10, kPi - std::atan(4.0 / 3)}, {9, kPi - std::atan(0.5) + 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    runScalars().dataLevel = c.level;
    expectPieces(build(tcvc12), {}, {{0, 0, 10, -0.1, 0}, {0, 0, 10, kHalfPi, c.end}});
  }
}

// A curve from (0, 0) to (10, 0) with tangent 0 at both ends; its curve
// point table holds a description of two words.
class CurveBuilders : public ComponentBuilders {
 protected:
  void SetUp() override {
    straightLine();
    g.trace = 3;
    g.end1 = {0, 0};
    g.end2 = {10, 0};
    g.end1Prolongation = 2;
    g.end2Prolongation = 3;
    g.continuous = true;
    const std::int32_t count = 8, kind = 3;
    std::int64_t index = 0;
    std::int32_t handle = 0;
    ASSERT_EQ(altes(workStore().at(1705), &kind, &count, &index, &handle), 0);
    setDescriptor(kCurveDescriptor, Descriptor{count, 2 * index - 2, handle});
    const double elements[8] = {0, 0, 31, 32, 33, 0, 71, 72};
    std::memcpy(curvePoints(), elements, sizeof elements);
    const std::int32_t n = 2;
    std::memcpy(curvePoints() + 5, &n, sizeof n);
    setDescriptor(kRealDescriptor, Descriptor{5, 0, 0});
  }
  void TearDown() override { layout::giveBackArea(kCurveDescriptor); }
};

TEST_F(CurveBuilders, SegmentsOutOfTheEndsAndTheCurvePiece) {
  const Built b = build(tcvc10);
  expectPieces(b, {{-2, 0, 0, 0}, {10, 0, 13, 0}}, {});
  EXPECT_EQ(b.curves, 1);
  const double piece[5] = {31, 32, 33, 71, 72};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b.reals[k], piece[k]) << k;
  g.continuous = false;
  EXPECT_EQ(build(tcvc10).curves, 0);
}

TEST_F(CurveBuilders, RefusedCopyAndTooSmallTable) {
  host::fixture::refuse("crccop");
  expectRefused(build(tcvc11), 2, "ERREUR CRCCOP TCVC11");
  setDescriptor(kRealDescriptor, Descriptor{4, 0, 0});
  Built b = build(tcvc10);
  expectRefused(b, 2, "ERREUR CRCCOP TCVC10");
  for (double v : b.reals) EXPECT_EQ(v, 0);
}

TEST_F(ComponentBuilders, LeaderPiece) {
  g.end2 = {30, 20};
  struct Case {
    const char* what;
    const Frame* frame;
    bool reachMode;
    Row segment;
    std::uint8_t orientation;
  } const cases[] = {
      {"to the far side of the label plus gap", &kBetween, true, {10, 20, 60.5, 20}, 0},
      {"label behind end 1: turned", &kBehind, true, {10, 20, -30.5, 20}, 255},
      {"outside label-reach mode", &kBehind, false, {10, 20, 30, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place(*c.frame);
    g.reachMode = c.reachMode;
    sessionContext().frameOrientation = 0;
    expectPieces(build(tcvc22), {c.segment}, {});
    EXPECT_EQ(sessionContext().frameOrientation, c.orientation);
  }
}

TEST_F(ComponentBuilders, PlainPieceAndTraces) {
  expectPieces(build(tcvc32), {{10, 20, 110, 20}}, {});
  for (Builder b : {tcvc22, tcvc32}) {
    g.trace = 2;
    expectRefused(build(b), 302, "PPL NON LINEAIRE");
  }
  g.trace = 4;
  expectRefused(build(tcvc10), 302, "TYPE TRACE INCORRECT");
}

TEST_F(ComponentBuilders, CaseOfTheCurrentComponent) {
  struct Case {
    const Frame* frame;
    std::int32_t kase;
  } const cases[] = {{&kBetween, 0}, {&kWide, 3}, {&kBehind, 1}};
  for (const Case& c : cases) {
    place(*c.frame);
    std::int32_t kase = -1;
    tcvtc1(&kase);
    EXPECT_EQ(kase, c.kase);
  }
}

// Which builder each dispatcher runs, told apart by its pieces on the line
// under the wide label (case 3).
TEST_F(ComponentBuilders, Dispatch) {
  const std::vector<Row> byTcvc10{{7, 20, 10, 20}, {110, 20, 114, 20}};
  const std::vector<Row> byTcvc13{{-0.5, 20, 10, 20}, {110, 20, 120.5, 20}};
  const std::vector<Row> byTcvc22{{10, 20, 120.5, 20}};
  const std::vector<Row> byTcvc23{{8, 20, 10, 20}, {110, 20, 114, 20}};
  const std::vector<Row> byTcvc24{{7, 20, 10, 20}, {110, 20, 112, 20}};
  const std::vector<Row> byTcvc32{{10, 20, 110, 20}};
  const std::vector<Row> nothing{};
  struct Case {
    Builder dispatcher;
    bool leader, radiusCentre;
    std::int32_t type, side, level;
    const std::vector<Row>* pieces;  // null: refused
    std::int32_t number;
    const char* text;
  } const cases[] = {
      {tcvc1p, true, false, 1, 1, 20, nullptr, 302, "MODE LEADER IMPOSSIBLE"},
      {tcvc1p, false, false, 1, 1, 20, &byTcvc13, 0, ""},
      {tcvc1p, false, false, 2, 1, 20, nullptr, 303, "COMPOSANTE NON PP"},
      {tcvc2p, true, false, 1, 1, 20, &byTcvc10, 0, ""},
      {tcvc2p, true, false, 3, 1, 20, &byTcvc22, 0, ""},
      {tcvc2p, true, false, 2, 1, 20, nullptr, 303, "PROBLEME DE COMPOSANTE"},
      {tcvc2p, false, false, 1, 1, 20, &byTcvc23, 0, ""},
      {tcvc2p, false, false, 1, 2, 20, &byTcvc24, 0, ""},
      {tcvc2p, false, false, 1, 0, 20, &nothing, 0, ""},
      {tcvc2p, false, false, 2, 1, 20, &byTcvc22, 0, ""},
      {tcvc2p, false, false, 3, 1, 20, nullptr, 303, "PROBLEME DE COMPOSANTE"},
      {tcvc3p, true, false, 1, 1, 20, &byTcvc10, 0, ""},
      {tcvc3p, true, false, 3, 1, 20, &byTcvc32, 0, ""},
      {tcvc3p, true, false, 4, 1, 20, &byTcvc22, 0, ""},
      {tcvc3p, true, false, 5, 1, 20, nullptr, 303, "COMP NON PP,PPL OU PSL"},
      {tcvc3p, true, true, 7, 1, 28, nullptr, 303, "COMP NON PP,PPL OU PSL"},
      {tcvc3p, false, true, 7, 1, 27, &byTcvc10, 0, ""},
      {tcvc3p, false, true, 7, 1, 28, &byTcvc13, 0, ""},
      {tcvc3p, false, true, 6, 1, 20, &byTcvc32, 0, ""},
      {tcvc3p, false, true, 1, 1, 20, nullptr, 303, "COMP NON PP OU PPL"},
      {tcvc3p, false, false, 1, 1, 20, nullptr, 302, "NON LEAD OU NON FOR IMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dispatcher " << (c.dispatcher == tcvc1p ? 1 : c.dispatcher == tcvc2p ? 2 : 3)
                                    << ", leader " << c.leader << ", radius " << c.radiusCentre << ", type " << c.type
                                    << ", side " << c.side << ", level " << c.level);
    g.leader = c.leader;
    g.radiusCentre = c.radiusCentre;
    g.type = c.type;
    g.leaderSide = c.side;
    runScalars().dataLevel = c.level;
    const Built b = build(c.dispatcher);
    if (c.pieces != nullptr) {
      expectPieces(b, *c.pieces, {});
    } else {
      expectRefused(b, c.number, c.text);
      EXPECT_EQ(b.status, c.number);
    }
  }
}

// A failing builder fails its dispatcher with 999 and its name.
TEST_F(ComponentBuilders, FailingBuilder) {
  g.trace = 2;
  g.leader = true;
  g.type = 3;
  expectRefused(build(tcvc2p), 999, "ERREUR TCVC22");
  g.leader = false;
  g.radiusCentre = true;
  g.type = 6;
  expectRefused(build(tcvc3p), 999, "ERREUR TCVC32");
}

}  // namespace
