// Taking an element's own settings and one of its texts' graphics over into
// the current set: the element-wide words, the modes of a dimension, the
// base mode of its reference symbols, and a text's graphic, mirror rule and
// writing sense.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/properties/current_set_image.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;

// Checks that what an element has stored reaches the current set when it is taken over. The tests
// run the routines tcgey3, tcgte3, tcgie7 and tcgte1 singly, and at the end through one tcgtea
// request. Order matters: creating an element uses the current set, so a test first creates it,
// then changes its stored words and the current settings, and only then runs the take-over. Images
// of the whole current set serve where nothing beyond the expected settings may change. The
// annotation work record is shared state, in which the element type and representation are found
// afterwards.
class ElementTakeOver : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element SPGRAN\nelement SECPAN\nelement SPTACT\n";
  }
  static std::int32_t current(const char* name, std::int32_t at = 1) {
    // Type 4 goes with a four-byte integer, as type 8 in realOf goes with a double. The 6 that
    // ends the call is the length of the name, so these helpers are for names of six characters.
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t v = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &one, &at, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  static std::int32_t current2(const char* name, std::int32_t first, std::int32_t second) {
    // For a setting with two subscripts the count is 2 and the position becomes an array of both.
    const std::int32_t mode = 2, type = 4, two = 2, at[2] = {first, second};
    std::int32_t v = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &two, at, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  using Image = kortest::CurrentSetImage;
  static Image image() { return kortest::currentSetImage(); }
  static void putBack(const Image& i) { kortest::putBackCurrentSet(i); }
  static double realOf(std::int32_t e, const char* name) {
    const std::int32_t type = 8, one = 1;
    double v = 0;
    std::int32_t delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, name, &type, &one, &v, &delivered, &status, 6), 0) << name;
    return v;
  }
  // Hands the element back, so that a dimension can be created and given its value in one
  // expression.
  static std::int32_t value(std::int32_t e, double v) {
    std::int32_t status = 0, number = 1, mode = 1;
    EXPECT_EQ(tcgcva(&e, &number, &mode, &v, &status), 0) << messageText();
    return e;
  }
  // A text element with one typed text (origin 3, sub-text type 1) on
  // graphic 3.
  static std::int32_t text(const std::string& characters = "ABC") {
    // These are set before the creation, which takes its graphic from them. A test that needs
    // another UGRPRG has to set it after calling this helper, or it is overwritten here.
    setInt("UGRPRG", 3);
    setReal("UECPRG", 2.0);
    const std::int32_t e = newElement(9);
    const std::int32_t textType = 0, origin = 3, subTextType = 1, valueNumber = 1;
    const auto count = static_cast<std::int32_t>(characters.size());
    std::int32_t status = 0;
    EXPECT_EQ(tcgctx(&e, &textType, &origin, &subTextType, &count, characters.data(),
                     &valueNumber, &status, characters.size()),
              0)
        << messageText();
    return e;
  }
  static std::int32_t graphics(std::int32_t e, std::int32_t textType = 0) {
    const std::int32_t line = 1, position = 1, value = 1;
    std::int32_t status = -1;
    return tcgte1(&e, &textType, &line, &position, &value, &status);
  }
};

TEST_F(ElementTakeOver, TagAndAnchorOnly) {
  const std::int32_t e = text();
  writeCount(e, "LZITAG", 2);
  // The element holds 2 and the current set 1, so the take-over has a difference to carry over.
  setInt("UVUWTA", 1);
  const Image before = image();
  std::int32_t status = 0;
  ASSERT_EQ(tcgey3(&e, &status), 0) << messageText();
  const Image after = image();
  // The same image as writing the two settings by hand.
  putBack(before);
  setInt("UVUWTA", 2);
  // Writes the value that SPTACT already has, so that the expected image also contains whatever
  // the act of writing leaves behind.
  setInt("SPTACT", current("SPTACT"));
  EXPECT_EQ(image(), after);
}

TEST_F(ElementTakeOver, TextElementTakesNoBaseModeNorModes) {
  const std::int32_t e = text();
  // The first two markers must survive, since a text brings neither setting with it. The third
  // must give way to the element's own LVISUA.
  setInt("UBASMO", 77);
  setInt("UFTASS", 9);
  setInt("UVISUA", 5);
  std::int32_t status = 0;
  ASSERT_EQ(tcgte3(&e, &status), 0) << messageText();
  EXPECT_EQ(current("UBASMO"), 77);
  EXPECT_EQ(current("UFTASS"), 9);
  EXPECT_EQ(current("UVISUA"), count(e, "LVISUA"));
  EXPECT_DOUBLE_EQ(currentReal("UPACLN"), realOf(e, "LININT"));
  EXPECT_EQ(annotationWorkRecord().elementType, 9);
}

TEST_F(ElementTakeOver, BaseModeOfTheReferenceSymbols) {
  struct Case {
    const char* what;
    std::int32_t np, nr, leader, kind, position, demic, cumulative;
    std::int32_t mode;
  };
  // The first two rows differ only in the leader's kind: 4 instead of 1 lowers the mode from 1 to
  // 0. The third row changes only the label position, from 1 to 2, which adds 128 to that 0.
  const Case cases[] = {
      {"two symbols, one the leader", 1, 2, 2, 1, 1, 1, 1, 1},
      {"a leader of kind 4 and two symbols", 1, 2, 2, 4, 1, 1, 1, 0},
      {"the same with the label beside", 1, 2, 2, 4, 2, 1, 1, 128},
      {"two symbols, two parts", 2, 2, 1, 1, 1, 1, 1, 5},
      {"a half dimension", 1, 2, 1, 1, 1, 2, 1, 7},
      {"cumulative", 2, 1, 1, 1, 1, 1, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new dimension for each row keeps the words written for one case out of the next.
    const std::int32_t e = value(dimension(1), 10.0);
    writeCount(e, "LNBPAR", c.np);
    writeCount(e, "LNBRSY", c.nr);
    writeCount(e, "LEADER", c.leader);
    writeCount(e, "LTPLDC", c.kind);
    writeCount(e, "LIBPOS", c.position);
    writeCount(e, "LDEMIC", c.demic);
    writeCount(e, "LMOCUL", c.cumulative);
    writeCount(e, "LYMBIN", 1);  // as the dimension creation writes it
    std::int32_t status = 0;
    ASSERT_EQ(tcgte3(&e, &status), 0) << messageText();
    EXPECT_EQ(current("UBASMO"), c.mode);
  }
}

TEST_F(ElementTakeOver, ModesOfADimension) {
  struct Case {
    const char* what;
    std::int32_t type, subtype, representation, function1, function2, mirror;
    std::int32_t form, functionMode, view;  // view 0: no slope
    // UMOFUN keeps one value: the second function word has no place.
  };
  // The two function words together choose one mode: 1 and 1 give 1, 2 and 1 give 2, 1 and 2 give
  // 3, 2 and 2 give 4. Representation 2 reaches the form only for the radius of subtype 5; the
  // other two rows that have it still expect form 1.
  const Case cases[] = {
      {"radius of subtype 5 in its own form", 4, 5, 2, 2, 1, 1, 2, 2, 0},
      {"radius of subtype 1", 4, 1, 2, 1, 1, 1, 1, 1, 0},
      {"linear, only the first function", 1, 1, 2, 1, 2, 1, 1, 3, 0},
      {"slope mirrored vertically", 7, 1, 1, 2, 2, 1, 1, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = dimension(c.type, c.subtype);
    const std::int32_t function[2] = {c.function1, c.function2};
    {
      const std::int32_t type = 4, two = 2;
      std::int32_t delivered = 0, status = 0;
      ASSERT_EQ(tcbmte(&e, "LMOFUN", &type, &two, function, &delivered, &status, 6), 0) << messageText();
    }
    writeCount(e, "LMORLM", c.representation);
    writeCount(e, "LMIRVT", c.mirror);
    // A marker that only the slope row may replace; the rows with view 0 expect to find the 9
    // again.
    setInt("UVUSLO", 9);
    // Filled in by hand because tcgie7 is called directly here and not through tcgte3, after which
    // the record holds the element's type.
    annotationWorkRecord().elementType = c.type;
    std::int32_t status = 0;
    ASSERT_EQ(tcgie7(&e, &status), 0) << messageText();
    EXPECT_EQ(current("UMOFOR"), c.form);
    EXPECT_EQ(current("UMOFUN", 1), c.functionMode);
    EXPECT_EQ(current("UVUSLO"), c.view == 0 ? 9 : c.view);
    // The work record keeps the representation as stored, even where the form above comes out as 1
    // for a stored 2.
    EXPECT_EQ(annotationWorkRecord().representation, c.representation);
  }
}

TEST_F(ElementTakeOver, TextGraphicByCopyModeWithTheMirrorRule) {
  const std::int32_t e = text();
  writeCount(e, "LMIRVT", 1);
  writeCount(e, "LMIRHT", 2);
  const std::int32_t d = intAt(e, "LDSCAR", 1);
  // Copy mode 2: text type 0 alone, UGRPRG.
  setInt("UKECOP", 2);
  // Cleared so that a graphic wrongly written there in copy mode 2 would show.
  setInt("UGRAPH", 0, 1);
  ASSERT_EQ(graphics(e), 0) << messageText();
  EXPECT_EQ(current("UGRPRG"), d);
  EXPECT_EQ(current2("UGRAPH", 1, 1), 0);
  // The stored mirror words 1 and 2 together give rule 2.
  EXPECT_EQ(current("UMIRUL"), 2);
  EXPECT_EQ(current("UVUTLF"), 3);
  // Copy mode 1: every text type's graphic.
  setInt("UKECOP", 1);
  ASSERT_EQ(graphics(e), 0) << messageText();
  for (std::int32_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(current2("UGRAPH", k, 1), d) << k;
    EXPECT_EQ(current2("UGRAPH", k, 2), d) << k;
  }
  EXPECT_EQ(current2("UGRAPH", 6, 1), d);
  EXPECT_EQ(current("SPGRAN", 1), d);
  EXPECT_EQ(current("SPGRAN", 2), d);
}

TEST_F(ElementTakeOver, OwnSlantOfAWritingSenseAboveTen) {
  const std::int32_t e = text();
  writeIntAt(e, "LSENEC", 1, 13);
  writeRealAt(e, "LZSLAT", 1, 0.25);
  writeRealAt(e, "LZSPAT", 1, 1.5);
  ASSERT_EQ(graphics(e), 0) << messageText();
  // A stored writing sense above ten carries its own slant: 13 becomes sense 3, and the two real
  // values stored with the text are taken over with it.
  EXPECT_EQ(current("USENEC"), 3);
  EXPECT_DOUBLE_EQ(currentReal("UVUWVL"), 0.25);
  EXPECT_DOUBLE_EQ(currentReal("UVUWVP"), 1.5);
}

TEST_F(ElementTakeOver, GraphicBeyondTheDescriptionsChangesNothing) {
  const std::int32_t e = text();
  std::int32_t count = 0, status = 0;
  const std::int32_t graphics = 3;
  ASSERT_EQ(tcbnbd(&graphics, &count, &status), 0);
  // One past the number of existing descriptions is the smallest graphic number that cannot be
  // found.
  writeIntAt(e, "LDSCAR", 1, count + 1);
  // A marker for the highlight kind. It is set before the image is taken, so a value left behind
  // by the failed call would make the two images differ.
  setInt("USCSUB", 7);
  const Image before = image();
  ChainRecorder chain;
  const std::int32_t textType = 0, line = 1, position = 1, value = 1;
  // The local constant hides the helper of the same name, so the routine is called directly, which
  // also lets the status be checked. The failure shows only in the result and the status, as the
  // chain stays empty.
  EXPECT_EQ(tcgte1(&e, &textType, &line, &position, &value, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(chain.entries().empty());
  // The highlight kind written before the graphic was looked at is back.
  EXPECT_EQ(image(), before);
}

TEST_F(ElementTakeOver, RequestTwelveRunsTheElementAndTextJobs) {
  const std::int32_t e = text();
  setInt("UKECOP", 2);
  // Cleared after the text was created, since its creation sets UGRPRG to 3. Each of the two zeros
  // can then be replaced only by its own job.
  setInt("UGRPRG", 0);
  setReal("UPACLN", 0.0);
  // Code 12: the element, then line 1 and position 1 of the text (type 0).
  const std::int32_t words[8] = {12, e, 1, 1, 0, 0, 0, 0};
  std::int32_t status = 0;
  ASSERT_EQ(tcgtea(words, &status), 0) << messageText();
  EXPECT_DOUBLE_EQ(currentReal("UPACLN"), realOf(e, "LININT"));  // the element job
  EXPECT_EQ(current("UGRPRG"), intAt(e, "LDSCAR", 1));           // the text job
  EXPECT_EQ(current("UVUTLF"), 3);
}

}  // namespace
