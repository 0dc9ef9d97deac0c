// The extent of one text block: width, height and character spacing of a
// text in the font of a graphic description, worked out from the stand-in's
// measuring model (host/vizor.h). The "QXUS" and "QXFT" fonts have p1 = 60
// and p2 = 44, so one character of height H and width factor r2 advances
// 44/60 H r2; box mode 0 measures that advance alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/descriptions.h"
#include "host/fixture.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "visualisation/visualisation.h"

namespace {

constexpr double kAdvance = 44.0 / 60.0;

std::int32_t graphicNamed(const char* name) {
  return kor::ctx::findDescription(3, kor::padded(name, 16).c_str());
}

struct Measured {
  std::int32_t result = -1, status = -1;
  double extent[2] = {-1, -1};
  double spacing = -1;
};

Measured measure(std::int32_t graphic, double scale, std::int32_t mode, double ratio, double slant,
                 double presetWidth = -1) {
  Measured m;
  m.extent[0] = presetWidth;
  const std::int32_t count = 1;
  const char blank = ' ';
  m.result = tcvblc(&count, &blank, &graphic, &scale, &mode, &ratio, &slant, m.extent, &m.spacing,
                    &m.status, 1);
  return m;
}

class TextBlockExtent : public ::testing::Test {
 protected:
  void SetUp() override { kortest::loadStandards(); }
};

TEST_F(TextBlockExtent, ExtentAndSpacingByFontKindSpacingModeAndSlant) {
  // ISO-TEXT-3.5: kind 1, height 3.5, width by factor 0.8, no spacing or
  // slant of its own. ANSI-TEXT-3.0: kind 2, height 3.0, width factor 2.4.
  // Kind 2 is measured in box mode 1, then again in box mode 0 for the
  // width, so the spacing never widens it.
  const double slanted = 7.0 / std::cos(0.3), ansiSlanted = 6.0 / std::cos(0.3);
  struct Case {
    const char* graphic;
    std::int32_t mode;
    double ratio, slant;
    double width, height, spacing;
  } cases[] = {
      {"ISO-TEXT-3.5", 1, 0.25, 0.3, kAdvance * 7.0 * 0.8, 7.0, 0.0},
      {"ISO-TEXT-3.5", 2, 0.25, 0.0, kAdvance * 7.0 * 0.8, 7.0, 0.25 * 7.0},
      {"ISO-TEXT-3.5", 2, 0.25, 0.3, kAdvance * slanted * 0.8, slanted, 0.25 * slanted},
      {"ANSI-TEXT-3.0", 1, 0.25, 0.3, kAdvance * 6.0 * 2.4, 6.0, 0.0},
      {"ANSI-TEXT-3.0", 2, 0.5, 0.0, kAdvance * 6.0 * 2.4, 6.0, 0.5 * 6.0},
      {"ANSI-TEXT-3.0", 2, 0.5, 0.3, kAdvance * ansiSlanted * 2.4, ansiSlanted, 0.5 * ansiSlanted},
      // A slant within the zero-length tolerance (1e-6) leaves the height.
      {"ISO-TEXT-3.5", 2, 0.25, 1e-7, kAdvance * 7.0 * 0.8, 7.0, 0.25 * 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.graphic) + " mode " + std::to_string(c.mode) + " slant " +
                 std::to_string(c.slant));
    const Measured m = measure(graphicNamed(c.graphic), 2.0, c.mode, c.ratio, c.slant);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(m.status, 0);
    EXPECT_NEAR(m.extent[0], c.width, 1e-12);
    EXPECT_NEAR(m.extent[1], c.height, 1e-12);
    EXPECT_NEAR(m.spacing, c.spacing, 1e-12);
  }
}

TEST_F(TextBlockExtent, KindOneQxftFontLeavesTheWidthToTheCaller) {
  // *ANS-QXFTGRAPHID: kind 1, "QXFT", height 3.0.
  const Measured m = measure(graphicNamed("*ANS-QXFTGRAPHID"), 1.5, 2, 0.1, 0.0, 123.0);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(m.extent[0], 123.0);
  EXPECT_DOUBLE_EQ(m.extent[1], 4.5);
  EXPECT_DOUBLE_EQ(m.spacing, 0.1 * 4.5);
}

TEST_F(TextBlockExtent, FailuresSetTheirCodeAndGiveTheWorkAreaBack) {
  ASSERT_EQ(measure(graphicNamed("ISO-TEXT-3.5"), 1.0, 1, 0, 0).result, 0);  // all loaded
  const std::int32_t count = kor::ctx::descriptionTable(3).count;
  Measured m = measure(count + 1, 1.0, 1, 0, 0, 5.0);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.status, 105);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCBGFD");
  EXPECT_EQ(m.extent[0], 5.0);

  host::fixture::refuse("altes");
  m = measure(graphicNamed("ISO-TEXT-3.5"), 1.0, 1, 0, 0, 5.0);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.status, 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR ALTES");
  EXPECT_EQ(m.extent[0], 5.0);
  // The listener fails the test if a work area is still held.
}

}  // namespace
