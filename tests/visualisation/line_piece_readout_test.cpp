// Read-out of the dimension line's pieces over a work store filled by the
// test: the piece count, the pieces over the components in order with
// their component's attributes, arcs by their end points, the sweep past a
// full circle, curve pieces, and piece numbers outside the count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

struct Comp {
  std::int32_t type, colour, style;
  double width;
  std::int32_t segments, arcs, curves;
};

// The store as a drawn line leaves it: COMPONENTS, then SEGMENTS (x1 y1 x2
// y2) and ARCS (centre, radius, start and end angle) in their tables, and
// one leader record ending at LEADER_END when given.
void fill(const std::vector<Comp>& components, const std::vector<std::vector<double>>& segments,
          const std::vector<std::vector<double>>& arcs, const double* leaderEnd = nullptr) {
  workStore() = WorkStore{};
  workStore().word(kPositionSettingsWord) = static_cast<std::int32_t>(components.size());
  for (std::size_t c = 0; c < components.size(); ++c) {
    const Comp& k = components[c];
    Component rec;
    rec.number = static_cast<std::int32_t>(c + 1);
    rec.type = k.type;
    rec.colour = k.colour;
    rec.style = k.style;
    rec.width = k.width;
    rec.segments = k.segments;
    rec.arcs = k.arcs;
    rec.curves = k.curves;
    writeComponent(componentRecord(static_cast<std::int32_t>(c + 1)), rec);
  }
  setDescriptor(kSegmentDescriptor, Descriptor{static_cast<std::int32_t>(segments.size()), 0, 0});
  setDescriptor(kArcDescriptor, Descriptor{static_cast<std::int32_t>(arcs.size()), 0, 0});
  for (std::size_t i = 0; i < segments.size(); ++i)
    std::memcpy(segmentRecord(static_cast<std::int32_t>(i + 1)), segments[i].data(), 4 * sizeof(double));
  for (std::size_t i = 0; i < arcs.size(); ++i)
    std::memcpy(arcRecord(static_cast<std::int32_t>(i + 1)), arcs[i].data(), 5 * sizeof(double));
  runScalars().leaderCount = leaderEnd != nullptr ? 1 : 0;
  // The leader table after the three component records.
  setDescriptor(kLeaderDescriptor, Descriptor{leaderEnd != nullptr ? kLeaderWords : 0, 3 * kComponentWords, 0});
  if (leaderEnd != nullptr) {
    std::int32_t* leader = recordTable(kLeaderDescriptor);
    std::memcpy(leader + 10, leaderEnd, 2 * sizeof(double));
  }
}

std::int32_t pieceCount() {
  std::int32_t c[8] = {-1, -1, -1, -1, -1, -1, -1, -1}, status = -1;
  const std::int32_t element = 5;
  EXPECT_EQ(tcvanl(&element, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &status), 0);
  EXPECT_EQ(status, 0);
  // No label, element or curve in these stores.
  for (int k : {0, 1, 4, 5, 6, 7}) EXPECT_EQ(c[k], 0) << "count " << k + 1;
  return c[2];
}

struct Read {
  std::int32_t result = -1, kindWord = -1, colour = -1, style = -1, pieceKind = -1;
  double width = -1;
  std::vector<double> geometry = std::vector<double>(6, -1);
  std::int32_t status = -1;
};

Read piece(std::int32_t i) {
  Read r;
  const std::int32_t element = 5;
  r.result = tcvadk(&element, &i, &r.kindWord, &r.width, &r.colour, &r.style, &r.pieceKind, r.geometry.data(),
                    &r.status);
  return r;
}

TEST(LinePieceReadout, PiecesOverTheComponentsInOrder) {
  // Component 1: two segments and an arc; component 2 (type 7): a segment
  // and its curve piece.
  fill({{1, 4, 2, 0.35, 2, 1, 0}, {7, 9, 3, 0.5, 1, 0, 1}},
       {{0, 0, 10, 0}, {10, 0, 20, 0}, {30, 0, 40, 5}}, {{5, 5, 2, 0, kPi / 2}});
  EXPECT_EQ(pieceCount(), 5);

  struct Expected {
    std::int32_t kindWord, colour, style;
    double width;
    std::int32_t pieceKind;
    std::vector<double> geometry;
  };
  const Expected expected[] = {
      {1, 4, 2, 0.35, 1, {0, 0, 10, 0, 0, 0}},
      {1, 4, 2, 0.35, 1, {10, 0, 20, 0, 0, 0}},
      {1, 4, 2, 0.35, 2, {7, 5, 5, 7, 5, 5}},   // ends at angles 0 and pi/2, then the centre
      {6, 9, 3, 0.5, 1, {30, 0, 40, 5, 0, 0}},  // type 7 answered as 6
      {0, 0, 0, 0, 3, {0, 0, 0, 0, 0, 0}},      // the curve piece: no geometry
  };
  for (std::int32_t i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const Expected& e = expected[i - 1];
    const Read r = piece(i);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.kindWord, e.kindWord);
    EXPECT_EQ(r.colour, e.colour);
    EXPECT_EQ(r.style, e.style);
    EXPECT_EQ(r.width, e.width);
    EXPECT_EQ(r.pieceKind, e.pieceKind);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(r.geometry[k], e.geometry[k], 1e-12) << k;
  }

  // Numbers outside 1..5 name no piece: refused, the outputs untouched.
  for (std::int32_t i : {0, 6, -1}) {
    SCOPED_TRACE(i);
    const Read r = piece(i);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, 303);
    EXPECT_EQ(message(), "NUMERO DE PIECE DE LIGNE DE COTE INEXISTANT");
    EXPECT_EQ(r.pieceKind, -1);
    EXPECT_EQ(r.geometry, std::vector<double>(6, -1));
  }
}

TEST(LinePieceReadout, ArcsSweepingAFullCircle) {
  const double leaderEnd[2] = {3, 4};
  struct Case {
    const char* name;
    double end;
    bool leader;
    std::vector<double> geometry;
  };
  const Case cases[] = {
      {"more than 2 pi: the first leader's end twice", 2 * kPi + 0.1, true, {3, 4, 3, 4, 1, 1}},
      {"exactly 2 pi: the points at both angles", 2 * kPi, true, {3, 1, 3, 1, 1, 1}},
      {"more than 2 pi without a leader record", 2 * kPi + kPi / 2, false, {3, 1, 1, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill({{2, 1, 1, 0.25, 0, 1, 0}}, {}, {{1, 1, 2, 0, c.end}}, c.leader ? leaderEnd : nullptr);
    ASSERT_EQ(pieceCount(), 1);
    const Read r = piece(1);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.pieceKind, 2);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(r.geometry[k], c.geometry[k], 1e-12) << k;
  }
}

TEST(LinePieceReadout, CountsOnlyWhatTheTablesHold) {
  // The component claims five segments and two curves; the segment table
  // holds two records and a line one curve piece.
  fill({{1, 1, 1, 0.25, 5, 0, 2}}, {{0, 0, 1, 0}, {1, 0, 2, 0}}, {});
  EXPECT_EQ(pieceCount(), 3);
  EXPECT_EQ(piece(2).geometry, (std::vector<double>{1, 0, 2, 0, 0, 0}));
  EXPECT_EQ(piece(3).pieceKind, 3);
  EXPECT_EQ(piece(4).result, 1);
  // A store with no component gives no piece.
  fill({}, {}, {});
  EXPECT_EQ(pieceCount(), 0);
  EXPECT_EQ(piece(1).result, 1);
}

}  // namespace
