// The user-programming read-out of a plain distance dimension drawn end to
// end: made through the element interface under ISO of the default
// project, drawn by itself, read piece by piece, its placement values and
// its extent from its entity key, every run ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "element/create/element_create.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/element/label_fixture.h"
#include "tests/visualisation/plain_dimension.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;

constexpr double kPi = 3.141592653589793;

// A distance dimension from (0, 0) to (20, 0) whose extension lines start
// at (0, -10) and (20, -10), its value 20. Under ISO: extension lines from
// their stored point plus the gap 1 to the dimension line plus the
// overshoot 2, (0, -9)-(0, 2) and (20, -9)-(20, 2); the dimension line
// (-0.5, 0)-(20.5, 0), prolonged by 0.5 at both ends; an open arrowhead
// (code 1) at each end, 3.5 long with an opening of 15 degrees: tips at the
// ends, wings at 3.5 cos 7.5 along and 3.5 sin 7.5 across the line.
std::int32_t plainDimension() {
  const std::int32_t e = kor::test::distanceDimension(20);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  EXPECT_EQ(ready, 1) << kortest::messageText();
  return e;
}

// The entity key of element E: word k the base index + 1 of its block k.
std::array<std::int64_t, 8> keyOf(std::int32_t e) {
  std::array<std::int64_t, 8> key{};
  for (std::int32_t code = 160; code <= 167; ++code)
    if (fx::hasItem(e, code)) key[static_cast<std::size_t>(code - 160)] = fx::itemBase(e, code) + 1;
  return key;
}

void expectNear(const double* got, const std::vector<double>& want, double tolerance) {
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], tolerance) << "value " << k;
}

class DrawnReadout : public kortest::LabelFixture {};

TEST_F(DrawnReadout, PiecesElementsAndLeadersOfAPlainDimension) {
  const std::int32_t e = plainDimension();
  std::int32_t status = -1;
  ASSERT_EQ(tcvisu(&e, &status), 0) << kortest::messageText();

  std::int32_t c[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  ASSERT_EQ(tcvanl(&e, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &status), 0);
  EXPECT_EQ(c[0], 1);  // the value
  EXPECT_EQ(c[1], 2);  // two extension lines
  EXPECT_EQ(c[2], 1);  // the dimension line whole
  EXPECT_EQ(c[3], 2);  // an arrowhead at each end
  EXPECT_EQ(c[4], 0);
  EXPECT_EQ(c[5], 0);
  EXPECT_EQ(c[7], 0);

  std::int32_t one = 1, two = 2, kindWord = -1, colour = -1, style = -1, kind = -1;
  double width = -1, g[6];
  ASSERT_EQ(tcvadk(&e, &one, &kindWord, &width, &colour, &style, &kind, g, &status), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_NEAR(width, 0.35, 1e-6);
  expectNear(g, {-0.5, 0, 20.5, 0}, 1e-9);
  EXPECT_EQ(tcvadk(&e, &two, &kindWord, &width, &colour, &style, &kind, g, &status), 1);

  std::int32_t code = -1, shape = -1;
  double points[6];
  ASSERT_EQ(tcvalg(&e, &one, &code, &width, &colour, &style, &shape, points, &status), 0);
  EXPECT_EQ(shape, 1);
  expectNear(points, {0, -9, 0, 2}, 1e-9);
  ASSERT_EQ(tcvalg(&e, &two, &code, &width, &colour, &style, &shape, points, &status), 0);
  expectNear(points, {20, -9, 20, 2}, 1e-9);

  // Each arrowhead's tip stands on the dimension line, along it.
  const double opening = 15 * kPi / 180;
  const std::vector<double> ends[2] = {{0, 0}, {20, 0}};
  for (std::int32_t l = 1; l <= 2; ++l) {
    SCOPED_TRACE(l);
    std::int32_t symbol = -1, word4 = -1, size = -1, path = -1, piece = -1;
    double leaderPoints[4];
    ASSERT_EQ(tcvayi(&e, &l, &symbol, &width, &colour, &word4, &style, leaderPoints, &size, &path, &piece, &status),
              0)
        << kortest::messageText();
    EXPECT_EQ(symbol, 1);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(path, 1);
    EXPECT_EQ(piece, 1);
    EXPECT_NEAR(leaderPoints[0], opening, 1e-6);
    expectNear(leaderPoints + 2, ends[l - 1], 1e-9);
  }
  tcvend(&status);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// The label anchor asked again for the drawn label: in mode 2 the label
// point it gives is where the layout placed the label, so the check point
// lies half the label's height from it across the label's direction. The
// answer turns on the placement check distance (toler word 0).
TEST_F(DrawnReadout, PlacementValuesMoved) {
  const std::int32_t e = plainDimension();
  double anchor[2] = {}, a1[2], a2[6], a3 = -1, a4 = -1;
  std::int32_t a5 = -1, a6 = -1, a7 = -1, moved = -1, status = -1;
  ASSERT_EQ(tcvapi2(&e, anchor, a1, a2, &a3, &a4, &a5, &a6, &a7, &moved, &status), 0) << kortest::messageText();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(a5, 1);  // the label does not sit on a leader
  EXPECT_EQ(a6, 1);
  // The horizontal dimension's label runs along x: its direction record
  // starts with (1, 0).
  expectNear(a2, {1, 0}, 1e-9);

  double width = 0, height = 0, topLeft[2], bottomRight[2];
  tcvbox(&width, &height, topLeft, bottomRight);
  ASSERT_GT(height, 0);
  const double check[2] = {(topLeft[0] + bottomRight[0]) / 2, (topLeft[1] + bottomRight[1]) / 2 - height / 2};
  const double distance = std::hypot(anchor[0] - check[0], anchor[1] - check[1]);
  double& placementCheck = syrcom::toler[syrcom::baseT() + 0];
  placementCheck = distance + 1e-3;
  ASSERT_EQ(tcvapi2(&e, anchor, a1, a2, &a3, &a4, &a5, &a6, &a7, &moved, &status), 0);
  EXPECT_EQ(moved, 1);
  placementCheck = std::max(distance - 1e-3, 1e-9);
  ASSERT_EQ(tcvapi2(&e, anchor, a1, a2, &a3, &a4, &a5, &a6, &a7, &moved, &status), 0);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // tcvapi: the same anchor values in mode 1 and the standard's placement
  // values.
  std::int32_t b1 = -1, b4 = -1, b5 = -1;
  char b2[6], b3[6];
  ASSERT_EQ(tcvapi(&e, a1, a2, &a3, &a4, &a5, &a6, &a7, &b1, b2, b3, &b4, &b5, &status, 6, 6), 0)
      << kortest::messageText();
  EXPECT_EQ(std::string(b2, 6), "SPOREL");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // An element that is no annotation cannot be drawn: the run is ended all
  // the same.
  const std::int32_t other = fx::createElement(30, 1);
  EXPECT_EQ(tcvapi2(&other, anchor, a1, a2, &a3, &a4, &a5, &a6, &a7, &moved, &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCVISU");
  EXPECT_EQ(tcvapi(&other, a1, a2, &a3, &a4, &a5, &a6, &a7, &b1, b2, b3, &b4, &b5, &status, 6, 6), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCVISU");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// The extent of the dimension drawn from its key: the dimension line gives
// x from -0.5 to 20.5, the extension lines y from -9; the label above the
// line reaches higher than the extension lines' ends at 2.
TEST_F(DrawnReadout, ExtentFromTheEntityKey) {
  const std::int32_t e = plainDimension();
  const std::array<std::int64_t, 8> key = keyOf(e);
  std::int32_t status = -1;
  double frame[8];
  ASSERT_EQ(tcven3(key.data(), frame, &status), 0) << kortest::messageText();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  double top = 2;
  for (int k = 0; k < 4; ++k) top = std::max(top, frame[2 * k + 1]);
  EXPECT_GT(top, 2);

  double bounds[4];
  ASSERT_EQ(tcvenc(key.data(), bounds, &status), 0) << kortest::messageText();
  expectNear(bounds, {-0.5, 20.5, -9, top}, 1e-9);
  double corners[8];
  ASSERT_EQ(tcven2(key.data(), corners, &status), 0);
  expectNear(corners, {-0.5, -9, -0.5, top, 20.5, top, 20.5, -9}, 1e-9);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // A key whose header block is that of type 2, subtype 3: refused before
  // anything is drawn (the run scalars keep what they held).
  std::vector<std::uint8_t> head(16, 0);
  head[4] = 2;
  head[5] = 3;
  const std::int32_t holder = fx::createElement(98, 1);
  fx::putItem(holder, 160, head.data(), head.size());
  std::array<std::int64_t, 8> refused = key;
  refused[0] = fx::itemBase(holder, 160) + 1;
  kor::vis::runScalars().typeCode = 77;
  for (auto entry : {tcvenc, tcven2, tcven3}) {
    EXPECT_EQ(entry(refused.data(), corners, &status), 1);
    EXPECT_EQ(status, 2);
  }
  EXPECT_EQ(kor::vis::runScalars().typeCode, 77);

  // A key without its header block: the start fails, the run is ended.
  std::array<std::int64_t, 8> broken = key;
  broken[0] = 0;
  EXPECT_EQ(tcvenc(broken.data(), bounds, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCVINI");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
