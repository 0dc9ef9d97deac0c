// The element table, the leader orientation record and the segment and arc
// tables of the attachment lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/parameter_set.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;
namespace vis = kor::vis;
using kor::test::AttachmentLine;
using kor::test::DistanceDimension;
using kor::test::Point;

// Checks the steps that turn a dimension's or a note's attachment lines into drawable pieces.
// tcvla1 reads the model element into the element table (13) and the orientation record (14);
// tcvla2 for dimensions and tcvla3 for notes then build the segment table (15), and tcvla2 also
// the arc table (16); tcvlda runs tcvla1 and tcvla2 in turn. The steps pass data through shared
// run scalars, descriptors and session state, so the tables must be placed before a step runs, and
// cases in a loop reset the fixture first. The later steps are also tested alone, on tables filled
// by hand.
constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The element table and the orientation record in the label layout area's
// static room, for E elements.
void placeTables(std::int32_t e, std::int32_t typeCode = 1) {
  vis::RunScalars& run = vis::runScalars();
  run.elementCount = e;
  run.typeCode = typeCode;
  run.dataLevel = 21;
  // An element takes 24 words and the 12-word orientation record follows the last one, so for two
  // elements it starts 48 words in.
  vis::setDescriptor(13, {24 * e, 0, 0});
  vis::setDescriptor(14, {12, 24 * e, 0});
}

// Elements count from 1 and the index is not checked against the table: with one element placed,
// element(2) is the first word past the table, which one test uses on purpose.
std::int32_t* element(std::int32_t i) { return vis::recordTable(13) + 24 * (i - 1); }
// A point is two reals of two words each. Word numbers count from 1 here while plain indexing
// counts from 0, so the point at word 9 starts at record[8], and word 21 is record[20].
Point pointAt(const std::int32_t* record, std::int32_t word) {
  return {vis::layout::real(record, word), vis::layout::real(record, word + 2)};
}
void putPoint(std::int32_t* record, std::int32_t word, Point p) {
  vis::layout::setReal(record, word, p[0]);
  vis::layout::setReal(record, word + 2, p[1]);
}

// The plain dimension with scaled gaps of 0, opened with its initial
// geometry.
DistanceDimension dimension() {
  DistanceDimension d;
  for (AttachmentLine& l : d.lines) l.gapUnit = 1;
  return d;
}
std::int32_t opened(const DistanceDimension& d) {
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  // A fatal assertion cannot be used in a function that returns a value, so a failure here is
  // recorded and the test runs on.
  EXPECT_EQ(tcbigc(&e, &status), 0) << message();
  return e;
}

void giveBackRunAreas() {
  const std::int32_t all = 0;
  tcvnet(&all);
}

TEST(AttachmentLines, ElementTableOfAPlainDimension) {
  DistanceDimension d = dimension();
  d.lines[0].word = 4;
  d.lines[1].gap = 30;  // longer than the element: second and third points meet
  const std::int32_t e = opened(d);
  placeTables(2);
  // Starting at -1 shows that the 0 expected on success is written by the call; the failing cases
  // start at 0 for the same reason.
  std::int32_t status = -1;
  ASSERT_EQ(tcvla1(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  const std::int32_t* e1 = element(1);
  const std::int32_t* e2 = element(2);
  EXPECT_EQ(e1[0], 1);
  EXPECT_EQ(e2[0], 2);
  EXPECT_EQ(e1[1], 1);
  EXPECT_EQ(e1[2], 4);
  EXPECT_EQ(e1[3], 1);
  EXPECT_EQ(pointAt(e1, 9), (Point{10, 0}));
  EXPECT_EQ(pointAt(e1, 13), (Point{10, 20}));
  EXPECT_EQ(e1[20], 1);
  // A gap of 30 from (110, 0) would pass the third point at y 20, so the second point is held
  // there, and word 21 becomes 2 where element 1 has 1.
  EXPECT_EQ(pointAt(e2, 9), (Point{110, 20}));
  EXPECT_EQ(e2[20], 2);
  for (const std::int32_t* w : {e1, e2}) {
    EXPECT_EQ(w[21], 0);
    EXPECT_EQ(w[22], 0);
    EXPECT_EQ(w[23], 0);
  }
}

// An element table sized for one element of a dimension of two lines:
// the reader stops at the table's end and fails.
TEST(AttachmentLines, TheReaderNeverWritesPastTheTable) {
  const std::int32_t e = opened(dimension());
  placeTables(1);
  // As the tables are placed, this is also the first word of the orientation record, so a kept 77
  // shows that the record was not begun either.
  element(2)[0] = 77;  // just past the table
  std::int32_t status = 0;
  EXPECT_EQ(tcvla1(&e, &status), 1);
  EXPECT_EQ(status, 113);
  EXPECT_EQ(message(), "ERREUR TCBGAE");
  EXPECT_EQ(element(2)[0], 77);
}

// The reader's scratch for E elements is 8 ceil(E / 2) + 7 E units: 88 for
// eight elements (static), 103 for nine (a work area).
TEST(AttachmentLines, ReaderScratchAboveEightyEightUnits) {
  for (std::int32_t n : {8, 9}) {
    SCOPED_TRACE(std::to_string(n) + " elements");
    fx::reset();
    const std::int32_t e = opened(dimension());
    placeTables(n);
    // Counted after the element is opened, so that the difference below holds the reader's own
    // requests alone.
    const long areas = fx::callCount("altes");
    std::int32_t status = -1;
    EXPECT_EQ(tcvla1(&e, &status), 0) << message();
    EXPECT_EQ(fx::callCount("altes") - areas, n == 9 ? 1 : 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    EXPECT_EQ(pointAt(element(2), 9), (Point{110, 0}));
    // The dimension has two lines, so the last element of the larger table stays empty, with code
    // 0.
    EXPECT_EQ(element(n)[0], 0);
  }
  const std::int32_t e = opened(dimension());
  placeTables(9);
  // Refused after the opening, so that the refusal meets the reader's request for scratch. Nine
  // elements are needed for this, since eight do not ask for a work area.
  fx::refuse("altes");
  std::int32_t status = 0;
  EXPECT_EQ(tcvla1(&e, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
}

TEST(AttachmentLines, LinkMirrorOfTheSecondPoints) {
  struct Case {
    const char* what;
    std::int32_t query, first, second;
    Point p1, p2;
  };
  // Further point (5, 5); mirror line through (0, 0) and (0, 1).
  const std::vector<Case> cases = {
      {"both results: through the further point", 1, 1, 1, {0, 10}, {-100, 10}},
      {"one result: across the mirror line", 1, 0, 1, {-10, 0}, {-110, 0}},
      {"the other result alone", 1, 1, 0, {-10, 0}, {-110, 0}},
      {"no result", 1, 0, 0, {10, 0}, {110, 0}},
      {"results without the link query", 0, 1, 1, {10, 0}, {110, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = opened(dimension());
    placeTables(2);
    vis::SessionContext& s = vis::sessionContext();
    s.mirrorSecondFlag = c.query;
    s.mirrorResults[0] = c.first;
    s.mirrorResults[1] = c.second;
    // Through this point (10, 0) goes to (2 * 5 - 10, 2 * 5 - 0) = (0, 10) and (110, 0) to (-100,
    // 10). Across the line x = 0 only the sign of x changes, giving (-10, 0) and (-110, 0).
    s.mirrorCentre = {5, 5};
    const double frame[4] = {0, 0, 0, 1};
    std::copy(frame, frame + 4, s.mirrorFrame);
    std::int32_t status = -1;
    ASSERT_EQ(tcvla1(&e, &status), 0) << message();
    EXPECT_EQ(pointAt(element(1), 9), c.p1);
    EXPECT_EQ(pointAt(element(2), 9), c.p2);
    // The third point keeps its place in every case; the mirror moves the second points alone.
    EXPECT_EQ(pointAt(element(1), 13), (Point{10, 20}));
  }
}

// A note whose only record attaches to itself at note frame point 1,
// renumbered for mode 4 with the flip clear by the kind of this run's flag.
TEST(AttachmentLines, NoteFramePointsRenumberedByTheRunsKind) {
  struct Case {
    const char* what;
    int kindFlag;  // 0: none
    std::uint8_t secondFlip;
    std::int32_t frame;
  };
  const std::vector<Case> cases = {
      {"no kind flag set: nothing", 0, 0, 1},
      {"circle: 1 to 5", 3, 0, 5},
      {"rectangle: 1 to 3", 2, 0, 3},
      {"second view flip set: nothing", 3, 255, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.typeCode = 12;
    d.lines = {AttachmentLine{{50, 50}, 1}};
    // The further point gives the single record a second element, so the table is placed for two.
    // The frame point number is expected on the second element, where the polyline ends.
    d.lines[0].further = {{60, 50}};
    d.lines[0].polylineNumber = 1;
    const std::int32_t e = opened(d);
    placeTables(2, 12);
    vis::SessionContext& s = vis::sessionContext();
    s.noteFrameSwitch = 255;
    s.display.secrit = 4;
    s.viewFlip[0] = 0;
    s.viewFlip[1] = c.secondFlip;
    // The three kind flags are cleared first so that at most the one chosen by the case is set;
    // kindFlag counts from 1, so a circle is noteKind[2].
    for (int k = 0; k < 3; ++k) s.noteKind[k] = 0;
    if (c.kindFlag != 0) s.noteKind[c.kindFlag - 1] = 255;
    std::int32_t status = -1;
    ASSERT_EQ(tcvla1(&e, &status), 0) << message();
    EXPECT_EQ(element(1)[21], 0);
    EXPECT_EQ(element(2)[21], c.frame);
    EXPECT_EQ(element(2)[20], 1);  // ends at a note frame point: drawn
  }
}

TEST(AttachmentLines, LeaderOrientationRecord) {
  DistanceDimension d = dimension();
  d.lmocul = 2;
  d.standardValues = {{"SPRLDR", 1, 2}, {"SDEPCU", 1, 2.5}};
  const std::int32_t e = opened(d);
  placeTables(2);
  vis::workStore().word(vis::kPositionSettingsWord + 8) = 2;
  std::int32_t status = -1;
  ASSERT_EQ(tcvla1(&e, &status), 0) << message();
  const std::int32_t* r = vis::recordTable(14);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 2);
  // Words 3 and 4 hold one real, the 2.5 given for SDEPCU. tcvla2 uses it as the gap when it
  // prolongs the reach element.
  EXPECT_DOUBLE_EQ(vis::layout::real(r, 3), 2.5);
  EXPECT_EQ(r[4], 0);
}

// ---- Segment and arc tables ------------------------------------------------------

struct Piece {
  std::int32_t code = 1, shape = 1;
  // For an arc these are the centre, the start and the end. A straight piece runs from second to
  // third and leaves first unused.
  Point first{}, second{}, third{};
  std::int32_t drawn = 1;  // word 21
};

// Writes the element table directly, in place of tcvla1, so the later steps can run without a
// model element and are called with 0. It clears word 22, the note frame point, so a test that
// wants one must set it afterwards.
void fillTable(const std::vector<Piece>& pieces, std::int32_t typeCode = 1) {
  placeTables(static_cast<std::int32_t>(pieces.size()), typeCode);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::int32_t* w = element(static_cast<std::int32_t>(i) + 1);
    w[0] = pieces[i].code;
    w[1] = 2;
    w[3] = pieces[i].shape;
    putPoint(w, 5, pieces[i].first);
    putPoint(w, 9, pieces[i].second);
    putPoint(w, 13, pieces[i].third);
    w[20] = pieces[i].drawn;
    w[21] = 0;
  }
}

// A row is 8 words, four reals: start x and y, then end x and y. Rows count from 1.
std::array<double, 4> segment(std::int32_t k) {
  const std::int32_t* r = vis::recordTable(15) + 8 * (k - 1);
  return {vis::layout::real(r, 1), vis::layout::real(r, 3), vis::layout::real(r, 5), vis::layout::real(r, 7)};
}

TEST(AttachmentLines, SegmentTableInAWorkAreaAboveSixLines) {
  for (int n : {6, 7}) {
    SCOPED_TRACE(std::to_string(n) + " lines");
    fx::reset();
    std::vector<Piece> pieces;
    for (int i = 0; i < n; ++i) pieces.push_back(Piece{i + 1, 1, {}, {double(i), 0}, {double(i), 5}});
    fillTable(pieces);
    std::int32_t status = -1;
    const std::int32_t none = 0;
    ASSERT_EQ(tcvla2(&none, &status), 0) << message();
    EXPECT_EQ(vis::descriptor(15).count, n);
    // Six rows fit in static room and leave the handle 0; the seventh line makes the table move to
    // a work area.
    EXPECT_EQ(vis::descriptor(15).handle != 0, n == 7);
    EXPECT_EQ(vis::descriptor(16).count, 0);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(segment(i), (std::array<double, 4>{double(i - 1), 0, double(i - 1), 5}));
      // Word 23 is 1 for each straight line, the seventh included, so it is not the row number.
      // Word 24 is its counterpart for arcs.
      EXPECT_EQ(element(i)[22], 1);
      EXPECT_EQ(element(i)[23], 0);
    }
    // With seven lines the table still holds its work area, which is given back before tcvla2
    // builds the table again and is refused one.
    giveBackRunAreas();
    if (n == 7) {
      fx::refuse("altes");
      status = 0;
      EXPECT_EQ(tcvla2(&none, &status), 1);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(message(), "ERREUR ALTES");
    }
  }
}

TEST(AttachmentLines, ArcsAndShapesOfTheDimensionPath) {
  fillTable({Piece{1, 2, {0, 0}, {10, 0}, {0, 10}}, Piece{2, 2, {0, 0}, {0, 10}, {10, 0}}});
  std::int32_t status = -1;
  const std::int32_t none = 0;
  ASSERT_EQ(tcvla2(&none, &status), 0) << message();
  EXPECT_EQ(vis::descriptor(16).count, 2);
  const std::int32_t* a = vis::recordTable(16);
  // An arc row is 10 words: the radius is at word 5, the start angle at 7 and the end angle at 9.
  // The first arc goes from (10, 0) to (0, 10), so from 0 to pi/2.
  EXPECT_DOUBLE_EQ(vis::layout::real(a, 5), 10);
  EXPECT_NEAR(vis::layout::real(a, 7), 0, 1e-12);
  EXPECT_NEAR(vis::layout::real(a, 9), kPi / 2, 1e-12);
  // The second arc runs counter-clockwise from pi/2 round to 2 pi.
  EXPECT_NEAR(vis::layout::real(a + 10, 7), kPi / 2, 1e-12);
  // The end point (10, 0) lies at angle 0, which is below the start, so a full turn is added to
  // keep the end above it.
  EXPECT_NEAR(vis::layout::real(a + 10, 9), 2 * kPi, 1e-12);
  EXPECT_EQ(element(1)[23], 1);
  EXPECT_EQ(element(1)[22], 0);

  // Shape 1 is straight and 2 an arc; the 3 of the second element is neither, and the whole call
  // fails.
  fillTable({Piece{1, 1}, Piece{2, 3}});
  EXPECT_EQ(tcvla2(&none, &status), 1);
  EXPECT_EQ(status, 302);
  EXPECT_EQ(message(), "LDA NON LIN OU CIR");
}

// Elements 2 and 4 carry the code of the leader orientation record (gap 2,
// reach switch 2); the label frame before placement spans y 20 to 30. The
// last of them is prolonged to R + gap u = (0, 30) + 2 (0, 1).
TEST(AttachmentLines, TheReachElementIsProlongedToTheLabel) {
  struct Case {
    const char* what;
    std::int32_t reachSwitch, drawn;
    Point p3;  // of element 4
  };
  const std::vector<Case> cases = {
      {"prolonged", 2, 1, {0, 32}},
      {"reach switch 1", 1, 1, {0, 10}},
      {"second and third points meet", 2, 2, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    fillTable({Piece{1, 1, {}, {9, 0}, {9, 10}}, Piece{5, 1, {}, {0, 0}, {0, 10}}, Piece{3, 1, {}, {9, 0}, {9, 1}},
               Piece{5, 1, {}, {0, 0}, {0, 10}, c.drawn}});
    vis::workStore().word(vis::kPositionSettingsWord + 8) = 2;
    // Taken after fillTable, because the record's place depends on the number of elements. It is
    // filled by hand since tcvla1 does not run here.
    std::int32_t* r = vis::recordTable(14);
    r[0] = 5;
    r[1] = c.reachSwitch;
    vis::layout::setReal(r, 3, 2.0);
    // The corners are given in the order top left, bottom left, top right, bottom right.
    const Point corners[4] = {{-5, 30}, {-5, 20}, {5, 30}, {5, 20}};
    for (int k = 1; k <= 4; ++k) {
      vis::layout::frameCorner(k)[0] = corners[k - 1][0];
      vis::layout::frameCorner(k)[1] = corners[k - 1][1];
    }
    std::int32_t status = -1;
    const std::int32_t none = 0;
    ASSERT_EQ(tcvla2(&none, &status), 0) << message();
    // Element 2 has the same code 5 but keeps its end at (0, 10), even where element 4 is
    // prolonged to (0, 32).
    EXPECT_EQ(segment(2), (std::array<double, 4>{0, 0, 0, 10}));
    EXPECT_EQ(segment(4), (std::array<double, 4>{0, 0, c.p3[0], c.p3[1]}));
  }
}

// A circular reach element from (10, 0) to (0, 10) around (0, 0): with the
// reach switch 2 its third point may move on round the circle toward the
// label, never back; its start stays. Reach switch 1 leaves the arc.
TEST(AttachmentLines, ACircularReachElementNeverShortensItsArc) {
  struct Case {
    const char* what;
    std::array<Point, 4> corners;
    std::int32_t reachSwitch;
  };
  // Seen from the centre, the first frame lies at about 0.11 to 0.24 radians, where following it
  // would cut the arc short, and the third at about 2.8 to 2.9, past the end at pi/2.
  const std::vector<Case> cases = {
      {"frame near the start", {Point{8, 2}, {8, 1}, {9, 2}, {9, 1}}, 2},
      {"frame within the arc", {Point{4, 6}, {4, 4}, {6, 6}, {6, 4}}, 2},
      {"frame beyond the end", {Point{-9, 3}, {-9, 2}, {-8, 3}, {-8, 2}}, 2},
      {"reach switch 1", {Point{-9, 3}, {-9, 2}, {-8, 3}, {-8, 2}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    fillTable({Piece{5, 2, {0, 0}, {10, 0}, {0, 10}}});
    vis::workStore().word(vis::kPositionSettingsWord + 8) = 2;
    std::int32_t* r = vis::recordTable(14);
    r[0] = 5;
    r[1] = c.reachSwitch;
    vis::layout::setReal(r, 3, 1.0);
    for (int k = 1; k <= 4; ++k) {
      vis::layout::frameCorner(k)[0] = c.corners[static_cast<std::size_t>(k - 1)][0];
      vis::layout::frameCorner(k)[1] = c.corners[static_cast<std::size_t>(k - 1)][1];
    }
    std::int32_t status = -1;
    const std::int32_t none = 0;
    ASSERT_EQ(tcvla2(&none, &status), 0) << message();
    const std::int32_t* a = vis::recordTable(16);
    EXPECT_DOUBLE_EQ(vis::layout::real(a, 5), 10);
    EXPECT_NEAR(vis::layout::real(a, 7), 0, 1e-12);
    // With the switch at 2 the test fixes a range and not an exact end: at least pi/2, so never
    // shorter, and below a full turn.
    if (c.reachSwitch == 1)
      EXPECT_NEAR(vis::layout::real(a, 9), kPi / 2, 1e-12);
    else
      EXPECT_GE(vis::layout::real(a, 9), kPi / 2 - 1e-12);
    EXPECT_LT(vis::layout::real(a, 9), 2 * kPi);
  }
}

// The note path: each element ends at its note frame point when it has one.
TEST(AttachmentLines, NoteSegments) {
  auto framePoints = [] {
    vis::setDescriptor(20, {3, 0, 0});
    vis::runScalars().notePointCount = 3;
    for (int q = 1; q <= 3; ++q) {
      // A frame point is two reals in 4 words. Point q is (100 + q, 200 + q), far from the pieces,
      // so a segment that ends at one is easy to tell.
      double* f = reinterpret_cast<double*>(vis::recordTable(20) + 4 * (q - 1));
      f[0] = 100 + q;
      f[1] = 200 + q;
    }
  };
  {
    fillTable({Piece{1, 1, {}, {1, 1}, {2, 2}}, Piece{1, 1, {}, {3, 3}, {4, 4}}}, 12);
    // Set after fillTable, which clears this word. Element 1 keeps 0 and so ends at its own third
    // point (2, 2), while element 2 ends at frame point 2, (102, 202), instead of (4, 4).
    element(2)[21] = 2;
    framePoints();
    std::int32_t status = -1;
    const std::int32_t none = 0;
    ASSERT_EQ(tcvla3(&none, &status), 0) << message();
    EXPECT_EQ(segment(1), (std::array<double, 4>{1, 1, 2, 2}));
    EXPECT_EQ(segment(2), (std::array<double, 4>{3, 3, 102, 202}));
    EXPECT_EQ(vis::descriptor(15).count, 2);
  }
  {
    // Under a placement with the vertical mirror, a rectangle's point 1 is
    // renumbered for mode 1 with the flip set: left-right, 4. The note has
    // only three points, so point 4 is refused.
    fx::reset();
    fillTable({Piece{1, 1, {}, {1, 1}, {2, 2}}}, 12);
    element(1)[21] = 1;
    framePoints();
    vis::sessionContext().noteKind[1] = 255;
    vis::placementContext().matrixSet = 1;
    vis::placementContext().mirrorVertical = 1;
    std::int32_t status = -1;
    const std::int32_t none = 0;
    EXPECT_EQ(tcvla3(&none, &status), 1);
    // The new number is written back to the element table even though the call then fails on it.
    EXPECT_EQ(element(1)[21], 4);
    EXPECT_EQ(status, 303);
  }
  {
    fx::reset();
    // An arc that the dimension path accepts is refused on the note path.
    fillTable({Piece{1, 2, {0, 0}, {1, 0}, {0, 1}}}, 12);
    std::int32_t status = -1;
    const std::int32_t none = 0;
    EXPECT_EQ(tcvla3(&none, &status), 1);
    EXPECT_EQ(status, 302);
    EXPECT_EQ(message(), "LDA NON LINEAIRE");
  }
}

TEST(AttachmentLines, DimensionPathStepsReportTheFailedOne) {
  {
    const std::int32_t e = opened(dimension());
    placeTables(9);
    // Nine elements make the reader ask for a work area, so this refusal fails the first step.
    fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(tcvlda(&e, &status), 1);
    // tcvlda gives 999 whichever step failed, in place of the step's own status, 1 for this
    // refusal; the message is what names the step.
    EXPECT_EQ(status, 999);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
  }
  {
    // Elements 3 to 9 are left empty by the reader: no shape.
    fx::reset();
    const std::int32_t e = opened(dimension());
    placeTables(9);
    std::int32_t status = 0;
    EXPECT_EQ(tcvlda(&e, &status), 1);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(message(), "ERREUR TCVLA2");
  }
  fx::reset();
  const std::int32_t e = opened(dimension());
  placeTables(2);
  std::int32_t status = -1;
  EXPECT_EQ(tcvlda(&e, &status), 0) << message();
  // The whole path in one call: tcvla1 reads the two lines and tcvla2 turns each into a segment
  // from its second to its third point.
  EXPECT_EQ(segment(1), (std::array<double, 4>{10, 0, 10, 20}));
  EXPECT_EQ(segment(2), (std::array<double, 4>{110, 0, 110, 20}));
}

}  // namespace
