// The dimension line: planning and sizing of the piece tables, the
// refusals before any piece, the end values the components share, the
// note's single segment, the curve loading, the mirror decision and the
// dimension path over the plain distance dimension.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/fixture_curves.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/label/placement_fixture.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/dimension_path.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;
using namespace kor::vis;
using namespace kor::vis::dimline;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The plain dimension's head: reach mode 2, leader side 2, selectors 2 and
// 2, kinds 2 and 2, lengths 3 and 5, gap 1.5, no default prolongation,
// symbol code 21.
Head plainHead() {
  Head h;
  h.reachMode = 2;
  h.leaderSide = 2;
  h.selectors[0] = h.selectors[1] = 2;
  h.kinds[0] = h.kinds[1] = 2;
  h.lengths[0] = 3;
  h.lengths[1] = 5;
  h.gap = 1.5;
  h.symbolCode = 21;
  return h;
}

struct Piece {
  std::int32_t type, trace;
  Point2 first, end1, end2;
};

class DimensionLine : public kor::test::LabelLayoutTest {
 protected:
  void SetUp() override {
    LabelLayoutTest::SetUp();
    geometry() = Geometry{};
    lay(1);
    // A label frame above the middle of the line: no end reaches it.
    placeFrame(40, 60, 80, 90);
    writeHead(headRecord(), plainHead());
  }

  // The placed label frame from X1 to X2 and Y1 to Y2, corners in the
  // session's outline order.
  static void placeFrame(double x1, double x2, double y1, double y2) {
    Point2* c = sessionContext().placedCorners;
    c[0] = {x1, y2};
    c[1] = {x2, y2};
    c[2] = {x2, y1};
    c[3] = {x1, y1};
  }

  // Position settings: the component count, the radius-centre flag (word 4)
  // and the leader flag (word 7), each 2 when set.
  static void settings(std::int32_t n, bool radiusCentre = false, bool leader = false) {
    WorkStore& w = workStore();
    w.word(kPositionSettingsWord) = n;
    w.word(kPositionSettingsWord + 3) = radiusCentre ? 2 : 1;
    w.word(kPositionSettingsWord + 6) = leader ? 2 : 1;
  }
  static void components(const std::vector<Piece>& pieces) {
    settings(static_cast<std::int32_t>(pieces.size()));
    std::int32_t i = 1;
    for (const Piece& p : pieces) {
      Component c;
      c.number = i;
      c.type = p.type;
      c.trace = p.trace;
      c.first = p.first;
      c.end1 = p.end1;
      c.end2 = p.end2;
      writeComponent(componentRecord(i++), c);
    }
  }
  static std::int32_t build(std::int32_t* status) {
    const std::int32_t e = 0;
    *status = -1;
    return tcvlc2(&e, status);
  }
};

const Piece kLine{1, 1, {0, 0}, {10, 20}, {110, 20}};

void expectSegment(std::int32_t i, Point2 from, Point2 to) {
  SCOPED_TRACE("segment " + std::to_string(i));
  const double* s = segmentRecord(i);
  EXPECT_NEAR(s[0], from.x, 1e-9);
  EXPECT_NEAR(s[1], from.y, 1e-9);
  EXPECT_NEAR(s[2], to.x, 1e-9);
  EXPECT_NEAR(s[3], to.y, 1e-9);
}

// ---- Planning -------------------------------------------------------------------

// Segments planned: 2 for a straight component of type 1 or 7, else 1; arcs
// the same; more than three records move the table to a work area of its
// record size.
TEST_F(DimensionLine, PlansPiecesAndSizesTheTables) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    bool radiusCentre, leader;
    std::int32_t segments, arcs;
  };
  const Piece arc{1, 2, {60, 20}, {10, 20}, {110, 20}};
  const Case cases[] = {
      {"one straight line", {kLine}, false, false, 2, 0},
      {"three straight lines of type 1", {kLine, kLine, kLine}, false, true, 6, 0},
      {"a line and a leader of two pieces", {kLine, {3, 1, {}, {110, 20}, {130, 40}}, {4, 1, {}, {130, 40}, {150, 40}}},
       false, true, 4, 0},
      {"a radius to a fictive centre, one outer piece of type 7",
       {{7, 1, {}, {0, 0}, {10, 0}}, {6, 1, {}, {10, 0}, {20, 10}}, {6, 1, {}, {20, 10}, {40, 10}}}, true, false, 4,
       0},
      {"an arc", {arc}, false, false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    components(c.pieces);
    settings(static_cast<std::int32_t>(c.pieces.size()), c.radiusCentre, c.leader);
    std::int32_t status = 0;
    build(&status);
    EXPECT_EQ(counter(kSegmentsPlanned), c.segments);
    EXPECT_EQ(counter(kArcsPlanned), c.arcs);
    EXPECT_EQ(descriptor(kSegmentDescriptor).count, c.segments);
    EXPECT_EQ(descriptor(kArcDescriptor).count, c.arcs);
    EXPECT_EQ(descriptor(kSegmentDescriptor).handle != 0, c.segments > 3);
    EXPECT_LE(counter(kSegmentsWritten), counter(kSegmentsPlanned));
    EXPECT_LE(counter(kArcsWritten), counter(kArcsPlanned));
    EXPECT_EQ(fx::liveWorkAreas(), c.segments > 3 ? 1u : 0u);
    if (c.segments > 3) {
      // The last planned record lies in the work area.
      double* last = segmentRecord(c.segments);
      last[3] = 7;
      EXPECT_EQ(segmentRecord(1) + 4 * (c.segments - 1), last);
    }
    giveBackEverything();
  }
}

TEST_F(DimensionLine, RefusedSegmentTableLeavesNothingToRead) {
  components({kLine, kLine, kLine});
  settings(3, false, true);
  fx::refuse("altes");
  std::int32_t status = 0;
  EXPECT_EQ(build(&status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(descriptor(kSegmentDescriptor).count, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// Symbol code 41: every straight component is one segment from
// prolongation to prolongation (lengths 5 at both ends).
TEST_F(DimensionLine, ContinuousSymbolGivesOneSegmentPerComponent) {
  components({{1, 1, {}, {0, 10}, {10, 10}}, {1, 1, {}, {0, 20}, {10, 20}}, {1, 1, {}, {0, 30}, {10, 30}}});
  settings(3, false, true);
  Head h = plainHead();
  h.symbolCode = 41;
  writeHead(headRecord(), h);
  std::int32_t status = 0;
  ASSERT_EQ(build(&status), 0) << message();
  EXPECT_EQ(counter(kSegmentsPlanned), 6);
  EXPECT_EQ(counter(kSegmentsWritten), 3);
  for (std::int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(readComponent(componentRecord(i)).segments, 1);
    expectSegment(i, {-5, 10.0 * i}, {15, 10.0 * i});
  }
}

// A radius to a fictive centre: its outer piece of type 7 gives both
// prolongations (code 11), two segments, and the inner pieces one each:
// four written, within the four planned.
TEST_F(DimensionLine, FictiveCentreOuterPieceStaysWithinItsPlannedSegments) {
  components({{7, 1, {}, {0, 0}, {10, 0}}, {6, 1, {}, {10, 0}, {20, 10}}, {6, 1, {}, {20, 10}, {40, 10}}});
  settings(3, true, false);
  Head h = plainHead();
  h.symbolCode = 11;
  writeHead(headRecord(), h);
  std::int32_t status = 0;
  ASSERT_EQ(build(&status), 0) << message();
  EXPECT_EQ(counter(kSegmentsPlanned), 4);
  EXPECT_EQ(counter(kSegmentsWritten), 4);
  EXPECT_EQ(readComponent(componentRecord(1)).segments, 2);
  EXPECT_EQ(readComponent(componentRecord(2)).segments, 1);
  EXPECT_EQ(readComponent(componentRecord(3)).segments, 1);
  expectSegment(1, {-5, 0}, {0, 0});
  expectSegment(2, {10, 0}, {15, 0});
  expectSegment(3, {10, 0}, {20, 10});
  expectSegment(4, {20, 10}, {40, 10});
}

// A label reaching beyond the line from (10, 20) to (110, 20), the frame
// from y 15 to 25 across it. Lengths 3 (selector 1) at both ends, gap 1.5.
// By the frame's farthest corner an end is prolonged to the frame plus the
// gap; at data level 6 with blanking setting 2 it stops where the line
// crosses the frame's diagonal, without the gap.
TEST_F(DimensionLine, EndsReachingTheLabel) {
  struct Case {
    const char* what;
    double x1, x2;
    std::int32_t level, blanking, code;
    std::vector<std::array<double, 4>> segments;
  };
  const Case cases[] = {
      {"wider on both sides, case 3", -30, 140, 5, 2, 21, {{-31.5, 20, 141.5, 20}}},
      {"wider on both sides, case 3, code 11", -30, 140, 5, 2, 11, {{-31.5, 20, 10, 20}, {110, 20, 141.5, 20}}},
      {"beyond end 1, case 1, level 5", -30, 40, 5, 2, 21, {{-31.5, 20, 113, 20}}},
      // The diagonals cross the line at x = 5: 5 from end 1.
      {"beyond end 1, case 1, level 6", -30, 40, 6, 2, 21, {{5, 20, 113, 20}}},
      {"beyond end 1, case 1, level 6 without blanking", -30, 40, 6, 1, 21, {{-31.5, 20, 113, 20}}},
      {"beyond end 2, case 2, level 5", 80, 150, 5, 2, 21, {{7, 20, 151.5, 20}}},
      // Crossing at x = 115.
      {"beyond end 2, case 2, level 6", 80, 150, 6, 2, 21, {{7, 20, 115, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    components({kLine});
    placeFrame(c.x1, c.x2, 15, 25);
    runScalars().dataLevel = c.level;
    sessionContext().display.sgomme = c.blanking;
    Head h = plainHead();
    h.selectors[0] = h.selectors[1] = 1;
    h.symbolCode = c.code;
    writeHead(headRecord(), h);
    std::int32_t status = 0;
    ASSERT_EQ(build(&status), 0) << message();
    ASSERT_EQ(counter(kSegmentsWritten), static_cast<std::int32_t>(c.segments.size()));
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      const std::array<double, 4>& s = c.segments[i];
      expectSegment(static_cast<std::int32_t>(i) + 1, {s[0], s[1]}, {s[2], s[3]});
    }
  }
}

// ---- Refusals before any piece ----------------------------------------------

TEST_F(DimensionLine, RefusalsComeBeforeAnyPiece) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::int32_t selector1, selector2, leaders, leaderWord;
    std::int32_t code;
    const char* text;
  };
  const Piece curve{1, 3, {}, {10, 20}, {110, 20}};
  const Case cases[] = {
      {"trace 4", {kLine, {1, 4, {}, {0, 0}, {1, 0}}}, 2, 2, 0, 1, 302, "TYPE TRACE INCORRECT"},
      {"trace 0", {{1, 0, {}, {0, 0}, {1, 0}}}, 2, 2, 0, 1, 302, "TYPE TRACE INCORRECT"},
      {"a second curve component", {curve, curve}, 2, 2, 0, 1, 302, "TYPE TRACE INCORRECT"},
      {"type 8", {{8, 1, {}, {0, 0}, {1, 0}}}, 2, 2, 0, 1, 303, "TYPE COMP INCORRECT"},
      {"type 0", {{0, 1, {}, {0, 0}, {1, 0}}}, 2, 2, 0, 1, 303, "TYPE COMP INCORRECT"},
      {"word 3 at 0", {kLine}, 0, 2, 0, 1, 302, "POSIT SYMB 1 INCORRECT"},
      {"word 3 at 3, word 4 not looked at", {kLine}, 3, 0, 0, 1, 302, "POSIT SYMB 1 INCORRECT"},
      {"two positions: word 4 at 0", {kLine}, 1, 0, 2, 1, 302, "POSIT SYMB INCORRECT"},
      {"two positions: word 3 at 0", {kLine}, 0, 1, 2, 1, 302, "POSIT SYMB INCORRECT"},
      {"leader word not the leader count less one", {kLine}, 0, 1, 3, 1, 302, "POSIT SYMB 1 INCORRECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    components(c.pieces);
    workStore().word(kPositionSettingsWord + 6) = c.leaderWord;
    runScalars().leaderCount = c.leaders;
    Head h = plainHead();
    h.selectors[0] = c.selector1;
    h.selectors[1] = c.selector2;
    writeHead(headRecord(), h);
    std::int32_t status = 0;
    EXPECT_EQ(build(&status), 1);
    EXPECT_EQ(status, c.code);
    EXPECT_EQ(message(), c.text);
    EXPECT_EQ(counter(kSegmentsPlanned), 0);
    EXPECT_EQ(counter(kSegmentsWritten), 0);
    EXPECT_EQ(descriptor(kSegmentDescriptor).count, 0);
    EXPECT_EQ(descriptor(kCurveDescriptor).handle, 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(c.pieces.size()); ++i)
      EXPECT_EQ(readComponent(componentRecord(i)).segments, 0);
  }
}

// Three component records: a count of 4 (or below 0) is refused before a
// record is read or written, by both steps.
TEST_F(DimensionLine, ComponentCountAboveThreeIsRefused) {
  for (std::int32_t n : {4, -1}) {
    SCOPED_TRACE(n);
    components({kLine, kLine, kLine});
    settings(n);
    // The word after the third record: the element table's first word.
    std::int32_t* after = componentRecord(1) + 3 * kComponentWords;
    *after = 12345;
    std::int32_t status = 0;
    EXPECT_EQ(build(&status), 1);
    EXPECT_EQ(status, 303);
    EXPECT_EQ(message(), "NOMBRE DE COMPOSANTES INCORRECT");
    const std::int32_t e = 0;
    status = 0;
    EXPECT_EQ(tcvlc1(&e, &status), 1);
    EXPECT_EQ(status, 303);
    EXPECT_EQ(*after, 12345);
    EXPECT_EQ(counter(kSegmentsPlanned), 0);
  }
}

// ---- End values --------------------------------------------------------------------

// End 1 and end 2 prolonged by kind 2 (the selected length) or 3 (the
// kind-3 prolongation whatever the selector); the continuous symbol codes;
// the reach mode; the leader flag.
TEST_F(DimensionLine, EndValuesFromTheHead) {
  struct Case {
    const char* what;
    std::int32_t kinds[2], selectors[2], code, reachMode;
    double end1, end2;
    bool prolonged1, prolonged2, continuous, reach;
  };
  const Case cases[] = {
      {"kinds 2 and 2, selectors 2 and 2", {2, 2}, {2, 2}, 21, 2, 5, 5, true, true, true, true},
      {"kinds 2 and 2, selectors 1 and 2", {2, 2}, {1, 2}, 4, 1, 3, 5, true, true, true, false},
      {"kind 3 at both ends", {3, 3}, {1, 2}, 41, 2, 4.25, 4.25, true, true, true, true},
      {"kind 3 at end 2, selector 1", {1, 3}, {2, 1}, 42, 2, 0, 4.25, false, true, true, true},
      {"kinds 1 and 0: no prolongation", {1, 0}, {2, 2}, 32, 2, 0, 0, false, false, true, true},
      {"code 11 is not continuous", {2, 2}, {2, 1}, 11, 2, 5, 3, true, true, false, true},
      {"code 22 is not continuous", {2, 2}, {2, 0}, 22, 2, 5, 0, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    components({kLine});
    Head h = plainHead();
    h.kinds[0] = c.kinds[0];
    h.kinds[1] = c.kinds[1];
    h.selectors[0] = c.selectors[0];
    h.selectors[1] = c.selectors[1];
    h.symbolCode = c.code;
    h.reachMode = c.reachMode;
    writeHead(headRecord(), h);
    geometry().kind3Prolongation = 4.25;
    std::int32_t status = 0;
    build(&status);
    const Geometry& g = geometry();
    EXPECT_DOUBLE_EQ(g.end1Prolongation, c.end1);
    EXPECT_DOUBLE_EQ(g.end2Prolongation, c.end2);
    EXPECT_EQ(g.end1Prolonged, c.prolonged1);
    EXPECT_EQ(g.end2Prolonged, c.prolonged2);
    EXPECT_EQ(g.continuous, c.continuous);
    EXPECT_EQ(g.reachMode, c.reach);
    EXPECT_DOUBLE_EQ(g.gap, 1.5);
    EXPECT_FALSE(g.leader);
    EXPECT_EQ(g.leaderSide, 2);
  }
}

// With the radius-centre flag set, end 1 keeps the kind-3 choice of the
// previous call; a run start clears it.
TEST_F(DimensionLine, Kind3ChoiceKeptUnderTheRadiusCentreFlagUntilARunStarts) {
  components({kLine});
  Head h = plainHead();
  h.kinds[0] = 3;
  writeHead(headRecord(), h);
  geometry().kind3Prolongation = 4.25;
  std::int32_t status = 0;
  build(&status);
  EXPECT_DOUBLE_EQ(geometry().end1Prolongation, 4.25);

  h.kinds[0] = 2;
  writeHead(headRecord(), h);
  workStore().word(kPositionSettingsWord + 3) = 2;
  build(&status);
  EXPECT_TRUE(geometry().radiusCentre);
  EXPECT_DOUBLE_EQ(geometry().end1Prolongation, 4.25);

  const std::int32_t e = kor::test::DistanceDimension{}.build();
  const std::int32_t one = 1;
  const std::int64_t key[8] = {};
  ASSERT_EQ(tcvini(&e, &one, key, &one, &status), 0) << message();
  EXPECT_FALSE(geometry().kind3End1);
}

// ---- The note's single segment --------------------------------------------------

TEST_F(DimensionLine, NoteSegmentFromTheNoteFramePoints) {
  struct Case {
    std::int32_t (*entry)(const std::int32_t*, std::int32_t*) noexcept;
    Point2 from, to;
  };
  const Case cases[] = {{tcvlc3, {1, 10}, {2, 20}}, {tcvlc4, {5, 50}, {7, 70}}};
  for (const Case& c : cases) {
    // A segment table held in a work area before goes back.
    components({kLine, kLine, kLine});
    settings(3, false, true);
    std::int32_t status = 0;
    build(&status);
    ASSERT_NE(descriptor(kSegmentDescriptor).handle, 0);
    std::int32_t* points = recordTable(20);
    for (int k = 1; k <= 9; ++k) {
      kor::vis::putReal(points + 4 * (k - 1), k);
      kor::vis::putReal(points + 4 * (k - 1) + 2, 10.0 * k);
    }
    const std::int32_t e = 0;
    status = -1;
    EXPECT_EQ(c.entry(&e, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    EXPECT_EQ(descriptor(kSegmentDescriptor).count, 1);
    EXPECT_EQ(descriptor(kSegmentDescriptor).handle, 0);
    EXPECT_EQ(counter(kSegmentsPlanned), 1);
    EXPECT_EQ(counter(kSegmentsWritten), 1);
    const double* s = segmentRecord(1);
    EXPECT_DOUBLE_EQ(s[0], c.from.x);
    EXPECT_DOUBLE_EQ(s[1], c.from.y);
    EXPECT_DOUBLE_EQ(s[2], c.to.x);
    EXPECT_DOUBLE_EQ(s[3], c.to.y);
    EXPECT_EQ(readComponent(componentRecord(1)).segments, 1);
  }
}

// ---- Curve loading ----------------------------------------------------------------

// (0, 0) to (4, 0), then a quarter circle of radius 2 turning left: start
// tangent 0, end tangent pi/2.
fx::CurveBuilder hook() {
  fx::CurveBuilder b;
  b.line({0, 0}, {4, 0}).arc({4, 2}, 2.0, -kPi / 2, 0.0);
  return b;
}

TEST_F(DimensionLine, CurveLoadedIntoTheCurvePointTable) {
  const fx::CurveBuilder b = hook();
  const std::int32_t e = fx::createElement(37, 1);
  fx::putCurve(e, b);
  std::int32_t status = -1;
  ASSERT_EQ(tcvcur(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  const std::vector<std::uint64_t> description = b.descriptionWords(), limits = b.limitationWords();
  const std::int32_t n = static_cast<std::int32_t>(description.size());
  const Descriptor d = descriptor(kCurveDescriptor);
  EXPECT_EQ(d.count, n + 6);
  EXPECT_NE(d.handle, 0);
  EXPECT_EQ(d.start % 2, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 1u);
  EXPECT_NEAR(curveReal(1), 0, 1e-12);
  EXPECT_NEAR(curveReal(2), kPi / 2, 1e-12);
  EXPECT_EQ(curveDescriptionLength(), n);
  const std::uint64_t* table = curvePoints();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table[2 + i], limits[static_cast<std::size_t>(i)]) << i;
  for (int i = 0; i < n; ++i) EXPECT_EQ(table[6 + i], description[static_cast<std::size_t>(i)]) << i;
}

TEST_F(DimensionLine, FailedCurveLoadHoldsNothing) {
  struct Case {
    const char* what;
    bool curve, refuseArea, shortLimits;
    std::int32_t code;
    const char* text;
  };
  const Case cases[] = {
      {"no curve", false, false, false, 118, "ERREUR TCBLC1"},
      {"work area refused", true, true, false, 1, "ERREUR ALTES"},
      {"limitation block of one word", true, false, true, 119, "ERREUR TCBGRV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = fx::createElement(37, 1);
    if (c.curve) fx::putCurve(e, hook());
    if (c.shortLimits) fx::putItemWords(e, 3, std::vector<std::uint64_t>{1});
    if (c.refuseArea) fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(tcvcur(&e, &status), 1);
    EXPECT_EQ(status, c.code);
    EXPECT_EQ(message(), c.text);
    EXPECT_EQ(descriptor(kCurveDescriptor).handle, 0);
    EXPECT_EQ(descriptor(kCurveDescriptor).count, 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

// A curve component plans two segments for its type 1 and sizes the real
// table for its limitation block and description.
TEST_F(DimensionLine, CurveComponentSizesTheRealTable) {
  const std::int32_t e = fx::createElement(37, 1);
  const fx::CurveBuilder b = hook();
  fx::putCurve(e, b);
  components({{1, 3, {}, {0, 0}, {6, 2}}});
  std::int32_t status = 0;
  tcvlc2(&e, &status);
  EXPECT_EQ(counter(kSegmentsPlanned), 2);
  EXPECT_EQ(counter(kCurveComponents), 1);
  const std::int32_t n = static_cast<std::int32_t>(b.descriptionWords().size());
  EXPECT_EQ(descriptor(kRealDescriptor).count, n + 3);
  EXPECT_NE(descriptor(kRealDescriptor).handle, 0);
  EXPECT_NE(descriptor(kCurveDescriptor).handle, 0);
}

// ---- Mirror decision ---------------------------------------------------------------

TEST_F(DimensionLine, MirrorDecision) {
  struct Case {
    const char* what;
    std::int32_t matrixSet, axisKind, contextH, contextV, word17, word18;
    bool horizontal, vertical;
  };
  const Case cases[] = {
      {"no placement, word 17 at 2 alone", 0, 0, 1, 1, 2, 1, false, true},
      {"no placement, word 18 at 2 alone", 0, 0, 0, 0, 1, 2, true, false},
      {"no placement, words at 3", 0, 0, 1, 1, 3, 3, false, false},
      {"placement on kind 5 takes the context's flags", 1, 5, 1, 0, 2, 2, true, false},
      // On kind 37 the flags are those the three-dimensional test left.
      {"placement on kind 37 takes the flags the test left", 1, 37, 0, 1, 2, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacementContext& p = placementContext();
    p.matrixSet = c.matrixSet;
    p.supportType = c.axisKind;
    p.mirrorHorizontal = c.contextH;
    p.mirrorVertical = c.contextV;
    std::int32_t* line = kor::vis::layout::labelLine();
    kor::vis::layout::setWord(line, 17, c.word17);
    kor::vis::layout::setWord(line, 18, c.word18);
    sessionContext().mirrorResults[0] = sessionContext().mirrorResults[1] = -1;
    kor::vis::path::decideMirror();
    EXPECT_EQ(mirrorFlags().horizontal, c.horizontal ? 255 : 0);
    EXPECT_EQ(mirrorFlags().vertical, c.vertical ? 255 : 0);
    // The mirror step ran only when a flag is set; it records both.
    const bool mirrored = c.horizontal || c.vertical;
    EXPECT_EQ(sessionContext().mirrorResults[0], mirrored ? (c.horizontal ? 1 : 0) : -1);
    EXPECT_EQ(sessionContext().mirrorResults[1], mirrored ? (c.vertical ? 1 : 0) : -1);
  }
}

// A three-dimensional test that fails (its plane transformation refused)
// leaves both flags clear: the label is not mirrored.
TEST_F(DimensionLine, FailedThreeDimensionalTestLeavesTheLabelUnmirrored) {
  PlacementContext& p = placementContext();
  p.matrixSet = 1;
  p.keptFlag = 1;
  p.matrix[0] = p.matrix[5] = p.matrix[10] = 1;
  p.supportType = 37;
  p.mirrorHorizontal = p.mirrorVertical = 255;
  sessionContext().mirrorResults[0] = -1;
  ASSERT_TRUE(kor::vis::path::threeDimensionalView());
  fx::refuse("ynraoo");
  EXPECT_EQ(tcvite(), 1);
  kor::vis::path::decideMirror();
  EXPECT_EQ(sessionContext().mirrorResults[0], -1);
}

// ---- The dimension path ------------------------------------------------------------

// The plain dimension's standard (as the dimension-line settings take it)
// and the label placed as the label layout places it.
kor::test::DistanceDimension plainDimension() {
  kor::test::DistanceDimension d;
  d.standardValues = {{"SOULIB", 1, 2}, {"SOULIB", 3, 2}, {"SDEPAS", 1, 3}, {"SDEPAS", 2, 5},
                      {"SDEPSO", 1, 1.5}, {"SCHOA2", 1, 1}, {"SEXILI", 1, 2}, {"SEXILI", 2, 1},
                      {"SREFLC", 5, 2}, {"SPOREL", 11, 1.5}, {"SJUSTI", 11, 2}, {"SPLCLB", 1, 2.0},
                      {"SRFLBE", 1, 1}, {"SMODO6", 1, 1}, {"SRFDI6", 1, 3}, {"SECRIC", 1, 1},
                      {"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  return d;
}

TEST_F(DimensionLine, FailedLabelLayoutEndsThePath) {
  const std::int32_t e = kor::test::openWithGeometry(plainDimension());
  runScalars().elementCount = 100;  // the layout area in a work area
  fx::refuse("altes");
  std::int32_t status = 0;
  EXPECT_EQ(tcvcot(&e, &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(message(), "ERREUR TCVLIB");
  EXPECT_EQ(counter(kSegmentsPlanned), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// Prepared, run and ended through the host's entries: the head and
// component records of the plain dimension, its label.
TEST_F(DimensionLine, PlainDistanceDimensionThroughTheHostEntries) {
  const std::int32_t e = plainDimension().build();
  const std::int32_t unused = 7, noteFrames = 0, one = 1;
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, &unused, &unused, &subtype, &word, &ready);
  ASSERT_EQ(ready, 1);
  v2sco3(&e, &one, &one, &noteFrames, &e);
  EXPECT_TRUE(fx::errors().empty()) << message();

  const Head h = readHead(headRecord());
  EXPECT_EQ(h.reachMode, 2);
  EXPECT_EQ(h.leaderSide, 2);
  EXPECT_EQ(h.selectors[0], 2);
  EXPECT_EQ(h.selectors[1], 2);
  EXPECT_EQ(h.kinds[0], 2);
  EXPECT_EQ(h.kinds[1], 2);
  EXPECT_DOUBLE_EQ(h.lengths[0], 3);
  EXPECT_DOUBLE_EQ(h.lengths[1], 5);
  EXPECT_DOUBLE_EQ(h.gap, 1.5);
  EXPECT_DOUBLE_EQ(h.defaultProlongation, 0);
  EXPECT_EQ(h.symbolCode, 21);
  EXPECT_EQ(runScalars().lineComponents, descriptor(kComponentDescriptor).start);
  const Component c = readComponent(componentRecord(1));
  EXPECT_EQ(c.number, 1);
  EXPECT_EQ(c.type, 1);
  EXPECT_EQ(c.trace, 1);
  EXPECT_DOUBLE_EQ(c.end1.x, 10);
  EXPECT_DOUBLE_EQ(c.end1.y, 20);
  EXPECT_DOUBLE_EQ(c.end2.x, 110);
  EXPECT_DOUBLE_EQ(c.end2.y, 20);
  EXPECT_EQ(counter(kSegmentsPlanned), 2);
  // Case 0 (the label lies between the ends), symbol code 21: one segment
  // prolonged by length 2 (5) at both ends.
  EXPECT_EQ(counter(kSegmentsWritten), 1);
  EXPECT_EQ(c.segments, 1);
  EXPECT_EQ(c.arcs, 0);
  EXPECT_EQ(c.curves, 0);
  expectSegment(1, {5, 20}, {115, 20});
  EXPECT_EQ(std::string(kor::vis::layout::pieceText(1), 5), "100.3");
  EXPECT_DOUBLE_EQ(kor::vis::layout::position(1)[0], 61.5);
  EXPECT_DOUBLE_EQ(kor::vis::layout::position(1)[1], 28.125);
  v2sco4();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // SEXILI(1) 1: code 11, only the two prolongations.
  kor::test::DistanceDimension d = plainDimension();
  d.standardValues[6] = {"SEXILI", 1, 1};
  const std::int32_t e2 = d.build();
  v2sco1(&e2, &unused, &unused, &subtype, &word, &ready);
  v2sco3(&e2, &one, &one, &noteFrames, &e2);
  EXPECT_EQ(readHead(headRecord()).symbolCode, 11);
  EXPECT_EQ(counter(kSegmentsWritten), 2);
  EXPECT_EQ(readComponent(componentRecord(1)).segments, 2);
  expectSegment(1, {5, 20}, {10, 20});
  expectSegment(2, {110, 20}, {115, 20});
  v2sco4();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
