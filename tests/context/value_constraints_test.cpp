/*
 * Checks tcbver, which judges a value against a numbered constraint and reports a violation with
 * the bounds that apply. The value is passed as raw bytes whose width follows from the type, so
 * the integer and real tables first store each value in that width. A refused value still returns
 * 0 with status 0; the verdict is in the violation alone. Some bounds depend on the tolerance and
 * model unit held in `syrcom`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"

namespace {

struct IntCase {
  // Width in bytes: 1, 2 or 4.
  std::int16_t type;
  std::int32_t stored;  // the value as stored in `type`'s width
  std::int32_t code;
  // 0 when accepted. The codes that give 1 here refuse values outside their bounds; those that
  // give 2 also refuse some between them, as code 12 refuses 2 although its bounds are 1 and 4.
  std::int32_t violation;
  std::int32_t low, high;  // checked only when refused
};

// Narrows V to the width of the type and writes just those bytes, so OUT needs room for up to 4.
// Another type writes nothing.
void storeInt(std::int16_t type, std::int32_t v, unsigned char* out) {
  if (type == 1) out[0] = static_cast<unsigned char>(v);
  if (type == 2) { std::int16_t s = static_cast<std::int16_t>(v); std::memcpy(out, &s, 2); }
  if (type == 4) std::memcpy(out, &v, 4);
}

TEST(ValueConstraints, IntegerTable) {
  const IntCase cases[] = {
      {1, 255, 3, 0, 0, 0},        // a byte is never negative
      {2, -1, 15, 0, 0, 0},
      {2, 0, 15, 2, -1, 3},
      {4, 5, 12, 2, 1, 4},
      {4, 2, 12, 2, 1, 4},
      {4, 3, 12, 0, 0, 0},
      {2, 99, 27, 0, 0, 0},
      {2, 100, 27, 1, -99, 99},
      {4, -1, 3, 1, 0, INT32_MAX},
      {2, 14, 21, 0, 0, 0},        // code 21 accepts 14
      {2, 15, 21, 1, 0, 13},       // and reports 0..13
      {4, 6, 17, 0, 0, 0},
      {4, 7, 17, 2, 1, 6},
      {4, 3, 17, 2, 1, 6},
      {4, 0, 31, 0, 0, 0},
      {4, 4, 31, 1, 0, 3},
      {1, 1, 25, 0, 0, 0},
      {1, 2, 25, 2, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " value " + std::to_string(c.stored) +
                 " code " + std::to_string(c.code));
    unsigned char value[8] = {};
    storeInt(c.type, c.stored, value);
    // Start values that no case expects, so an output left unwritten fails the check.
    std::int32_t violation = -7, low = 123, high = 456, status = 9;
    EXPECT_EQ(tcbver("PARAMX", &c.type, &c.code, value, nullptr, &violation, &low, &high, &status, 6), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(violation, c.violation);
    if (c.violation != 0) {
      EXPECT_EQ(low, c.low);
      EXPECT_EQ(high, c.high);
    }
  }
}

TEST(ValueConstraints, IncoherentIntegerCodeIsReportedAndAccepted) {
  const std::int16_t type = 2;
  const std::int16_t v = 100;
  // Apart from -3, these are codes that the real table below uses; for an integer they make no
  // sense. The value is accepted and only the message tells.
  for (std::int32_t code : {0, 1, 2, 4, 5, 6, 7, 28, 32, -3}) {
    SCOPED_TRACE(code);
    // Cleared so that the message of the previous code cannot pass for this one's.
    std::memset(kor::messageArea(), 0, kor::kMessageLength);
    std::int32_t violation = -1, low = 0, high = 0, status = 5;
    EXPECT_EQ(tcbver("SNAME ", &type, &code, &v, nullptr, &violation, &low, &high, &status, 6), 0);
    EXPECT_EQ(violation, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(kor::messageArea(), 45), "CONTRAINTE INCOHERENTE SUR UNE VALEUR ENTIERE");
  }
}

struct RealCase {
  // 8 is a double and 5 a float of four bytes.
  std::int16_t type;
  double value;
  std::int32_t code;
  std::int32_t violation;
  // Checked for accepted values too, unlike the bounds of the integer table.
  double low, high;
};

TEST(ValueConstraints, RealTable) {
  // Read at run time, because the bounds of codes 0, 2 and 3 are built from it.
  const double T = syrcom::tolerance(2);
  const double pi = 3.141592653589793;
  // Several bounds have a little slack: code 4 accepts 1e6 + 0.5e-6 but refuses 1e6 + 2e-6, and
  // code 6 accepts 0 under a lower bound of 1e-6. The lower bound 0 of code 28 has none: it
  // refuses -0.5e-6.
  const RealCase cases[] = {
      {8, 0.0, 2, 1, 0, T},
      {8, 1e-6, 2, 0, 0, T},
      {8, -0.5e-6, 28, 1, 0, pi / 2 - 1e-6},
      {8, 0.0, 28, 0, 0, pi / 2 - 1e-6},
      {8, 0.0, 6, 0, 1e-6, pi / 2},
      {8, 1e6 + 0.5e-6, 4, 0, 1e-6, 1e6},
      {8, 1e6 + 2e-6, 4, 1, 1e-6, 1e6},
      {5, 0.05, 7, 1, 0.1, 3.2},
      {5, 0.1, 7, 0, 0.1, 3.2},
      {8, -1e-6, 3, 1, 0, T},
      {8, -0.5e-6, 0, 0, -T, T},
      {8, 1e37, 1, 0, -1e38, 1e38},
      {8, 2e38, 1, 1, -1e38, 1e38},
      {8, -2 * pi - 0.5e-6, 5, 0, -2 * pi, 2 * pi},
      {8, pi / 4 + 2e-6, 32, 1, -pi / 4, pi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " value " + std::to_string(c.value) +
                 " code " + std::to_string(c.code));
    unsigned char value[8] = {};
    if (c.type == 8) std::memcpy(value, &c.value, 8);
    else { float f = static_cast<float>(c.value); std::memcpy(value, &f, 4); }
    std::int32_t violation = -1, status = 3;
    double low = 0, high = 0;
    EXPECT_EQ(tcbver("SNAME ", &c.type, &c.code, value, nullptr, &violation, &low, &high, &status, 6), 0);
    EXPECT_EQ(violation, c.violation);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(low, c.low);
    EXPECT_DOUBLE_EQ(high, c.high);
  }
}

TEST(ValueConstraints, ModelUnitScalesCode7AtEachCall) {
  // Code 7 divides its bounds by the model unit: 0.1 and 3.2 become 0.05 and 1.6. The value 1.7
  // would pass with a unit of 1.
  syrcom::toler[syrcom::baseT() + 13] = 2.0;
  const std::int16_t type = 8;
  const std::int32_t code = 7;
  const double x = 1.7;  // above 3.2 / 2
  std::int32_t violation = 0, status = 0;
  double low = 0, high = 0;
  tcbver("LEPAIS", &type, &code, &x, nullptr, &violation, &low, &high, &status, 6);
  EXPECT_EQ(violation, 1);
  EXPECT_DOUBLE_EQ(low, 0.05);
  EXPECT_DOUBLE_EQ(high, 1.6);
}

TEST(ValueConstraints, NotANumberIsRefusedByEveryRealConstraint) {
  const std::int16_t type = 8;
  // Comparisons with a NaN are false, so a check that only asks whether the value is below the low
  // or above the high bound would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (std::int32_t code : {0, 2, 3, 4, 5, 6, 7, 28, 32, 99}) {
    SCOPED_TRACE(code);
    // Starts at 0, the accepted verdict, so the refusal has to be written by the call.
    std::int32_t violation = 0, status = 0;
    double low = 0, high = 0;
    tcbver("SNAME ", &type, &code, &nan, nullptr, &violation, &low, &high, &status, 6);
    EXPECT_EQ(violation, 1);
  }
}

}  // namespace
