// The measurements that place a sub-text: the program-text height of the
// current set and one blank in the font of a text-line element's item.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "context/descriptions.h"
#include "context/standards_table.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "host/syrcom.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;

constexpr double kAdvance = 44.0 / 60.0;  // "QXUS": p2 / p1

std::int32_t graphicNamed(const char* name) {
  return kor::ctx::findDescription(3, kor::padded(name, 16).c_str());
}

class SubTextMeasure : public kortest::LabelFixture {
 protected:
  static void setModelUnit(double unit) { syrcom::toler[syrcom::baseT() + 13] = unit; }
};

TEST_F(SubTextMeasure, ProgramTextHeightTakesTheProgrammedScaleOnce) {
  // A note (type 15): with UVUWTC 2 the scale is UECPRG(1) x UVUWSL, with 1
  // UECPRG(1) alone; a type-13 text never takes UVUWSL. The height of the
  // graphic: "ISO-TEXT-3.5" (mode 1) 3.5, "ANSI-TEXT-3.0" (mode 2) 3.0;
  // the model unit 2.
  setModelUnit(2.0);
  setCurrent("UECPRG", 8, 1.5);
  setCurrent("UVUWSL", 8, 4.0);
  struct Case {
    std::int32_t type, viewSwitch;
    const char* graphic;
    double height;
  } cases[] = {
      {15, 1, "ISO-TEXT-3.5", 1.5 * 3.5 / 2},
      {15, 2, "ISO-TEXT-3.5", 1.5 * 4.0 * 3.5 / 2},
      {9, 2, "ANSI-TEXT-3.0", 1.5 * 4.0 * 3.0 / 2},
      {13, 2, "ANSI-TEXT-3.0", 1.5 * 3.0 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.viewSwitch) + " " + c.graphic);
    annotationWorkRecord().elementType = c.type;
    setCurrent("UVUWTC", 4, c.viewSwitch);
    setCurrent("UGRPRG", 4, graphicNamed(c.graphic));
    double height = -1;
    std::int32_t status = 5;
    ASSERT_EQ(tcgihd(&height, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(height, c.height);
    // Each call takes the same value: nothing is multiplied into the set.
    EXPECT_EQ(current<double>("UECPRG", 8), 1.5);
    ASSERT_EQ(tcgihd(&height, &status), 0);
    EXPECT_DOUBLE_EQ(height, c.height);
  }
}

TEST_F(SubTextMeasure, ProgramTextHeightRefusesAModelUnitOfZero) {
  setModelUnit(0.0);
  setCurrent("UECPRG", 8, 1.5);
  setCurrent("UGRPRG", 4, graphicNamed("ISO-TEXT-3.5"));
  double height = -1;
  std::int32_t status = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgihd(&height, &status), 1);
  EXPECT_EQ(height, 0.0);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{131}));
}

TEST_F(SubTextMeasure, BlankOfTheItemByTheElementKind) {
  // The item's character height scales the description's: sub-text 1 in
  // "ISO-TEXT-3.5" (3.5, factor 0.8) at 5 gives H = 17.5, one blank
  // advancing 44/60 x 17.5 x 0.8 (box mode 0), no spacing of its own; value
  // 1 in "ANSI-TEXT-3.0" (3.0, factor 2.4) at 2 gives H = 6.
  writeLabel({{18, {2, 3}}, {5, {1}, 1}, {45, {1}, 2}});
  setItem("LDSCAR", 4, 1, graphicNamed("ISO-TEXT-3.5"));
  setItem("LECCAR", 8, 1, 5.0);
  setItem("LFOGRA", 4, 1, graphicNamed("ANSI-TEXT-3.0"));
  setItem("LECFOR", 8, 1, 2.0);
  const std::int32_t e = element();
  struct Case {
    std::int32_t textLine;
    double width, height;
  } cases[] = {{2, kAdvance * 17.5 * 0.8, 17.5}, {3, kAdvance * 6.0 * 2.4, 6.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textLine);
    double extent[2] = {-1, -1}, spacing = -1;
    std::int32_t status = 5;
    ASSERT_EQ(tcgix6(&e, &c.textLine, extent, &spacing, &status), 0) << kortest::messageText();
    EXPECT_NEAR(extent[0], c.width, 1e-12);
    EXPECT_NEAR(extent[1], c.height, 1e-12);
    EXPECT_EQ(spacing, 0.0);
  }
  // The same items given directly; a class outside 0..2 is refused.
  const std::int32_t item = 1, subText = 1, value = 2, wrong = 3;
  double extent[2] = {-1, -1}, spacing = -1;
  std::int32_t status = 0;
  ASSERT_EQ(tcgex6(&e, &item, &value, extent, &spacing, &status), 0);
  EXPECT_NEAR(extent[0], kAdvance * 6.0 * 2.4, 1e-12);
  ASSERT_EQ(tcgex6(&e, &item, &subText, extent, &spacing, &status), 0);
  EXPECT_NEAR(extent[0], kAdvance * 17.5 * 0.8, 1e-12);
  ChainRecorder chain;
  EXPECT_EQ(tcgex6(&e, &item, &wrong, extent, &spacing, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
}

TEST_F(SubTextMeasure, BlankFailsWhenTheMeasurementFails) {
  // A graphic number beyond the description count: the text-block
  // measurement fails (its code in the status), and so does the blank.
  writeLabel({{18, {2}}, {45, {1}, 1}});
  setItem("LFOGRA", 4, 1, kor::ctx::descriptionTable(3).count + 1);
  setItem("LECFOR", 8, 1, 2.0);
  const std::int32_t e = element(), item = 1, value = 2;
  double extent[2] = {-1, -1}, spacing = -1;
  std::int32_t status = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgex6(&e, &item, &value, extent, &spacing, &status), 1);
  EXPECT_EQ(status, 105);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{131, 81}));
}

TEST_F(SubTextMeasure, QxftBlankIsZeroWideWhateverTheCallerHeld) {
  // A kind-1 "QXFT" font leaves the measured width to the caller: the
  // blank's extent is cleared first, so no earlier width comes through.
  // "*ANS-QXFTGRAPHID" is 3.0 high, at the item's 2: H = 6.
  writeLabel({{18, {2}}, {5, {1}, 1}});
  setItem("LDSCAR", 4, 1, graphicNamed("*ANS-QXFTGRAPHID"));
  setItem("LECCAR", 8, 1, 2.0);
  const std::int32_t e = element(), textLine = 2;
  double extent[2] = {99, 99}, spacing = 99;
  std::int32_t status = 0;
  ASSERT_EQ(tcgix6(&e, &textLine, extent, &spacing, &status), 0) << kortest::messageText();
  EXPECT_EQ(extent[0], 0.0);
  EXPECT_DOUBLE_EQ(extent[1], 6.0);
}

TEST_F(SubTextMeasure, SymbolBlankTakesTheSymbolFontOfTheStandard) {
  // Kind 49 under "ISO": the symbol graphic "*ISO-QXISGRAPHID" (QXIS,
  // height 3.5, factor 1.0) at the item's height 2.
  writeLabel({{18, {2}}, {49, {1}, 1}});
  setItem("LDSCAR", 4, 1, 14);  // a symbol number
  setItem("LECCAR", 8, 1, 2.0);
  const std::int32_t e = element(), textLine = 2;
  double extent[2] = {-1, -1}, spacing = -1;
  std::int32_t status = 0;
  ASSERT_EQ(tcgix6(&e, &textLine, extent, &spacing, &status), 0) << kortest::messageText();
  EXPECT_NEAR(extent[0], kAdvance * 7.0 * 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(extent[1], 7.0);
}

}  // namespace
