// The text path's own steps: the upside-down turn by the apparent angle in
// the turn window (bounds included, label-wide word 15 at 2 never), the
// nudge of one-character "n" symbols in "QXFT", and a text laid out and
// placed through the compute step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;
constexpr double kPi = 3.141592653589793;

class TextPath : public kor::test::LabelLayoutTest {
 protected:
  // One piece at the label origin inside the frame (0, 1)-(4, -1); turn
  // window [pi/2, 3 pi/2]; the view at angle 0.
  void onePiece(double labelAngle) {
    lay(1);
    setMetric(1, 4, 2);
    setPosition(1, 0, 0);
    double* c1 = frameCorner(1);
    double* c4 = frameCorner(4);
    c1[0] = 0, c1[1] = 1, c4[0] = 4, c4[1] = -1;
    frameCorner(2)[0] = 0, frameCorner(2)[1] = -1;
    frameCorner(3)[0] = 4, frameCorner(3)[1] = 1;
    setReal(labelLine(), 19, labelAngle);
    SessionContext& session = sessionContext();
    session.reference.sangmi = kPi / 2;
    session.reference.sangma = 3 * kPi / 2;
    session.display.secrit = 2;
  }
};

TEST_F(TextPath, TurnedUpsideDownInsideTheTurnWindowBoundsIncluded) {
  struct Case {
    const char* what;
    double angle;
    std::int32_t word15;
    bool turned;
  };
  const Case cases[] = {
      {"on the lower bound", kPi / 2, 1, true},
      {"just below it", kPi / 2 - 1e-3, 1, false},
      {"inside", kPi, 1, true},
      {"on the upper bound", 3 * kPi / 2, 1, true},
      {"just above it", 3 * kPi / 2 + 1e-3, 1, false},
      {"never turned", kPi, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    onePiece(c.angle);
    setWord(labelLine(), 15, c.word15);
    tcvrit();
    // Turned by pi about the frame's middle (2, 0): the piece goes to (4, 0).
    EXPECT_NEAR(at(1)[0], c.turned ? 4 : 0, 1e-9);
    EXPECT_NEAR(at(1)[1], 0, 1e-9);
    EXPECT_EQ(sessionContext().display.secrit, c.turned ? 4 : 2);
    TearDown();
  }
}

TEST_F(TextPath, OnlyOneCharacterNInQxftIsNudged) {
  struct Case {
    const char* font;
    const char* text;
    bool moved;
  };
  const Case cases[] = {{"QXFT", "n", true}, {"QXFU", "n", false}, {"QXFT", "nn", false}, {"QXFT", "m", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.text);
    SetUp();
    lay(1);
    setFont(1, c.font, 3.5, 1, 1);
    setReal(font(1), 7, 2.0);  // height real: a quarter is 0.5
    setText(1, c.text);
    setPosition(1, 10, 20);
    double* p = kor::vis::layout::position(1);
    p[4] = 0, p[5] = 1;  // baseline straight up: down from it is +x
    tcvrtt();
    EXPECT_NEAR(at(1)[0], c.moved ? 10.5 : 10, 1e-12);
    EXPECT_NEAR(at(1)[1], 20, 1e-12);
    TearDown();
  }
}

TEST_F(TextPath, ATextIsLaidOutAndPlacedThroughTheComputeStep) {
  kor::test::DistanceDimension d;
  d.standardValues = {{"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  d.typeCode = 9;
  const std::int32_t e = d.build();
  std::int32_t status = -1;
  const std::int64_t noKey[8] = {};
  const std::int32_t one = 1;
  ASSERT_EQ(tcvini(&e, &one, noKey, &one, &status), 0);
  ASSERT_EQ(tcvmdl(&e, &status), 0) << kor::trimmed(kor::messageArea(), kor::kMessageLength);
  EXPECT_EQ(status, 0);
  EXPECT_GT(groups(), 0);
  std::int32_t ended = -1;
  EXPECT_EQ(tcvend(&ended), 0);
}

}  // namespace
