// The note path's frame drivers: each stops at its first failed step and
// names it, with no work area left held; on a note with two attachment
// lines each draws its frame points, the attachment segments that end at
// them and, for the underline and the stub rectangle, its frame segment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/visualisation/list_readout.h"
#include "tests/visualisation/note_fixture.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;
namespace vis = kor::vis;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// An opened dimension whose element table of nine elements lies in the
// label layout area's static room.
std::int32_t openedWithTables(std::int32_t typeCode, std::int32_t dataLevel) {
  kor::test::DistanceDimension dimension;
  const std::int32_t e = dimension.open();
  std::int32_t status = 0;
  EXPECT_EQ(tcbigc(&e, &status), 0) << message();
  vis::RunScalars& run = vis::runScalars();
  run.elementCount = 9;
  run.typeCode = typeCode;
  run.dataLevel = dataLevel;
  run.notePointCount = 0;
  vis::setDescriptor(13, {24 * 9, 0, 0});
  vis::setDescriptor(14, {12, 24 * 9, 0});
  return e;
}

TEST(NotePath, FrameDriversStopAtARefusedElementTable) {
  using Driver = std::int32_t (*)(const std::int32_t*, std::int32_t*) noexcept;
  const struct {
    const char* name;
    Driver driver;
  } drivers[] = {{"tcvnos", tcvnos}, {"tcvnoc", tcvnoc}, {"tcvnog", tcvnog}, {"tcvnob", tcvnob}};
  for (const auto& d : drivers) {
    SCOPED_TRACE(d.name);
    fx::reset();
    const std::int32_t e = openedWithTables(12, 21);
    fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(d.driver(&e, &status), 1);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

TEST(NotePath, PlainRectanglePointsComeBeforeTheElementTable) {
  // Below data level 9 or for type 13 the plain rectangle's nine points are
  // computed before the element table; otherwise the stub rectangle's after
  // it (and the head record), so a refused table leaves no points.
  const struct {
    std::int32_t typeCode, dataLevel, points;
  } cases[] = {{13, 12, 9}, {12, 8, 9}, {12, 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.typeCode) + " at level " + std::to_string(c.dataLevel));
    fx::reset();
    const std::int32_t e = openedWithTables(c.typeCode, c.dataLevel);
    fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(tcvnoc(&e, &status), 1);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
    EXPECT_EQ(vis::runScalars().notePointCount, c.points);
  }
}

// ---- Drivers over a note with two attachment lines ------------------------------------------
// The note of tests/visualisation/note_fixture.h: label frame (0, 0)-(10, 4),
// lines from (-8, 8) and (18, 8), stub lengths 2 and 1.

class NoteDrivers : public kor::test::NoteTest {
 protected:
  void expectSegment(std::int32_t d, std::int32_t k, const std::vector<double>& want) {
    SCOPED_TRACE("table " + std::to_string(d) + " segment " + std::to_string(k));
    const std::vector<double> got = segment(d, k);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
  }
  void expectArrowheadsDrawn() {
    // Both leaders carry a closed arrowhead outline whose tip is the line's
    // free end.
    ASSERT_EQ(vis::descriptor(19).count, 2);
    for (std::int32_t i = 0; i < 2; ++i) {
      const std::int32_t* r = vis::recordTable(19) + 36 * i;
      EXPECT_EQ(r[0], 1);
      EXPECT_EQ(r[1], 8);
      EXPECT_NEAR(vis::realAt(r + 6), i == 0 ? -8 : 18, 1e-12);
      EXPECT_NEAR(vis::realAt(r + 8), 8, 1e-12);
    }
  }
};

TEST_F(NoteDrivers, CircleLinesEndAtTheirCirclePoints) {
  // Centre (5, 2), radius |c3 - c1| / 2 = 5, from the label's x direction
  // counter-clockwise: point 5 at pi is (0, 2), point 7 at 3 pi/2 is (5, -3).
  const std::int32_t e = openNote(12, 8, 5, 7);
  askFrame(3);
  std::int32_t status = -1;
  ASSERT_EQ(tcvnob(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(vis::runScalars().notePointCount, 9);
  ASSERT_EQ(vis::descriptor(15).count, 2);
  expectSegment(15, 1, {-8, 8, 0, 2});
  expectSegment(15, 2, {18, 8, 5, -3});
  expectArrowheadsDrawn();
}

TEST_F(NoteDrivers, UnderlineAndCircleTogetherKeepTheUnderlineAndTakeTheCircleLines) {
  // Lines at points 1 and 2. Underline with alignment 3 (m = 2, offset 0):
  // A' = c2, B' = c4, both ends attached so both take length 1 (2): point 1
  // (-2, 0), point 2 (12, 0), drawn as the dimension line's segment. The
  // circle driver then rebuilds the attachment segments to circle points 1
  // (10, 2) and 2 (5 + 5 cos 45, 2 + 5 sin 45).
  const std::int32_t e = openNote(12, 8, 1, 2);
  askFrame(1);
  askFrame(3);
  vis::layout::setWord(vis::layout::labelLine(), 12, 3);
  std::int32_t status = -1;
  ASSERT_EQ(tcvnos(&e, &status), 0) << message();
  EXPECT_EQ(vis::runScalars().notePointCount, 3);
  expectSegment(15, 1, {-8, 8, -2, 0});
  expectSegment(15, 2, {18, 8, 12, 0});
  ASSERT_EQ(tcvnob(&e, &status), 0) << message();
  EXPECT_EQ(vis::runScalars().notePointCount, 9);
  const double r45 = 5 * std::sqrt(0.5);
  ASSERT_EQ(vis::descriptor(15).count, 2);
  expectSegment(15, 1, {-8, 8, 10, 2});
  expectSegment(15, 2, {18, 8, 5 + r45, 2 + r45});
  ASSERT_EQ(vis::descriptor(10).count, 1);
  expectSegment(10, 1, {-2, 0, 12, 0});
  expectArrowheadsDrawn();
}

TEST_F(NoteDrivers, RectangleStubLineOnlyWithElementsAtFiveOrSeven) {
  // Data level 12: the stub rectangle. Lines at 5 and 7 give stubs of length
  // 1 (2) along v = (1, 0): point 5 (-2, 2), point 7 (12, 2), and the stub
  // line between them. Lines at 1 and 4 give the plain side middles and no
  // stub line.
  struct Case {
    std::int32_t first, second;
    std::vector<double> one, two;
    bool stubLine;
  } cases[] = {
      {5, 7, {-8, 8, -2, 2}, {18, 8, 12, 2}, true},
      {1, 4, {-8, 8, 0, 4}, {18, 8, 10, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
    const std::int32_t e = openNote(12, 12, c.first, c.second);
    askFrame(2);
    std::int32_t status = -1;
    ASSERT_EQ(tcvnoc(&e, &status), 0) << message();
    EXPECT_EQ(vis::runScalars().notePointCount, 9);
    expectSegment(15, 1, c.one);
    expectSegment(15, 2, c.two);
    if (c.stubLine) {
      ASSERT_EQ(vis::descriptor(10).count, 1);
      expectSegment(10, 1, {-2, 2, 12, 2});
    } else {
      EXPECT_EQ(vis::descriptor(10).count, 0);
    }
    expectArrowheadsDrawn();
    // In the list the stub line is the line component's polyline (class 2,
    // code 1), ahead of the two attachment lines.
    std::int32_t colourSource = 0;
    ASSERT_EQ(tcvamn(&e, &colourSource, nullptr, nullptr, &status), 0) << message();
    using namespace kor::test::readout;
    ASSERT_EQ(count(2), c.stubLine ? 3 : 2);
    if (c.stubLine) {
      EXPECT_EQ(key(2, 1), 0x01001200);
      EXPECT_EQ(runValues(2, 1, 1), (std::vector<double>{-2, 2, 12, 2}));
    }
    vis::giveBackEverything();
  }
}

TEST_F(NoteDrivers, GdtBoxesTakeAWorkAreaAndNumberEightPointsPerBox) {
  // Type 11 with two boxed pieces: box 1 (0, 0) (10, 0) (10, 4) (0, 4), box
  // 2 (10, 0) (14, 0) (14, 4) (10, 4). Point 5 = (Q1 + Q2) / 2 of box 1 =
  // (5, 0); point 15 = 8 + (Q3 + Q4) / 2 of box 2 = (12, 4).
  const std::int32_t e = openNote(11, 8, 5, 15, 2);
  piece(2, 7) = 1;
  std::int32_t* f = vis::layout::pieceFrame(2);
  const double outline[10] = {10, 0, 14, 0, 14, 4, 10, 4, 10, 0};
  f[0] = 1, f[1] = 10;
  for (int k = 0; k < 10; ++k) vis::layout::setReal(f, 3 + 2 * k, outline[k]);
  std::int32_t status = -1;
  ASSERT_EQ(tcvnog(&e, &status), 0) << message();
  EXPECT_EQ(vis::runScalars().notePointCount, 16);
  EXPECT_NE(vis::descriptor(20).handle, 0);
  expectSegment(15, 1, {-8, 8, 5, 0});
  expectSegment(15, 2, {18, 8, 12, 4});
  expectArrowheadsDrawn();

  // The sixteen points refused their work area: the driver names the step.
  host::fixture::refuse("altes");
  status = 0;
  EXPECT_EQ(tcvnog(&e, &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(message(), "ERREUR TCVPTG");
  EXPECT_EQ(vis::descriptor(20).handle, 0);
}

TEST_F(NoteDrivers, ANoteIsDrawnThroughTheComputeStep) {
  // Laid out from its blocks, the note's label has no framed group piece:
  // frame kind 1, the underline, whose three points its lines reach. A
  // datum target (type 12) reads the position settings: one line component
  // (LNBPAR 1), in the dimension line's attributes (the default project's
  // SLDCCO 0, so the host colour 1, and SLDCEP 0.35). A note (type 15)
  // reads none: its line's one component is the one its blocks give
  // (LNBPAR 1), in the attachment lines' attributes SLDACO 5, SLDAEP 0.5,
  // times the model unit 1; without one (LNBPAR 0) the underline itself
  // becomes that component, in the same attributes.
  struct Case {
    std::int32_t type, lineParts;
    std::int32_t colour;
    float width;
  };
  const Case cases[] = {{12, 1, 1, 0.35f}, {15, 1, 5, 0.5f}, {15, 0, 5, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " with LNBPAR " + std::to_string(c.lineParts));
    host::fixture::reset();
    kor::test::DistanceDimension d = noteAnnotation(c.type, 31, 1, 2);
    d.lineParts = c.lineParts;
    d.standardValues.insert(d.standardValues.end(), {{"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}});
    const std::int32_t e = d.build();
    std::int32_t status = -1;
    const std::int64_t noKey[8] = {};
    const std::int32_t one = 1;
    ASSERT_EQ(tcvini(&e, &one, noKey, &one, &status), 0);
    ASSERT_EQ(tcvmdl(&e, &status), 0) << message();
    EXPECT_EQ(status, 0);
    const vis::SessionContext& session = vis::sessionContext();
    EXPECT_NE(session.noteKind[0], 0);
    EXPECT_EQ(session.noteKind[1], 0);
    EXPECT_EQ(session.noteKind[2], 0);
    EXPECT_EQ(vis::runScalars().notePointCount, 3);
    ASSERT_EQ(vis::descriptor(15).count, 2);
    for (std::int32_t k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      const std::vector<double> s = segment(15, k);
      const std::array<double, 2> q = framePoint(k);
      EXPECT_EQ(s[0], k == 1 ? -8 : 18);
      EXPECT_EQ(s[1], 8);
      EXPECT_EQ(s[2], q[0]);
      EXPECT_EQ(s[3], q[1]);
    }
    // The underline from point 1 to point 2.
    ASSERT_EQ(vis::descriptor(10).count, 1);
    const std::array<double, 2> p1 = framePoint(1), p2 = framePoint(2);
    expectSegment(10, 1, {p1[0], p1[1], p2[0], p2[1]});
    expectArrowheadsDrawn();
    // Listed: the underline as the line component's polyline, then the two
    // attachment lines; the two arrowheads as contours. Host item 1 of 1, as
    // the host's entry sets it.
    vis::runScalars().itemIndex = vis::runScalars().itemIndexBound = 1;
    std::int32_t colourSource = 0;
    ASSERT_EQ(tcvamn(&e, &colourSource, nullptr, nullptr, &status), 0) << message();
    using namespace kor::test::readout;
    ASSERT_EQ(count(2), 3);
    EXPECT_EQ(key(2, 1), 0x01001200);
    EXPECT_EQ(runValues(2, 1, 1), (std::vector<double>{p1[0], p1[1], p2[0], p2[1]}));
    EXPECT_EQ(basic(2, 1).colour, c.colour);
    EXPECT_FLOAT_EQ(basic(2, 1).width, c.width);
    EXPECT_EQ(key(2, 2), 0x01001300);
    EXPECT_EQ(key(2, 3), 0x01002300);
    EXPECT_EQ(key(3, count(3) - 1), 0x01001400);
    EXPECT_EQ(key(3, count(3)), 0x01002400);
    std::int32_t ended = -1;
    EXPECT_EQ(tcvend(&ended), 0);
  }
}

}  // namespace
