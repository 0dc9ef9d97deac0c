// Labels whose pieces stand in stacks, made through the element interface
// and drawn through the host entries: a feature control frame of two boxes,
// a balloon and an angle of whole degrees. Each must be laid out (its
// stacks sized from their members) and drawn, leaving no error behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/descriptions.h"
#include "bridge/bridge.h"
#include "element/create/element_create.h"
#include "tests/element/label_fixture.h"
#include "visualisation/visualisation.h"

namespace {

constexpr std::int32_t kTexts = 1, kPolylines = 2, kContours = 3;

struct Drawn {
  std::int32_t ready = 0, texts = 0, polylines = 0, contours = 0, error = 0;
  std::vector<double> circles;  // the radii of the contours' whole-circle arcs
};

// Prepares and runs the display of E as the host does, counts the list and
// ends the display.
Drawn draw(std::int32_t e) {
  Drawn d;
  kor::clearLastErrorNumber();
  std::int32_t subtype = 0, word = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &d.ready);
  if (d.ready == 1) {
    const std::int32_t one = 1, noteFrames = 0;
    v2sco3(&e, &one, &one, &noteFrames, &e);
    tcvcod(&kTexts, &d.texts);
    tcvcod(&kPolylines, &d.polylines);
    tcvcod(&kContours, &d.contours);
    for (std::int32_t c = 1; c <= d.contours; ++c) {
      std::int32_t runs = 0;
      tcvcoh(&kContours, &c, &runs);
      for (std::int32_t r = 1; r <= runs; ++r) {
        std::int32_t code = 0, count = 0;
        tcvcog(&kContours, &c, &r, &code, &count);
        if (code != 2 || count < 5) continue;
        std::vector<double> v(static_cast<std::size_t>(count));
        std::int32_t n = 0;
        tcvcoi(&kContours, &c, &r, &n, v.data());
        if (std::fabs(v[4] - v[3] - 2 * M_PI) < 1e-9) d.circles.push_back(v[2]);
      }
    }
    v2sco4();
  }
  d.error = kor::lastErrorNumber();
  return d;
}

std::int32_t textElement(std::int32_t type) {
  const std::int32_t subtype = 1, one = 1, unused = 0, version = 62140;
  std::int32_t e = -1, status = 0;
  EXPECT_EQ(tcgccc(&type, &subtype, &one, &one, &unused, &version, &e, &status), 0)
      << kortest::messageText();
  return e;
}

class StackedLabelDrawing : public kortest::LabelFixture {
 protected:
  // Sub-texts framed by the current set's entry 3: the project's frame of
  // a feature control frame.
  void frameSubTexts() {
    setCurrent("UNBSUB", 4, 2);
    const std::int32_t mode = 2, type = 4, one = 1, entry = 3;
    const std::int32_t frame = kor::ctx::findDescription(1, kor::padded("*ISO-FEATURECTRL", 16).c_str());
    ASSERT_GT(frame, 0);
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "UNMENC", &type, &one, &entry, &frame, &status, 6), 0) << kortest::messageText();
  }
};

// The symbol box and the tolerance box of line 1: the whole-label group
// holds the line group, which holds the symbol and the box group; the
// box group stands on its frame, sized from the text it holds.
TEST_F(StackedLabelDrawing, FeatureControlFrameOfTwoBoxes) {
  frameSubTexts();
  const std::int32_t e = textElement(11);
  std::int32_t status = 0;
  const std::int32_t line = 1, origin = 1, symbolType = 3, one = 1;
  ASSERT_EQ(tcgcgt(&e, &line, &origin, &symbolType, &one, "A", &status, 1), 0) << kortest::messageText();
  const std::int32_t unused = 0, position = 2, kind = 2, number = 1, textType = 3, count = 4;
  ASSERT_EQ(tcgatg(&e, &unused, &line, &position, &kind, &number, &origin, &textType, &count, "0.05",
                   &status, 4),
            0)
      << kortest::messageText();
  const Drawn d = draw(e);
  EXPECT_EQ(d.ready, 1) << kortest::messageText();
  EXPECT_EQ(d.error, 0) << kortest::messageText();
  EXPECT_EQ(d.texts, 2);
  EXPECT_EQ(d.contours, 2);  // one outline per box
}

// A balloon whose circle is sized from its text (size mode 2: a margin of
// 1 and half the text's diagonal), so that its size needs both the width
// and the height of the text.
TEST_F(StackedLabelDrawing, BalloonCircleSizedFromItsText) {
  unsigned char entry[64] = {};
  entry[17] = 1;   // frame graphic kind
  entry[22] = 4;   // a circle
  entry[40] = 2;   // sized from the text
  const double margin = 1;
  std::memcpy(entry + 56, &margin, 8);
  const std::int32_t family = 1, add = 1;
  std::int32_t circle = 0, status = 0;
  ASSERT_EQ(tcbac2(&family, kor::padded("BALLOON-CIRCLE", 16).c_str(), &add, entry, &circle, &status, 16), 0)
      << kortest::messageText();
  setCurrent("UNBSUB", 4, 2);
  const std::int32_t mode = 2, type = 4, one = 1, balloonEntry = 4;
  ASSERT_EQ(tcbmuv(&mode, "UNMENC", &type, &one, &balloonEntry, &circle, &status, 6), 0)
      << kortest::messageText();

  const std::int32_t e = textElement(14);
  const std::int32_t textType = 0, origin = 1, subTextType = 1, value = 1, count = 1;
  ASSERT_EQ(tcgctx(&e, &textType, &origin, &subTextType, &count, "7", &value, &status, 1), 0)
      << kortest::messageText();
  const Drawn d = draw(e);
  EXPECT_EQ(d.ready, 1) << kortest::messageText();
  EXPECT_EQ(d.error, 0) << kortest::messageText();
  EXPECT_EQ(d.texts, 1);
  // The circle: one whole-circle arc of a radius of at least the margin
  // and half the text's height 3.5.
  ASSERT_EQ(d.circles.size(), 1u);
  EXPECT_GE(d.circles[0], 1 + 3.5 / 2);
}

// An angle of exactly 45 degrees: its minutes level is not written, and the
// degrees with their unit stand alone.
TEST_F(StackedLabelDrawing, AngleOfWholeDegrees) {
  std::int32_t type[3] = {3, 1, 1};
  const std::int32_t representation = 1, geometryKind = 2, pair[2] = {1, 2};
  const double r = 30 / std::sqrt(2.0), s = 10 / std::sqrt(2.0);
  const double points[6] = {30, 0, r, r, 0, 0};
  const double triples[12] = {10, 0, 10, 0, 10, 0, s, s, s, s, s, s};
  const std::int32_t choice[3] = {1, 1, 1}, words[2] = {1, 2}, kindPairs[4] = {1, 1, 1, 1};
  const std::int32_t curveLength = 0, shape = 1, lineCount = 2, measuring = 1, valueCount = 1;
  const std::int32_t version = 62140;
  const double writerWord = 0, value = std::atan(1.0);
  std::int32_t e = -1, status = 0;
  ASSERT_EQ(tcgcot(type, &representation, &geometryKind, pair, points, &curveLength, nullptr, nullptr,
                   &shape, &writerWord, &lineCount, words, triples, choice, kindPairs, &measuring,
                   &valueCount, &value, &version, &e, &status),
            0)
      << kortest::messageText();
  const Drawn d = draw(e);
  EXPECT_EQ(d.ready, 1) << kortest::messageText();
  EXPECT_EQ(d.error, 0) << kortest::messageText();
  EXPECT_EQ(d.texts, 2);  // "45" and its unit
}

}  // namespace
