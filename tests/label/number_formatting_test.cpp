#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/failure_report.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/value_format_state.h"
#include "tests/label/label_fixture.h"
#include "context/descriptions.h"

namespace {

using kortest::label::Format;
using kortest::label::Group;
using kortest::label::Level;
using kortest::label::Tolerance;
using kortest::message;
namespace kl = kor::label;

// Number formats of these tests, by number. Every level of size 1 unless
// said; a blank unit text; '.' as decimal separator (code 11).
std::vector<Format> formats() {
  Format mm;                                      // 1: millimetres, trailing zeros kept
  Format stacked = mm;                            // 2: fractions stacked
  stacked.fractionLayout = 2;
  Format comma = mm;                              // 3: ',' between digit groups (code 6)
  comma.groupKind = 2, comma.groupCode = 6;
  Format blank = mm;                              // 4: a blank literal separator
  blank.groupKind = 3, blank.groupLength = 1, blank.groupText = "    ";
  Format trim = mm;                               // 5: trailing zeros removed
  trim.trailingZeros = 1;
  Format degrees = mm;                            // 6: degrees, no conversion
  degrees.family = 2, degrees.unitCode = 3;
  degrees.level[0].unit = "@@@@@@@@";
  Format feet = mm;                               // 7: feet and inches, leading zeros left out
  feet.levels = 2;
  feet.level[0] = Level{1, 1, "\""};
  feet.level[1] = Level{12, 0, "'"};
  Format feetZero = feet;                         // 8: the same, zeros written
  feetZero.level[0].zeroSwitch = 0;
  Format shown = mm;                              // 9: a zero remainder shown
  shown.zeroDisplay = 2;
  Format longLiteral = mm;                        // 10: a literal separator of length 9
  longLiteral.groupKind = 3, longLiteral.groupLength = 9, longLiteral.groupText = "ab";
  Format wide = mm;                               // 11: a 4-character separator
  wide.groupKind = 3, wide.groupLength = 4, wide.groupText = "abcd";
  return {mm, stacked, comma, blank, trim, degrees, feet, feetZero, shown, longLiteral, wide};
}

std::vector<Tolerance> tolerances() {
  Tolerance signedZero;  // 1: a zero tolerance gets a sign
  signedZero.sign181 = 2;
  Tolerance plain;       // 2: it does not
  plain.sign181 = 1;
  Tolerance aligned;     // 3: upper and lower texts aligned
  aligned.align22 = aligned.align23 = 2;
  aligned.sign181 = 2;
  return {signedZero, plain, aligned};
}

constexpr int kComponent = 3;
constexpr int kValue = 2;

struct Case {
  const char* what;
  int format;
  double value;
  double precision;
  int kind = 1;        // 1 decimal, 2 denominator
  int signMode = 1;
  int context = 1;
  int tolerance = 0;
  int version = 40;
  std::vector<Group> expected;
};

Case valueOf(int format, double value, double precision, int kind = 1) {
  return {"", format, value, precision, kind, 1, 1, 0, 40, {}};
}

void prepare(const Case& c) {
  kl::clearLabelGroupTable();
  kl::ValueFormatState& s = kl::valueFormatState();
  s = kl::ValueFormatState{};
  s.value = c.value;
  s.precision = c.precision;
  s.precisionKind = static_cast<std::int16_t>(c.kind);
  s.numberFormat = c.format;
  s.toleranceDescription = c.tolerance;
  s.factorLevel = 1;
  s.context = static_cast<std::int16_t>(c.context);
  s.signMode = static_cast<std::int16_t>(c.signMode);
  kl::passOneWork().component = kComponent;
  kl::passOneWork().valueNumber = kValue;
  kortest::label::setVersion(c.version);
}

class NumberFormatting : public ::testing::Test {
 protected:
  void SetUp() override { kortest::label::layAnnotation(formats(), tolerances()); }
};

// Level digits and unit texts: kind 12 / 11 (22 / 21 upper, 32 / 31 lower
// tolerance), component 3 + 10000 x written position, second reference
// value 2 + 10000 x (K - k + 1).
Group digits(int f, const char* text, int position = 1, int fromTop = 1, int kind = 12) {
  return {kind, kComponent + 10000 * position, f, kValue + 10000 * fromTop, text};
}
Group unit(int f, const char* text, int position = 1, int fromTop = 1) {
  return {11, kComponent + 10000 * position, f, kValue + 10000 * fromTop, text};
}

TEST_F(NumberFormatting, ValuesBecomeTheirGroups) {
  const Case cases[] = {
      {"2.375 at 1/16, flat", 1, 2.375, 16, 2, 1, 1, 0, 40,
       {digits(1, "2"), {13, 10003, 1, kValue, " 3/8"}}},
      {"2.375 at 1/16, stacked", 2, 2.375, 16, 2, 1, 1, 0, 40,
       {digits(2, "2"), {15, 3, 2, kValue, "3"}, {16, 3, 2, kValue, "8"}, {180, 3, 2, 3, ""},
        {192, 3, 3, 0, "", 3}}},
      {"2.375 at 1/16, stacked, version 10: not reduced", 2, 2.375, 16, 2, 1, 1, 0, 10,
       {digits(2, "2"), {15, 3, 2, kValue, "6"}, {16, 3, 2, kValue, "16"}, {180, 3, 2, 3, ""},
        {192, 3, 3, 0, "", 3}}},
      {"1.5 at 1: halves away from zero", 1, 1.5, 1, 1, 2, 1, 0, 40, {digits(1, "2")}},
      {"-1.5 at 1, sign mode 2: -2 keeps its minus", 1, -1.5, 1, 1, 2, 1, 0, 40, {digits(1, "-2")}},
      {"-25, sign mode 1: no digit lost", 1, -25, 1, 1, 1, 1, 0, 40, {digits(1, "25")}},
      {"2.5 at 0.1, sign mode 3", 1, 2.5, 0.1, 1, 3, 1, 0, 40, {digits(1, "+2.5")}},
      {"2.5 at 0.1, sign mode 4", 1, 2.5, 0.1, 1, 4, 1, 0, 40, {digits(1, "\xB1" "2.5")}},
      {"1.005 at 0.01 below version 31", 1, 1.005, 0.01, 1, 1, 1, 0, 30, {digits(1, "1.01")}},
      {"1.005 at 0.01 from version 31", 1, 1.005, 0.01, 1, 1, 1, 0, 31, {digits(1, "1")}},
      {"1234567, one-character separator", 3, 1234567, 1, 1, 1, 1, 0, 40, {digits(3, "1,234,567")}},
      {"999, one-character separator", 3, 999, 1, 1, 1, 1, 0, 40, {digits(3, "999")}},
      {"1234567, blank separator", 4, 1234567, 1, 1, 1, 1, 0, 40, {digits(4, "1234567")}},
      {"1234567, literal cut to its 4 characters", 10, 1234567, 1, 1, 1, 1, 0, 40,
       {digits(10, "1ab  234ab  567")}},
      {"precision 0.01: 2 decimals", 1, 3.14159, 0.01, 1, 1, 1, 0, 40, {digits(1, "3.14")}},
      {"precision 0.125: 3 decimals", 1, 2.3, 0.125, 1, 1, 1, 0, 40, {digits(1, "2.250")}},
      {"precision 1: none", 1, 2.7, 1, 1, 1, 1, 0, 40, {digits(1, "3")}},
      {"remainder 0.05 writes 05", 1, 4.05, 0.01, 1, 1, 1, 0, 40, {digits(1, "4.05")}},
      {"remainder 0.5, trailing zeros removed", 5, 7.5, 0.01, 1, 1, 1, 0, 40, {digits(5, "7.5")}},
      {"remainder 0.5, trailing zeros kept", 1, 7.5, 0.01, 1, 1, 1, 0, 40, {digits(1, "7.50")}},
      {"denominator 1.5", 1, 2.6666667, 1.5, 2, 1, 1, 0, 40,
       {digits(1, "2"), {13, 10003, 1, kValue, " 1/1.5"}}},
      {"denominator 0.5", 9, 4, 0.5, 2, 1, 1, 0, 40, {digits(9, "4"), {13, 10003, 9, kValue, " 0/0.5"}}},
      {"zero upper tolerance", 1, 0, 0.01, 1, 3, 2, 1, 40, {digits(1, "+0", 1, 1, 22)}},
      {"zero lower tolerance, signed", 1, 0, 0.01, 1, 3, 3, 1, 40, {digits(1, "-0", 1, 1, 32)}},
      {"zero lower tolerance, unsigned", 1, 0, 0.01, 1, 3, 3, 2, 40, {digits(2, " 0", 1, 1, 32)}},
      {"eight at signs: degree sign", 6, 45, 1, 1, 1, 1, 0, 40, {digits(6, "45"), unit(6, "\xB0")}},
      {"leading zero level left out", 7, 5, 1, 1, 1, 1, 0, 40, {digits(7, "5", 1, 2), unit(7, "\"", 1, 2)}},
      {"leading zero level written", 8, 5, 1, 1, 1, 1, 0, 40,
       {digits(8, "0"), unit(8, "'"), digits(8, "5", 2, 2), unit(8, "\"", 2, 2)}},
      {"two levels", 7, 29, 1, 1, 1, 1, 0, 40,
       {digits(7, "2"), unit(7, "'"), digits(7, "5", 2, 2), unit(7, "\"", 2, 2)}},
      {"100.27 at 0.1: one group", 1, 100.27, 0.1, 1, 1, 1, 0, 40, {digits(1, "100.3")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(c);
    std::int32_t status = 0;
    const std::int32_t element = 77;
    ASSERT_EQ(tcbglc(&element, &status), 0) << message();
    EXPECT_EQ(kortest::label::groups(), c.expected);
    EXPECT_EQ(status, 0);
  }
}

TEST_F(NumberFormatting, ValuePartsAreCounted) {
  // A decimal remainder appended to the digits counts no more; the four
  // groups of a stacked fraction count once.
  Case appended = valueOf(1, 4.05, 0.01);
  prepare(appended);
  std::int32_t status = 0;
  const std::int32_t element = 77;
  ASSERT_EQ(tcbglc(&element, &status), 0);
  EXPECT_EQ(kl::valueFormatState().partCount, 1);
  Case fraction = valueOf(2, 2.375, 16, 2);
  prepare(fraction);
  ASSERT_EQ(tcbglc(&element, &status), 0);
  EXPECT_EQ(kl::valueFormatState().partCount, 2);
  EXPECT_EQ(kl::valueFormatState().levelCount, 1);
}

TEST_F(NumberFormatting, ToleranceTextsAreAligned) {
  // The lower integer text "-0" gets one blank to match "+10".
  const std::int32_t element = 77;
  std::int32_t status = 0;
  Case upper = valueOf(1, 10.05, 0.01);
  upper.context = 2, upper.signMode = 3, upper.tolerance = 3;
  prepare(upper);
  ASSERT_EQ(tcbglc(&element, &status), 0) << message();
  kl::ValueFormatState& s = kl::valueFormatState();
  s.value = -0.05;
  s.precision = 0.01;
  s.context = 3;
  s.signMode = 3;
  ASSERT_EQ(tcbglc(&element, &status), 0) << message();
  EXPECT_EQ(kortest::label::groups(),
            (std::vector<Group>{digits(3, "+10.05", 1, 1, 22), digits(3, " -0.05", 1, 1, 32)}));
}

TEST_F(NumberFormatting, TrailingZerosKeptForAJisStandard) {
  struct Row {
    std::int32_t standard;
    std::uint8_t contextFlag;
    const char* text;
  };
  for (const Row& r : {Row{1, 0, "7.5"}, Row{2, 0, "7.50"}, Row{2, 1, "7.5"}}) {
    SCOPED_TRACE(r.text);
    const std::int32_t set = 2;
    std::uint8_t flag = r.contextFlag;
    tcvcor2(&set, &flag);
    kor::ctx::headerState().headerStandard = r.standard;
    prepare(valueOf(5, 7.5, 0.01));
    std::int32_t status = 0;
    const std::int32_t element = 77;
    ASSERT_EQ(tcbglc(&element, &status), 0);
    EXPECT_EQ(kortest::label::groups(), std::vector<Group>{digits(5, r.text)});
  }
}

// The count of decimals is the last decimal that is not 0 in the fraction
// of the precision, slightly lowered, written with seven decimals.
TEST_F(NumberFormatting, DecimalsFollowThePrecision) {
  struct Row {
    const char* what;
    double value, precision;
    const char* text;
  };
  const Row rows[] = {
      {"0.0001: its fraction lowered still writes 0.0001000", 3.14159, 0.0001, "3.1416"},
      {"0.10000005: lowered below the half, 0.1000000", 2.3, 0.10000005, "2.3"},
      {"0.10000004: 0.1000000", 2.3, 0.10000004, "2.3"},
      {"2.5: the fraction of a precision above 1", 7, 2.5, "7.5"},
      {"0.001", 123.456, 0.001, "123.456"},
      {"0.0000001: seven", 1.23456789, 1e-7, "1.2345679"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    prepare(valueOf(1, r.value, r.precision));
    std::int32_t status = 0;
    const std::int32_t element = 77;
    ASSERT_EQ(tcbglc(&element, &status), 0) << message();
    EXPECT_EQ(kortest::label::groups(), std::vector<Group>{digits(1, r.text)});
  }
}

// The count of decimals follows each value's own precision and version
// level, also when the one before had another: the same precision gives
// three decimals from version 5 and one below it.
TEST_F(NumberFormatting, DecimalsFollowEachValueInTurn) {
  struct Row {
    double precision;
    int version;
    const char* text;
  };
  for (const Row& r : {Row{0.125, 40, "2.250"}, Row{0.125, 4, "2.3"}, Row{0.125, 40, "2.250"},
                       Row{0.01, 40, "2.30"}, Row{0.125, 4, "2.3"}}) {
    SCOPED_TRACE(testing::Message() << r.precision << " version " << r.version);
    Case c = valueOf(1, 2.3, r.precision);
    c.version = r.version;
    prepare(c);
    std::int32_t status = 0;
    const std::int32_t element = 77;
    ASSERT_EQ(tcbglc(&element, &status), 0) << message();
    EXPECT_EQ(kortest::label::groups(), std::vector<Group>{digits(1, r.text)});
  }
}

// The digits of a level or a remainder are what "%.0f" writes, trimmed,
// for whole numbers of every length up to the field's 11 digits and for
// whatever else reaches the step.
TEST_F(NumberFormatting, DigitsAreWhatTheFixedConversionWrites) {
  for (double n : {0.0, 7.0, 10.0, 99.0, 100.0, 1010.0, 12345.0, 4294967295.0, 4294967296.0,
                   10000000000.0, 99999999999.0, 2.5, 3.5, -0.0, 1e11}) {
    SCOPED_TRACE(n);
    char fixed[12];
    const std::size_t length = kl::writeFixed(n, 0, fixed, sizeof fixed);
    kl::GroupText digits;
    std::int32_t status = 0;
    ASSERT_EQ(kl::writeDigits(n, digits, &status), 0) << message();
    EXPECT_EQ(digits.view(), std::string_view(fixed, length));
  }
}

TEST_F(NumberFormatting, UnusableFormatsAndValuesAreRefused) {
  struct Row {
    const char* what;
    int format, tolerance, context, level;
    double precision;
    void (*spoil)(unsigned char* entry);
    const char* message;
  };
  const Row rows[] = {
      {"unit size 0", 1, 0, 1, 1, 0.01, [](unsigned char* e) { kor::put<double>(e, 16, 0.0); },
       "TAILLE D'UNITE DU FORMAT NULLE OU INCORRECTE"},
      {"unit size not finite", 1, 0, 1, 1, 0.01, [](unsigned char* e) { kor::put<double>(e, 16, std::numeric_limits<double>::infinity()); },
       "TAILLE D'UNITE DU FORMAT NULLE OU INCORRECTE"},
      {"level size 0", 1, 0, 1, 1, 0.01, [](unsigned char* e) { kor::put<double>(e, 40, 0.0); },
       "TAILLE DE NIVEAU NULLE OU INCORRECTE"},
      {"precision 0", 1, 0, 1, 1, 0.0, [](unsigned char*) {}, "PRECISION NULLE OU INCORRECTE"},
      {"precision not finite", 1, 0, 1, 1, std::numeric_limits<double>::quiet_NaN(), [](unsigned char*) {}, "PRECISION NULLE OU INCORRECTE"},
      {"four levels", 1, 0, 1, 1, 0.01, [](unsigned char* e) { e[28] = 4; }, "NOMBRE DE NIVEAUX DU FORMAT INCORRECT"},
      {"level 4", 1, 0, 1, 4, 0.01, [](unsigned char*) {}, "NIVEAU DE FACTEUR INCORRECT"},
      {"level 0", 1, 0, 1, 0, 0.01, [](unsigned char*) {}, "NIVEAU DE FACTEUR INCORRECT"},
      {"unit code 11", 1, 0, 1, 1, 0.01, [](unsigned char* e) { e[26] = 11; }, "INCOHERENCE DE LA VALEUR DE FUNITE"},
      {"format 12", 12, 0, 1, 1, 0.01, [](unsigned char*) {}, "FORMAT NUMERIQUE INEXISTANT"},
      {"format 0", 0, 0, 1, 1, 0.01, [](unsigned char*) {}, "FORMAT NUMERIQUE INEXISTANT"},
      {"tolerance 4", 1, 4, 2, 1, 0.01, [](unsigned char*) {}, "DESCRIPTION DE TOLERANCE INEXISTANTE"},
      {"no tolerance for a tolerance", 1, 0, 3, 1, 0.01, [](unsigned char*) {}, "DESCRIPTION DE TOLERANCE INEXISTANTE"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::layAnnotation(formats(), tolerances());
    r.spoil(kortest::label::entry(2, 1));
    Case c = valueOf(r.format, 2.5, r.precision);
    c.tolerance = r.tolerance;
    c.context = r.context;
    prepare(c);
    kl::valueFormatState().factorLevel = r.level;
    std::int32_t status = 0;
    const std::int32_t element = 77;
    EXPECT_EQ(tcbglc(&element, &status), 1);
    EXPECT_EQ(message(), r.message);
    EXPECT_EQ(kl::labelGroupTable().count, 0);
  }
}

TEST_F(NumberFormatting, TextsBeyondAGroupAreRefused) {
  const std::int32_t element = 77;
  std::int32_t status = 0;
  // Eleven digits with three 4-character separators fill 23 characters;
  // the remainder would pass 24.
  prepare(valueOf(11, 12345678901.5, 0.1));
  EXPECT_EQ(tcbglc(&element, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBGLU");
  ASSERT_EQ(kl::labelGroupTable().count, 1);
  EXPECT_EQ(kortest::label::groups()[0].text, "12abcd345abcd678abcd901");
  // Twelve digits do not fit the level's field.
  prepare(valueOf(1, 123456789012.0, 1));
  EXPECT_EQ(tcbglc(&element, &status), 1);
  EXPECT_EQ(kl::labelGroupTable().count, 0);
}

// The levels step alone, as the preparation calls it.
std::int32_t levels(std::int32_t* zeroGroup, std::int32_t* status) {
  const std::int32_t element = 77, length = 0;
  const std::int16_t mode = 1;
  return tcbgti(&element, &length, "    ", &mode, zeroGroup, status, 4);
}

TEST_F(NumberFormatting, LevelGroupsStopAt511) {
  for (std::int32_t preset : {510, 511}) {
    SCOPED_TRACE(preset);
    prepare(valueOf(1, 2, 1));
    kl::ValueFormatState& s = kl::valueFormatState();
    s.workingValue = 2;
    s.levelCount = 1;
    kl::labelGroupTable().count = preset;
    kor::clearLastErrorNumber();
    std::int32_t zero = 0, status = 0;
    if (preset == 510) {
      ASSERT_EQ(levels(&zero, &status), 0);
      EXPECT_EQ(kl::labelGroupTable().count, 511);
      EXPECT_EQ(kl::labelGroupTable().kind[511], 12);
    } else {
      EXPECT_EQ(levels(&zero, &status), 1);
      EXPECT_EQ(message(), "CREATION FACTEUR");
      EXPECT_EQ(kor::lastErrorNumber(), 98);
      EXPECT_EQ(kl::labelGroupTable().count, 512);
      EXPECT_EQ(status, 0);
    }
  }
  // The preparation reports the failed levels step in turn.
  prepare(valueOf(1, 2, 1));
  kl::labelGroupTable().count = 511;
  std::int32_t status = 0;
  const std::int32_t element = 77;
  EXPECT_EQ(tcbglc(&element, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBGTI");
}

TEST_F(NumberFormatting, StackedFractionNeedsFourFreeGroups) {
  for (std::int32_t preset : {507, 508}) {
    SCOPED_TRACE(preset);
    prepare(valueOf(2, 0, 16, 2));
    kl::ValueFormatState& s = kl::valueFormatState();
    s.precision = 1.0 / 16 + 1e-14;
    s.workingValue = 0.375;
    s.levelCount = 1;
    s.fractionLayout = 2;
    kl::labelGroupTable().count = preset;
    kor::clearLastErrorNumber();
    const std::int32_t element = 77;
    const double unitSize = 1, stored = 16;
    const std::int16_t mode = 1;
    std::int32_t status = 0;
    if (preset == 507) {
      ASSERT_EQ(tcbglu(&element, &unitSize, &stored, &mode, &status), 0);
      EXPECT_EQ(kl::labelGroupTable().count, 511);
      EXPECT_EQ(kl::labelGroupTable().kind[511], kl::kKindFractionEnd);
    } else {
      EXPECT_EQ(tcbglu(&element, &unitSize, &stored, &mode, &status), 1);
      EXPECT_EQ(message(), "ERREUR SUR CREATION RESTE FRACTIONNAIRE 1/2");
      EXPECT_EQ(kor::lastErrorNumber(), 98);
      EXPECT_EQ(kl::labelGroupTable().kind[509], 0);  // nothing written
    }
  }
}

TEST(ProjectNumberFormats, MillimetresOfTheDefaultProject) {
  // The default project is read on first use.
  std::int32_t count = 0, status = 0;
  const std::int32_t numbers = 2;
  ASSERT_EQ(tcblfd(&numbers, &count, &status), 0);
  const std::int32_t mm = kor::ctx::findDescription(2, kor::padded("NUM.DIMM", 16).c_str());
  const std::int32_t comma = kor::ctx::findDescription(2, kor::padded("NUM,DIMM", 16).c_str());
  const std::int32_t text = kor::ctx::findDescription(3, kor::padded("ISO-TEXT-3.5", 16).c_str());
  ASSERT_GT(mm, 0);
  ASSERT_GT(comma, 0);
  ASSERT_GT(text, 0);
  kortest::label::setHead(40);
  kortest::openWithValueGraphic(static_cast<std::int16_t>(text));
  struct Row {
    std::int32_t format;
    double value, precision;
    const char* text;
  };
  for (const Row& r : {Row{mm, 12.3456, 0.01, "12.35"}, Row{mm, 12.5, 0.01, "12.5"}, Row{mm, 12, 0.01, "12"},
                       Row{comma, 12.3456, 0.01, "12,35"}}) {
    SCOPED_TRACE(r.text);
    Case c = valueOf(r.format, r.value, r.precision);
    prepare(c);
    const std::int32_t element = 77;
    ASSERT_EQ(tcbglc(&element, &status), 0) << message();
    EXPECT_EQ(kortest::label::groups(), std::vector<Group>{digits(r.format, r.text)});
  }
}

// The fixed-point conversion of the digit and decimal-count steps writes
// what "%.*f" writes: exact binary values rounded half to even, a sign kept
// on a negative zero, a result cut to the buffer, non-finite values spelled.
TEST(FixedConversion, WritesWhatTheCLibraryFormatWrites) {
  struct Case {
    double v;
    int decimals;
    std::size_t capacity;
    const char* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{0.5, 0, 12, "0"}, Case{1.5, 0, 12, "2"}, Case{2.5, 0, 12, "2"},
                        Case{-0.4, 0, 12, "-0"}, Case{-0.0, 0, 12, "-0"}, Case{-2.5, 0, 12, "-2"},
                        Case{-2.6, 0, 12, "-3"}, Case{123456.0, 0, 12, "123456"},
                        Case{123455.5, 0, 12, "123456"}, Case{4503599627370497.5, 0, 20, "4503599627370498"},
                        Case{9007199254740993.0, 0, 20, "9007199254740992"}, Case{1e20, 0, 8, "1000000"},
                        Case{0.125, 2, 12, "0.12"}, Case{0.135, 2, 12, "0.14"},
                        Case{0.02, 7, 32, "0.0200000"}, Case{0.99999996, 7, 32, "1.0000000"},
                        Case{1e11, 0, 12, "10000000000"}, Case{-12345678901.0, 0, 12, "-1234567890"},
                        Case{inf, 0, 12, "inf"}, Case{-inf, 2, 12, "-inf"},
                        Case{std::numeric_limits<double>::quiet_NaN(), 7, 32, "nan"}}) {
    SCOPED_TRACE(c.text);
    char out[32];
    std::memset(out, '#', sizeof out);
    const std::size_t n = kl::writeFixed(c.v, c.decimals, out, c.capacity);
    EXPECT_EQ(std::string(out, n), c.text);
    EXPECT_EQ(out[n], '\0');
  }
}

// The conversion with decimals rounds the exact binary value of its input:
// a value that only prints as a half is rounded by what lies beyond it, and
// a true half (a short binary fraction) goes to the even digit, at every
// count of decimals. The expected texts follow from the exact values.
TEST(FixedConversion, RoundsTheExactBinaryValueAtEveryDecimalCount) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      // True halves: to the even digit.
      {0.25, 1, "0.2"}, {0.75, 1, "0.8"}, {-0.25, 1, "-0.2"},
      {0.375, 2, "0.38"}, {-2.625, 2, "-2.62"},
      {2.0625, 3, "2.062"}, {2.1875, 3, "2.188"},
      {1.03125, 4, "1.0312"}, {1.09375, 4, "1.0938"},
      {0.015625, 5, "0.01562"}, {0.046875, 5, "0.04688"},
      {0.0078125, 6, "0.007812"}, {0.0234375, 6, "0.023438"},
      {0.00390625, 7, "0.0039062"}, {0.01171875, 7, "0.0117188"},
      // Written halves stored a little above (up) or below (down).
      {0.0005, 3, "0.001"},        // 0.000500000000000000010...
      {0.0015, 3, "0.002"},        // 0.001500000000000000031...
      {123.4565, 3, "123.457"},    // 123.456500000000005...
      {1.005, 2, "1.00"},          // 1.004999999999999893...
      {2.675, 2, "2.67"},          // 2.674999999999999822...
      {0.045, 2, "0.04"},          // 0.044999999999999998...
      {0.35, 1, "0.3"},            // 0.349999999999999977...
      {-1.0005, 3, "-1.000"},      // -1.000499999999999944...
      {7.0000005, 6, "7.000000"},  // 7.000000499999999625...
      {0.9999996, 6, "1.000000"},  // 0.999999599999999988...: a carry into the units
      {123.456, 3, "123.456"},
      {12345.678901234, 7, "12345.6789012"},
      // Signs: a negative value that rounds to 0 keeps its minus.
      {-0.0004, 3, "-0.000"}, {-0.0, 3, "-0.000"}, {0.0, 7, "0.0000000"},
      {5e-324, 7, "0.0000000"},
      // Large magnitudes, on both sides of 2^53 scaled.
      {900719925474.099, 4, "900719925474.0990"},  // 900719925474.098999023...
      {4503599627370495.5, 1, "4503599627370495.5"},
      {1e15 + 0.5, 1, "1000000000000000.5"},
      {1e20, 2, "100000000000000000000.00"},
      {-123456789.125, 2, "-123456789.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char out[40];
    std::memset(out, '#', sizeof out);
    const std::size_t n = kl::writeFixed(c.v, c.decimals, out, sizeof out);
    EXPECT_EQ(std::string(out, n), c.text);
    EXPECT_EQ(out[n], '\0');
  }
  // Cut to the buffer like the C library's conversion.
  char out[8];
  EXPECT_EQ(kl::writeFixed(123.456, 3, out, 5), 4u);
  EXPECT_EQ(std::string(out), "123.");
  EXPECT_EQ(kl::writeFixed(-0.5, 1, out, 5), 4u);
  EXPECT_EQ(std::string(out), "-0.5");
  EXPECT_EQ(kl::writeFixed(-0.5, 1, out, 4), 3u);
  EXPECT_EQ(std::string(out), "-0.");
}

// The scaled integer the decimal steps round to, with its limits.
TEST(FixedConversion, ScaledIntegers) {
  struct Case {
    double v;
    int decimals;
    bool done;
    std::uint64_t n;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{0.10000005, 7, true, 1000000},  // 0.1000000499999999931...
                        Case{0.5, 0, true, 0}, Case{1.5, 0, true, 2}, Case{-2.5, 0, true, 2},
                        Case{0.99999996, 7, true, 10000000}, Case{0.0001, 7, true, 1000},
                        // 9007199254740991.2109375 and 9007199254740992.431640625 scaled.
                        Case{900719925474.0991, 4, true, 9007199254740991},
                        Case{900719925474.0992, 4, false, 0},
                        Case{9007199254740991.0, 0, true, 9007199254740991},
                        Case{9007199254740992.0, 0, false, 0}, Case{1.0, 8, false, 0},
                        Case{1.0, -1, false, 0}, Case{inf, 2, false, 0},
                        Case{std::numeric_limits<double>::quiet_NaN(), 2, false, 0}}) {
    SCOPED_TRACE(c.v);
    std::uint64_t n = 77;
    EXPECT_EQ(kl::scaledToInteger(c.v, c.decimals, n), c.done);
    EXPECT_EQ(n, c.done ? c.n : 77u);
  }
}

// Rounding to the nearest integer is the library's round, bit for bit:
// halves away from zero, the sign of a zero kept, the last fraction below
// a half, and magnitudes from 2^52 on, infinities and NaN.
TEST(FixedConversion, NearestIntegerIsTheLibraryRound) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {0.0, -0.0, 0.3, -0.3, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                   -0.49999999999999994, 1.4999999999999998, 123.456, -1234.5, 5e-324, 1e-300,
                   4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 4503599627370497.0,
                   9007199254740993.0, 1e300, -1e300, inf, -inf}) {
    SCOPED_TRACE(x);
    const double r = kl::nearestInteger(x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(std::round(x)));
  }
  EXPECT_TRUE(std::isnan(kl::nearestInteger(std::numeric_limits<double>::quiet_NaN())));
}

// The whole part is the library's trunc, bit for bit: the sign of a zero
// result kept, the values just below a whole number, and magnitudes from
// 2^52 on, infinities and NaN.
TEST(FixedConversion, WholePartIsTheLibraryTrunc) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {0.0, -0.0, 0.3, -0.3, 0.9999999999999999, -0.9999999999999999, 1.0, -1.0, 2.5,
                   -2.5, 123.456, -1234.5, 5e-324, -5e-324, 4503599627370495.5, -4503599627370495.5,
                   4503599627370496.0, -4503599627370497.0, 9007199254740993.0, 9.3e18, -9.3e18, 1e300,
                   -1e300, inf, -inf}) {
    SCOPED_TRACE(x);
    const double r = kl::wholePart(x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(std::trunc(x)));
  }
  EXPECT_TRUE(std::isnan(kl::wholePart(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FractionReduction, LowestTerms) {
  struct Row {
    std::int32_t n, d, rn, rd;
  };
  for (const Row& r : {Row{6, 16, 3, 8}, Row{12, 18, 2, 3}, Row{7, 16, 7, 16}, Row{2, 4, 1, 2},
                       Row{0, 16, 0, 16}, Row{1, 1, 1, 1}, Row{64, 128, 1, 2}}) {
    SCOPED_TRACE(r.n);
    std::int32_t rn = -1, rd = -1, status = 5;
    EXPECT_EQ(tcbgnd(&r.n, &r.d, &rn, &rd, &status), 0);
    EXPECT_EQ(rn, r.rn);
    EXPECT_EQ(rd, r.rd);
    EXPECT_EQ(status, 0);
  }
}

}  // namespace

// The word moves of group texts give what memmove gives for every length a
// group text can have, apart or overlapping either way, and touch nothing
// past the characters moved.
TEST(GroupTextInPlace, CharacterMovesAreMemmove) {
  for (std::size_t n = 0; n <= kor::label::kGroupTextBytes; ++n) {
    for (int shift : {-40, -5, -1, 0, 1, 3, 8, 40}) {
      SCOPED_TRACE(testing::Message() << n << " characters, shifted " << shift);
      char expected[128], moved[128];
      for (std::size_t i = 0; i < sizeof expected; ++i) expected[i] = moved[i] = static_cast<char>('A' + i % 53);
      std::memmove(expected + 48 + shift, expected + 48, n);
      kor::label::moveGroupChars(moved + 48 + shift, moved + 48, n);
      EXPECT_EQ(std::string(moved, sizeof moved), std::string(expected, sizeof expected));
    }
  }
}

// A text built in place: replacing a longer text by a shorter one leaves
// only the new characters, and a change past the 24 characters changes
// nothing.
TEST(GroupTextInPlace, AssignReplacesAndRefusalKeepsTheText) {
  kor::label::GroupText text("123456789012");
  EXPECT_TRUE(text.assign("0"));
  EXPECT_EQ(text.view(), "0");
  EXPECT_TRUE(text.append("5"));
  EXPECT_EQ(text.view(), "05");
  EXPECT_FALSE(text.assign(std::string(kor::label::kGroupTextBytes + 1, 'x')));
  EXPECT_EQ(text.view(), "05");
  EXPECT_TRUE(text.assign(std::string(kor::label::kGroupTextBytes, 'y')));
  EXPECT_EQ(text.size(), kor::label::kGroupTextBytes);
  EXPECT_FALSE(text.append("z"));
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(kor::label::GroupText(std::string(kor::label::kGroupTextBytes + 1, 'x')).size(), 0u);
}
