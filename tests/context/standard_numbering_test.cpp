/*
 * Standards are looked up by number and by name in a table that the tests lay into the shared
 * data, and the count of usable standards is checked against every limit on it. The table is one
 * count word followed by records of 782 words, found through a word in `gesvir`. The count word is
 * not taken at face value: the end of the data and the size of the area can both lower it. The
 * lookups by number refuse whatever lies outside the resulting count, so the tests set these words
 * first and then ask for count, records and names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "blockstore/blockstore.h"
#include "host/syrcom.h"
#include "common/bytes.h"
#include "tests/context/standards_layout.h"
#include "context/standards_table.h"

namespace {

using kortest::message;
using kortest::text;

// A null `message` means that no message is checked. A null `name` means that the call must leave
// both output texts untouched.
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
  // The base must match exactly: "iso" and "ISO X" are refused although they resemble ISO. These
  // refusals still hand out name and base, unlike a number outside 1 to 6, so filled texts are no
  // proof of success.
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
    // The message of the case before would otherwise still be there and could satisfy the check.
    std::memset(kor::messageArea(), 0, kor::kMessageLength);
    char name[16], base[16];
    std::memset(name, '?', 16);
    std::memset(base, '?', 16);
    // Starting from 5 shows that the call sets status itself, and to 0 even when it refuses.
    std::int32_t status = 5;
    // The two closing arguments are the lengths of `name` and `base`; the texts are filled with
    // blanks and carry no end mark.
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
  // The count word and two records of 782 words take exactly the last 1565 words of the data, so
  // the claimed 30000 becomes 2.
  EXPECT_EQ(kor::ctx::standardCount(), 2);
  EXPECT_NE(kor::ctx::standardRecord(2), nullptr);
  EXPECT_EQ(kor::ctx::standardRecord(3), nullptr);
}

// A record is answered for exactly the numbers 1 to the count, at its place
// in the table, whichever of the count word, the end of `data` or the area
// limits the count.
TEST(StandardByNumber, RecordsAnsweredForTheCountedNumbersOnly) {
  constexpr std::int64_t kWords = static_cast<std::int64_t>(syrcom::kDataWords);
  constexpr std::int64_t kRecord = 782;
  struct Case {
    const char* what;
    std::int64_t tableWord;
    std::int16_t countWord;
    // With handle 0 no area limits the table. With handle 1 the size in words does, except that a
    // size of 0 sets no limit.
    std::int32_t handle, areaWords;
    std::int32_t count;
  };
  // Against the end of the data, n records need 1 + 782 * n words. The area size must be one word
  // larger: 2 + 3 * 782 = 2348 words give three records, 2347 give two.
  const Case cases[] = {
      {"end of data, exactly two records", kWords - 1 - 2 * kRecord, 30000, 0, 0, 2},
      {"end of data, a word short of three", kWords - 2 - 2 * kRecord, 30000, 0, 0, 2},
      {"end of data, a word short of two", kWords - 2 * kRecord, 30000, 0, 0, 1},
      {"the count word", 100, 5, 0, 0, 5},
      {"an area of three records", 100, 5, 1, static_cast<std::int32_t>(2 + 3 * kRecord), 3},
      {"an area a word short of three", 100, 5, 1, static_cast<std::int32_t>(1 + 3 * kRecord), 2},
      {"an area of one word", 100, 5, 1, 1, 0},
      {"an area of no size", 100, 5, 1, 0, 5},
      {"an area larger than the count", 100, 4, 1, static_cast<std::int32_t>(2 + 9 * kRecord), 4},
      {"a count of zero", 100, 0, 0, 0, 0},
      {"a negative count", 100, -3, 0, 0, 0},
      {"no table word", 0, 5, 0, 0, 0},
      {"a table word past data", kWords, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three words are set in every pass, so no limit from the case before carries over.
    kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsTable, c.tableWord);
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsHandle, c.handle);
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsAreaSize, c.areaWords);
    // The count is written only where the table word lies inside the data. For word 0 or a word
    // past the end the write itself would land outside the table's place.
    if (c.tableWord >= 1 && c.tableWord < kWords) kor::put<std::int16_t>(syrcom::data, c.tableWord * 8, c.countWord);
    ASSERT_EQ(kor::ctx::standardCount(), c.count);
    for (std::int32_t k = -1; k <= c.count + 2; ++k) {
      const unsigned char* record = kor::ctx::standardRecord(k);
      if (k < 1 || k > c.count) {
        EXPECT_EQ(record, nullptr) << k;
        continue;
      }
      // For table word 100, record 2 starts at word 100 + 1 + 782 = 883, which is byte 7064.
      EXPECT_EQ(record, syrcom::dataBytes() + 8 * (c.tableWord + 1 + kRecord * (k - 1))) << k;
    }
  }
}

TEST(StandardByName, FirstOfTwoEqualNamesAndMisses) {
  kortest::layStandards({{"AUTRE", "DIN"}, {"DOUBLE", "ISO"}, {"DOUBLE", "ANSI"}});
  char name[16], base[16];
  std::int32_t status = 0;
  // Names are compared over their full 16 characters, so the wanted name is padded with blanks
  // first. Of the two records called DOUBLE the earlier one answers, which its base ISO shows;
  // ANSI would be the later one.
  const std::string wanted = kor::padded("DOUBLE", 16);
  EXPECT_EQ(tcbsn1(wanted.data(), name, base, &status, 16, 16, 16), 0);
  EXPECT_EQ(text(base, 16), kor::padded("ISO", 16));

  // A longer name that begins like a stored one does not match, and neither does the same name in
  // lower case.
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
  // The length is in bytes: 16 bytes hold the count word and one more word, not even one record.
  // The copy succeeds all the same, because the false count is cut when the standards are counted
  // and not when the table is copied.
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
  // The size is 8 * (1 + 2 * 782) = 12520 bytes, the count word and two whole records with nothing
  // to spare.
  const std::int32_t twoRecords = static_cast<std::int32_t>(image.size());
  ASSERT_EQ(tctcop(&mode, image.data(), &twoRecords, &status), 0);
  EXPECT_EQ(kor::ctx::standardCount(), 2);
}
