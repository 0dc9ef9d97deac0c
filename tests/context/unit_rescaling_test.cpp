/*
 * Checks that tcbuni converts the length values of the loaded standards from the stored unit to
 * the model's and then stores the model's unit. The fixture fills two records with known bytes and
 * keeps a copy, against which each test compares the table after the call. The unit and records
 * live in shared `syrcom` storage, so a test sets the model unit before it calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "blockstore/blockstore.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "tests/context/standards_layout.h"
#include "blockstore/dictionaries.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"
#include "formats/dictionary_rows.h"

namespace {

using kortest::message;

// A reference into the tolerance block, so assigning to it changes the unit that tcbuni reads.
double& modelUnit() { return syrcom::toler[syrcom::baseT() + 13]; }

// Fills two records: every byte a pattern, every length row a real of its own.
class UnitRescaling : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    kortest::layStandards({{"NORME-A", "ISO"}, {"NORME-B", "ANSI"}}, 25.4);
    for (int k = 1; k <= 2; ++k) {
      unsigned char* rec = kortest::standardBytes(k);
      // Starts at 32 to keep the name and base. Adding k makes the two records differ, so a mix-up
      // between them shows.
      for (int i = 32; i < 6256; ++i) rec[i] = static_cast<unsigned char>(i * 7 + k);
      for (int r = 0; r < kor::kSDictionaryRows; ++r) {
        // A length of 255 in the dictionary marks the row as a length, to be rescaled.
        if (kor::sDictionaryLength[r] != 255) continue;
        const int at = kor::sDictionaryPosition[r] - 8;
        // Multiples of 0.125 are exact in a float too, and differ from row to row: index 7 in
        // record 1 gives 2.0. Left as pattern bytes, a row could hold a NaN, which never compares
        // equal.
        const double v = 0.125 * (r + 1) + k;
        if (kor::sDictionaryType[r] == 5) kor::put<float>(rec, at, static_cast<float>(v));
        else kor::put<double>(rec, at, v);
      }
      // Copied last, once the reals have overwritten the pattern.
      std::memcpy(before[k - 1], rec, 6256);
    }
  }
  unsigned char before[2][6256];
};

TEST_F(UnitRescaling, MultipliesExactlyTheLengthRowsThenStoresTheUnit) {
  // Against the stored 25.4 this gives a factor of 25.4: a length of 2.0 becomes 50.8.
  modelUnit() = 1.0;
  std::int32_t status = 5;
  ASSERT_EQ(tcbuni(&status), 0);
  EXPECT_EQ(status, 0);
  int rows = 0;
  for (int k = 1; k <= 2; ++k) {
    const unsigned char* rec = kortest::standardBytes(k);
    // Marks the bytes of the length rows; the rest of the record must come through unchanged.
    std::vector<bool> changed(6256, false);
    for (int r = 0; r < kor::kSDictionaryRows; ++r) {
      if (kor::sDictionaryLength[r] != 255) continue;
      // Adds 1 in the first record only, so rows are not counted twice.
      rows += k == 1;
      const int at = kor::sDictionaryPosition[r] - 8;
      if (kor::sDictionaryType[r] == 5) {
        const float old = kor::get<float>(before[k - 1], at);
        // The product is formed in double and then narrowed; multiplying in float could differ in
        // the last bit.
        EXPECT_EQ(kor::get<float>(rec, at), static_cast<float>(static_cast<double>(old) * 25.4)) << r;
        for (int b = 0; b < 4; ++b) changed[at + b] = true;
      } else {
        EXPECT_EQ(kor::get<double>(rec, at), kor::get<double>(before[k - 1], at) * 25.4) << r;
        for (int b = 0; b < 8; ++b) changed[at + b] = true;
      }
    }
    for (int i = 0; i < 6256; ++i)
      if (!changed[i]) {
        ASSERT_EQ(rec[i], before[k - 1][i]) << "byte " << i << " of record " << k;
      }
  }
  EXPECT_EQ(rows, 327);
  double stored = 0;
  ASSERT_TRUE(kor::ctx::storedUnit(&stored));
  // Storing the new unit is what keeps a second call from multiplying again.
  EXPECT_EQ(stored, 1.0);

  // A second call with the same unit changes nothing.
  unsigned char once[6256];
  std::memcpy(once, kortest::standardBytes(2), 6256);
  ASSERT_EQ(tcbuni(&status), 0);
  EXPECT_EQ(std::memcmp(once, kortest::standardBytes(2), 6256), 0);
}

TEST_F(UnitRescaling, UnitsWithinTheToleranceChangeNothing) {
  kortest::layStandards({{"NORME-A", "ISO"}}, 1.0);
  // Laying the table again cleared the record, so the copy from SetUp no longer fits.
  std::memcpy(before[0], kortest::standardBytes(1), 6256);
  modelUnit() = 1.0 + 1e-16;
  std::int32_t status = 0;
  ASSERT_EQ(tcbuni(&status), 0);
  EXPECT_EQ(std::memcmp(before[0], kortest::standardBytes(1), 6256), 0);
}

TEST_F(UnitRescaling, NullUnitsAreRefusedAndChangeNothing) {
  for (double unit : {0.0, -2.0}) {
    modelUnit() = unit;
    std::int32_t status = 0;
    EXPECT_EQ(tcbuni(&status), 1);
    EXPECT_EQ(message(), "UNITE DU MODELE NULLE OU INVALIDE");
  }
  modelUnit() = 1.0;
  // The model unit is valid now; it is the stored unit, in the word before the table, that is
  // null.
  kor::put<double>(syrcom::data, (kortest::kTableWord - 1) * 8, 0.0);
  std::int32_t status = 0;
  EXPECT_EQ(tcbuni(&status), 1);
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(std::memcmp(before[k - 1], kortest::standardBytes(k), 6256), 0);
}

TEST_F(UnitRescaling, LoaderFailureLeavesTheTableAlone) {
  // Standards not marked loaded: the load is tried and refused.
  kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsHandle, 0);
  host::fixture::failProject(37);
  // Differs from the stored 25.4, so a rescaling done in spite of the failed load would show in
  // the records.
  modelUnit() = 1.0;
  std::int32_t status = 0;
  EXPECT_EQ(tcbuni(&status), 1);
  EXPECT_EQ(message(), "ERREUR TCTREA");
  EXPECT_EQ(status, 0);
  double stored = 0;
  ASSERT_TRUE(kor::ctx::storedUnit(&stored));
  EXPECT_EQ(stored, 25.4);
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(std::memcmp(before[k - 1], kortest::standardBytes(k), 6256), 0);
}

}  // namespace
