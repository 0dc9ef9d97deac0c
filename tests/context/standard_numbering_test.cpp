#include <gtest/gtest.h>

#include <vector>

#include "blockstore/blockstore.h"
#include "tests/context/standards_layout.h"
#include "context/standards_table.h"

namespace {

using kortest::message;
using kortest::text;

struct NumberCase {
  std::int32_t number;
  std::int32_t result;
  const char* message;
  const char* name;
  const char* base;
};

TEST(StandardByNumber, RangeAndBaseChecks) {
  kortest::layStandards({{"NORME-A", "ISO"}, {"NORME-B", "iso"}, {"NORME-C", "ANSI"},
                         {"NORME-D", "JIS"}, {"NORME-E", "DIN"}, {"NORME-F", "ISO X"}});
  const NumberCase cases[] = {
      {0, 1, "STANDARD INEXISTANT", nullptr, nullptr},
      {7, 1, "STANDARD INEXISTANT", nullptr, nullptr},
      {-3, 1, "STANDARD INEXISTANT", nullptr, nullptr},
      {1, 0, nullptr, "NORME-A", "ISO"},
      {2, 1, "STANDARD INVALIDE", "NORME-B", "iso"},
      {3, 0, nullptr, "NORME-C", "ANSI"},
      {4, 0, nullptr, "NORME-D", "JIS"},
      {5, 0, nullptr, "NORME-E", "DIN"},
      {6, 1, "STANDARD INVALIDE", "NORME-F", "ISO X"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    std::memset(kor::messageArea(), 0, kor::kMessageLength);
    char name[16], base[16];
    std::memset(name, '?', 16);
    std::memset(base, '?', 16);
    std::int32_t status = 5;
    EXPECT_EQ(tcbsnm(&c.number, name, base, &status, 16, 16), c.result);
    EXPECT_EQ(status, 0);
    if (c.message) {
      EXPECT_EQ(message(), c.message);
    }
    if (c.name) {
      EXPECT_EQ(text(name, 16), kor::padded(c.name, 16));
      EXPECT_EQ(text(base, 16), kor::padded(c.base, 16));
    } else {
      EXPECT_EQ(text(name, 16), std::string(16, '?'));  // nothing handed out
    }
  }
}

TEST(StandardByNumber, NoTableMeansNoStandard) {
  // Nothing loaded: the table word is 0, so no record can be read.
  const std::int32_t one = 1;
  char name[16], base[16];
  std::int32_t status = 0;
  EXPECT_EQ(tcbsnm(&one, name, base, &status, 16, 16), 1);
  EXPECT_EQ(message(), "STANDARD INEXISTANT");
}

TEST(StandardByNumber, CountBeyondDataIsCut) {
  // A count that would put records past the end of `data` is cut to what fits.
  const std::int64_t g = static_cast<std::int64_t>(syrcom::kDataWords) - 1 - 782 * 2;
  kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsTable, g);
  kor::put<std::int16_t>(syrcom::data, g * 8, 30000);
  EXPECT_EQ(kor::ctx::standardCount(), 2);
  EXPECT_NE(kor::ctx::standardRecord(2), nullptr);
  EXPECT_EQ(kor::ctx::standardRecord(3), nullptr);
}

TEST(StandardByName, FirstOfTwoEqualNamesAndMisses) {
  kortest::layStandards({{"AUTRE", "DIN"}, {"DOUBLE", "ISO"}, {"DOUBLE", "ANSI"}});
  char name[16], base[16];
  std::int32_t status = 0;
  const std::string wanted = kor::padded("DOUBLE", 16);
  EXPECT_EQ(tcbsn1(wanted.data(), name, base, &status, 16, 16, 16), 0);
  EXPECT_EQ(text(base, 16), kor::padded("ISO", 16));

  const std::string absent = kor::padded("DOUBLE2", 16);
  EXPECT_EQ(tcbsn1(absent.data(), name, base, &status, 16, 16, 16), 1);
  EXPECT_EQ(message(), "STANDARD INEXISTANT");
  EXPECT_EQ(status, 0);
  const std::string lower = kor::padded("double", 16);
  EXPECT_EQ(tcbsn1(lower.data(), name, base, &status, 16, 16, 16), 1);
}

}  // namespace

// A table copied into a small area may claim more records than the area
// holds: only the records inside the area are standards, so nothing past it
// is read, renamed or rescaled.
TEST(StandardByNumber, CountBeyondTheAreaIsCut) {
  std::vector<unsigned char> image(16, 0);
  kor::put<std::int16_t>(image.data(), 0, 3);
  const std::int32_t mode = 1, length = 16;
  std::int32_t status = -1;
  ASSERT_EQ(tctcop(&mode, image.data(), &length, &status), 0);
  EXPECT_EQ(kor::ctx::standardCount(), 0);
  EXPECT_EQ(kor::ctx::standardRecord(1), nullptr);
  const std::int32_t one = 1;
  char name[16], base[16];
  EXPECT_EQ(tcbsnm(&one, name, base, &status, 16, 16), 1);
  EXPECT_EQ(message(), "STANDARD INEXISTANT");

  // An area of two records with a count of 30000 holds two standards.
  image.assign(8 * (1 + 2 * 782), 0);
  kor::put<std::int16_t>(image.data(), 0, 30000);
  const std::int32_t twoRecords = static_cast<std::int32_t>(image.size());
  ASSERT_EQ(tctcop(&mode, image.data(), &twoRecords, &status), 0);
  EXPECT_EQ(kor::ctx::standardCount(), 2);
}
