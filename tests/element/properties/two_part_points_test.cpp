// The three points of a dimension line in two parts or of a leader: the
// merge of the drawn pieces and the common-point search as a table, then
// the reader that draws the element.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "element/properties/two_part_points.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using namespace kor::element::twopart;

LinePiece piece(std::int32_t component, double x1, double y1, double x2, double y2, std::int32_t kind = 1) {
  return LinePiece{component, kind, {x1, y1}, {x2, y2}};
}

std::vector<double> xy(const Point& a) { return {a.x, a.y}; }

TEST(TwoPartPoints, MergeAndCommonPoint) {
  struct Case {
    const char* name;
    std::int32_t layout;
    std::vector<LinePiece> pieces;
    Fault fault;
    std::vector<double> p, q, r;  // P is checked for layouts 4 and 5 only
    std::int32_t pieceKind;
    bool arcEnd;
    std::int32_t hook = 1;
    const char* farEnd = "LXYLC1";  // layout 3
  };
  const Case cases[] = {
      // Layout 3: A = (0,0)-(10,0); the piece (10,0)-(15,0) is farthest
      // from A1 by its second end (225), so A = (A1, P2); B meets A2.
      {"merge: (A1, P2)", 3,
       {piece(1, 0, 0, 10, 0), piece(1, 10, 0, 15, 0), piece(2, 15, 0, 15, 8)},
       Fault::kNone, {}, {15, 0}, {15, 8}, 1, false},
      // A = (10,0)-(20,0), P = (5,0)-(10,0): |A2P1| = 225 is the largest,
      // A = (P1, A2) = (5,0)-(20,0); B meets A1.
      {"merge: (P1, A2)", 3,
       {piece(1, 10, 0, 20, 0), piece(1, 5, 0, 10, 0), piece(2, 5, 0, 5, -3)},
       Fault::kNone, {}, {5, 0}, {5, -3}, 1, false},
      // A = (0,0)-(4,0), P = (4,0)-(-6,0): |A2P2| = 100, A = (P2, A2);
      // B's second end meets A1 = (-6,0).
      {"merge: (P2, A2)", 3,
       {piece(1, 0, 0, 4, 0), piece(1, 4, 0, -6, 0), piece(2, -6, 7, -6, 0)},
       Fault::kNone, {}, {-6, 0}, {-6, 7}, 1, false},
      // A = (0,0)-(4,0), P = (0,3)-(4,3): |A1P2| = |A2P1| = 25 tie, the
      // first wins: A = (A1, P2) = (0,0)-(4,3), B meets A2.
      {"merge: exact tie takes the first", 3,
       {piece(1, 0, 0, 4, 0), piece(1, 0, 3, 4, 3), piece(2, 4, 3, 9, 3)},
       Fault::kNone, {}, {4, 3}, {9, 3}, 1, false},
      // Only the last piece of the second part counts; other components
      // are passed over.
      {"last second-part piece, others skipped", 3,
       {piece(2, 50, 50, 60, 60), piece(6, 0, 0, 1, 1), piece(1, 0, 0, 10, 0), piece(2, 10, 0, 10, 4)},
       Fault::kNone, {}, {10, 0}, {10, 4}, 1, false},
      // The first part an arc ending at the common point: the arc-end flag.
      {"arc meeting B at its second end", 3,
       {piece(1, 0, 0, 10, 0, 2), piece(2, 10, 0, 10, 5)}, Fault::kNone, {}, {10, 0}, {10, 5}, 2, true},
      {"arc meeting B at its first end", 3,
       {piece(1, 0, 0, 10, 0, 2), piece(2, 0, 5, 0, 0)}, Fault::kNone, {}, {0, 0}, {0, 5}, 2, false},
      // The last first-part piece is a segment: no arc end.
      {"piece kind of the last first-part piece", 3,
       {piece(1, 0, 0, 10, 0, 2), piece(1, 10, 0, 12, 0, 1), piece(2, 12, 0, 12, 5)},
       Fault::kNone, {}, {12, 0}, {12, 5}, 1, false},
      // Layout 5: squared distance 8.1e-7 is one point, 1.21e-6 is not.
      {"leader parts 0.0009 apart", 5,
       {piece(3, -10, 0, 0, 0), piece(4, 0, 0.0009, 0, 10)},
       Fault::kNone, {-10, 0}, {0, 0.0009}, {0, 10}, 0, false},
      {"leader parts 0.0011 apart", 5,
       {piece(3, -10, 0, 0, 0), piece(4, 0, 0.0011, 0, 10)}, Fault::kNoCommonPoint, {}, {}, {}, 0, false},
      // Pairs are tried (A1,B1), (A1,B2), (A2,B1), (A2,B2): A1 and B2 meet.
      {"leader parts meeting at A1 and B2", 5,
       {piece(3, 1, 1, 8, 8), piece(4, 5, 0, 1, 1)}, Fault::kNone, {8, 8}, {1, 1}, {5, 0}, 0, false},
      // Layout 4: the last leader piece, R = (0, 0); a second part is not
      // looked for, nor a common point.
      {"leader in one part", 4,
       {piece(3, 1, 2, 3, 4), piece(3, 5, 6, 7, 8), piece(4, 90, 90, 99, 99)},
       Fault::kNone, {5, 6}, {7, 8}, {0, 0}, 0, false},
      // The hook names the dimension-line end that layout 3 takes as P;
      // layouts 4 and 5 do not look at it.
      {"hook 2: LXYLC2", 3, {piece(1, 0, 0, 10, 0), piece(2, 10, 0, 10, 5)}, Fault::kNone, {}, {10, 0}, {10, 5},
       1, false, 2, "LXYLC2"},
      {"hook 3 names no end", 3, {piece(1, 0, 0, 10, 0), piece(2, 10, 0, 10, 5)}, Fault::kBadHook, {}, {}, {}, 1,
       false, 3},
      {"hook 0 on a leader", 5, {piece(3, -10, 0, 0, 0), piece(4, 0, 0, 0, 10)}, Fault::kNone, {-10, 0}, {0, 0},
       {0, 10}, 0, false, 0},
      {"layout 3 without its second part", 3, {piece(1, 0, 0, 1, 0)}, Fault::kMissingPart, {}, {}, {}, 1, false},
      {"layout 3 without its first part", 3, {piece(2, 0, 0, 1, 0)}, Fault::kMissingPart, {}, {}, {}, 0, false},
      {"layout 5 without its second part", 5, {piece(3, 0, 0, 1, 0), piece(2, 1, 0, 2, 0)}, Fault::kMissingPart,
       {}, {}, {}, 0, false},
      {"layout 4 without a leader piece", 4, {piece(1, 0, 0, 1, 0)}, Fault::kMissingPart, {}, {}, {}, 0, false},
      {"no piece at all", 5, {}, Fault::kMissingPart, {}, {}, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = twoPartPoints(c.layout, c.hook, c.pieces);
    ASSERT_EQ(out.fault, c.fault);
    EXPECT_EQ(out.pieceKind, c.pieceKind);
    if (c.fault != Fault::kNone) continue;
    if (c.layout == 3) {
      EXPECT_EQ(std::string(out.farEndField), c.farEnd);
    } else {
      EXPECT_EQ(out.farEndField, nullptr);
      EXPECT_EQ(xy(out.p), c.p);
    }
    EXPECT_EQ(xy(out.q), c.q);
    EXPECT_EQ(xy(out.r), c.r);
    EXPECT_EQ(out.arcEnd, c.arcEnd);
  }
}

struct Answer {
  std::int32_t result = -1;
  double p[2] = {-1, -1}, q[2] = {-1, -1}, r[2] = {-1, -1};
  std::int32_t pieceKind = -1, hook = -1, status = -1;
  std::uint8_t arcEnd = 7;
};

Answer read(std::int32_t element, std::int32_t layout) {
  Answer a;
  a.result = tcglcl(&element, &layout, a.p, a.q, a.r, &a.pieceKind, &a.arcEnd, &a.hook, &a.status);
  return a;
}

TEST(TwoPartPoints, OnlyForTwoPartsOrLeaders) {
  kor::test::DistanceDimension d;
  d.subtype = 2;
  const std::int32_t e = d.build();
  const long drawn = fx::callCount("lbatch");
  for (std::int32_t layout : {1, 2, 6}) {
    SCOPED_TRACE(layout);
    ChainRecorder rec;
    const Answer a = read(e, layout);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{3, 130}));
    EXPECT_EQ(rec.text(" VAL01"), "UNIQUEMENT POUR LDC 2 PARTIES OU LEADERS");
    EXPECT_EQ(a.hook, -1);
  }
  // The element was not drawn.
  EXPECT_EQ(fx::callCount("lbatch"), drawn);

  kor::test::DistanceDimension text;  // subtype 1: not a dimension
  ChainRecorder rec;
  EXPECT_EQ(read(text.build(), 3).result, 1);
  EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{2, 130}));
}

// The plain dimension with the label scales set, so that the run draws it.
kor::test::DistanceDimension drawable() {
  kor::test::DistanceDimension d;
  d.subtype = 2;
  d.standardValues = {{"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  return d;
}

TEST(TwoPartPoints, ARunThatLaysOutNothingHasNoParts) {
  // A call that finds both parts of a leader first: the next call keeps
  // nothing of it.
  kor::test::DistanceDimension leader = drawable();
  leader.leader = 2;
  leader.leaderPart = 2;
  leader.leaderKind = 2;
  ASSERT_EQ(read(leader.build(), 5).result, 0);

  // Drawn only with its set: the run lays nothing out.
  kor::test::DistanceDimension d;
  d.subtype = 2;
  d.lineParts = 2;
  d.endSelector = 2;
  d.lvisua = 5;
  const std::int32_t e = d.build();
  for (std::int32_t layout : {3, 4, 5}) {
    SCOPED_TRACE(layout);
    ChainRecorder rec;
    const Answer a = read(e, layout);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{3});
    EXPECT_EQ(rec.text(" VAL01"), "PARTIE DE LDC OU DE LEADER NON TRACEE");
    EXPECT_EQ(a.hook, 2);
    // Nothing answered from an earlier call or left behind.
    EXPECT_EQ(a.p[0], -1);
    EXPECT_EQ(a.arcEnd, 7);
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(TwoPartPoints, ReadFromTheDrawnElement) {
  // The leader drawn in one or two parts ends at the label, which sits on
  // the middle (60, 20) of the line from (10, 20) to (110, 20): both parts
  // of the two-part leader are that point.
  struct Case {
    std::int32_t leaderKind, layout;
    std::vector<double> r;
  };
  for (const Case& c : {Case{1, 4, {0, 0}}, Case{2, 5, {60, 20}}}) {
    SCOPED_TRACE(c.layout);
    kor::test::DistanceDimension d = drawable();
    d.leader = 2;
    d.leaderPart = 2;
    d.leaderKind = c.leaderKind;
    ChainRecorder rec;
    const Answer a = read(d.build(), c.layout);
    ASSERT_EQ(a.result, 0);
    EXPECT_TRUE(rec.numbers().empty());
    EXPECT_EQ((std::vector<double>{a.p[0], a.p[1], a.q[0], a.q[1]}), (std::vector<double>{60, 20, 60, 20}));
    EXPECT_EQ((std::vector<double>{a.r[0], a.r[1]}), c.r);
    EXPECT_EQ(a.hook, 1);
    EXPECT_EQ(a.arcEnd, 0);
    EXPECT_EQ(a.pieceKind, -1);  // only a line in two parts answers it
  }

  // The line drawn in two parts whose second part is drawn as a point away
  // from the first: no common point, the hook and the piece kind answered.
  kor::test::DistanceDimension d = drawable();
  d.lineParts = 2;
  d.endSelector = 2;
  ChainRecorder rec;
  const Answer a = read(d.build(), 3);
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{3});
  EXPECT_EQ(rec.text(" VAL01"), "PAS DE POINT COMMUN");
  EXPECT_EQ(a.hook, 2);
  EXPECT_EQ(a.pieceKind, 1);
  EXPECT_EQ(a.p[0], -1);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
