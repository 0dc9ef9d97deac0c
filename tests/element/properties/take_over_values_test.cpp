// Taking one text or one value of an element over into the current set:
// where each setting lands, the copy-mode rules, and a failure that leaves
// the current set as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

class TakeOver : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    // The standard parameters a take-over writes may be set per element.
    return ValueFixture::extraStandards() +
           "element SPROSU\nelement SLIPRF\nelement SFAVNU\nelement SECPAN\nelement SPGRAN\n";
  }
  // Current-set values at (first, second) index, as the take-over wrote them.
  static double realAt2(const char* name, std::int32_t first, std::int32_t second) {
    const std::int32_t mode = 2, type = 8, two = 2, at[2] = {first, second};
    double v = 0;
    std::int32_t kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &two, at, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  static std::int32_t intAt2(const char* name, std::int32_t first, std::int32_t second = 0) {
    const std::int32_t mode = 2, type = 4, at[2] = {first, second};
    const std::int32_t count = second == 0 ? 1 : 2;
    std::int32_t v = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &count, at, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  static std::string textOf(const char* name, std::int32_t width, std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 10 + width, one = 1;
    std::string v(static_cast<std::size_t>(width), '?');
    std::int32_t kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &one, &at, v.data(), &kind, &status, 6), 0) << name;
    return v;
  }
  // The whole current set held in memory.
  using Image = kortest::CurrentSetImage;
  static Image image() { return kortest::currentSetImage(); }
  static std::int32_t value(std::int32_t e, double v, std::int32_t mode = 1) {
    std::int32_t status = 0, number = 1;
    EXPECT_EQ(tcgcva(&e, &number, &mode, &v, &status), 0) << messageText();
    return e;
  }
  static std::int32_t takeValue(std::int32_t e, std::int32_t v = 1) {
    std::int32_t status = -1;
    return tcgte2(&e, &v, &status);
  }
  // Two numeric limits, +0.1 and -0.1, on the value of the next dimension.
  static void withTolerance() {
    setInt("UMODTO", 2, 1);
    setInt("UNMDTE", 1, 1);
  }
};

TEST_F(TakeOver, ValueWithoutToleranceClearsTheToleranceModes) {
  const std::int32_t e = value(dimension(1), 12.5);
  // Settings the take-over must replace, and one it must leave.
  setInt("UMODTO", 2, 1);
  setInt("UMODTO", 2, 2);
  setInt("UFTOLE", 2);
  setReal("UVALTY", 0.0);
  const std::int32_t at[2] = {2, 1};
  const double untouched = 7.0;
  {
    const std::int32_t mode = 2, type = 8, two = 2;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "UTOLNU", &type, &two, at, &untouched, &status, 6), 0);
  }
  ASSERT_EQ(takeValue(e), 0) << messageText();
  EXPECT_EQ(intAt2("UFDUAL", 1), 1);
  EXPECT_EQ(intAt2("UMODTO", 1), 1);
  EXPECT_EQ(intAt2("UMODTO", 2), 1);
  EXPECT_EQ(intAt2("UFTOLE", 1), 1);
  EXPECT_DOUBLE_EQ(realAt2("UTOLNU", 2, 1), 7.0);
  EXPECT_DOUBLE_EQ(currentReal("UVALTY"), 12.5);
  // The value's numeric format, linear (K 1) in representation 1.
  EXPECT_EQ(intAt2("UNMFAF", 1, 1), intAt(e, "LNMFOR", 1));
  EXPECT_EQ(intAt2("SFAVNU", 1), intAt(e, "LNMFOR", 1));
  EXPECT_EQ(intAt2("UNMGEC", 1), intAt(e, "LFOGRA", 1));
  EXPECT_EQ(annotationWorkRecord().holderWord, 2);
}

TEST_F(TakeOver, ToleranceLimitsGoToTheirCells) {
  withTolerance();
  const std::int32_t e = value(dimension(1), 12.5);
  ASSERT_EQ(count(e, "LNBTOL"), 2);
  setInt("UMODTO", 1, 1);
  setInt("UNMDTE", 3, 1);
  ASSERT_EQ(takeValue(e), 0) << messageText();
  EXPECT_EQ(intAt2("UMODTO", 1), 2);
  EXPECT_EQ(intAt2("UMODTO", 2), 1);
  EXPECT_EQ(intAt2("UFTOLE", 1), 2);
  // Only the first representation has tolerances: its description twice.
  EXPECT_EQ(intAt2("UNMDTE", 1), 1);
  EXPECT_EQ(intAt2("UNMDTE", 2), 1);
  // Type 1 (upper) at first index 2, type 2 (lower) at first index 1; Q 1.
  EXPECT_NEAR(realAt2("UTOLNU", 2, 1), 0.1, 1e-9);
  EXPECT_NEAR(realAt2("UTOLNU", 1, 1), -0.1, 1e-9);
}

TEST_F(TakeOver, DualValueFillsBothRepresentations) {
  setInt("UFDUAL", 2);
  const std::int32_t e = value(dimension(1), 12.5, 2);
  setInt("UFDUAL", 1);
  setReal("UVALTY", 0.0, 2);
  ASSERT_EQ(takeValue(e), 0) << messageText();
  EXPECT_EQ(intAt2("UFDUAL", 1), 2);
  EXPECT_DOUBLE_EQ(currentReal("UVALTY", 1), 12.5);
  EXPECT_DOUBLE_EQ(currentReal("UVALTY", 2), 12.5);
  EXPECT_EQ(intAt2("UNMGEC", 2), intAt(e, "LFOGRA", 2));
  EXPECT_EQ(intAt2("SFAVNU", 2), intAt(e, "LNMFOR", 2));
}

TEST_F(TakeOver, AngularValueTakesTheAngularCells) {
  withTolerance();
  const std::int32_t e = value(dimension(3), 0.5);
  setReal("UVOLTY", 0.0);
  ASSERT_EQ(takeValue(e), 0) << messageText();
  // An angle: the value into UVOLTY, the tolerances at Q 2.
  EXPECT_DOUBLE_EQ(currentReal("UVOLTY"), 0.5);
  EXPECT_NEAR(realAt2("UTOLNU", 2, 2), M_PI / 360, 1e-9);
  EXPECT_NEAR(realAt2("UTOLNU", 1, 2), -M_PI / 360, 1e-9);
}

// A standard whose SFAVNU is general: its write, late in the job, is
// refused.
class TakeOverGeneralFormat : public TakeOver {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element SPROSU\nelement SLIPRF\n";
  }
};

TEST_F(TakeOverGeneralFormat, LateFailureLeavesTheCurrentSetAsItWas) {
  withTolerance();
  const std::int32_t e = value(dimension(1), 12.5);
  setInt("UFDUAL", 2);
  setInt("UMODTO", 1, 1);
  const Image before = image();
  ChainRecorder chain;
  EXPECT_EQ(takeValue(e), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{92, 11}));
  // The modes, tolerances and formats written before it are back.
  EXPECT_EQ(image(), before);
}

TEST_F(TakeOver, ToleranceTypesNineAndTwelve) {
  withTolerance();
  const std::int32_t e = value(dimension(1), 12.5);
  // Tolerance 1 becomes a text limit (type 9), tolerance 2 the second
  // numeric limit (type 12).
  writeIntAt(e, "LTPTOL", 1, 9);
  writeIntAt(e, "LTPTOL", 2, 12);
  {
    const std::int32_t type = 18, one = 1, n = 1;
    const char text[8] = {'H', '7', ' ', ' ', ' ', ' ', ' ', ' '};
    std::int32_t status = 0;
    ASSERT_EQ(tcbmue(&e, "LTOLAL", &type, &one, &n, text, &status, 6), 0) << messageText();
  }
  ASSERT_EQ(takeValue(e), 0) << messageText();
  EXPECT_EQ(textOf("UTOLAL", 8, 2), "H7      ");  // (2, 1): occurrence 2
  EXPECT_NEAR(realAt2("UTOLNU", 1, 1), -0.1, 1e-9);
}

// The user text of an overridden value: at most eight characters.
TEST_F(TakeOver, UserTextKeepsEightCharactersAtMost) {
  struct Case {
    std::string text;
    std::int32_t characters;
    std::string stored;
  };
  const Case cases[] = {{"ABCDEFGHIJKL", 8, "ABCDEFGH"}, {"XYZ", 3, "XYZ     "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::int32_t e = newElement(9);
    describe(1, 3, 2, static_cast<std::int32_t>(c.text.size()));
    std::int32_t status = 0;
    ASSERT_EQ(create(e, c.text, &status), 0) << messageText();
    const std::int32_t branch = 2, item = 1, j = 1;
    ASSERT_EQ(tcgie3(&e, &branch, &item, &j, &status), 0) << messageText();
    EXPECT_EQ(intAt2("UKRAIN", 1), c.characters);
    EXPECT_EQ(textOf("ULIBTY", 8), c.stored);
    EXPECT_EQ(intAt2("SPGRAN", 1), intAt(e, "LDSCAR", 1));
  }
}

class TextTakeOver : public TakeOver {
 protected:
  void SetUp() override {
    TakeOver::SetUp();
    text_ = newElement(9);
    describe(3, 3, 2, 3);  // a typed text: LTPTXT 4
    std::int32_t status = 0;
    ASSERT_EQ(create(text_, "ABC", &status), 0) << messageText();
    writeRealAt(text_, "LECCAR", 1, 2.5);
  }
  std::int32_t textOrigin(std::int32_t textType, std::int32_t copyMode) const {
    annotationWorkRecord().copyMode = copyMode;
    const std::int32_t s = 1;
    std::int32_t status = 0;
    return tcgie4(&text_, &textType, &s, &status);
  }
  // Every cell a character scale may go to, cleared to 0.
  static void clearScales() {
    for (std::int32_t k = 1; k <= 6; ++k)
      for (std::int32_t second = 1; second <= 2; ++second) setReal("UECTEX", 0, k + 6 * (second - 1));
    setReal("UECPRG", 0);
    setReal("SECPAN", 0, 1);
    setReal("SECPAN", 0, 2);
  }
  std::int32_t text_ = 0;
};

TEST_F(TextTakeOver, CharacterScaleByCopyMode) {
  // Copy mode 2, text type 3: UECTEX(2, 1) only.
  clearScales();
  ASSERT_EQ(textOrigin(3, 2), 0) << messageText();
  EXPECT_DOUBLE_EQ(realAt2("UECTEX", 2, 1), 2.5);
  EXPECT_DOUBLE_EQ(realAt2("UECTEX", 2, 2), 0);
  EXPECT_DOUBLE_EQ(currentReal("UECPRG"), 0);
  // Copy mode 3: the requested type only as well.
  clearScales();
  ASSERT_EQ(textOrigin(3, 3), 0) << messageText();
  EXPECT_DOUBLE_EQ(realAt2("UECTEX", 4, 1), 0);
  // Copy mode 1: every type, 0 to 13.
  clearScales();
  ASSERT_EQ(textOrigin(3, 1), 0) << messageText();
  EXPECT_DOUBLE_EQ(currentReal("UECPRG"), 2.5);
  for (std::int32_t k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(realAt2("UECTEX", k, 1), 2.5) << k;
    EXPECT_DOUBLE_EQ(realAt2("UECTEX", k, 2), 2.5) << k;
  }
  EXPECT_DOUBLE_EQ(realAt2("UECTEX", 6, 1), 2.5);
  EXPECT_DOUBLE_EQ(currentReal("SECPAN", 1), 2.5);
  EXPECT_DOUBLE_EQ(currentReal("SECPAN", 2), 2.5);
  // The origin: LTPTXT 4 is UTPTXT 4.
  EXPECT_EQ(intAt2("UTPTXT", 1), 4);
}

TEST_F(TextTakeOver, ValueFormatTextsAndWidth) {
  writeIntAt(text_, "LTPFMT", 1, 3);
  writeIntAt(text_, "LNUMC1", 1, 2);
  writeRealAt(text_, "LECLAR", 1, 0.0);
  ASSERT_EQ(textOrigin(0, 2), 0) << messageText();
  EXPECT_EQ(textOf("UFATX1", 4), "   2");
  EXPECT_EQ(textOf("UFATX2", 4), "   *");
  // A width factor of 0 is taken as 1.
  EXPECT_DOUBLE_EQ(currentReal("UVUWID"), 1.0);
  // Text type 11 writes the first pair of the overridden value.
  writeIntAt(text_, "LTPFMT", 1, 4);
  writeIntAt(text_, "LNUMC2", 1, 7);
  ASSERT_EQ(textOrigin(11, 2), 0) << messageText();
  EXPECT_EQ(textOf("UFACO1", 4), "   1");
  EXPECT_EQ(textOf("UFACO2", 4), "   7");
}

TEST_F(TextTakeOver, StoredOriginOutsideTheTableIsRefused) {
  writeIntAt(text_, "LTPTXT", 1, 8);
  const Image before = image();
  ChainRecorder chain;
  EXPECT_EQ(textOrigin(3, 2), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{71});
  EXPECT_EQ(image(), before);
}

TEST_F(TakeOver, ValueOriginOfTheValueBlock) {
  const std::int32_t e = value(dimension(1), 12.5);
  const std::int32_t textType = 3, s = 1, unused = 0;
  // A computed value (LTPVAL 4) is no origin the take-over knows.
  {
    setInt("UTPTXT", 3);
    const Image before = image();
    ChainRecorder chain;
    std::int32_t status = 0;
    EXPECT_EQ(tcgie5(&e, &textType, &unused, &s, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 123, 1, 31, 92}));
    EXPECT_EQ(chain.text(" VAL01"), "PROBLEME DE MODELE");
    EXPECT_EQ(image(), before);
  }
  // LTPVAL 12: origin 6, the numeric format, the format scale by copy mode
  // 2 and the default value-format texts.
  writeIntAt(e, "LTPVAL", 1, 12);
  writeRealAt(e, "LECFOR", 1, 1.5);
  annotationWorkRecord().copyMode = 2;
  std::int32_t status = 0;
  ASSERT_EQ(tcgie5(&e, &textType, &unused, &s, &status), 0) << messageText();
  EXPECT_EQ(intAt2("UTPTXT", 1), 6);
  EXPECT_EQ(intAt2("UTNFOR", 1), intAt(e, "LNMFOR", 1));
  EXPECT_EQ(intAt2("UTNFAC", 1), intAt(e, "LNUFAC", 1));
  EXPECT_DOUBLE_EQ(realAt2("UECTEX", 2, 1), 1.5);
  EXPECT_EQ(textOf("UFATX1", 4), "   1");
  EXPECT_EQ(textOf("UFATX2", 4), "   *");
}

}  // namespace

namespace {

// Taken over, then made again from the current set: the new element's
// value settings equal the source's, and taking the new one over gives the
// same current set.
TEST_F(TakeOver, NewValueLooksLikeTheOneTakenOver) {
  struct Case {
    const char* what;
    std::int32_t type;
    bool tolerance, dual;
  };
  const Case cases[] = {
      {"a linear value with its limits", 1, true, false},
      {"a dual value", 1, false, true},
      {"an angle with its limits", 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.tolerance) withTolerance();
    setInt("UFDUAL", c.dual ? 2 : 1);
    const std::int32_t source = value(dimension(c.type), 12.5, c.dual ? 2 : 1);
    // The current set moved away from what made the source.
    setInt("UMODTO", 1, 1);
    setInt("UFDUAL", 1);
    ASSERT_EQ(takeValue(source), 0) << messageText();
    const Image taken = image();
    const std::int32_t copy = value(dimension(c.type), 12.5, c.dual ? 2 : 1);
    for (const char* name : {"LNBVAL", "LNBTOL", "LMODUA"}) EXPECT_EQ(count(copy, name), count(source, name)) << name;
    for (std::int32_t n = 1; n <= count(source, "LNBTOL"); ++n) {
      EXPECT_EQ(intAt(copy, "LTPTOL", n), intAt(source, "LTPTOL", n)) << n;
      EXPECT_DOUBLE_EQ(realAt(copy, "LTOLER", n), realAt(source, "LTOLER", n)) << n;
      EXPECT_EQ(intAt(copy, "LNMDTL", n), intAt(source, "LNMDTL", n)) << n;
    }
    for (std::int32_t n = 1; n <= count(source, "LNBVAL"); ++n) {
      EXPECT_EQ(intAt(copy, "LNMFOR", n), intAt(source, "LNMFOR", n)) << n;
      EXPECT_EQ(intAt(copy, "LFOGRA", n), intAt(source, "LFOGRA", n)) << n;
    }
    ASSERT_EQ(takeValue(copy), 0) << messageText();
    EXPECT_EQ(image(), taken);
  }
}

}  // namespace
