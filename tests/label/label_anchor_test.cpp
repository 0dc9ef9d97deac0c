#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "geometry/dimension_scratch.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "label/label.h"
#include "tests/label/placement_fixture.h"
#include "tests/leak_checked_test.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;
using kor::test::setCurrent;

constexpr double kPi = 3.141592653589793;

struct Anchor {
  std::int32_t result = -1, anchorCode = 0, leaderFlag = 0, arcSense = 0, reference = 0, status = -1;
  double label[2] = {}, centre[2] = {7, 7}, angle = 0, attachment[2] = {}, gap = 0, distance = 0;
  double directions[6] = {};
  std::uint8_t vertical = 9;
};

Anchor anchor(std::int32_t e, double w, double h, std::int32_t mode = 1) {
  Anchor a;
  const double extent[2] = {w, h};
  a.result = tcbgle(&e, &mode, extent, a.label, &a.anchorCode, a.centre, &a.angle, &a.vertical, a.attachment,
                    &a.gap, &a.distance, a.directions, &a.leaderFlag, &a.arcSense, &a.reference, &a.status);
  return a;
}

// The plain dimension with the standard values of its label on the middle
// of the dimension line (case 11: text side 1 makes S 2).
DistanceDimension middleLabel() {
  DistanceDimension d;
  d.standardValues = {{"SREFLC", 5, 2}, {"SPOREL", 11, 1.5}, {"SJUSTI", 11, 2}, {"SPLCLB", 1, 2.0},
                      {"SRFLBE", 1, 1},  {"SMODO6", 1, 1},    {"SRFDI6", 1, 3},  {"SECRIC", 1, 1}};
  return d;
}

class LabelAnchor : public kor::test::LeakCheckedTest {};

// Case 11 attaches at the middle (60, 20); u = (1, 0), v = (0, 1), angle
// 0. The label moves by the gap 1.5 along u (justification 2: no half
// width), then by h/2 + 2 across.
TEST_F(LabelAnchor, PlainDistanceDimensionOnTheMiddleOfItsLine) {
  const std::int32_t e = kor::test::openWithGeometry(middleLabel());
  const Anchor a = anchor(e, 12, 4);
  ASSERT_EQ(a.result, 0) << kor::test::lastMessage();
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.anchorCode, 5);
  EXPECT_EQ(a.leaderFlag, 1);
  EXPECT_EQ(a.arcSense, 1);
  EXPECT_EQ(a.reference, 3);
  EXPECT_EQ(a.vertical, 0);
  EXPECT_DOUBLE_EQ(a.attachment[0], 60);
  EXPECT_DOUBLE_EQ(a.attachment[1], 20);
  EXPECT_DOUBLE_EQ(a.centre[0], 0);
  EXPECT_DOUBLE_EQ(a.centre[1], 0);
  EXPECT_NEAR(a.angle, 0, 1e-12);
  EXPECT_DOUBLE_EQ(a.gap, 1.5);
  EXPECT_DOUBLE_EQ(a.distance, 2.0);
  const double directions[6] = {1, 0, 0, 1, 0, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a.directions[i], directions[i], 1e-12) << i;
  EXPECT_NEAR(a.label[0], 61.5, 1e-12);
  EXPECT_NEAR(a.label[1], 20 + 2 + 2, 1e-12);
  // The placement keeps its label reference point in the scratch.
  EXPECT_NEAR(kor::geom::dimensionScratch().labelReference[0], 61.5, 1e-12);
}

// One arrangement word and one line part: SOULIB(1) decides between case
// 12 (gap SPOREL 1, at the first end) and case 13 (gap SPOREL 3, at the end
// that SREFLC 3 names: 3 the second end).
TEST_F(LabelAnchor, CasesTwelveAndThirteenTakeTheirOwnGap) {
  struct Case {
    int soulib, expectedCase;
    double gap, attachmentX, labelX;
  };
  // Case 12: along e = (1, 0) from (10, 20). Case 13 on a line: u is the
  // direction at the first end, (1, 0), from (110, 20).
  const Case cases[] = {{2, 12, 1.25, 10, 11.25}, {1, 13, 3.5, 110, 113.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedCase);
    fx::reset();
    DistanceDimension d = middleLabel();
    d.arrangementWord = 1;
    d.endRecords = {{1, 1}};
    d.standardValues.push_back({"SOULIB", 1, static_cast<double>(c.soulib)});
    d.standardValues.push_back({"SPOREL", 1, 1.25});
    d.standardValues.push_back({"SPOREL", 3, 3.5});
    d.standardValues.push_back({"SREFLC", 3, 3});
    const std::int32_t e = kor::test::openWithGeometry(d);
    std::int32_t placementCase = 0, status = 0;
    tcbglf(&e, &placementCase, &status);
    EXPECT_EQ(placementCase, c.expectedCase);
    const Anchor a = anchor(e, 0, 0);
    ASSERT_EQ(a.result, 0) << kor::test::lastMessage();
    EXPECT_DOUBLE_EQ(a.gap, c.gap);
    EXPECT_NEAR(a.attachment[0], c.attachmentX, 1e-12);
    EXPECT_NEAR(a.label[0], c.labelX, 1e-12);
  }
}

// A label at right angles to u (SMODO6 2: pi/2, absolute reference 4):
// a = (w |c| + h s)/2 = h/2 along u, b = w/2 across; with justification 2
// only b. The vertical flag is set.
TEST_F(LabelAnchor, RightAngleLabelMovesByHalfItsHeightAlongAndHalfItsWidthAcross) {
  struct Case {
    int justification;
    double labelX;
  };
  const double w = 12, h = 4;
  const Case cases[] = {{1, 60 + 1.5 + h / 2}, {2, 60 + 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.justification);
    fx::reset();
    DistanceDimension d = middleLabel();
    d.standardValues.push_back({"SMODO6", 1, 2});
    d.standardValues.push_back({"SRFDI6", 1, 4});
    d.standardValues.push_back({"SJUSTI", 11, static_cast<double>(c.justification)});
    const std::int32_t e = kor::test::openWithGeometry(d);
    const Anchor a = anchor(e, w, h);
    ASSERT_EQ(a.result, 0);
    EXPECT_EQ(a.reference, 4);
    EXPECT_NEAR(a.angle, kPi / 2, 1e-12);
    EXPECT_EQ(a.vertical, 255);
    EXPECT_NEAR(a.label[0], c.labelX, 1e-12);
    EXPECT_NEAR(a.label[1], 20 + w / 2 + 2, 1e-12);
  }
}

// Readable placement: rho = view angle + angle = 0 here; the window
// [SANGMI, SANGMA] is shifted up by the margin 1000 x 1e-6. Inside it the
// label turns by pi and v is reversed: the label goes below the line.
TEST_F(LabelAnchor, ViewAngleInsideTheReadableWindowTurnsTheLabel) {
  struct Case {
    double lo, hi;
    bool turned;
  };
  const Case cases[] = {{-0.5, 0.5, true}, {-0.0005, 0.5, false}, {-0.0015, 0.5, true}, {0.5, 1.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lo);
    fx::reset();
    DistanceDimension d = middleLabel();
    d.standardValues.push_back({"SECRIC", 1, 2});
    d.standardValues.push_back({"SANGMI", 1, c.lo});
    d.standardValues.push_back({"SANGMA", 1, c.hi});
    const std::int32_t e = kor::test::openWithGeometry(d);
    const Anchor a = anchor(e, 12, 4);
    ASSERT_EQ(a.result, 0);
    EXPECT_NEAR(a.angle, c.turned ? kPi : 0, 1e-6);
    EXPECT_NEAR(a.directions[3], c.turned ? -1 : 1, 1e-12);
    EXPECT_NEAR(a.label[1], c.turned ? 20 - 4 : 20 + 4, 1e-6);
  }
}

// A placement matrix whose support plane mirrors y makes the points L,
// L + u (end selector 1) and L + v turn clockwise with d1.x > 0: the
// placement reverses the label, which turns by pi.
TEST_F(LabelAnchor, ReversingPlacementMatrixTurnsTheLabel) {
  const std::int32_t e = kor::test::openWithGeometry(middleLabel());
  const std::int32_t store = 2;
  std::int32_t flag = 1;
  double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  tcvco3(&store, &flag, identity);
  auto& pc = kor::vis::placementContext();
  pc.planeOrigin = {0, 0, 0};
  pc.planeAxis1 = {1, 0, 0};
  pc.planeAxis2 = {0, -1, 0};
  const Anchor a = anchor(e, 12, 4);
  ASSERT_EQ(a.result, 0);
  EXPECT_NEAR(a.angle, kPi, 1e-12);
  EXPECT_NEAR(a.directions[3], -1, 1e-12);
  EXPECT_NEAR(a.label[1], 20 - 4, 1e-12);
}

// In visualisation mode 2 the distance is always scaled; the gap is not for
// versions 15 to 18, nor from 19 on for cases 1, 3 and 11.
TEST_F(LabelAnchor, GapScalingExceptionsByVersion) {
  struct Case {
    int version;
    bool twelve;
    double gap;
  };
  const Case cases[] = {{14, false, 3.0}, {15, false, 1.5}, {18, false, 1.5},
                        {19, false, 1.5}, {19, true, 2.5},  {31, true, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << (c.twelve ? " case 12" : " case 11"));
    fx::reset();
    DistanceDimension d = middleLabel();
    d.lvmeca = c.version;
    d.standardValues.push_back({"SPOREL", 1, 1.25});
    if (c.twelve) {
      d.arrangementWord = 1;
      d.endRecords = {{1, 1}};
      d.standardValues.push_back({"SOULIB", 1, 2});
    }
    const std::int32_t e = kor::test::openWithGeometry(d);
    kor::ctx::parameterSet().inverseScale = 2;
    const Anchor a = anchor(e, 0, 0, 2);
    ASSERT_EQ(a.result, 0);
    EXPECT_DOUBLE_EQ(a.gap, c.gap);
    EXPECT_DOUBLE_EQ(a.distance, 4.0);
  }
}

// The codes the anchor reads are those of the annotation as it stands at
// each call: a version changed between two calls changes the gap scaling.
TEST_F(LabelAnchor, EachCallReadsTheCodesAfresh) {
  DistanceDimension d = middleLabel();
  d.lvmeca = 14;
  d.standardValues.push_back({"SPOREL", 1, 1.25});
  const std::int32_t e = kor::test::openWithGeometry(d);
  kor::ctx::parameterSet().inverseScale = 2;
  const Anchor before = anchor(e, 0, 0, 2);
  ASSERT_EQ(before.result, 0);
  EXPECT_DOUBLE_EQ(before.gap, 3.0);
  syrcom::dataBytes()[kor::ctx::blockOffsetMap().head.byte + 8] = 15;  // LVMECA
  const Anchor after = anchor(e, 0, 0, 2);
  ASSERT_EQ(after.result, 0);
  EXPECT_DOUBLE_EQ(after.gap, 1.5);
}

// A fictive centre takes case 13 and the jog computation whatever the
// header says; SECRPC 1 and SREFLC(1) 3 attach at the fictive centre.
TEST_F(LabelAnchor, FictiveCentreAlwaysTakesCaseThirteen) {
  DistanceDimension d = middleLabel();
  d.geometryKind = 4;
  d.firstEnd = {0, 0};
  d.secondEnd = {100, 0};
  d.centre = {60, 40};
  d.lines[0].endNumber = 2;
  d.standardValues.insert(d.standardValues.end(),
                          {{"SANTBR", 1, kPi / 4}, {"SRAPLN", 1, 1}, {"STRPAR", 1, 1}});
  d.standardValues.push_back({"SECRPC", 1, 1});
  d.standardValues.push_back({"SREFLC", 1, 3});
  d.standardValues.push_back({"SPOREL", 3, 1.0});
  const std::int32_t e = kor::test::openWithGeometry(d);
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  const Anchor a = anchor(e, 0, 0);
  ASSERT_EQ(a.result, 0) << kor::test::lastMessage();
  EXPECT_EQ(a.leaderFlag, 1);
  EXPECT_DOUBLE_EQ(a.gap, 1.0);
  EXPECT_DOUBLE_EQ(a.attachment[0], s.fictiveCentre[3][0]);
  EXPECT_DOUBLE_EQ(a.attachment[1], s.fictiveCentre[3][1]);
  EXPECT_NEAR(a.directions[0], s.secondJog[0], 1e-12);
  EXPECT_NEAR(a.directions[1], s.secondJog[1], 1e-12);
}

// A placement computation that fails is reported with its case; the
// outputs set before stay.
TEST_F(LabelAnchor, FailedPlacementReportsItsCase) {
  DistanceDimension d;
  d.lmocul = 2;
  d.standardValues = {{"SRFPOC", 1, 2}, {"SPRLDR", 1, 3}, {"SRFDI5", 1, 1}};  // v = 2: case 9
  // The leader orientation of case 9 takes its normal from label part 5,
  // whose angle reference 1 it refuses.
  d.lines[0].secondByte = 2;
  const std::int32_t e = d.open();
  const Anchor a = anchor(e, 0, 0);
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(a.leaderFlag, 2);
  EXPECT_EQ(a.anchorCode, 5);
  EXPECT_EQ(kor::test::lastMessage(), "ERREUR TCBGO. / VALEUR DE CASCOT");
}

// Orientation of the six label parts: modes 1 and 3 give 0, 2 and 4 pi/2,
// others the stored angle (part 5 that of the graphic block: the first
// end's x, 10); part 6 with SRFDI6 3 under a leader takes reference 5.
TEST_F(LabelAnchor, OrientationOfTheSixLabelParts) {
  const std::int32_t e = DistanceDimension{}.open();
  struct Case {
    std::int16_t part;
    int mode;
    double stored;
    int reference, leader;
    double angle;
    int expectedReference;
  };
  const Case cases[] = {
      {1, 1, 0.3, 1, 1, 0, 1},        {2, 2, 0.3, 4, 1, kPi / 2, 4}, {3, 3, 0.3, 3, 1, 0, 3},
      {4, 4, 0.3, 1, 1, kPi / 2, 1},  {1, 5, 0.3, 3, 1, 0.3, 3},     {5, 5, 0.3, 3, 1, 10, 3},
      {6, 6, 0.7, 3, 1, 0.7, 3},      {6, 6, 0.7, 3, 2, 0.7, 5},     {6, 6, 0.7, 1, 2, 0.7, 1},
      {0, 1, 0.7, 3, 2, 0, 5},        {7, 1, 0.7, 3, 2, 0, 5},       {5, 2, 0.3, 3, 2, kPi / 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " mode " << c.mode);
    const int k = c.part >= 1 && c.part <= 5 ? c.part : 6;
    const std::string digit(1, static_cast<char>('0' + k));
    setCurrent("SMODO" + digit, 1, c.mode);
    if (k != 5) setCurrent("SVALO" + digit, 1, c.stored);
    setCurrent("SRFDI" + digit, 1, c.reference);
    kor::ctx::headerState().leader = static_cast<std::int16_t>(c.leader);
    double angle = -1;
    std::int16_t reference = -1;
    std::int32_t status = -1;
    EXPECT_EQ(tcbglo(&e, &c.part, &angle, &reference, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(angle, c.angle, 1e-12);
    EXPECT_EQ(reference, c.expectedReference);
  }
}

}  // namespace
