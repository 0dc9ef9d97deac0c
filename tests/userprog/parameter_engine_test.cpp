// The parameter engine over a current-state element under "ISO": codes,
// occurrence lists and layouts, the occurrence table's size, the unit
// factor, angles, states and the family rules not built yet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/parameter_engine.h"

namespace {

using kor::test::EngineTest;
using Ints = std::vector<std::int32_t>;

class ParameterEngine : public EngineTest {};

TEST_F(ParameterEngine, CodesOutsideTheDictionaryFailBeforeAnythingIsRead) {
  for (std::int32_t code : {0, 383, -7}) {
    SCOPED_TRACE(code);
    const long before = host::fixture::callCount("adres1");
    std::int32_t value = -1, state = -1, status = 0;
    EXPECT_EQ(read(code, 1, {1}, &value, &state, &status), 1);
    EXPECT_EQ(message(), "MAUVAIS CODE PARAMETRE");
    EXPECT_EQ(kor::lastErrorNumber(), 4);
    EXPECT_EQ(status, 5792);  // through the translator
    EXPECT_EQ(value, -1);
    EXPECT_EQ(state, -1);
    status = 0;
    EXPECT_EQ(write(code, 1, {1}, &value, &status), 1);
    EXPECT_EQ(message(), "MAUVAIS CODE PARAMETRE");
    EXPECT_EQ(status, 5792);
    EXPECT_EQ(host::fixture::callCount("adres1"), before);
  }
  // The last code, USPACE, works.
  double v = 0;
  std::int32_t state = 0, status = 0;
  EXPECT_EQ(write(382, 1, {1}, &(v = 2.5), &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read(382, 1, {1}, &(v = 0), &state, &status), 0);
  EXPECT_EQ(v, 2.5);
}

// Reads of UNMATT (code 71, four stored occurrences 101..104) and UMDVIS
// (code 311, two stored occurrences 7 and 8) into a buffer of four values
// preset to -1.
TEST_F(ParameterEngine, ReadLayouts) {
  store<std::int32_t>("UNMATT", 4, {101, 102, 103, 104});
  store<std::int32_t>("UMDVIS", 4, {7, 8});
  struct Case {
    const char* label;
    std::int32_t code, count;
    Ints list;
    Ints want;
    const char* failure;  // nullptr when the read succeeds
  };
  const Case cases[] = {
      {"complete list", 71, 4, {1, 2, 3, 4}, {101, 102, 103, 104}, nullptr},
      {"list 3, 1 packed", 71, 2, {3, 1}, {103, 101, -1, -1}, nullptr},
      {"list 3, 1 by occurrence", 71, -2, {3, 1}, {101, -1, 103, -1}, nullptr},
      {"1 to 4 of two stored fills two", 311, 4, {1, 2, 3, 4}, {7, 8, -1, -1}, nullptr},
      {"a listed occurrence beyond the stored ones is left", 311, 2, {4, 1}, {-1, 7, -1, -1},
       nullptr},
      {"by occurrence beyond the stored ones", 311, -2, {4, 2}, {-1, 8, -1, -1}, nullptr},
      {"occurrence 0", 71, 2, {1, 0}, {-1, -1, -1, -1}, "NUMERO D'OCCURRENCE INCORRECT"},
      {"negative occurrence", 71, -1, {-3}, {-1, -1, -1, -1}, "NUMERO D'OCCURRENCE INCORRECT"},
      {"count 0 asks the named access for nothing", 71, 0, {}, {-1, -1, -1, -1},
       "PB DANS APPEL A TCB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Ints values(4, -1);
    std::int32_t state = 0, status = 0;
    const std::int32_t result = read(c.code, c.count, c.list, values.data(), &state, &status);
    EXPECT_EQ(values, c.want);
    if (c.failure == nullptr) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(state, 2);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(message(), c.failure);
      EXPECT_EQ(status, 5792);
    }
  }
}

// Writes of UFNPRG (code 20: two interface occurrences, three stored, 1, 2,
// 3 before each case) and UMDVIS (code 311, two stored, 7 and 8).
TEST_F(ParameterEngine, WriteListsMergeIntoTheStoredOccurrences) {
  struct Case {
    const char* label;
    std::int32_t code, count;
    Ints list, values;
    Ints want;  // stored afterwards
    const char* failure;
  };
  const Case cases[] = {
      {"list 2, 1", 20, 2, {2, 1}, {22, 11}, {11, 22, 3}, nullptr},
      {"occurrence 2 alone keeps occurrence 1", 20, 1, {2}, {5}, {1, 5, 3}, nullptr},
      {"by occurrence number", 20, -1, {2}, {-9, 6}, {1, 6, 3}, nullptr},
      {"complete list", 20, 2, {1, 2}, {31, 32}, {31, 32, 3}, nullptr},
      {"occurrence 0", 20, 1, {0}, {5}, {1, 2, 3}, "NUMERO D'OCCURRENCE INCORRECT"},
      {"beyond the stored ones, partial", 311, 1, {3}, {5}, {7, 8}, "NUMERO D'OCCURRENCE INCORRECT"},
      {"beyond the stored ones, complete", 311, 3, {1, 2, 3}, {4, 5, 6}, {7, 8},
       "NUMERO D'OCCURRENCE INCORRECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    store<std::int32_t>("UFNPRG", 4, {1, 2, 3});
    store<std::int32_t>("UMDVIS", 4, {7, 8});
    std::int32_t status = 0;
    const std::int32_t result = write(c.code, c.count, c.list, c.values.data(), &status);
    const std::string name = c.code == 20 ? "UFNPRG" : "UMDVIS";
    EXPECT_EQ(stored<std::int32_t>(name, 4, static_cast<std::int32_t>(c.want.size())), c.want);
    if (c.failure == nullptr) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(status, 0);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(message(), c.failure);
      EXPECT_EQ(kor::lastErrorNumber(), 4);
      EXPECT_EQ(status, 5792);
    }
  }
}

// The occurrence table holds 200 bytes: 25 texts of 8 characters, not 26.
TEST_F(ParameterEngine, OccurrencesNamedMustFitTheOccurrenceTable) {
  std::vector<std::string> texts;
  std::string joined;
  for (int k = 1; k <= 14; ++k) {
    texts.push_back(kor::padded("TOL" + std::to_string(k), 8));
    joined += texts.back();
  }
  store<char>("UJTOLA", 18, std::vector<char>(joined.begin(), joined.end()));

  Ints eleven;
  for (int k = 1; k <= 11; ++k) eleven.push_back(k);
  std::string got(88, '?');
  std::int32_t state = 0, status = 0;
  EXPECT_EQ(read(295, 11, eleven, got.data(), &state, &status), 0);
  EXPECT_EQ(got, joined.substr(0, 88));

  // Occurrence 25 fits (200 bytes) and lies beyond the 14 stored: left.
  std::string one(8, '?');
  EXPECT_EQ(read(295, 1, {25}, one.data(), &state, &status), 0);
  EXPECT_EQ(one, "????????");

  for (std::int32_t code : {295, 237}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(read(code, 1, {26}, one.data(), &state, &status), 1);
    EXPECT_EQ(message(), "TABLEAU LOCAL DES OCCURENCES TROP PETIT");
    EXPECT_EQ(kor::lastErrorNumber(), 1);
    EXPECT_EQ(write(code, 1, {26}, one.data(), &status), 1);
    EXPECT_EQ(message(), "TABLEAU LOCAL DES OCCURENCES TROP PETIT");
  }
}

TEST_F(ParameterEngine, LengthsAreScaledByTheUnitFactor) {
  std::int32_t status = 0;
  ASSERT_EQ(writeReal(232, 2.0, &status), 0);
  EXPECT_EQ(stored<double>("SUTUMO", 8, 1)[0], 2.0);
  EXPECT_TRUE(kor::userprog::unitFactorValid());
  EXPECT_EQ(kor::userprog::unitFactorCache().factor, 2.0);

  ASSERT_EQ(writeReal(382, 1.0, &status), 0);
  EXPECT_EQ(stored<double>("UVUWVP", 8, 1)[0], 0.5);
  EXPECT_EQ(readReal(382), 1.0);

  // Writing SUTUMO changes the next scaled access at once.
  ASSERT_EQ(writeReal(232, 4.0, &status), 0);
  EXPECT_EQ(readReal(382), 2.0);
  EXPECT_EQ(readReal(232), 4.0);

  // A factor changed behind the engine's back is read again by the next call.
  storeUnitFactor(3.0);
  EXPECT_EQ(readReal(382), 1.5);
  EXPECT_EQ(kor::userprog::unitFactorCache().factor, 3.0);

  // A factor not above 1e-15 cannot divide: the write is refused.
  for (double factor : {1e-16, 0.0, -2.0}) {
    SCOPED_TRACE(factor);
    storeUnitFactor(factor);
    EXPECT_EQ(writeReal(382, 1.0, &status), 1);
    EXPECT_EQ(message(), "SUTUMO QUASI NUL, DIVISION IMPOSSIBLE");
    EXPECT_EQ(kor::lastErrorNumber(), 10);
    EXPECT_EQ(status, 5792);
    EXPECT_EQ(stored<double>("UVUWVP", 8, 1)[0], 0.5);
  }
}

// Angles are degrees at the interface and radians stored, never scaled.
TEST_F(ParameterEngine, AnglesInDegreesAreStoredInRadians) {
  std::int32_t status = 0;
  ASSERT_EQ(writeReal(232, 2.0, &status), 0);

  ASSERT_EQ(writeReal(345, 90.0, &status), 0);  // family 2
  EXPECT_EQ(stored<double>("UVOLTY", 8, 1)[0], 1.5707963267948966);
  EXPECT_DOUBLE_EQ(readReal(345), 90.0);

  // UTOLNU: occurrences 3 and 4 are angles; UJTOLN: occurrences 5 and 6.
  const double tolerances[4] = {0.1, -0.1, 90.0, 45.0};
  ASSERT_EQ(write(292, 4, {1, 2, 3, 4}, tolerances, &status), 0);
  EXPECT_EQ(stored<double>("UTOLNU", 8, 4),
            (std::vector<double>{0.1, -0.1, 1.5707963267948966, 0.7853981633974483}));
  double back[4] = {};
  std::int32_t state = 0;
  ASSERT_EQ(read(292, 4, {1, 2, 3, 4}, back, &state, &status), 0);
  EXPECT_EQ(back[0], 0.1);
  EXPECT_EQ(back[1], -0.1);
  EXPECT_DOUBLE_EQ(back[2], 90.0);
  EXPECT_DOUBLE_EQ(back[3], 45.0);

  const double pairs[6] = {1.0, 2.0, 3.0, 4.0, 90.0, 45.0};
  ASSERT_EQ(write(293, 6, {1, 2, 3, 4, 5, 6}, pairs, &status), 0);
  EXPECT_EQ(stored<double>("UJTOLN", 8, 6),
            (std::vector<double>{1.0, 2.0, 3.0, 4.0, 1.5707963267948966, 0.7853981633974483}));
}

TEST_F(ParameterEngine, StateTellsAGeneralValueOfTheStandardFromTheElementsOwn) {
  struct Case {
    std::int32_t code;
    std::int32_t type;
    std::int32_t state;
  };
  const Case cases[] = {
      {4, 4, 1},    // SVIARC: a general value of the standard
      {232, 8, 2},  // SUTUMO: the element's own value
      {382, 8, 2},  // a current-state value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    unsigned char value[8] = {};
    std::int32_t state = 0, status = 0;
    EXPECT_EQ(read(c.code, 1, {1}, value, &state, &status), 0);
    EXPECT_EQ(state, c.state);
  }
}

// A general value of the standard is not stored by the named access, which
// refuses it with error 4; the engine takes that as done.
TEST_F(ParameterEngine, AGeneralValueOfTheStandardIsLeftAsItIs) {
  const std::int32_t before = stored<std::int32_t>("SVIARC", 4, 1)[0];
  const std::int32_t value = before + 1;
  std::int32_t status = 0;
  EXPECT_EQ(write(4, 1, {1}, &value, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored<std::int32_t>("SVIARC", 4, 1)[0], before);
}

// The family-7 codes without a rule of their own: UNMDTE (pair), UVALTY
// and SUTUMO are stored as given, not scaled.
TEST_F(ParameterEngine, PlainSingleParameters) {
  std::int32_t status = 0;
  ASSERT_EQ(writeReal(232, 2.0, &status), 0);
  const std::int32_t pair[2] = {3, 4};
  EXPECT_EQ(write(286, 2, {1, 2}, pair, &status), 0);
  EXPECT_EQ(stored<std::int32_t>("UNMDTE", 4, 2), (Ints{3, 4}));
  const double values[2] = {1.5, 2.5};
  EXPECT_EQ(write(344, 2, {1, 2}, values, &status), 0);
  EXPECT_EQ(stored<double>("UVALTY", 8, 2), (std::vector<double>{1.5, 2.5}));
  double back[2] = {};
  std::int32_t state = 0;
  EXPECT_EQ(read(344, 2, {1, 2}, back, &state, &status), 0);
  EXPECT_EQ(back[1], 2.5);
}

// Until their rules are built, the rules of the derived and dependent
// families refuse every code (error 13, reason 5), reading and writing,
// and leave the stored values alone.
// The codes of the rule families that have no rule of their own (the
// three USELESS codes and the fourth pair of number formats).
TEST_F(ParameterEngine, CodesWithoutARuleInTheirFamilyRefuse) {
  struct Case {
    std::int32_t code;
    const char* message;
  };
  const Case cases[] = {
      {19, "PB PROG. NOMECH NOMGRA NON PREVUS"},  // 5
      {24, "FORMAT  NON PROGRAMME"},              // A
      {25, "FORMAT  NON PROGRAMME"},              // A
      {362, "FORMAT  NON PROGRAMME"},             // B
  };
  const auto graphics = stored<std::int32_t>("UNMGEC", 4, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    unsigned char value[16] = {};
    std::int32_t state = 0, status = 0;
    EXPECT_EQ(write(c.code, 1, {1}, value, &status), 1);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(kor::lastErrorNumber(), 5);
    EXPECT_EQ(status, 5792);
    status = 0;
    EXPECT_EQ(read(c.code, 1, {1}, value, &state, &status), 1);
    EXPECT_EQ(message(), c.message);
  }
  EXPECT_EQ(stored<std::int32_t>("UNMGEC", 4, 2), graphics);
}

// SVALTY, SLIBTY and USOCRA are held by no record.
TEST_F(ParameterEngine, NamesNoRecordHoldsFailInTheNamedAccess) {
  for (std::int32_t code : {152, 153, 331}) {
    SCOPED_TRACE(code);
    unsigned char values[16] = {};
    std::int32_t state = 0, status = 0;
    EXPECT_EQ(read(code, 1, {1}, values, &state, &status), 1);
    EXPECT_EQ(message(), "PB DANS APPEL A TCB");
    EXPECT_EQ(status, 5792);
    EXPECT_EQ(write(code, 1, {1}, values, &status), 1);
    EXPECT_EQ(message(), "PB DANS APPEL A TCB");
  }
}

}  // namespace
