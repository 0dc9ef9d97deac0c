// Written values that the checked write refuses: the host message record
// and the error context block, with the value and the limits back in
// interface units; and the unit factor after a change of standard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "context/context.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/host_message_record.h"
#include "context/standards_table.h"

namespace {

using kor::test::EngineTest;
namespace hostmsg = kor::userprog::hostmsg;

class RefusedWrites : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Words the engine must leave: the routine name and the word after it.
    std::memcpy(syrcom::gmacer, "CALLER  ", 8);
    kor::put<std::int32_t>(syrcom::gmacer, 8, 0x5A5A5A5A);
  }
  static void expectUntouchedHead() {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "CALLER  ");
    EXPECT_EQ(recordInt(8), 0x5A5A5A5A);
  }
  static std::string oneText(const std::string& text) { return kor::padded(text, 80); }
};

// Out of limits. Values are worked out from the constraints: UVISUA 1..6,
// UTYMOD 1..3, UVUWVP at least 0, UVUWVL within -pi/4..pi/4 radians,
// SDISCO and SLBRIS lengths at least 0 (1e30 the large bound).
TEST_F(RefusedWrites, OutOfLimitsGoesToTheHostAsItsOwnMessage) {
  struct Case {
    const char* label;
    double factor;  // SUTUMO during the write
    std::int32_t code;
    std::vector<std::int32_t> ints;  // integer values written, or
    std::vector<double> reals;       // real values written
    std::int32_t status;
    const char* text;
    std::vector<std::int32_t> recordInts;
    std::vector<double> recordReals;
    std::int32_t occurrence;
  };
  const Case cases[] = {
      {"integer, external name", 1.0, 171, {9}, {}, 5859, "UVISUA", {9, 1, 6}, {}, 1},
      {"integer at occurrence 4, INTERN code of two digits", 1.0, 16, {1, 2, 3, 9, 1, 1, 1, 1}, {},
       5859, "INTRN   016", {9, 1, 3}, {}, 4},
      {"scaled real", 2.0, 382, {}, {-1.0}, 5858, "USPACE", {}, {-1.0, 0.0, 2e30}, 1},
      {"angle", 2.0, 381, {}, {60.0}, 5858, "USLANT", {}, {60.0, -45.0, 45.0}, 1},
      {"INTERN code of two digits", 1.0, 59, {}, {-1.0}, 5858, "INTRN   059", {}, {-1.0, 0.0, 1e30},
       1},
      {"INTERN code of three digits", 1.0, 148, {}, {-2.5}, 5858, "INTRN   148", {},
       {-2.5, 0.0, 1e30}, 1},
  };
  const auto visua = stored<std::int32_t>("UVISUA", 4, 1);
  const auto modes = stored<std::int32_t>("UTYMOD", 4, 8);
  const auto spacing = stored<double>("UVUWVP", 8, 1);
  const auto slant = stored<double>("UVUWVL", 8, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    storeUnitFactor(c.factor);
    kor::errorContextBlock() = {};
    std::vector<std::int32_t> list;
    const std::size_t n = c.ints.empty() ? c.reals.size() : c.ints.size();
    for (std::size_t k = 1; k <= n; ++k) list.push_back(static_cast<std::int32_t>(k));
    const void* values = c.ints.empty() ? static_cast<const void*>(c.reals.data()) : c.ints.data();
    std::int32_t status = 0;
    EXPECT_EQ(write(c.code, static_cast<std::int32_t>(n), list, values, &status), 1);
    EXPECT_EQ(status, c.status);

    expectUntouchedHead();
    EXPECT_EQ(recordInt(hostmsg::kAtTextCount), 1);
    EXPECT_EQ(recordInt(hostmsg::kAtTextLengths), 80);
    EXPECT_EQ(recordText(0), oneText(c.text));
    ASSERT_EQ(recordInt(hostmsg::kAtIntegerCount), static_cast<std::int32_t>(c.recordInts.size()));
    for (std::size_t i = 0; i < c.recordInts.size(); ++i)
      EXPECT_EQ(recordInt(hostmsg::kAtIntegers + 4 * static_cast<std::ptrdiff_t>(i)), c.recordInts[i]);
    ASSERT_EQ(recordInt(hostmsg::kAtRealCount), static_cast<std::int32_t>(c.recordReals.size()));
    for (std::size_t i = 0; i < c.recordReals.size(); ++i) {
      const double want = c.recordReals[i];
      EXPECT_NEAR(recordReal(hostmsg::kAtReals + 8 * static_cast<std::ptrdiff_t>(i)), want,
                  std::fabs(want) * 1e-12 + 1e-9);
    }

    const kor::ErrorContextBlock& block = kor::errorContextBlock();
    EXPECT_EQ(block.code, c.code);
    EXPECT_EQ(block.occurrence, c.occurrence);
    const double low = c.ints.empty() ? c.recordReals[1] : c.recordInts[1];
    const double high = c.ints.empty() ? c.recordReals[2] : c.recordInts[2];
    EXPECT_NEAR(block.low, low, std::fabs(low) * 1e-12 + 1e-9);
    EXPECT_NEAR(block.high, high, std::fabs(high) * 1e-12 + 1e-9);
  }
  // Nothing was stored.
  EXPECT_EQ(stored<std::int32_t>("UVISUA", 4, 1), visua);
  EXPECT_EQ(stored<std::int32_t>("UTYMOD", 4, 8), modes);
  EXPECT_EQ(stored<double>("UVUWVP", 8, 1), spacing);
  EXPECT_EQ(stored<double>("UVUWVL", 8, 1), slant);
}

// A value refused for another reason (URELEA takes 1, 2 or 4) goes through
// the error translator, and the occurrence of the error context block is
// cleared.
TEST_F(RefusedWrites, AnotherRefusalGoesThroughTheTranslator) {
  kor::errorContextBlock() = {7, 3, 1.0, 2.0};
  const std::int32_t value = 3;
  std::int32_t status = 0;
  EXPECT_EQ(write(228, 1, {1}, &value, &status), 1);
  EXPECT_EQ(status, 5792);
  EXPECT_EQ(message(), "PB DANS APPEL A TCB");
  EXPECT_EQ(kor::errorContextBlock().occurrence, 0);
  EXPECT_EQ(recordInt(hostmsg::kAtTextCount), 5);
  EXPECT_EQ(recordText(0), oneText("ERROR IN TEXT OR DIMENSION SOFTWARE."));
  expectUntouchedHead();
}

// The record's fields in the order the host reads them: the counts and
// values sit where the error translator's text fields begin at 168.
TEST(HostMessageRecord, FieldsInOrder) {
  std::memset(syrcom::gmacer, 0xEE, 600);
  hostmsg::setRoutineName("GYRCPN");
  hostmsg::setIntegers({1, 2, 3});
  hostmsg::setReals({0.5, 1.5});
  hostmsg::setTexts({"A", "BC"});
  const auto* r = syrcom::gmacer;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r), 8), "GYRCPN  ");
  EXPECT_EQ(kor::get<std::uint32_t>(r, 8), 0xEEEEEEEEu);  // the kept word
  EXPECT_EQ(kor::get<std::int32_t>(r, 12), 3);
  EXPECT_EQ(kor::get<std::int32_t>(r, 16), 1);
  EXPECT_EQ(kor::get<std::int32_t>(r, 24), 3);
  EXPECT_EQ(kor::get<std::uint32_t>(r, 28), 0xEEEEEEEEu);
  EXPECT_EQ(kor::get<std::int32_t>(r, 64), 2);
  EXPECT_EQ(kor::get<double>(r, 72), 0.5);
  EXPECT_EQ(kor::get<double>(r, 80), 1.5);
  EXPECT_EQ(kor::get<std::int32_t>(r, 168), 2);
  EXPECT_EQ(kor::get<std::int32_t>(r, 172), 80);
  EXPECT_EQ(kor::get<std::int32_t>(r, 176), 80);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r) + 192, 80), kor::padded("A", 80));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r) + 272, 80), kor::padded("BC", 80));
  EXPECT_EQ(r[352], 0xEE);
  // At most twelve values and five texts are kept.
  hostmsg::setIntegers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(kor::get<std::int32_t>(r, 12), 12);
  EXPECT_EQ(kor::get<std::uint32_t>(r, 64), 2u);
  hostmsg::clearCounts();
  EXPECT_EQ(kor::get<std::int32_t>(r, 12), 0);
  EXPECT_EQ(kor::get<std::int32_t>(r, 64), 0);
  EXPECT_EQ(kor::get<std::int32_t>(r, 168), 0);
}

// After the current standard is changed to one with another unit factor,
// the next scaled access uses the new factor.
class UnitFactorAfterAChangeOfStandard : public EngineTest {};

TEST_F(UnitFactorAfterAChangeOfStandard, NextScaledAccessUsesTheNewFactor) {
  // DIN, in the loaded standards table, is given a unit factor of 2.
  const std::string din = kor::padded("DIN", 16);
  std::int32_t found = 0, index = 0, status = 0;
  ASSERT_EQ(tcbxfs(din.data(), &found, &index, &status, 16), 0);
  ASSERT_EQ(found, 2);
  kor::put<double>(kor::ctx::standardRecord(index), 40, 2.0);

  ASSERT_EQ(writeReal(382, 1.0, &status), 0);  // ISO, factor 1
  EXPECT_EQ(stored<double>("UVUWVP", 8, 1)[0], 1.0);
  EXPECT_EQ(readReal(382), 1.0);

  makeStandardCurrent("DIN");
  EXPECT_EQ(stored<double>("SUTUMO", 8, 1)[0], 2.0);
  EXPECT_EQ(readReal(382), 2.0);
  ASSERT_EQ(writeReal(382, 1.0, &status), 0);
  EXPECT_EQ(stored<double>("UVUWVP", 8, 1)[0], 0.5);

  makeStandardCurrent("ISO");
  EXPECT_EQ(readReal(382), 0.5);
}

}  // namespace
