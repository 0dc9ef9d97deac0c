// The user-programming read-out over work stores laid out by hand: the
// counts of a drawn element, its elements over hidden ones, the end of a
// note's line on its circle, the leaders with their symbol sizes and the
// piece under a leader's end, the on-piece tests, a label text piece with
// its frame angle, a terminator symbol's pieces and the corner orders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "label/label_group_table.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/readout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;
using Values = std::vector<double>;

constexpr double kPi = 3.141592653589793;
const std::int32_t kElement = 5;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

void expectValues(const double* got, const Values& want, double tolerance = 1e-9) {
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], tolerance) << "value " << k;
}

struct ElementRecord {
  std::int32_t code, kind, shape;
  Values first, second, third;
  std::int32_t hidden = 1, framePoint = 0;
};

struct LeaderRecord {
  std::int32_t code, word4;
  double opening, direction, x, y;
};

class Readout : public kor::test::LabelLayoutTest {
 protected:
  // Places the label layout area for G pieces (text width A), E elements and
  // L leaders; every piece a text piece of class 1.
  void place(std::int32_t g, std::int32_t e, std::int32_t l, std::int32_t a = 4) {
    ASSERT_TRUE(placeLayoutArea(g, a, 4, e, l));
    ASSERT_TRUE(placeMetricArea(g));
    for (std::int32_t k = 1; k <= g; ++k) {
      piece(k, 1) = k;
      piece(k, 2) = 1;
    }
    runScalars().elementCount = e;
    runScalars().leaderCount = l;
    runScalars().displayMode = 1;
  }
  static void setElement(std::int32_t i, const ElementRecord& r) {
    std::int32_t* w = recordTable(13) + 24 * (i - 1);
    w[0] = r.code;
    w[1] = r.kind;
    w[3] = r.shape;
    setReal(w, 5, r.first[0]);
    setReal(w, 7, r.first[1]);
    setReal(w, 9, r.second[0]);
    setReal(w, 11, r.second[1]);
    setReal(w, 13, r.third[0]);
    setReal(w, 15, r.third[1]);
    w[16] = 2;         // style
    w[17] = 7;         // colour
    setReal(w, 19, 0.5);
    w[20] = r.hidden;  // 2: the drawn line has no length
    w[21] = r.framePoint;
  }
  static void setLeader(std::int32_t i, const LeaderRecord& r) {
    std::int32_t* w = recordTable(kLeaderDescriptor) + kLeaderWords * (i - 1);
    w[0] = i;
    w[2] = r.code;
    w[3] = r.word4;
    setReal(w, 5, r.opening);
    setReal(w, 7, 4);
    setReal(w, 9, r.direction);
    setReal(w, 11, r.x);
    setReal(w, 13, r.y);
    w[14] = 3;  // style
    w[15] = 6;  // colour
    setReal(w, 17, 0.35);
  }
  static void setNotePoints(const std::vector<Values>& points) {
    const auto n = static_cast<std::int32_t>(points.size());
    setDescriptor(20, Descriptor{n, 0, 0});
    runScalars().notePointCount = n;
    for (std::int32_t q = 1; q <= n; ++q)
      std::memcpy(recordTable(20) + 4 * (q - 1), points[static_cast<std::size_t>(q - 1)].data(), 16);
  }
  static void setFrame(const Values& c1, const Values& c2, const Values& c3, const Values& c4) {
    const Values* c[4] = {&c1, &c2, &c3, &c4};
    for (int k = 1; k <= 4; ++k) {
      frameCorner(k)[0] = (*c[k - 1])[0];
      frameCorner(k)[1] = (*c[k - 1])[1];
    }
  }
  // The dimension line: COMPONENTS (segments, arcs, curve pieces each) over
  // the segment and arc tables.
  static void setLine(const std::vector<std::array<std::int32_t, 3>>& components, const std::vector<Values>& segments,
                      const std::vector<Values>& arcs) {
    workStore().word(kPositionSettingsWord) = static_cast<std::int32_t>(components.size());
    for (std::size_t c = 0; c < components.size(); ++c) {
      dimline::Component rec;
      rec.number = static_cast<std::int32_t>(c + 1);
      rec.type = 1;
      rec.segments = components[c][0];
      rec.arcs = components[c][1];
      rec.curves = components[c][2];
      dimline::writeComponent(dimline::componentRecord(rec.number), rec);
    }
    setDescriptor(dimline::kSegmentDescriptor, Descriptor{static_cast<std::int32_t>(segments.size()), 0, 0});
    setDescriptor(dimline::kArcDescriptor, Descriptor{static_cast<std::int32_t>(arcs.size()), 0, 0});
    for (std::size_t i = 0; i < segments.size(); ++i)
      std::memcpy(dimline::segmentRecord(static_cast<std::int32_t>(i + 1)), segments[i].data(), 32);
    for (std::size_t i = 0; i < arcs.size(); ++i)
      std::memcpy(dimline::arcRecord(static_cast<std::int32_t>(i + 1)), arcs[i].data(), 40);
  }
};

struct Counts {
  std::int32_t texts = -1, elements = -1, pieces = -1, leaders = -1, framed = -1, lines = -1, blanking = -1,
               curve = -1;
};
Counts counts(bool all) {
  Counts c;
  std::int32_t status = -1;
  const auto entry = all ? tcvan2 : tcvanl;
  EXPECT_EQ(entry(&kElement, &c.texts, &c.elements, &c.pieces, &c.leaders, &c.framed, &c.lines, &c.blanking,
                  &c.curve, &status),
            0);
  EXPECT_EQ(status, 0);
  return c;
}

// ---- Counts ------------------------------------------------------------------------

// Three pieces: 1 a framed text with an upper line, 2 a fraction bar, 3 a
// text of class 17 with a lower line. Four elements: 1 and 4 drawn, 2 of
// no length, 3 of kind 3. Two leaders; the label blanks the lines under it.
TEST_F(Readout, CountsOfTheDrawnElement) {
  place(3, 4, 2);
  piece(1, 7) = 1;
  piece(1, 15) = 2;
  piece(2, 2) = 18;
  piece(3, 2) = 17;
  piece(3, 14) = 2;
  const Values p = {0, 0};
  setElement(1, {11, 2, 1, p, p, p});
  setElement(2, {12, 2, 1, p, p, p, 2});
  setElement(3, {13, 3, 1, p, p, p});
  setElement(4, {14, 2, 1, p, p, p});
  sessionContext().display.sgomme = 2;

  struct Case {
    const char* name;
    std::int32_t mode, type, subtype, arcSymbol;
    std::int32_t texts, framed, lines;
  };
  const Case cases[] = {
      {"normal", 1, 1, 1, 2, 2, 1, 3},
      {"display mode 4: no texts, frames or piece lines", 4, 1, 1, 2, 0, 0, 0},
      {"arc length of subtype 3 with its symbol", 1, 2, 3, 2, 2, 1, 4},
      {"arc length of subtype 2 in display mode 4: the symbol alone", 4, 2, 2, 2, 0, 0, 1},
      {"arc length of subtype 3 without its symbol", 1, 2, 3, 1, 2, 1, 3},
      {"type 2 of subtype 1", 1, 2, 1, 2, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runScalars().displayMode = c.mode;
    runScalars().typeCode = c.type;
    runScalars().subtype = c.subtype;
    setWord(labelLine(), 16, c.arcSymbol);
    for (bool all : {false, true}) {
      const Counts n = counts(all);
      EXPECT_EQ(n.texts, c.texts);
      EXPECT_EQ(n.elements, all ? 4 : 2);
      EXPECT_EQ(n.pieces, 0);
      EXPECT_EQ(n.leaders, 2);
      EXPECT_EQ(n.framed, c.framed);
      EXPECT_EQ(n.lines, c.lines);
      EXPECT_EQ(n.blanking, 1);
      EXPECT_EQ(n.curve, 0);
    }
  }
  sessionContext().display.sgomme = 1;
  EXPECT_EQ(counts(false).blanking, 0);
  // A leader count past the table's records counts what the table holds.
  runScalars().leaderCount = 5;
  EXPECT_EQ(counts(false).leaders, 2);
}

// ---- Elements ------------------------------------------------------------------------

struct ElementRead {
  std::int32_t result = -1, code = -1, colour = -1, style = -1, word4 = -1, status = -1;
  double width = -1;
  double points[6] = {-1, -1, -1, -1, -1, -1};
};
ElementRead element(bool all, std::int32_t item) {
  ElementRead r;
  r.result = (all ? tcva2g : tcvalg)(&kElement, &item, &r.code, &r.width, &r.colour, &r.style, &r.word4, r.points,
                                     &r.status);
  return r;
}

TEST_F(Readout, ElementsCountedOverTheDrawnOnesOrAll) {
  place(1, 4, 0);
  setElement(1, {11, 2, 1, {1, 2}, {3, 4}, {5, 6}});
  setElement(2, {12, 2, 2, {7, 8}, {9, 10}, {11, 12}, 2});
  setElement(3, {13, 4, 1, {0, 0}, {0, 0}, {0, 0}});
  setElement(4, {14, 2, 1, {0, 0}, {30, 40}, {50, 60}});

  struct Case {
    bool all;
    std::int32_t item, code, shape;
    Values points;
  };
  const Case cases[] = {
      {false, 1, 11, 1, {3, 4, 5, 6, 1, 2}},  // second point, third point, first point
      {false, 2, 14, 1, {30, 40, 50, 60, 0, 0}},
      {true, 2, 12, 2, {9, 10, 11, 12, 7, 8}},
      {true, 3, 13, 1, {0, 0, 0, 0, 0, 0}},
      {true, 4, 14, 1, {30, 40, 50, 60, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.all ? "tcva2g " : "tcvalg ") + std::to_string(c.item));
    const ElementRead r = element(c.all, c.item);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.word4, c.shape);
    EXPECT_EQ(r.width, 0.5);
    EXPECT_EQ(r.colour, 7);
    EXPECT_EQ(r.style, 2);
    expectValues(r.points, c.points);
  }

  // Items outside 1..the count: refused, nothing written.
  for (const auto& [all, item] : {std::pair{false, 0}, std::pair{false, 3}, std::pair{true, 0}, std::pair{true, 5},
                                  std::pair{false, -2}}) {
    SCOPED_TRACE(item);
    const ElementRead r = element(all, item);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, 303);
    EXPECT_EQ(message(), "NUMERO D ELEMENT INEXISTANT");
    EXPECT_EQ(r.code, -1);
    expectValues(r.points, {-1, -1, -1, -1, -1, -1});
  }
}

// The label frame before placement (0, 4), (0, 0), (10, 4), (10, 0): half
// its height is 2. An element from (8, 6) ending at note frame point 9
// (5, 2) of a note of type 12 or 14 ends on the circle of radius 2 about it,
// towards (8, 6): (5, 2) + 2 (3, 4) / 5 = (6.2, 3.6). Other types end at
// the point itself; point 3 (10, 4) is taken as it is; a point past the
// note point count is no point: the third point (1, 1) stays.
TEST_F(Readout, NoteLineEndsOnItsFramePoint) {
  place(1, 1, 0);
  setFrame({0, 4}, {0, 0}, {10, 4}, {10, 0});
  std::vector<Values> points(9, Values{0, 0});
  points[2] = {10, 4};
  points[8] = {5, 2};
  setNotePoints(points);
  struct Case {
    std::int32_t type, framePoint;
    Values end;
  };
  const Case cases[] = {
      {12, 9, {6.2, 3.6}}, {14, 9, {6.2, 3.6}}, {13, 9, {5, 2}}, {15, 9, {5, 2}},
      {12, 3, {10, 4}},    {12, 10, {1, 1}},    {12, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " point " + std::to_string(c.framePoint));
    runScalars().typeCode = c.type;
    setElement(1, {21, 2, 1, {0, 0}, {8, 6}, {1, 1}, 1, c.framePoint});
    const ElementRead r = element(false, 1);
    ASSERT_EQ(r.result, 0);
    expectValues(r.points, {8, 6, c.end[0], c.end[1], 0, 0}, 1e-12);
  }
}

// ---- Leaders ------------------------------------------------------------------------

struct LeaderRead {
  std::int32_t result = -1, symbol = -1, colour = -1, word4 = -1, style = -1, size = -1, path = -1, piece = -1,
               status = -1;
  double width = -1;
  double points[4] = {-1, -1, -1, -1};
};
LeaderRead leader(std::int32_t i) {
  LeaderRead r;
  r.result = tcvayi(&kElement, &i, &r.symbol, &r.width, &r.colour, &r.word4, &r.style, r.points, &r.size, &r.path,
                    &r.piece, &r.status);
  return r;
}

TEST_F(Readout, LeaderAndItsSymbolSize) {
  place(1, 0, 2);
  setLeader(1, {-2, 9, 0.3, 1.5, 7, 8});
  setLeader(2, {0, 5, 0.7, 1.0, 3, 4});
  const LeaderRead one = leader(1);
  ASSERT_EQ(one.result, 0) << message();
  EXPECT_EQ(one.symbol, 2);
  EXPECT_EQ(one.width, 0.35);
  EXPECT_EQ(one.colour, 6);
  EXPECT_EQ(one.word4, 9);
  EXPECT_EQ(one.style, 3);
  expectValues(one.points, {0.3, 1.5, 7, 8});
  EXPECT_EQ(one.size, 3);
  EXPECT_EQ(one.path, 1);
  EXPECT_EQ(one.piece, 0);  // no piece under its end
  // Symbol code 0: no attributes and no opening angle.
  const LeaderRead two = leader(2);
  ASSERT_EQ(two.result, 0);
  EXPECT_EQ(two.symbol, 0);
  EXPECT_EQ(two.width, 0);
  EXPECT_EQ(two.colour, 0);
  EXPECT_EQ(two.word4, 0);
  EXPECT_EQ(two.style, 0);
  expectValues(two.points, {0, 1.0, 3, 4});
  EXPECT_EQ(two.size, 0);

  // The symbol sizes as published for codes 1 to 13; code 14 (two closed
  // arrowheads, one polyline of eight points) counts its seven pieces.
  const char* published = "2, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 2, 2";
  std::vector<std::int32_t> sizes = {0};
  for (const char* p = published; *p != '\0';) {
    int v = 0, used = 0;
    if (std::sscanf(p, " %d%n", &v, &used) != 1) break;
    sizes.push_back(v);
    p += used;
    if (*p == ',') ++p;
  }
  ASSERT_EQ(sizes.size(), 14u);
  sizes.push_back(7);
  for (std::int32_t code = 0; code <= 14; ++code) {
    for (std::int32_t sign : {1, -1}) {
      SCOPED_TRACE(sign * code);
      setLeader(1, {sign * code, 9, 0.3, 1.5, 7, 8});
      EXPECT_EQ(leader(1).size, sizes[static_cast<std::size_t>(code)]);
    }
  }

  // Leader numbers outside 1..2: refused, nothing written.
  for (std::int32_t i : {0, 3, -1}) {
    SCOPED_TRACE(i);
    const LeaderRead r = leader(i);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, 303);
    EXPECT_EQ(message(), "NUMERO DE LEADER INEXISTANT");
    EXPECT_EQ(r.symbol, -1);
    EXPECT_EQ(r.piece, -1);
  }
}

// The dimension line: segments (0, 0)-(10, 0) and (10, 0)-(10, 10), the
// arc about (20, 0) of radius 5 from 0 to pi/2. A leader ending at (10, 0)
// stands on both segments: the one along its direction is taken, else the
// last that holds it. On the arc at (20, 5) the tangent runs at pi (or 0).
TEST_F(Readout, PieceUnderTheLeadersEnd) {
  place(1, 0, 1);
  runScalars().typeCode = 1;
  struct Case {
    const char* name;
    bool curve;
    double x, y, direction;
    std::int32_t piece;
  };
  const Case cases[] = {
      {"on both segments, along the first", false, 10, 0, 0, 1},
      {"on both segments, along the first backwards", false, 10, 0, kPi, 1},
      {"on both segments, along the second", false, 10, 0, kPi / 2, 2},
      {"on both segments, along neither", false, 10, 0, kPi / 4, 2},
      {"on the arc, along its tangent", false, 20, 5, kPi, 3},
      {"on the arc, against its tangent", false, 20, 5, 0, 3},
      {"on the arc, across it", false, 20, 5, kPi / 2, 3},
      {"on no piece", false, 50, 50, 0, 0},
      {"a curve piece holds every point", true, 50, 50, 0, 4},
      {"a piece along it comes before the curve", true, 10, 0, kPi / 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.curve)
      setLine({{2, 1, 0}, {0, 0, 1}}, {{0, 0, 10, 0}, {10, 0, 10, 10}}, {{20, 0, 5, 0, kPi / 2}});
    else
      setLine({{2, 1, 0}}, {{0, 0, 10, 0}, {10, 0, 10, 10}}, {{20, 0, 5, 0, kPi / 2}});
    setLeader(1, {1, 0, 0.3, c.direction, c.x, c.y});
    const LeaderRead r = leader(1);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.path, 1);
    EXPECT_EQ(r.piece, c.piece);
  }
}

// A note walks its elements: one straight from (0, 0) to (10, 0), one
// circular about (20, 0) from (25, 0) to (20, 5).
TEST_F(Readout, ElementUnderANoteLeadersEnd) {
  place(1, 2, 1);
  setElement(1, {1, 2, 1, {0, 0}, {0, 0}, {10, 0}});
  setElement(2, {2, 2, 2, {20, 0}, {25, 0}, {20, 5}});
  struct Case {
    std::int32_t type;
    double x, y, direction;
    std::int32_t path, piece;
  };
  const Case cases[] = {
      {12, 0, 0, 0, 2, 1}, {12, 25, 0, kPi / 2, 2, 2}, {19, 25, 0, 3 * kPi / 2, 2, 2}, {17, 5, 5, 0, 2, 0},
      // Not a note: the dimension line, which has no piece.
      {10, 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    runScalars().typeCode = c.type;
    setLeader(1, {1, 0, 0.3, c.direction, c.x, c.y});
    const LeaderRead r = leader(1);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(r.piece, c.piece);
  }
}

TEST(OnPieceTests, SegmentsAndArcs) {
  struct Segment {
    Values start, end, point;
    double angle;
    std::int32_t on, sense;
  };
  const Segment segments[] = {
      {{0, 0}, {10, 0}, {5, 0}, 0, 2, 2},
      {{0, 0}, {10, 0}, {5, 0}, kPi, 2, 2},
      {{0, 0}, {10, 0}, {5, 0}, 2 * kPi, 2, 2},
      {{0, 0}, {10, 0}, {5, 0}, 0.1, 2, 1},
      {{0, 0}, {10, 0}, {10, 0}, 0, 2, 2},
      {{0, 0}, {10, 0}, {10 + 5e-7, 0}, 0, 2, 2},  // within the zero length past the end
      {{0, 0}, {10, 0}, {10.1, 0}, 0, 1, 1},
      {{0, 0}, {10, 0}, {5, 0.1}, 0, 1, 1},
      {{0, 0}, {0, -4}, {0, -1}, kPi / 2, 2, 2},
  };
  for (const Segment& s : segments) {
    SCOPED_TRACE(s.point[0]);
    std::int32_t on = -1, sense = -1;
    tcvgsl(s.start.data(), s.end.data(), s.point.data(), &s.angle, &on, &sense);
    EXPECT_EQ(on, s.on);
    EXPECT_EQ(sense, s.sense);
  }
  const double r = 5 / std::sqrt(2.0);
  struct Arc {
    Values centre, start, end, point;
    double angle;
    std::int32_t on, sense;
  };
  const Arc arcs[] = {
      {{0, 0}, {5, 0}, {0, 5}, {r, r}, 3 * kPi / 4, 2, 2},
      {{0, 0}, {5, 0}, {0, 5}, {r, r}, 7 * kPi / 4, 2, 2},
      {{0, 0}, {5, 0}, {0, 5}, {r, r}, 0, 2, 1},
      {{0, 0}, {5, 0}, {0, 5}, {-5, 0}, kPi / 2, 1, 1},  // on the circle, off the arc
      {{0, 0}, {5, 0}, {0, 5}, {4, 0}, kPi / 2, 1, 1},
      {{0, 0}, {0, -5}, {0, 5}, {5, 0}, kPi / 2, 2, 2},   // an arc through angle 0
      {{0, 0}, {0, 5}, {0, -5}, {5, 0}, kPi / 2, 1, 1},   // its complement
      {{0, 0}, {5, 0}, {0, 5}, {5, 0}, kPi / 2, 2, 2},    // its start
  };
  for (const Arc& a : arcs) {
    SCOPED_TRACE(std::to_string(a.point[0]) + " " + std::to_string(a.angle));
    std::int32_t on = -1, sense = -1;
    tcvgsc(a.centre.data(), a.start.data(), a.end.data(), a.point.data(), &a.angle, &on, &sense);
    EXPECT_EQ(on, a.on);
    EXPECT_EQ(sense, a.sense);
  }
}

// ---- Label text pieces -----------------------------------------------------------------

struct PieceRead {
  std::int32_t result = -1, cls = -1, count = -1, turnLock = -1, colour = -1, style = -1, status = -1;
  std::int32_t record[6] = {-1, -1, -1, -1, -1, -1};
  char characters[12];
  char font[8];
  double anchor[4] = {-1, -1, -1, -1}, frame[5] = {-1, -1, -1, -1, -1}, width = -1;
};
PieceRead textPiece(std::int32_t item, std::int32_t extra) {
  PieceRead r;
  std::memset(r.characters, '*', sizeof r.characters);
  std::memset(r.font, '*', sizeof r.font);
  r.result = tcvaxg(&kElement, &item, &extra, &r.cls, &r.count, r.characters, r.font, &r.turnLock, r.anchor,
                    r.record, r.frame, &r.width, &r.colour, &r.style, &r.status, sizeof r.characters, sizeof r.font);
  return r;
}

// Piece 1 is a stack; piece 2 the one text piece: six characters claimed
// in a text width of one word ("ABCD"), at (3, 4), 6 wide and 2 high, font
// "ISO" of slant 0.25 and spacing 0.15, graphic description 9, line width
// 0.35, colour 5, style 2. The label-wide record: path code 1, word 2 7,
// centre (11, 12), turn-lock 2.
TEST_F(Readout, LabelTextPiece) {
  place(2, 0, 0, 1);
  kor::label::clearLabelGroupTable();
  kor::label::labelGroupTable().role[35] = 1;  // one category: copied as they are
  piece(1, 2) = 19;
  std::memcpy(kor::vis::layout::piece(2) + 40, "ABCD", 4);
  piece(2, 39) = 6;
  piece(2, 4) = 9;
  setPieceReal(2, 21, 0.35);
  piece(2, 23) = 5;
  piece(2, 24) = 2;
  setPosition(2, 3, 4);
  setMetric(2, 6, 2);
  setFont(2, "ISO", 3.5, 1, 0.15);
  setReal(font(2), 17, 0.25);
  std::int32_t* line = labelLine();
  setWord(line, 1, 1);
  setWord(line, 2, 7);
  setReal(line, 7, 11);
  setReal(line, 9, 12);
  setWord(line, 15, 2);

  // The frame angle: corner 1 to corner 3 of the frame before placement.
  struct Case {
    const char* name;
    Values c1, c3;
    std::int32_t vertical, horizontal;
    double angle;
  };
  const Case cases[] = {
      {"level", {0, 4}, {10, 4}, 1, 1, 0},
      {"level, mirrored across the vertical", {0, 4}, {10, 4}, 2, 1, kPi},
      {"level, backwards", {10, 4}, {0, 4}, 1, 1, kPi},
      {"level within the zero length", {0, 4}, {10, 4 + 5e-7}, 1, 2, 0},
      {"upright", {0, 0}, {0, 10}, 1, 1, kPi / 2},
      {"upright, mirrored across the horizontal", {0, 0}, {0, 10}, 1, 2, 3 * kPi / 2},
      {"upright, downwards", {0, 10}, {0, 0}, 2, 1, 3 * kPi / 2},
      {"oblique", {0, 0}, {-1, -1}, 2, 2, 5 * kPi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setFrame(c.c1, {0, 0}, c.c3, {0, 0});
    setWord(line, 17, c.vertical);
    setWord(line, 18, c.horizontal);
    const PieceRead r = textPiece(1, 0);
    ASSERT_EQ(r.result, 0) << message();
    EXPECT_NEAR(r.frame[4], c.angle, 1e-12);
    EXPECT_EQ(r.record[1], c.horizontal);
    EXPECT_EQ(r.record[2], c.vertical);
  }

  const PieceRead r = textPiece(1, 255);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.cls, 1);
  EXPECT_EQ(r.count, 6);
  EXPECT_EQ(std::string(r.characters, sizeof r.characters), "ABCD********");
  EXPECT_EQ(std::string(r.font, 8), "ISO     ");
  EXPECT_EQ(r.turnLock, 2);
  expectValues(r.anchor, {3, 4, 11, 12});
  const std::int32_t record[6] = {1, 2, 2, 1, 7, 9};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(r.record[k], record[k]) << k;
  expectValues(r.frame, {6, 2, 0.25, 0.15});
  EXPECT_EQ(r.width, 0.35);
  EXPECT_EQ(r.colour, 5);
  EXPECT_EQ(r.style, 2);
  // Without the extra word the sixth record word is not written.
  EXPECT_EQ(textPiece(1, 0).record[5], -1);

  // A reversible piece of a text whose vertical reverse was taken: 3 minus
  // the vertical mirror code.
  piece(2, 2) = 15;
  runScalars().typeCode = 7;
  sessionContext().verticalReverse = 255;
  setWord(line, 17, 1);
  EXPECT_EQ(textPiece(1, 0).record[2], 2);
  runScalars().typeCode = 9;
  EXPECT_EQ(textPiece(1, 0).record[2], 1);

  // Pieces outside 1..the one text piece: refused.
  for (std::int32_t i : {0, 2}) {
    SCOPED_TRACE(i);
    const PieceRead refused = textPiece(i, 0);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.status, 303);
    EXPECT_EQ(message(), "NUMERO DE PIECE DE LIBELLE INEXISTANT");
    EXPECT_EQ(refused.cls, -1);
  }
  // A label whose groups the label table does not hold: the character
  // handling cannot be read.
  kor::label::clearLabelGroupTable();
  const PieceRead failed = textPiece(1, 0);
  EXPECT_EQ(failed.result, 1);
  EXPECT_EQ(failed.status, 136);
  EXPECT_EQ(message(), "ERREUR TCBGCP");
}

// ---- Terminator symbol figures and plain read-outs ----------------------------------------

TEST_F(Readout, PiecesOfALeadersSymbol) {
  place(1, 0, 2);
  setDescriptor(kSymbolDescriptor, Descriptor{2, 0, 0});
  // Leader 1: an open arrowhead (1, 1) (0, 0) (1, -1); leader 2: a group
  // that claims more values than its record holds.
  std::int32_t* record = recordTable(kSymbolDescriptor);
  const double arrow[6] = {1, 1, 0, 0, 1, -1};
  record[0] = 1, record[1] = 6;
  std::memcpy(record + 2, arrow, sizeof arrow);
  std::int32_t* second = record + kSymbolWords;
  second[0] = 1, second[1] = 40;
  struct Case {
    std::int32_t leader, piece, code;
    Values out;
  };
  const Case cases[] = {
      {1, 1, 1, {1, 1, 0, 0, 0, 0}},
      {1, 2, 1, {0, 0, 1, -1, 0, 0}},
      {1, 3, -1, {-1, -1, -1, -1, -1, -1}},
      {2, 1, -1, {-1, -1, -1, -1, -1, -1}},
      {3, 1, -1, {-1, -1, -1, -1, -1, -1}},
      {0, 1, -1, {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.leader) + " " + std::to_string(c.piece));
    std::int32_t code = -1;
    double out[6] = {-1, -1, -1, -1, -1, -1};
    tcvayg(&c.leader, &c.piece, &code, out);
    EXPECT_EQ(code, c.code);
    expectValues(out, c.out);
  }
}

TEST_F(Readout, LabelCornersInTheirOrders) {
  // Kept in outline order: corner 1 (1, 2), corner 3 (3, 4), corner 4 (5, 6),
  // corner 2 (7, 8).
  SessionContext& s = sessionContext();
  s.placedCorners[0] = {1, 2};
  s.placedCorners[1] = {3, 4};
  s.placedCorners[2] = {5, 6};
  s.placedCorners[3] = {7, 8};
  double corners[8];
  tcveli(corners);
  expectValues(corners, {7, 8, 1, 2, 3, 4, 5, 6});
  tcvgen(corners);
  expectValues(corners, {1, 2, 3, 4, 5, 6, 7, 8});
  const double extents[6] = {6, 2, 10, 14, 16, 12};
  std::memcpy(s.labelExtents, extents, sizeof extents);
  double width = 0, height = 0, topLeft[2], bottomRight[2];
  tcvbox(&width, &height, topLeft, bottomRight);
  EXPECT_EQ(width, 6);
  EXPECT_EQ(height, 2);
  expectValues(topLeft, {10, 14});
  expectValues(bottomRight, {16, 12});
}

// The extent over a store laid by hand: the placed label frame (0, 0) to
// (4, 3); the first of two dimension-line segments (one component),
// (-5, 1)-(2, 1); the first of two extension-line segments (one element),
// (1, -7)-(1, 2); leader 1's symbol a polyline (9, 1) (2, 2) and a circle
// about (2, 6) of radius 1.5; leader 2's record starts with 0 and is
// skipped. Minimum x -5, maximum x 9, minimum y -7, maximum y 7.5.
TEST_F(Readout, ExtentOfTheDrawnElement) {
  place(1, 1, 2);
  SessionContext& s = sessionContext();
  s.placedCorners[0] = {0, 3};
  s.placedCorners[1] = {4, 3};
  s.placedCorners[2] = {4, 0};
  s.placedCorners[3] = {0, 0};
  setLine({{2, 0, 0}}, {{-5, 1, 2, 1}, {100, 100, 100, 100}}, {});
  setDescriptor(15, Descriptor{2, 0, 0});
  const double extension[8] = {1, -7, 1, 2, 0, 200, 0, 200};
  std::memcpy(recordTable(15), extension, sizeof extension);
  setDescriptor(kSymbolDescriptor, Descriptor{2, 0, 0});
  std::int32_t* first = recordTable(kSymbolDescriptor);
  const double line[4] = {9, 1, 2, 2}, circle[5] = {2, 6, 1.5, 0, 2 * kPi};
  first[0] = 1, first[1] = 4;
  std::memcpy(first + 2, line, sizeof line);
  first[10] = 2, first[11] = 5;
  std::memcpy(first + 12, circle, sizeof circle);
  std::int32_t* second = first + kSymbolWords;
  second[0] = 0, second[1] = 5;
  const double far[5] = {500, 500, 50, 0, 1};
  std::memcpy(second + 2, far, sizeof far);

  const readout::Extent e = readout::drawnExtent();
  EXPECT_EQ(e.minX, -5);
  EXPECT_EQ(e.maxX, 9);
  EXPECT_EQ(e.minY, -7);
  EXPECT_EQ(e.maxY, 7.5);
  // Without anything drawn the extent is the bounds' starting values.
  workStore() = WorkStore{};
  s = SessionContext{};
  runScalars().elementCount = runScalars().leaderCount = 0;
  const readout::Extent none = readout::drawnExtent();
  EXPECT_EQ(none.minX, 0);  // the four corners at the origin
  EXPECT_EQ(none.maxY, 0);
}

}  // namespace
