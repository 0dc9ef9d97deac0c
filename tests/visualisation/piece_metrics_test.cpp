// Measuring the label pieces: the measuring model of the stand-in's fonts
// ("QXUS", "QXIS": p1 = 60, p2 = 44, so an advance of 44/60 of the height
// times the width factor, a gap of the spacing ratio times the height, and
// a natural width ratio of 60/44), the width modes, the slant, the minimum
// height, the widened symbols, the frame sizes of every shape and the
// character-metric area's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/descriptions.h"
#include "geometry/geometry.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "host/fixture.h"
#include "host/fixture_fonts.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis::layout;
namespace fx = host::fixture;
constexpr double kAdvance = 44.0 / 60.0;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

class PieceMetrics : public kor::test::LabelLayoutTest {
 protected:
  std::int32_t measure() {
    std::int32_t element = 1, status = 0;
    const std::int32_t result = tcvmen(&element, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
};

// ---- Text pieces ----------------------------------------------------------------

struct TextCase {
  const char* name;
  std::int32_t widthMode;
  double factor;  // font word 11
  double width9;  // font word 9
  double slant;
  double expectedHeight;
  double expectedWidth;
};

// "100" at height 3.5 with spacing ratio 0.1: three advances and two gaps
// of 0.35.
const double kSlantHeight = 3.5 / std::cos(0.5);
const TextCase kTextCases[] = {
    {"mode 2 takes a width factor of 1", 2, 0.8, 0, 0, 3.5, 3 * kAdvance * 3.5 + 0.7},
    {"mode 1 takes the natural ratio times word 11", 1, 0.8, 0, 0, 3.5, 3 * 3.5 * 0.8 + 0.7},
    {"mode 3 takes the natural ratio times word 9 over the height", 3, 0, 2.8, 0, 3.5,
     3 * 3.5 * 0.8 + 0.7},
    {"a slant beyond the tolerance divides the height by its cosine", 2, 0, 0, 0.5, kSlantHeight,
     3 * kAdvance * kSlantHeight + 2 * 0.1 * kSlantHeight},
};

TEST_F(PieceMetrics, TextWidthAndHeightByWidthModeAndSlant) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    lay(1);
    setFont(1, "QXUS", 3.5, c.widthMode, 0.1);
    setReal(font(1), 11, c.factor);
    setReal(font(1), 9, c.width9);
    setReal(font(1), 17, c.slant);
    setText(1, "100");
    ASSERT_EQ(measure(), 0);
    EXPECT_NEAR(metricOf(1)[kWidth], c.expectedWidth, 1e-9);
    EXPECT_NEAR(metricOf(1)[kBoxHeight], c.expectedHeight, 1e-9);
    EXPECT_NEAR(metricOf(1)[kBodyHeight], c.expectedHeight, 1e-9);
    EXPECT_NEAR(metricOf(1)[kHalfDifference], 0, 1e-12);
    // The height used is written back to the font record.
    EXPECT_NEAR(real(font(1), 13), c.expectedHeight, 1e-9);
    kor::vis::giveBackEverything();
  }
}

// The pieces of one label measured in one go each take their own slant,
// whatever the slant of the piece before.
TEST_F(PieceMetrics, EachPieceTakesItsOwnSlant) {
  const double slants[] = {0.5, 0.5, 0.0, 0.3, 0.5};
  const std::int32_t n = static_cast<std::int32_t>(std::size(slants));
  lay(n);
  for (std::int32_t g = 1; g <= n; ++g) {
    setFont(g, "QXUS", 3.5, 2, 0.1);
    setReal(font(g), 17, slants[g - 1]);
    setText(g, "100");
  }
  ASSERT_EQ(measure(), 0);
  for (std::int32_t g = 1; g <= n; ++g) {
    SCOPED_TRACE(g);
    const double h = slants[g - 1] == 0 ? 3.5 : 3.5 / std::cos(slants[g - 1]);
    EXPECT_EQ(real(font(g), 13), h);
    EXPECT_NEAR(metricOf(g)[kBoxHeight], h, 1e-9);
    EXPECT_NEAR(metricOf(g)[kWidth], 3 * kAdvance * h + 2 * 0.1 * h, 1e-9);
  }
}

// The pieces of one label are measured in one go, each in its own font,
// and a later measuring reads the fonts afresh. "WIDE" sets its own
// advance of 1 height and has a natural ratio of p1 / p2 = 80 / 40; "10"
// at height 2 with width mode 1 and word 11 at 1 is then 2 x 2 x 2 wide,
// and 2 x (44/60) x 2 x (60/44) = 4 in "QXUS".
TEST_F(PieceMetrics, EachPieceInItsOwnFontAndFontsReadAfreshByTheNextMeasuring) {
  fx::FontSpec wide;
  wide.fontName = "SI-WIDE";
  const std::int16_t first[5] = {80, 50, 0, 40, 0};
  std::copy(first, first + 5, wide.metrics);
  wide.advance = 1;
  fx::setFont("WIDE", wide);
  const char* names[] = {"QXUS", "WIDE", "QXUS", "WIDE"};
  lay(4);
  const auto setFonts = [&] {
    for (std::int32_t g = 1; g <= 4; ++g) {
      setFont(g, names[g - 1], 2, 1, 0);
      setReal(font(g), 11, 1);
      setText(g, "10");
    }
  };
  setFonts();
  ASSERT_EQ(measure(), 0);
  const double before[] = {4, 8, 4, 8};
  for (std::int32_t g = 1; g <= 4; ++g) EXPECT_NEAR(metricOf(g)[kWidth], before[g - 1], 1e-9) << g;
  // The same legacy font now with a ratio of 120 / 40.
  const std::int16_t second[5] = {120, 50, 0, 40, 0};
  std::copy(second, second + 5, wide.metrics);
  fx::setFont("WIDE", wide);
  setFonts();
  ASSERT_EQ(measure(), 0);
  const double after[] = {4, 12, 4, 12};
  for (std::int32_t g = 1; g <= 4; ++g) EXPECT_NEAR(metricOf(g)[kWidth], after[g - 1], 1e-9) << g;
}

TEST_F(PieceMetrics, MinimumHeightOnlyWithTheSwitchAndBelowTheMinimum) {
  struct Case {
    std::int32_t sw;
    double minimum, height;
  } cases[] = {{2, 5.0, 5.0}, {1, 5.0, 3.5}, {2, 3.0, 3.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sw);
    lay(1);
    kor::vis::sessionContext().display.staill = c.sw;
    kor::vis::sessionContext().reference.sminic = c.minimum;
    setFont(1, "QXUS", 3.5, 2, 0.1);
    setText(1, "100");
    ASSERT_EQ(measure(), 0);
    EXPECT_DOUBLE_EQ(metricOf(1)[kBoxHeight], c.height);
    EXPECT_DOUBLE_EQ(real(font(1), 13), c.height);
    EXPECT_NEAR(metricOf(1)[kWidth], 3 * kAdvance * c.height + 0.2 * c.height, 1e-9);
  }
}

TEST_F(PieceMetrics, SymbolInTheIsoFontIsWidenedUnlessItFollowsAStack) {
  kor::vis::runScalars().typeCode = 11;
  lay(3);
  piece(1, 2) = 19;  // a stack: not measured
  for (std::int32_t g : {2, 3}) {
    setFont(g, "QXIS", 3.5, 2, 0.1);
    setText(g, "m");
  }
  ASSERT_EQ(measure(), 0);
  EXPECT_NEAR(metricOf(2)[kWidth], kAdvance * 3.5, 1e-9);         // after the stack
  EXPECT_NEAR(metricOf(3)[kWidth], kAdvance * 3.5 * 1.4, 1e-9);   // after a text piece
  EXPECT_EQ(metricOf(1)[kWidth], 0);
}

TEST_F(PieceMetrics, SymbolNotWidenedOnOtherTypesFontsOrCharacters) {
  struct Case {
    std::int32_t type;
    const char* font;
    const char* text;
  } cases[] = {{10, "QXIS", "m"}, {11, "QXUS", "m"}, {11, "QXIS", "a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + c.text);
    kor::vis::runScalars().typeCode = c.type;
    lay(1);
    setFont(1, c.font, 3.5, 2, 0.1);
    setText(1, c.text);
    ASSERT_EQ(measure(), 0);
    EXPECT_NEAR(metricOf(1)[kWidth], kAdvance * 3.5, 1e-9);
  }
}

TEST_F(PieceMetrics, KindTwoFontTakesWordSevenWhateverThePath) {
  for (std::int32_t path : {1, 3}) {
    SCOPED_TRACE(path);
    lay(1);
    setFont(1, "QXUS", 0, 2, 0);
    setWord(font(1), 22, 2);
    setReal(font(1), 7, 4.0);
    setReal(font(1), 5, 1.0);
    setReal(font(1), 1, 1.0);
    setWord(labelLine(), 1, path);
    setText(1, "AB");
    ASSERT_EQ(measure(), 0);
    EXPECT_DOUBLE_EQ(metricOf(1)[kBoxHeight], 4.0);
  }
}

TEST_F(PieceMetrics, FramedPieceGetsItsFrameFromItsTextSize) {
  lay(1);
  setFont(1, "QXUS", 3.0, 2, 0);
  setText(1, "AB");
  piece(1, 7) = 1;
  setWord(frameDescription(1), 1, 1);
  setWord(frameDescription(1), 2, 2);
  setWord(frameDescription(1), 3, 2);
  setReal(frameDescription(1), 11, 0.5);
  setReal(frameDescription(1), 17, 0.25);
  ASSERT_EQ(measure(), 0);
  EXPECT_NEAR(metricOf(1)[kFrameWidth], 2 * kAdvance * 3.0 + 1.0, 1e-9);
  EXPECT_NEAR(metricOf(1)[kFrameHeight], 3.5, 1e-9);
}

// ---- Frame sizes ---------------------------------------------------------------

struct FrameCase {
  const char* name;
  std::int32_t shape, widthMode, heightMode, side, cutMode, sizeMode;
  double w, h;
  double fw, fh, along, across;
};

constexpr double kRoot3 = 1.7320508075688767;
const FrameCase kFrameCases[] = {
    {"rectangle, given sizes", 1, 1, 1, 0, 0, 0, 8, 4, 10, 5, 0, 0},
    {"rectangle around the text", 1, 2, 2, 0, 0, 0, 8, 4, 8 + 2, 4 + 1, 0, 0},
    {"rectangle by the text height", 1, 3, 3, 0, 0, 0, 8, 4, 8 + 2 * 0.25 * 4, 4 + 2 * 0.25 * 4, 0, 0},
    {"width mode 4", 1, 4, 1, 0, 0, 0, 8, 4, 0.25 * 4, 5, 0, 0},
    {"width mode outside 1 to 4", 1, 7, 1, 0, 0, 0, 8, 4, 0, 5, 0, 0},
    {"pointed left end", 2, 1, 1, 1, 1, 0, 8, 4, 12, 5, -1, 0},
    {"pointed right end, cut by the height", 2, 1, 1, 2, 2, 0, 8, 4, 10 + 0.5 * 4, 5, 1, 0},
    {"pointed both ends", 2, 1, 1, 3, 1, 0, 8, 4, 14, 5, 0, 0},
    {"cut mode outside 1 and 2 cuts nothing", 2, 1, 1, 1, 9, 0, 8, 4, 10, 5, 0, 0},
    {"rounded left end", 3, 1, 1, 1, 0, 0, 8, 4, 12.5, 5, -1.25, 0},
    {"rounded right end", 3, 1, 1, 2, 0, 0, 8, 4, 12.5, 5, 1.25, 0},
    {"rounded both ends", 3, 1, 1, 3, 0, 0, 8, 4, 15, 5, 0, 0},
    {"circle, given radius", 4, 0, 0, 0, 0, 1, 6, 8, 6, 6, 0, 0},
    {"circle around the text", 4, 0, 0, 0, 0, 2, 6, 8, 12, 12, 0, 0},
    {"circle by the height", 8, 0, 0, 0, 0, 3, 6, 8, 8, 8, 0, 0},
    {"square", 5, 0, 0, 0, 0, 1, 6, 8, 6, 6, 0, 0},
    {"triangle", 6, 0, 0, 0, 0, 1, 6, 8, 18 / kRoot3, 9, 0, 1.5},
    {"rhombus", 7, 0, 0, 0, 0, 1, 6, 8, 12, 6 / std::cos(std::numbers::pi / 6), 0, 0},
    {"size mode outside 1 to 3", 4, 0, 0, 0, 0, 7, 6, 8, 0, 0, 0, 0},
    {"shape outside 1 to 8", 9, 1, 1, 0, 0, 1, 6, 8, 0, 0, 0, 0},
    // Empty texts and text-relative frames.
    {"empty text, width around it", 1, 2, 1, 0, 0, 0, 0, 4, 0, 5, 0, 0},
    {"empty text, height around it", 1, 1, 2, 0, 0, 0, 8, 0, 10, 0, 0, 0},
    {"empty text, pointed end around it", 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {"empty text, circle around it", 4, 0, 0, 0, 0, 2, 0, 8, 0, 0, 0, 0},
    {"empty text, circle by its height", 4, 0, 0, 0, 0, 3, 6, 0, 0, 0, 0, 0},
    {"empty text, circle of given radius", 4, 0, 0, 0, 0, 1, 0, 0, 6, 6, 0, 0},
};

TEST_F(PieceMetrics, FrameSizesByShapeAndMode) {
  lay(1);
  piece(1, 7) = 3;
  std::int32_t* d = frameDescription(1);
  setReal(d, 9, 10);     // width
  setReal(d, 11, 1);     // margin
  setReal(d, 13, 0.25);  // per text height
  setReal(d, 15, 5);     // height
  setReal(d, 17, 0.5);
  setReal(d, 19, 0.25);
  setReal(d, 21, 2);     // cut
  setReal(d, 23, 0.5);
  setReal(d, 25, 3);     // radius
  setReal(d, 27, 1);
  setReal(d, 29, 0.5);
  setReal(d, 31, std::numbers::pi / 6);
  const std::int32_t g = 1;
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    // Every call starts from sizes left by a full circle around a text.
    const std::int32_t words[] = {4, 0, 0, 0, 0, 1};
    for (int k = 0; k < 6; ++k) setWord(d, k + 1, words[k]);
    double fw = 0, fh = 0, along = 0, across = 0, w0 = 6, h0 = 8;
    tcvmec(&g, &w0, &h0, &fw, &fh, &along, &across);
    ASSERT_EQ(fw, 6);
    const std::int32_t codes[] = {c.shape, c.widthMode, c.heightMode, c.side, c.cutMode, c.sizeMode};
    for (int k = 0; k < 6; ++k) setWord(d, k + 1, codes[k]);
    tcvmec(&g, &c.w, &c.h, &fw, &fh, &along, &across);
    EXPECT_NEAR(fw, c.fw, 1e-9);
    EXPECT_NEAR(fh, c.fh, 1e-9);
    EXPECT_NEAR(along, c.along, 1e-12);
    EXPECT_NEAR(across, c.across, 1e-12);
  }
}

TEST_F(PieceMetrics, FlatRhombusAndUnframedPieceHaveNoFrame) {
  lay(2);
  piece(1, 7) = 1;
  std::int32_t* d = frameDescription(1);
  setWord(d, 1, 7);
  setWord(d, 6, 1);
  setReal(d, 25, 3);
  const double w = 6, h = 8;
  for (double angle : {0.0, std::numbers::pi / 2}) {
    SCOPED_TRACE(angle);
    setReal(d, 31, angle);
    double fw = -1, fh = -1, along = -1, across = -1;
    const std::int32_t g = 1;
    tcvmec(&g, &w, &h, &fw, &fh, &along, &across);
    EXPECT_EQ(fw, 0);
    EXPECT_EQ(fh, 0);
  }
  double fw = -1, fh = -1, along = -1, across = -1;
  const std::int32_t unframed = 2;
  tcvmec(&unframed, &w, &h, &fw, &fh, &along, &across);
  EXPECT_EQ(fw, 0);
  EXPECT_EQ(fh, 0);
  EXPECT_EQ(along, 0);
  EXPECT_EQ(across, 0);
}

// ---- Character-metric area ---------------------------------------------------

TEST_F(PieceMetrics, AreaStaticUpTo28UnitsElseOneWorkArea) {
  // 11 pieces: 11 + 4 + 4 + 2 + 6 = 27 units; 13 pieces: 13 + 5 + 5 + 3 + 7 = 33.
  lay(11);
  EXPECT_EQ(kor::vis::descriptor(kMetricDescriptor).handle, 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  kor::vis::giveBackEverything();
  lay(13);
  const kor::vis::Descriptor d = kor::vis::descriptor(kMetricDescriptor);
  EXPECT_NE(d.handle, 0);
  EXPECT_EQ(d.count, 13);
  EXPECT_EQ(fx::liveWorkAreas(), 1u);
  // Every record of the thirteenth piece lies inside the area.
  setMetric(13, 1, 1);
  kor::vis::layout::pieceLine(13)[11] = 1;
  kor::vis::layout::fractionBar(13)[3] = 1;
  EXPECT_EQ(metricUnits(13), 33);
  EXPECT_EQ(metricUnits(11), 27);
}

TEST_F(PieceMetrics, RefusedAreaFailsWithNothingHeld) {
  lay(1);
  ASSERT_TRUE(kor::vis::layout::placeLayoutArea(13, 4, 4, 0, 0));
  for (std::int32_t g = 1; g <= 13; ++g) piece(g, 2) = 18;
  fx::refuse("altes");
  std::int32_t element = 1, status = 0;
  EXPECT_EQ(tcvmen(&element, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// The editor's extent and the label piece measure one text alike, except
// that the piece takes a kind-1 font's width factor of mode 1 times the
// font's natural width ratio (60/44) and the editor takes it as it is.
TEST_F(PieceMetrics, EditorExtentAgainstThePieceOnTheSameText) {
  kortest::loadStandards();
  std::int32_t graphic = kor::ctx::findDescription(3, kor::padded("ISO-TEXT-3.5", 16).c_str());
  ASSERT_GT(graphic, 0);
  lay(1);
  std::int32_t status = 0;
  ASSERT_EQ(tcbgfd(&graphic, reinterpret_cast<unsigned char*>(font(1)), &status), 0);
  setReal(font(1), 13, real(font(1), 13) * 2);  // the piece's height factor 2
  setReal(font(1), 15, 0);
  setText(1, " ");
  ASSERT_EQ(measure(), 0);
  double extent[2] = {-1, -1}, spacing = -1;
  const std::int32_t count = 1, mode = 2;
  const double scale = 2, ratio = 0, slant = 0;
  ASSERT_EQ(tcvblc(&count, " ", &graphic, &scale, &mode, &ratio, &slant, extent, &spacing, &status, 1), 0);
  EXPECT_NEAR(metricOf(1)[kWidth], extent[0] * 60.0 / 44.0, 1e-12);
  EXPECT_NEAR(metricOf(1)[kWidth], 7.0 * 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(metricOf(1)[kBoxHeight], extent[1]);
}

}  // namespace
