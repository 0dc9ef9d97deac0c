// The take-over request and its reference settings: which jobs a request
// runs, a system's first dimension, the base mode of the reference job, and
// the reference exchange in its four directions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/properties/current_set_image.h"
#include "tests/element/system_fixture.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kortest::messageText;

using Image = kortest::CurrentSetImage;
using kortest::currentSetImage;

class TakeOverRequest : public kortest::ValueFixture {
 protected:
  // The reference settings may be set per element.
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() +
           "element SORTRF\nelement SMODOT\nelement SVORLT\nelement SRFDI1\nelement SMODO1\n"
           "element SVALO1\nelement SRFDI5\nelement SMODO5\nelement SVALO5\nelement SORCIR\n"
           "element SREFDI\nelement SMODCU\nelement SORLIB\nelement SPGRAN\nelement SECPAN\n"
           "element SFAVNU\nelement SPTACT\nelement SACRLI\n";
  }
  static std::int32_t current(const char* name, std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t v = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &one, &at, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  static std::int32_t value(std::int32_t e, double v) {
    std::int32_t status = 0, number = 1, mode = 1;
    EXPECT_EQ(tcgcva(&e, &number, &mode, &v, &status), 0) << messageText();
    return e;
  }
  static std::int32_t run(std::vector<std::int32_t> words) {
    words.resize(8, 0);
    std::int32_t status = -1;
    return tcgtea(words.data(), &status);
  }
  struct Settings {
    std::int32_t line = 0, reference = 0, orientation = 0;
    double angle = 0;
  };
  static std::int32_t toCurrentSet(std::int32_t type, std::int32_t kind, std::int32_t subKind,
                                   Settings& s) {
    std::int32_t status = 0;
    return tcgtrf(&type, &kind, &subKind, &s.line, &s.reference, &s.orientation, &s.angle, &status);
  }
  static std::int32_t fromCurrentSet(std::int32_t type, std::int32_t kind, std::int32_t subKind,
                                     Settings& s) {
    std::int32_t status = 0;
    return tcgror(&type, &kind, &subKind, &s.line, &s.reference, &s.orientation, &s.angle, &status);
  }
  static std::int32_t fromElement(std::int32_t e, std::int32_t type, std::int32_t kind,
                                  std::int32_t subKind, Settings& s) {
    std::int32_t status = 0;
    return tcgltx(&e, &type, &kind, &subKind, &s.line, &s.reference, &s.orientation, &s.angle,
                  &status);
  }
  static std::int32_t toElement(std::int32_t e, std::int32_t type, std::int32_t kind,
                                std::int32_t subKind, Settings& s) {
    std::int32_t status = 0;
    return tcgmrf(&e, &type, &kind, &subKind, &s.line, &s.reference, &s.orientation, &s.angle,
                  &status);
  }
};

TEST_F(TakeOverRequest, UnknownCodesRunNothing) {
  const std::int32_t e = value(dimension(1), 10.0);
  for (const std::int32_t code : {14, 20, 28, 39}) {
    SCOPED_TRACE(code);
    const Image before = currentSetImage();
    ChainRecorder chain;
    EXPECT_EQ(run({code, e, 1, 1, 1, 1, 1}), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(currentSetImage(), before);
  }
}

TEST_F(TakeOverRequest, FailingValueJobStopsTheRequestAndChangesNothing) {
  const std::int32_t e = value(dimension(1), 10.0);
  // A value number the dimension does not have: the value job fails after
  // the element job wrote its settings.
  setInt("UVISUA", 9);
  const Image before = currentSetImage();
  ChainRecorder chain;
  EXPECT_EQ(run({23, e, 7, 3}), 1);
  ASSERT_FALSE(chain.numbers().empty());
  EXPECT_EQ(chain.numbers().back(), 1);
  EXPECT_EQ(currentSetImage(), before);
}

TEST_F(TakeOverRequest, ElementAndValueJobs) {
  const std::int32_t e = value(dimension(1), 12.5);
  writeCount(e, "LYMBIN", 1);  // as the dimension creation writes it
  setReal("UVALTY", 0.0);
  setInt("UVISUA", 9);
  ASSERT_EQ(run({22, e, 1}), 0) << messageText();
  EXPECT_EQ(current("UVISUA"), count(e, "LVISUA"));  // the element job
  EXPECT_DOUBLE_EQ(currentReal("UVALTY"), 12.5);      // the value job
}

TEST_F(TakeOverRequest, BaseModeOfTheReferenceJob) {
  struct Case {
    const char* what;
    std::int32_t nr, position, cumulative, kind;
    std::int32_t mode;
  };
  const Case cases[] = {
      {"cumulative, label beside", 2, 2, 2, 1, 134},
      {"no reference symbol, label beside", 0, 2, 1, 1, 128},
      // Unlike the element job, a leader group of kind 4 does not lower NR.
      {"two symbols and a leader group of kind 4", 2, 1, 1, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = value(dimension(1), 10.0);
    writeCount(e, "LNBPAR", 1);
    writeCount(e, "LNBRSY", c.nr);
    writeCount(e, "LEADER", 1);
    writeCount(e, "LDEMIC", 1);
    writeCount(e, "LTPLDC", c.kind);
    writeCount(e, "LIBPOS", c.position);
    writeCount(e, "LMOCUL", c.cumulative);
    std::int32_t status = 0;
    ASSERT_EQ(tcgte4(&e, &status), 0) << messageText();
    EXPECT_EQ(current("UBASMO"), c.mode);
    EXPECT_EQ(current("UTYMOD", 1), count(e, "LMOCAL"));
  }
}

TEST_F(TakeOverRequest, TextTakesOnlyTheStandardName) {
  const std::int32_t e = newElement(9);
  setInt("UBASMO", 77);
  std::int32_t status = 0;
  ASSERT_EQ(tcgte4(&e, &status), 0) << messageText();
  EXPECT_EQ(current("UBASMO"), 77);
}

TEST_F(TakeOverRequest, ExchangeWithTheCurrentSet) {
  setReal("SVORLT", 0.5);
  setInt("SMODOT", 1);
  // Kind 7, orientation mode 5: the angle goes too.
  Settings s{0, 2, 5, 1.25};
  ASSERT_EQ(toCurrentSet(1, 7, 1, s), 0) << messageText();
  EXPECT_EQ(current("SORTRF"), 2);
  EXPECT_EQ(current("SMODOT"), 5);
  EXPECT_DOUBLE_EQ(currentReal("SVORLT"), 1.25);
  // Orientation mode 4: the angle stays.
  s = {0, 3, 4, 9.0};
  ASSERT_EQ(toCurrentSet(1, 7, 1, s), 0) << messageText();
  EXPECT_EQ(current("SORTRF"), 3);
  EXPECT_EQ(current("SMODOT"), 4);
  EXPECT_DOUBLE_EQ(currentReal("SVORLT"), 1.25);
  // Kind 6 on a cumulative current set: reference code 3 and SMODCU's mode.
  setInt("UBASMO", 6);
  struct Cumulative {
    std::int32_t smodcu, orientation;
  };
  for (const Cumulative c : {Cumulative{2, 2}, Cumulative{4, 5}}) {
    SCOPED_TRACE(c.smodcu);
    setInt("SMODCU", c.smodcu);
    Settings read;
    ASSERT_EQ(fromCurrentSet(1, 6, 1, read), 0) << messageText();
    EXPECT_EQ(read.reference, 3);
    EXPECT_EQ(read.orientation, c.orientation);
  }
  // Kind 6 of a slope, not cumulative: the reference code as SACRLI.
  setInt("UBASMO", 1);
  struct Slope {
    std::int32_t reference, sacrli, readReference, readOrientation;
  };
  for (const Slope c : {Slope{1, 2, 1, 3}, Slope{2, 1, 2, 1}, Slope{4, 3, 4, 3}}) {
    SCOPED_TRACE(c.reference);
    Settings write{0, c.reference, 0, 0};
    ASSERT_EQ(toCurrentSet(7, 6, 1, write), 0) << messageText();
    EXPECT_EQ(current("SACRLI"), c.sacrli);
    Settings read;
    ASSERT_EQ(fromCurrentSet(7, 6, 1, read), 0) << messageText();
    EXPECT_EQ(read.reference, c.readReference);
    EXPECT_EQ(read.orientation, c.readOrientation);
  }
}

TEST_F(TakeOverRequest, ExchangeWithTheElement) {
  const std::int32_t e = value(dimension(2, 3), 10.0);
  // The element's own SORCIR 2 reads as line value 3 (type 2, kind 5,
  // sub-kind 2); an angle of subtype 3 carries SORCIR.
  {
    const std::int32_t type = 4, one = 1, two = 2;
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmto(&e, "SORCIR", &type, &one, &two, &count, &status, 6), 0) << messageText();
  }
  Settings s;
  ASSERT_EQ(fromElement(e, 2, 5, 2, s), 0) << messageText();
  EXPECT_EQ(s.line, 3);
  // Read then written back: the element is byte for byte the same.
  const std::vector<std::byte> head = fx::item(e, 160), own = fx::item(e, 161);
  ASSERT_EQ(toElement(e, 2, 5, 2, s), 0) << messageText();
  EXPECT_EQ(fx::item(e, 160), head);
  EXPECT_EQ(fx::item(e, 161), own);
}

TEST_F(TakeOverRequest, KindOutsideOneToSevenIsRefusedEverywhere) {
  const std::int32_t e = value(dimension(1), 10.0);
  const std::vector<std::byte> elementBefore = fx::item(e, 161);
  for (const std::int32_t kind : {0, 8}) {
    SCOPED_TRACE(kind);
    const Image before = currentSetImage();
    Settings s{1, 1, 1, 1.0};
    ChainRecorder chain;
    EXPECT_EQ(toCurrentSet(1, kind, 1, s), 1);
    EXPECT_EQ(fromCurrentSet(1, kind, 1, s), 1);
    EXPECT_EQ(toElement(e, 1, kind, 1, s), 1);
    EXPECT_EQ(fromElement(e, 1, kind, 1, s), 1);
    EXPECT_EQ(chain.text(" VAL01"), "ARGUMENTS INCOMPATIBLES");
    EXPECT_EQ(currentSetImage(), before);
    EXPECT_EQ(fx::item(e, 161), elementBefore);
  }
  // Sub-kind 4 for the line branch.
  Settings s;
  ChainRecorder chain;
  EXPECT_EQ(toCurrentSet(2, 5, 4, s), 1);
  EXPECT_EQ(chain.text(" VAL01"), "ARGUMENTS INCOMPATIBLES");
}

// A system of 30 dimensions lists them in a work area; the reference job
// alone runs on the first listed.
class SystemTakeOver : public kortest::SystemFixture {};

TEST_F(SystemTakeOver, FirstDimensionOfALargeSystem) {
  const std::int32_t head = system(std::vector<kortest::SystemMember>(30));
  const long taken = fx::callCount("altes"), given = fx::callCount("detes");
  std::vector<std::int32_t> words = {31, head, 0, 0, 0, 0, 0, 0};
  std::int32_t status = 0;
  ChainRecorder chain;
  // The system fixture sets up no current set: the reference job reaches
  // the first member and fails there (its 42 or 41, then its 1 and the
  // request's 1), not in the request's own steps (130, 125, 131).
  EXPECT_EQ(tcgtea(words.data(), &status), 1);
  const std::vector<std::int32_t> numbers = chain.numbers();
  ASSERT_GE(numbers.size(), 3u);
  EXPECT_TRUE(numbers.front() == 41 || numbers.front() == 42) << numbers.front();
  EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - 2, numbers.end()), (std::vector<std::int32_t>{1, 1}));
  EXPECT_GE(fx::callCount("altes") - taken, 1);
  EXPECT_EQ(fx::callCount("altes") - taken, fx::callCount("detes") - given);
}

TEST_F(SystemTakeOver, SystemListingNoDimensionIsRefused) {
  const std::int32_t head = system({});
  std::vector<std::int32_t> words = {31, head, 0, 0, 0, 0, 0, 0};
  ChainRecorder chain;
  std::int32_t status = 0;
  EXPECT_EQ(tcgtea(words.data(), &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 1}));
}

}  // namespace
