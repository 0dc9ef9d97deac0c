// The plain distance dimension end to end: made through the element
// interface under ISO of the default project, prepared, run and read back
// through the list accessors as a host reads it, then ended.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "bridge/bridge.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "element/create/element_create.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/label_fixture.h"
#include "tests/visualisation/plain_dimension.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;

constexpr std::int32_t kTexts = 1, kPolylines = 2, kContours = 3;

using kor::test::distanceDimension;

std::int32_t plainDimension() { return distanceDimension(20); }

std::vector<double> runValues(std::int32_t kind, std::int32_t item, std::int32_t run) {
  std::int32_t code = 0, count = 0;
  tcvcog(&kind, &item, &run, &code, &count);
  std::vector<double> v(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  std::int32_t n = 0;
  tcvcoi(&kind, &item, &run, &n, v.data());
  v.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return v;
}

class GoldenDimension : public kortest::LabelFixture {};

// Worked out from the standard's settings: extension line k from its stored
// point plus the gap SDEFLR 1 to the dimension line plus the overshoot
// SDEPLR 2; the dimension line whole (SEXILI 2) and prolonged by SDEPAS 0.5
// at both ends; an arrowhead (SCHOA2 1) at each end, 3.5 long (its size SSYLO1 1
// times its scale SECHE1 3.5) with an opening angle of 15 degrees (SSYAN1): wing points at
// 3.5 cos 7.5 = 3.4701 along the line and 3.5 sin 7.5 = 0.4568 across it,
// drawn as open polylines wing, tip, wing. Widths 0.35 (SLDCEP, SENCEP,
// SSYEP1) times the model unit 1, colour 0 of their own drawn in the
// element's host colour (1, the stand-in's default); the value "20" 3.5 high (SECPRF) on the
// horizontal baseline.
TEST_F(GoldenDimension, PlainDistanceDimensionThroughTheHostEntries) {
  const std::int32_t e = plainDimension();
  ASSERT_GT(e, 0);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  ASSERT_EQ(ready, 1) << kortest::messageText();
  const std::int32_t one = 1, noteFrames = 0;
  v2sco3(&e, &one, &one, &noteFrames, &e);

  std::int32_t texts = 0, polylines = 0, contours = 0;
  tcvcod(&kTexts, &texts);
  tcvcod(&kPolylines, &polylines);
  tcvcod(&kContours, &contours);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(polylines, 5);
  EXPECT_EQ(contours, 0);

  // The text record.
  const std::int32_t first = 1;
  char font[8];
  char characters[16] = {};
  std::int32_t n = 0;
  tcvcof(&first, font, &n, characters, sizeof font, sizeof characters);
  EXPECT_EQ(std::string(characters, static_cast<std::size_t>(n > 0 ? n : 0)), "20");
  float anchor[2] = {}, height = 0, angle = -1, m1 = 0, m2 = 0, slant = -1;
  std::int32_t w1 = 0, w2 = 0, fontKind = 0, w3 = 0;
  tcvcoz(&first, anchor, &height, &w1, &w2, &fontKind, &w3, &angle, &m1, &m2, &slant);
  EXPECT_FLOAT_EQ(height, 3.5f);
  EXPECT_FLOAT_EQ(angle, 0.0f);
  EXPECT_NEAR(slant, 0.0f, 1e-5f);  // 90 degrees less the 4-byte pi's right angle
  // Between the extension lines, above the dimension line.
  EXPECT_GT(anchor[0], 0.0f);
  EXPECT_LT(anchor[0], 20.0f);
  EXPECT_GT(anchor[1], 0.0f);

  // Each polyline: one run of code 1 with its points.
  const double c = 3.5 * std::cos(7.5 * M_PI / 180), s = 3.5 * std::sin(7.5 * M_PI / 180);
  const std::vector<std::vector<double>> expected = {
      {-0.5, 0, 20.5, 0},         // the dimension line
      {0, -9, 0, 2},              // extension line 1
      {20, -9, 20, 2},            // extension line 2
      {c, s, 0, 0, c, -s},        // arrowhead at end 1
      {20 - c, -s, 20, 0, 20 - c, s},  // arrowhead at end 2
  };
  for (std::int32_t p = 1; p <= polylines && p <= 5; ++p) {
    SCOPED_TRACE(p);
    std::int32_t runs = 0;
    tcvcoh(&kPolylines, &p, &runs);
    ASSERT_EQ(runs, 1);
    std::int32_t code = 0, count = 0;
    tcvcog(&kPolylines, &p, &first, &code, &count);
    EXPECT_EQ(code, 1);
    const std::vector<double> v = runValues(kPolylines, p, 1);
    const std::vector<double>& want = expected[static_cast<std::size_t>(p - 1)];
    ASSERT_EQ(v.size(), want.size());
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], want[k], 5e-4) << k;
    float width = 0;
    std::int32_t attributes = 0, f1 = 0, f2 = 0, f3 = 0, colour = -1;
    tcvcob(&kPolylines, &p, &width, &attributes, &f1, &f2, &f3, &colour);
    EXPECT_FLOAT_EQ(width, 0.35f);
    EXPECT_EQ(colour, 1);  // own colour 0, opacity off: the host colour
  }
  v2sco4();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_TRUE(fx::errors().empty());
}

}  // namespace

namespace {

void writeDeviation(std::int32_t e, std::int32_t n, double value) {
  const std::int32_t type = 8, one = 1;
  std::int32_t status = 0;
  ASSERT_EQ(tcbmue(&e, "LTOLER", &type, &one, &n, &value, &status, 6), 0) << kortest::messageText();
}

// The text records of the finished list: characters, anchor and height.
struct TextRecord {
  std::string characters;
  double x, y, height;
};
std::vector<TextRecord> textRecords() {
  std::vector<TextRecord> out;
  std::int32_t texts = 0;
  tcvcod(&kTexts, &texts);
  for (std::int32_t t = 1; t <= texts; ++t) {
    char font[8];
    char characters[32] = {};
    std::int32_t n = 0;
    tcvcof(&t, font, &n, characters, sizeof font, sizeof characters);
    float anchor[2] = {}, height = 0, angle = 0, m1 = 0, m2 = 0, slant = 0;
    std::int32_t w1 = 0, w2 = 0, kind = 0, w3 = 0;
    tcvcoz(&t, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
    out.push_back({std::string(characters, static_cast<std::size_t>(n > 0 ? n : 0)), anchor[0], anchor[1], height});
  }
  return out;
}

}  // namespace

// A value with an upper and a lower deviation (the first tolerance
// description of the default project: side by side, texts 0.7 of the
// value's height, deviations as stored) made by tcgccc and tcgcva and laid
// out by the label layout. Its pieces, worked out from the placement
// relations: "42.5" 3.5 high and 4 x 3.5 = 14 wide; the upper deviation
// "+0.2" 0.7 x 3.5 = 2.45 high and 9.8 wide, its left edge on the right edge
// of the value group (kind 196: horizontal points (1, 3), offset 0) and its
// bottom on the value's bottom (kind 197: vertical points (3, 3) on role
// slot 1, the value group): centre 14 / 2 + 9.8 / 2 = 11.9 right of the
// value's and (3.5 - 2.45) / 2 = 0.525 lower; the lower deviation "-0.1"
// left edge on the upper group's right edge, centre on its centre (kind
// 198: points (1, 3) and (2, 2), offsets 0): 9.8 further right, level.
TEST_F(GoldenDimension, ValueWithUpperAndLowerDeviationsThroughTheLabelLayout) {
  setCurrent("UMODTO", 4, std::int32_t{2});  // deviations of tolerance description 1
  setCurrent("UNMDTE", 4, std::int32_t{1});
  const std::int32_t e = distanceDimension(42.5);
  ASSERT_GT(e, 0);
  writeDeviation(e, 1, 0.2);
  writeDeviation(e, 2, -0.1);

  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  ASSERT_EQ(ready, 1) << kortest::messageText();
  const std::int32_t one = 1, noteFrames = 0;
  v2sco3(&e, &one, &one, &noteFrames, &e);
  const std::vector<TextRecord> t = textRecords();
  ASSERT_EQ(t.size(), 3u) << kortest::messageText();
  EXPECT_EQ(t[0].characters, "42.5");
  EXPECT_EQ(t[1].characters, "+0.2");
  EXPECT_EQ(t[2].characters, "-0.1");
  EXPECT_NEAR(t[0].height, 3.5, 1e-6);
  EXPECT_NEAR(t[1].height, 2.45, 1e-6);
  EXPECT_NEAR(t[2].height, 2.45, 1e-6);
  EXPECT_NEAR(t[1].x - t[0].x, 11.9, 1e-5);
  EXPECT_NEAR(t[1].y - t[0].y, -0.525, 1e-5);
  EXPECT_NEAR(t[2].x - t[1].x, 9.8, 1e-5);
  EXPECT_NEAR(t[2].y - t[1].y, 0, 1e-5);
  v2sco4();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// A zero upper deviation that its description does not show (byte 180 1)
// is a blank part without a factor level: the label is still laid out, the
// blank taking no offset, the lower deviation after it.
TEST_F(GoldenDimension, HiddenZeroUpperDeviationIsLaidOut) {
  unsigned char entry[312] = {};
  entry[17] = 1;  // simple
  entry[22] = 1;
  entry[23] = 1;  // side by side
  kor::put<double>(entry, 152, 0.7);
  kor::put<double>(entry, 160, 1.0);
  entry[180] = 1;  // a zero upper deviation is not shown
  const std::int32_t family = 4, add = 1;
  std::int32_t number = 0, status = 0;
  ASSERT_EQ(tcbac2(&family, kor::padded("TOL-NO-ZERO", 16).c_str(), &add, entry, &number, &status, 16), 0)
      << kortest::messageText();
  setCurrent("UMODTO", 4, std::int32_t{2});
  setCurrent("UNMDTE", 4, number);
  const std::int32_t e = plainDimension();
  writeDeviation(e, 1, 0.0);
  writeDeviation(e, 2, -0.1);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  ASSERT_EQ(ready, 1) << kortest::messageText();
  const std::int32_t one = 1, noteFrames = 0;
  v2sco3(&e, &one, &one, &noteFrames, &e);
  const std::vector<TextRecord> t = textRecords();
  ASSERT_FALSE(t.empty()) << kortest::messageText();
  EXPECT_EQ(t.front().characters, "20");
  EXPECT_EQ(t.back().characters, "-0.1");
  v2sco4();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// The colour rule on the golden dimension: the dimension line given colour
// 3 of its own, the element's host colour 5. Opacity off: the line keeps its
// 3, the extension lines and arrowheads (own colour 0) take the host's 5;
// opacity on: every polyline takes 5.
TEST_F(GoldenDimension, ColourWithOpacityOffAndOn) {
  const std::int32_t e = plainDimension();
  const std::int32_t group = 1, segment = 0, colour = 3, lineType = 1, mark = 1;
  const double thickness = 0.35;
  std::int32_t status = 0;
  ASSERT_EQ(tcbmgr(&e, &group, &segment, &thickness, &colour, &lineType, &mark, &status), 0)
      << kortest::messageText();
  fx::setHostColour(e, 5);
  for (const std::int32_t opaque : {0, 1}) {
    SCOPED_TRACE(opaque);
    fx::setOpacity(e, opaque);
    std::int32_t subtype = 0, word = 0, ready = 0;
    v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
    ASSERT_EQ(ready, 1) << kortest::messageText();
    const std::int32_t one = 1, noteFrames = 0;
    std::int32_t source = e;
    v2sco3(&e, &one, &one, &noteFrames, &source);
    std::int32_t polylines = 0;
    tcvcod(&kPolylines, &polylines);
    ASSERT_EQ(polylines, 5);
    for (std::int32_t p = 1; p <= polylines; ++p) {
      float width = 0;
      std::int32_t attributes = 0, f1 = 0, f2 = 0, f3 = 0, got = -1;
      tcvcob(&kPolylines, &p, &width, &attributes, &f1, &f2, &f3, &got);
      EXPECT_EQ(got, p == 1 && opaque == 0 ? 3 : 5) << p;
    }
    v2sco4();
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}
