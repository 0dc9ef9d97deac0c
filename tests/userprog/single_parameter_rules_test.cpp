// Family-7 rules: replication over the stored occurrences, and the
// parameters carried into or derived from companion parameters.
#include <gtest/gtest.h>

#include <vector>

#include "tests/userprog/engine_fixture.h"

namespace kor::test {
namespace {

// The standard parameters that the rules write are made element parameters
// of every standard, so that the named access stores them.
class SingleRules : public EngineTest {
 protected:
  void SetUp() override {
    kortest::loadStandards();
    makeElementParameters({"SMECHA", "SRDCAS", "SLONLC", "SREFLC", "SDIMIN", "SDILIS", "SMAJOR", "SREPPE", "SEPAPE",
                           "SPOURC", "SEXILI", "SPOPRX", "SSYEP1", "SSYEP2", "SSYEP3", "SSYEP4", "SSYEP5", "SSYEP6"});
    newCurrentSet();
    makeStandardCurrent("ISO");
  }
};

TEST_F(SingleRules, ReplicatedCodesFillEveryStoredOccurrence) {
  storeUnitFactor(1.0);
  std::int32_t status = 0;
  // SMECHA 3: v v.
  const std::int32_t three = 3;
  ASSERT_EQ(write(11, 1, {1}, &three, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SMECHA", 4, 2), (std::vector<std::int32_t>{3, 3}));
  std::int32_t back = 0, state = 0;
  EXPECT_EQ(read(11, 1, {1}, &back, &state, &status), 0);
  EXPECT_EQ(back, 3);

  // SRDCAS 1 to 5: a b c d e a a b c d e a; read back as 1 to 5.
  const std::int32_t five[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(write(1, 5, {1, 2, 3, 4, 5}, five, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SRDCAS", 4, 12),
            (std::vector<std::int32_t>{1, 2, 3, 4, 5, 1, 1, 2, 3, 4, 5, 1}));
  std::int32_t r[5] = {};
  EXPECT_EQ(read(1, 5, {1, 2, 3, 4, 5}, r, &state, &status), 0);
  EXPECT_EQ(std::vector<std::int32_t>(r, r + 5), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

  // A partial write: occurrence 1 from the caller, the others as stored.
  const std::int32_t nine = 9;
  ASSERT_EQ(write(1, 1, {1}, &nine, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SRDCAS", 4, 12),
            (std::vector<std::int32_t>{9, 2, 3, 4, 5, 9, 9, 2, 3, 4, 5, 9}));
  const std::int32_t seven = 7;
  ASSERT_EQ(write(1, 1, {4}, &seven, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SRDCAS", 4, 12),
            (std::vector<std::int32_t>{9, 2, 3, 7, 5, 9, 9, 2, 3, 7, 5, 9}));

  // SLONLC2 (occurrences 3 and 4): c d c d c c.
  const double cd[2] = {1.25, 2.5};
  ASSERT_EQ(write(56, 2, {3, 4}, cd, &status), 0) << status;
  EXPECT_EQ(stored<double>("SLONLC", 8, 6), (std::vector<double>{1.25, 2.5, 1.25, 2.5, 1.25, 1.25}));
  // SREFLC (1, 2, 5, 6): a b a b e f.
  const std::int32_t abef[4] = {1, 2, 3, 1};
  ASSERT_EQ(write(96, 4, {1, 2, 5, 6}, abef, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SREFLC", 4, 6), (std::vector<std::int32_t>{1, 2, 1, 2, 3, 1}));
}

TEST_F(SingleRules, ReplicationsOfPairsAndChosenOccurrences) {
  storeUnitFactor(1.0);
  std::int32_t status = 0;
  // UNMFAF (occurrences 1, 2, 4, 5): a b a d e d.
  const std::int32_t abde[4] = {1, 2, 4, 5};
  ASSERT_EQ(write(49, 4, {1, 2, 4, 5}, abde, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("UNMFAF", 4, 6), (std::vector<std::int32_t>{1, 2, 1, 4, 5, 4}));
  // SEXILI: the pair ten times.
  const std::int32_t ab[2] = {2, 1};
  ASSERT_EQ(write(62, 2, {1, 2}, ab, &status), 0) << status;
  std::vector<std::int32_t> pairs;
  for (int k = 0; k < 10; ++k) pairs.insert(pairs.end(), {2, 1});
  EXPECT_EQ(stored<std::int32_t>("SEXILI", 4, 20), pairs);
  // SPOPRX: the eleven values twice.
  std::vector<double> eleven;
  for (int k = 1; k <= 11; ++k) eleven.push_back(0.5 * k);
  ASSERT_EQ(write(236, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, eleven.data(), &status), 0) << status;
  std::vector<double> twice = eleven;
  twice.insert(twice.end(), eleven.begin(), eleven.end());
  EXPECT_EQ(stored<double>("SPOPRX", 8, 22), twice);
}

TEST_F(SingleRules, CompanionsAreWrittenAndDerivedValuesRead) {
  storeUnitFactor(1.0);
  std::int32_t status = 0, state = 0;
  // SDIMIN 3.0: 1.5 into SDILIS and SMAJOR.
  const double dimin = 3.0;
  ASSERT_EQ(write(285, 1, {1}, &dimin, &status), 0) << status;
  EXPECT_EQ(stored<double>("SDILIS", 8, 1)[0], 1.5);
  EXPECT_EQ(stored<double>("SMAJOR", 8, 1)[0], 1.5);

  // ISLOVA 4: SREPPE 2, SEPAPE 2; read back 4.
  const std::int32_t four = 4;
  ASSERT_EQ(write(263, 1, {1}, &four, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SREPPE", 4, 1)[0], 2);
  EXPECT_EQ(stored<std::int32_t>("SEPAPE", 4, 1)[0], 2);
  std::int32_t back = 0;
  EXPECT_EQ(read(263, 1, {1}, &back, &state, &status), 0) << status;
  EXPECT_EQ(back, 4);

  // UPARTI 2 with UMOBAS 3 and ULIPOS 1: UBASMO T[2][3] = 4.
  store<std::int32_t>("UBASMO", 4, {6});  // a 3, b 1, c 1
  const std::int32_t two = 2;
  ASSERT_EQ(write(243, 1, {1}, &two, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("UBASMO", 4, 1)[0], 4);
  EXPECT_EQ(read(242, 1, {1}, &back, &state, &status), 0);
  EXPECT_EQ(back, 3);

  // IEPSYM: 13 equal occurrences into each of SSYEP1 to SSYEP6.
  const double thickness = 0.5;
  ASSERT_EQ(write(182, 1, {1}, &thickness, &status), 0) << status;
  for (const char* name : {"SSYEP1", "SSYEP2", "SSYEP3", "SSYEP4", "SSYEP5", "SSYEP6"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(stored<double>(name, 8, 13), std::vector<double>(13, 0.5));
  }
  double t = 0;
  EXPECT_EQ(read(182, 1, {1}, &t, &state, &status), 0);
  EXPECT_EQ(t, 0.5);
}

}  // namespace
}  // namespace kor::test
