// Whole description records by name: the angle units at the interface, the
// name rule, the refused line count and the numbers a failed look-up gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;

void load() {
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
}

// Returns the call's result and leaves its status in the caller's variable, so a test can check
// both. The name's length goes last as a separate argument, and the record must already have its
// full size, 328 bytes in these tests.
std::int32_t access(std::int32_t family, const std::string& name, std::int32_t mode,
                    std::vector<unsigned char>& record, std::int32_t& status) {
  const std::int32_t reserved = 0;
  return gybacd(&reserved, &family, name.c_str(), &mode, record.data(), &status, name.size());
}

TEST(DescriptionAccess, ReadsAFrameByItsFirstEightCharactersWithItsAngleInDegrees) {
  load();
  std::vector<unsigned char> frame(64, 0);
  kor::put<double>(frame.data(), 24, 1.5707963267948966);  // a quarter turn
  const std::int32_t family = 1, mode = 1;
  std::int32_t number = 0, status = 0;
  ASSERT_EQ(tcbac2(&family, kor::padded("QUARTER", 16).c_str(), &mode, frame.data(), &number, &status, 16), 0);

  std::vector<unsigned char> record(328, 0);
  // Preset to a value other than 0, so the check below passes only if the call itself clears the
  // status.
  status = -1;
  // Only the first eight characters, "QUARTER" and one blank, agree with the stored name; the
  // record read back must carry the stored name, not the one asked for.
  EXPECT_EQ(access(1, "QUARTER ANYTHING", 2, record, status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record.data()), 16), kor::padded("QUARTER", 16));
  EXPECT_NEAR(kor::get<double>(record.data(), 24), 90.0, 1e-12);
}

TEST(DescriptionAccess, ConversionOnlyTurnsDegreesIntoRadians) {
  std::vector<unsigned char> record(328, 0);
  kor::put<double>(record.data(), 24, 180.0);
  std::int32_t status = 0;
  // Runs without load(): the angle converted is the one the caller put in the record, 180 degrees
  // becoming pi.
  EXPECT_EQ(access(3, "G", 3, record, status), 0);
  EXPECT_NEAR(kor::get<double>(record.data(), 24), 3.141592653589793, 1e-15);
}

TEST(DescriptionAccess, ANameNotFoundIsReportedAsTheInterfaceNumber) {
  load();
  std::vector<unsigned char> record(328, 0xEE);
  // Taken after load(), so that only calls made by the look-up count.
  const long before = fx::callCount("gueuse");
  std::int32_t status = 0;
  EXPECT_EQ(access(1, "NO-SUCH", 2, record, status), 1);
  EXPECT_EQ(status, 20503);
  EXPECT_EQ(fx::callCount("gueuse"), before + 1);
}

TEST(DescriptionAccess, NumberFormatLineCountAboveThreeIsRefused) {
  struct Case {
    int count;
    std::int32_t result;
  };
  // 3 and 4 sit on either side of the limit; 255 would pass as -1 if the byte were read as signed.
  for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{255, 1}}) {
    SCOPED_TRACE(c.count);
    std::vector<unsigned char> record(328, 0);
    record[28] = static_cast<unsigned char>(c.count);
    std::int32_t status = 0;
    EXPECT_EQ(access(2, "N", 3, record, status), c.result);
    // Accepted records are marked as converted; refused ones are left alone.
    EXPECT_EQ(record[248], c.result == 0 ? 1 : 0);
    if (c.result != 0) {
      EXPECT_NE(status, 0);
    }
  }
}

}  // namespace
