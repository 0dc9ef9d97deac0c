// Geometry getters of user programs: the attachment and leader points of a
// dimension, each from the stored lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/element/label_fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/visualisation/plain_dimension.h"
#include "visualisation/visualisation.h"
#include "tests/support/run_checks.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;
using Pair = std::array<double, 2>;

struct Drawn {
  std::int32_t result, count = -1, kind = -1, leaderKind = -1, status = -1;
  double p1[2] = {-9, -9}, p2[2] = {-9, -9}, corner[2] = {-9, -9}, line1[2] = {-9, -9},
         line2[2] = {-9, -9}, end[2] = {-9, -9};
};

Drawn pointsOf(std::int32_t element) {
  Drawn d{};
  for (double* p : {d.p1, d.p2, d.corner, d.line1, d.line2, d.end}) p[0] = p[1] = -9;
  d.count = d.kind = d.leaderKind = d.status = -1;
  d.result = gyrpdi(nullptr, &element, &d.count, &d.kind, &d.leaderKind, d.p1, d.p2, d.corner,
                    d.line1, d.line2, d.end, &d.status);
  return d;
}

Pair pair(const double* p) { return {p[0], p[1]}; }

TEST(DimensionPoints, LeaderAndAttachmentPointsByCase) {
  // Whatever direction word a line has, the list it chooses holds its
  // stored point (the reader swaps the two lists by the same word).
  struct Case {
    const char* name;
    int geometryKind, segmentType, endByte1, endByte2;
    Pair corner, end;
  };
  const Case cases[] = {
      {"straight lines, words 1 and 0", 1, 1, 1, 0, {0, 0}, {0, 0}},
      {"words 0 and 1", 1, 1, 0, 1, {0, 0}, {0, 0}},
      {"a leader with a corner", 2, 1, 1, 1, {60, 40}, {0, 0}},
      {"arc lines give the end point", 1, 2, 1, 1, {0, 0}, {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::test::freshHost();
    DistanceDimension d;
    d.subtype = 2;  // a dimension
    d.geometryKind = c.geometryKind;
    d.centre = {60, 40};
    d.lines[0].segmentType = d.lines[1].segmentType = c.segmentType;
    d.lines[0].centre = {5, 6};
    d.lines[1].centre = {7, 8};
    d.lines[0].endByte = c.endByte1;
    d.lines[1].endByte = c.endByte2;
    const Drawn r = pointsOf(d.build());
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.kind, c.segmentType);
    EXPECT_EQ(r.leaderKind, c.geometryKind);
    EXPECT_EQ(pair(r.p1), (Pair{10, 20}));
    EXPECT_EQ(pair(r.p2), (Pair{110, 20}));
    EXPECT_EQ(pair(r.corner), c.corner);
    EXPECT_EQ(pair(r.line1), (Pair{10, 0}));
    EXPECT_EQ(pair(r.line2), (Pair{110, 0}));
    EXPECT_EQ(pair(r.end), c.end);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "GYRPTX  ");
  }
}

TEST(DimensionPoints, AFailedReadClearsTheOutputsAndIsTranslated) {
  const std::int32_t e = fx::createElement(37, 1);  // no blocks to read
  const Drawn r = pointsOf(e);
  EXPECT_EQ(r.result, 1);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(pair(r.p1), (Pair{0, 0}));
  EXPECT_EQ(pair(r.end), (Pair{0, 0}));
  const std::int32_t unknown = 99999;
  EXPECT_EQ(pointsOf(unknown).result, 1);
}

// ---- Read from a drawing ---------------------------------------------------

// A plain distance dimension from (0, 0) to (20, 0) made through the element
// interface, its extension lines starting at (0, -10) and (20, -10): under
// ISO extension line 1 is drawn from (0, -9) to (0, 2), a straight element.
class DrawnGetters : public kortest::LabelFixture {
 protected:
  static std::int32_t plainDimension() { return kor::test::preparedDistanceDimension(20); }
};

TEST_F(DrawnGetters, AStraightElementHasNoCentre) {
  const std::int32_t e = plainDimension(), one = 1;
  std::int32_t code = -1, colour = -1, style = -1, word4 = -1, status = -1;
  double width = -1, points[6] = {-7, -7, -7, -7, -7, -7};
  for (auto entry : {gygalg, gygal2}) {
    ASSERT_EQ(entry(nullptr, &e, &one, &code, &width, &colour, &style, &word4, points, &status), 0)
        << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(word4, 1);
    const double want[6] = {0, -9, 0, 2, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(points[k], want[k], 1e-9) << k;
    EXPECT_EQ(fx::liveWorkAreas(), 0u);  // the run was ended
  }
}

TEST_F(DrawnGetters, AnItemOutsideTheCountIsRefusedAndTheRunEnded) {
  const std::int32_t e = plainDimension(), none = 0, three = 3;
  std::int32_t code = 0, colour = 0, style = 0, word4 = 0, status = 0;
  double width = 0, points[6] = {};
  for (const std::int32_t* item : {&none, &three}) {
    EXPECT_EQ(gygalg(nullptr, &e, item, &code, &width, &colour, &style, &word4, points, &status), 1);
    EXPECT_NE(status, 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
  const std::int32_t unknown = 99999;
  EXPECT_EQ(gygalg(nullptr, &unknown, &three, &code, &width, &colour, &style, &word4, points, &status), 1);
}

TEST_F(DrawnGetters, LeadersAndTheExtentFromTheElementsBlocks) {
  const std::int32_t e = plainDimension(), one = 1;
  std::int32_t symbol = -1, colour = -1, word4 = -1, style = -1, size = -1, path = -1, piece = -1,
               status = -1;
  double width = -1, points[4] = {};
  ASSERT_EQ(gygayi(nullptr, &e, &one, &symbol, &width, &colour, &word4, &style, points, &size, &path,
                   &piece, &status),
            0);
  EXPECT_EQ(symbol, 1);  // an open arrowhead
  EXPECT_EQ(path, 1);    // a dimension
  EXPECT_NEAR(points[2], 0, 1e-9);  // its end stands at (0, 0)
  EXPECT_NEAR(points[3], 0, 1e-9);

  // The extent is the one drawn from the element's entity key: block k at
  // its first data word counted from 1.
  std::int64_t key[8] = {};
  for (std::int32_t code = 160; code <= 167; ++code)
    if (fx::hasItem(e, code)) key[code - 160] = fx::itemBase(e, code) + 1;
  double expected[8] = {}, extent[8] = {}, corners[8] = {};
  ASSERT_EQ(tcven3(key, expected, &status), 0);
  ASSERT_EQ(gygenc(nullptr, &e, extent, &status), 0);
  std::int32_t out1 = -1, out2 = -1;
  ASSERT_EQ(gygen2(nullptr, &e, corners, &out1, &out2, &status), 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(extent[k], expected[k]) << k;
    EXPECT_EQ(corners[k], expected[k]) << k;
  }
  EXPECT_NE(expected[0], expected[2]);  // the frame has a width
  EXPECT_EQ(out1, 0);
  EXPECT_EQ(out2, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
