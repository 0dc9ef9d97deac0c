// A crowded dimension line: the symbol lengths, the crowding and
// near-symbol tests over small lines laid by hand, and the terminators
// turned outside with the line's component rebuilt between the records of
// the components around it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;
namespace fx = host::fixture;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

struct Sym {
  std::int32_t number, code;
  double size;
};

class CrowdedLine : public kor::test::LabelLayoutTest {
 protected:
  // The layout area with room for the leaders, laid in order.
  void layLeaders(const std::vector<Sym>& leaders) {
    const std::int32_t l = static_cast<std::int32_t>(leaders.size());
    ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, l));
    runScalars().leaderCount = l;
    for (std::int32_t i = 0; i < l; ++i) {
      std::int32_t* r = recordTable(17) + 20 * i;
      std::memset(r, 0, 20 * 4);
      r[0] = leaders[static_cast<std::size_t>(i)].number;
      r[2] = leaders[static_cast<std::size_t>(i)].code;
      putReal(r + 6, leaders[static_cast<std::size_t>(i)].size);
    }
  }
  // Line component I, of TYPE and TRACE, from END1 to END2 around FIRST.
  static void component(std::int32_t i, std::int32_t type, std::int32_t trace, Point2 first, Point2 end1, Point2 end2,
                        std::int32_t segments = 0) {
    Component c;
    c.number = i;
    c.type = type;
    c.trace = trace;
    c.first = first;
    c.end1 = end1;
    c.end2 = end2;
    c.segments = segments;
    writeComponent(componentRecord(i), c);
  }
  // The label frame before placement: x from X0 to X1, y from Y0 to Y1.
  static void frame(double x0, double x1, double y0, double y1) {
    const double corners[4][2] = {{x0, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
    for (int k = 1; k <= 4; ++k) {
      kor::vis::layout::frameCorner(k)[0] = corners[k - 1][0];
      kor::vis::layout::frameCorner(k)[1] = corners[k - 1][1];
    }
  }
};

TEST_F(CrowdedLine, SymbolLengthByCode) {
  struct Case {
    std::int32_t code;
    double length;
  };
  // Size 8; code 15 leaves the caller's value.
  const Case cases[] = {{0, 0}, {1, 8}, {-2, 8}, {4, 8}, {5, 2}, {13, 2}, {6, 4}, {9, 4}, {12, 4}, {14, 16}, {15, -1}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.code);
    layLeaders({{7, 1, 1}, {3, c.code, 8}});
    const std::int32_t number = 3;
    double length = -1;
    std::int32_t code = -1, position = -1;
    tcvrgs(&number, &length, &code, &position);
    EXPECT_EQ(code, std::abs(c.code));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(length, c.length);
    kor::vis::giveBackEverything();
  }
  // No leader with the number: nothing is set.
  layLeaders({{7, 1, 1}});
  const std::int32_t number = 2;
  double length = -1;
  std::int32_t code = -1, position = -1;
  tcvrgs(&number, &length, &code, &position);
  EXPECT_EQ(length, -1);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(position, -1);
}

TEST_F(CrowdedLine, CrowdedWhenNoLongerThanTheSymbolsAndTheFreeLength) {
  struct Case {
    const char* name;
    std::int32_t type, trace;
    Point2 first, end1, end2;
    double free;
    std::int32_t result;
  };
  // Two arrows of size 3.
  const Case cases[] = {
      {"length 10 with free 5", 1, 1, {0, 0}, {0, 0}, {10, 0}, 5, 2},
      {"length 12 with free 5", 1, 1, {0, 0}, {0, 0}, {12, 0}, 5, 1},
      {"quarter arc of radius 10 (15.71) with free 5", 3, 2, {0, 0}, {10, 0}, {0, 10}, 5, 1},
      {"quarter arc of radius 10 with free 10", 3, 2, {0, 0}, {10, 0}, {0, 10}, 10, 2},
      {"full circle, both ends at angle 0", 3, 2, {0, 0}, {10, 0}, {10, 0}, 1000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layLeaders({{1, 1, 3}, {2, 2, 3}});
    runScalars().typeCode = c.type;
    component(1, 1, c.trace, c.first, c.end1, c.end2);
    std::int32_t result = 0, positions[2] = {-1, -1};
    tcvrss(&c.free, &result, positions);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
    kor::vis::giveBackEverything();
  }
  // Without leaders the symbols take no length and the positions are 0.
  layLeaders({});
  component(1, 1, 1, {0, 0}, {0, 0}, {6, 0});
  const double free = 5;
  std::int32_t result = 0, positions[2] = {-1, -1};
  tcvrss(&free, &result, positions);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(positions[0], 0);
  EXPECT_EQ(positions[1], 0);
}

TEST_F(CrowdedLine, SymbolsNearTheLabel) {
  struct Case {
    const char* name;
    std::int32_t type, trace;
    Point2 first, end1, end2;
    double x0, x1, y0, y1;
    std::int32_t result;
  };
  // Arrows of size 3: the test line of end 1 runs through x = 3, that of
  // end 2 through x = 97 (straight from (0, 0) to (100, 0)).
  const Case cases[] = {
      {"near end 1", 1, 1, {0, 0}, {0, 0}, {100, 0}, 1, 5, 2, 8, 2},
      {"near both", 1, 1, {0, 0}, {0, 0}, {100, 0}, 1, 99, 2, 8, 3},
      {"near neither", 1, 1, {0, 0}, {0, 0}, {100, 0}, 20, 80, 2, 8, 1},
      // Arc around (0, 0) from (10, 0) to (0, 10): end 1's line runs
      // through (10, 3) along the radius.
      {"arc, near end 1", 3, 2, {0, 0}, {10, 0}, {0, 10}, 8, 12, 2, 4, 2},
      {"arc of zero radius", 3, 2, {0, 0}, {0, 0}, {0, 0}, 8, 12, 2, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layLeaders({{1, 1, 3}, {2, 1, 3}});
    runScalars().typeCode = c.type;
    component(1, 1, c.trace, c.first, c.end1, c.end2);
    frame(c.x0, c.x1, c.y0, c.y1);
    const double margin = 0;
    std::int32_t result = 0;
    tcvrls(&margin, &result);
    EXPECT_EQ(result, c.result);
    kor::vis::giveBackEverything();
  }
}

TEST_F(CrowdedLine, TerminatorsOutsideKeepOrDropProlongationsByDataLevel) {
  struct Case {
    std::int32_t level;
    bool end1Prolonged;
  };
  for (const Case c : {Case{27, false}, Case{26, true}}) {
    SCOPED_TRACE(c.level);
    // Leader 1 a slash, leader 2 an arrow; both ends prolonged.
    layLeaders({{1, 5, 3}, {2, 1, 3}});
    runScalars().dataLevel = c.level;
    Head h;
    h.kinds[0] = h.kinds[1] = 2;
    h.selectors[0] = h.selectors[1] = 2;
    h.lengths[0] = 4;
    h.lengths[1] = 9;
    writeHead(headRecord(), h);
    workStore().word(kPositionSettingsWord) = 1;
    component(1, 1, 3, {0, 0}, {0, 0}, {10, 0});  // a curve is left as it is
    const std::int32_t positions[2] = {1, 2};
    std::int32_t status = -1;
    ASSERT_EQ(tcvrar(nullptr, positions, &status), 0);
    EXPECT_EQ(status, 0);
    const Geometry& g = geometry();
    EXPECT_EQ(g.end1Prolonged, c.end1Prolonged);
    EXPECT_TRUE(g.end2Prolonged);
    EXPECT_EQ(g.end2Prolongation, 4);  // length 1 whatever the selector
    const Head after = readHead(headRecord());
    EXPECT_EQ(after.selectors[0], 1);
    EXPECT_EQ(after.selectors[1], 1);
    kor::vis::giveBackEverything();
  }
}

TEST_F(CrowdedLine, TurnedSymbolsPointTheOtherWayCirclesKeepTheirOutline) {
  layLeaders({{1, 1, 3}, {2, 6, 3}});
  std::int32_t* leaders = recordTable(17);
  putReal(leaders + 8, 0.5);
  putReal(leaders + 10, 10);
  putReal(leaders + 12, 20);
  putReal(leaders + 20 + 8, 1.0);
  // Symbol records: an open arrowhead at (10, 20); a circle.
  setDescriptor(19, Descriptor{2, 0, 0});
  std::int32_t* arrow = recordTable(19);
  arrow[0] = 1;
  arrow[1] = 6;
  const double points[6] = {13, 22, 10, 20, 13, 18};
  for (int k = 0; k < 6; ++k) putReal(arrow + 2 + 2 * k, points[k]);
  std::int32_t* circle = arrow + 36;
  circle[0] = 2;
  circle[1] = 5;
  const double arc[5] = {50, 60, 1.5, 1.0, 1.0 + 2 * kPi};
  for (int k = 0; k < 5; ++k) putReal(circle + 2 + 2 * k, arc[k]);
  workStore().word(kPositionSettingsWord) = 0;

  const std::int32_t positions[2] = {1, 2};
  std::int32_t status = 0;
  ASSERT_EQ(tcvrar(nullptr, positions, &status), 0);
  EXPECT_DOUBLE_EQ(realAt(leaders + 8), 0.5 + kPi);
  EXPECT_DOUBLE_EQ(realAt(leaders + 28), 1.0 + kPi);
  const double reflected[6] = {7, 18, 10, 20, 7, 22};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(realAt(arrow + 2 + 2 * k), reflected[k]) << k;
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(realAt(circle + 2 + 2 * k), arc[k]) << k;
}

TEST_F(CrowdedLine, NoLeaderAtPositionZeroIsTurned) {
  layLeaders({{1, 1, 3}});
  putReal(recordTable(17) + 8, 0.5);
  workStore().word(kPositionSettingsWord) = 0;
  const std::int32_t positions[2] = {0, 0};
  std::int32_t status = 0;
  ASSERT_EQ(tcvrar(nullptr, positions, &status), 0);
  EXPECT_EQ(realAt(recordTable(17) + 8), 0.5);
}

// Three straight components of a leader line: the second, of type 1,
// rebuilt between the segments of the first (one) and of the third (two,
// saved in a work area).
class RebuiltComponent : public CrowdedLine {
 protected:
  void SetUp() override {
    CrowdedLine::SetUp();
    layLeaders({});
    workStore().word(kPositionSettingsWord) = 3;
    workStore().word(kPositionSettingsWord + 6) = 2;  // a leader line: pieces 3, 1 and 4
    component(1, 3, 1, {0, 0}, {0, 0}, {5, 0}, 1);
    component(2, 1, 1, {0, 0}, {5, 0}, {50, 0}, 1);
    component(3, 4, 1, {0, 0}, {50, 0}, {60, 0}, 2);
    ASSERT_TRUE(kor::vis::layout::takeArea(kSegmentDescriptor, workStore().at(1397), -32, 6, 6));
    for (std::int32_t i = 1; i <= 4; ++i)
      for (std::int32_t k = 0; k < 4; ++k) segmentRecord(i)[k] = 10 * i + k;
    counter(kSegmentsWritten) = 4;
  }
};

TEST_F(RebuiltComponent, RecordsAfterItAreCopiedBackAfterItsNewPieces) {
  const std::int32_t positions[2] = {0, 0};
  std::int32_t status = -1;
  ASSERT_EQ(tcvrar(nullptr, positions, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 1u);  // the segment table's own area
  const std::int32_t made = layout::word(componentRecord(2), 20);
  ASSERT_GE(made, 0);
  ASSERT_LE(made, 2);
  EXPECT_EQ(segmentRecord(1)[0], 10);
  EXPECT_EQ(segmentRecord(2 + made)[0], 30);
  EXPECT_EQ(segmentRecord(3 + made)[3], 43);
  EXPECT_EQ(counter(kSegmentsWritten), 3 + made);
}

TEST_F(RebuiltComponent, RefusedCopyFails) {
  fx::refuse("crccop");
  const std::int32_t positions[2] = {0, 0};
  std::int32_t status = 0;
  EXPECT_EQ(tcvrar(nullptr, positions, &status), 1);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(message(), "ERREUR CRCCOP TCVRAR");
  EXPECT_EQ(fx::liveWorkAreas(), 1u);
}

TEST_F(RebuiltComponent, RefusedSaveAreaFails) {
  fx::refuse("altes");
  const std::int32_t positions[2] = {0, 0};
  std::int32_t status = 0;
  EXPECT_EQ(tcvrar(nullptr, positions, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
}

TEST_F(CrowdedLine, DecisionTurnsTheTerminatorsOutsideWhenCrowdedOrNearBoth) {
  struct Case {
    const char* name;
    double length;
    std::int32_t mode;
    double x0, x1;  // label frame along x, y from 2 to 8
    bool turned;
  };
  // Arrows of size 3, minimum free length 5; the frame near both symbols
  // spans x 1 to 11 (the test lines run through x = 3 and x = length - 3).
  // Terminators-outside switch on, label-beside switch off.
  const Case cases[] = {
      {"length 10 is crowded", 10, 1, 100, 110, true},
      {"length 12 is not", 12, 1, 100, 110, false},
      // The near-symbol test runs only for a crowded line or a label beyond
      // an end: near both alone turns nothing.
      {"mode 2, near both though not crowded", 12, 2, 1, 11, false},
      {"mode 2, crowded", 10, 2, 100, 110, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layLeaders({{1, 1, 3}, {2, 1, 3}});
    SessionContext& session = sessionContext();
    session.display.switchB = 2;
    session.reference.sprior = c.mode;
    session.reference.sdimin = 5;
    workStore().word(kPositionSettingsWord) = 1;
    component(1, 1, 3, {0, 0}, {0, 0}, {c.length, 0});
    frame(c.x0, c.x1, 2, 8);
    std::int32_t status = -1;
    ASSERT_EQ(tcvrsl(nullptr, &status), 0) << message();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(realAt(recordTable(17) + 8), c.turned ? kPi : 0.0);
    EXPECT_EQ(realAt(recordTable(17) + 28), c.turned ? kPi : 0.0);
    kor::vis::giveBackEverything();
  }
}

}  // namespace
