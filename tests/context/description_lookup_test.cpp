#include <gtest/gtest.h>

#include <vector>

#include "blockstore/blockstore.h"
#include "host/fixture.h"
#include "tests/context/standards_layout.h"

namespace {

using kortest::EntryLayout;
using kortest::message;
using kortest::text;

class DescriptionLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    kortest::layStandards({{"NORME-A", "ISO"}, {"NORME-B", "DIN"}});
    kortest::layDescriptions(
        {{"CADRE-1", 0x00}, {"CADRE-2", 0x80}, {"CADRE-3", 0x40}, {"CADRE-4", 0xC0}},
        {{"FORMAT-1", 0x00}},
        {{"GRAPH-1", 0x00, 0, 3.5}, {"GRAPH-2", 0x80, 0, 7.0}},
        {{"TOL-S1", 0x00, 1}, {"TOL-C1", 0x00, 2}, {"TOL-S2", 0x80, 1}, {"TOL-S3", 0x00, 1},
         {"TOL-C2", 0x80, 2}});
  }
};

TEST_F(DescriptionLookup, NamesByFamilyAndNumber) {
  struct Case {
    std::int32_t family, number, result;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {1, 2, 0, "CADRE-2", nullptr},
      {2, 1, 0, "FORMAT-1", nullptr},
      {3, 2, 0, "GRAPH-2", nullptr},
      {4, 5, 0, "TOL-C2", nullptr},
      {6, 2, 0, "NORME-B", nullptr},
      {6, 3, 1, nullptr, "STANDARD INEXISTANT DANS TCBUNN"},
      {6, 0, 1, nullptr, "STANDARD INEXISTANT DANS TCBUNN"},
      {1, 5, 1, nullptr, "DESCRIPTION INEXISTANTE DANS TCBUNN"},
      {3, 0, 1, nullptr, "DESCRIPTION INEXISTANTE DANS TCBUNN"},
      {5, 1, 1, nullptr, "TYPE NON CORRECT"},
      {7, 1, 1, nullptr, "TYPE NON CORRECT"},
      {0, 1, 1, nullptr, "TYPE NON CORRECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << "/" << c.number);
    char name[16];
    std::int32_t status = 3;
    EXPECT_EQ(tcbunn(&c.family, &c.number, name, &status, 16), c.result);
    EXPECT_EQ(status, 0);
    if (c.name) {
      EXPECT_EQ(text(name, 16), kor::padded(c.name, 16));
    } else {
      EXPECT_EQ(message(), c.message);
    }
  }
}

TEST_F(DescriptionLookup, DisplayCodesFromTheStatusByte) {
  const std::int32_t frames = 1;
  const std::int32_t expected[] = {2, 3, 1, 4};  // 0x00, 0x80, 0x40, 0xC0
  for (std::int32_t n = 1; n <= 4; ++n) {
    char name[16];
    std::int32_t code = 0, status = 0;
    ASSERT_EQ(tcbvue(&frames, &n, name, &code, &status, 16), 0);
    EXPECT_EQ(code, expected[n - 1]) << n;
  }
  const std::int32_t standards = 6, one = 1;
  char name[16];
  std::int32_t code = 0, status = 0;
  EXPECT_EQ(tcbvue(&standards, &one, name, &code, &status, 16), 1);
  EXPECT_EQ(message(), "TYPE NON CORRECT");
}

TEST_F(DescriptionLookup, GraphicHeightInModelUnits) {
  syrcom::toler[syrcom::baseT() + 13] = 0.5;
  std::int32_t status = 0;
  double height = 0;
  const std::int32_t one = 1;
  ASSERT_EQ(tcbuht(&one, &height, &status), 0);
  EXPECT_DOUBLE_EQ(height, 7.0);
  for (std::int32_t bad : {0, 3, -1}) {
    EXPECT_EQ(tcbuht(&bad, &height, &status), 1);
    EXPECT_EQ(message(), "NUMERO DE DESCRIPTION INCORRECT");
  }
  // A model unit of 0 is refused instead of dividing by it.
  syrcom::toler[syrcom::baseT() + 13] = 0.0;
  height = -1;
  EXPECT_EQ(tcbuht(&one, &height, &status), 1);
  EXPECT_EQ(height, -1);
  EXPECT_EQ(status, 0);
}

TEST_F(DescriptionLookup, SteppingSkipsHiddenAndOtherKinds) {
  struct Case {
    std::int32_t family, number, result, next, end;
    const char* message;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 0, nullptr},
      {1, 1, 0, 3, 0, nullptr},   // 2 is not displayable
      {1, 3, 0, 0, 1, nullptr},   // 4 is not displayable
      {3, 1, 0, 0, 1, nullptr},
      {4, 0, 0, 1, 0, nullptr},   // simple tolerances only
      {4, 1, 0, 4, 0, nullptr},
      {4, 4, 0, 0, 1, nullptr},
      {5, 0, 0, 2, 0, nullptr},   // composite tolerances only
      {5, 2, 0, 0, 1, nullptr},
      {5, 5, 1, 0, 0, "NUMERO DE DESCRIPTION ENTRE EST NON VISUALISABLE"},
      {1, 2, 1, 0, 0, "NUMERO DE DESCRIPTION ENTRE EST NON VISUALISABLE"},
      {4, 2, 1, 0, 0, "TYPE DE DESCRIPTION DIFFERENT DU TYPE INTERNE"},
      {5, 1, 1, 0, 0, "TYPE DE DESCRIPTION DIFFERENT DU TYPE INTERNE"},
      {1, 5, 1, 0, 0, "NUMERO DE DESCRIPTION ENTRE EST TROP GRAND"},
      {1, -1, 1, 0, 0, "NUMERO DE DESCRIPTION ENTRE EST NEGATIF"},
      {6, 0, 1, 0, 0, "TYPE DE DESCRIPTION NON COMPRIS ENTRE 1 ET 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << "/" << c.number);
    std::int32_t next = 77, end = 77, status = 0;
    EXPECT_EQ(tcbpee(&c.family, &c.number, &next, &end, &status), c.result);
    if (c.result == 0) {
      EXPECT_EQ(next, c.next);
      EXPECT_EQ(end, c.end);
    } else {
      EXPECT_EQ(message(), c.message);
      EXPECT_EQ(next, 77);
    }
  }
}

TEST_F(DescriptionLookup, SteppingFromTheLastEntryReadsNothingAfterIt) {
  // The graphics table is the first one; the entry after the last graphic is
  // the first number format, which is displayable: it must not be taken.
  const std::int32_t graphics = 3, two = 2;
  syrcom::dataBytes()[kortest::kDictionaryWord * 8 + 48 + 80 + 46] = 0;  // graphic 2 displayable
  std::int32_t next = 9, end = 9, status = 0;
  ASSERT_EQ(tcbpee(&graphics, &two, &next, &end, &status), 0);
  EXPECT_EQ(next, 0);
  EXPECT_EQ(end, 1);
}

TEST_F(DescriptionLookup, CountsPerFamily) {
  const std::int32_t expected[] = {4, 1, 2, 3, 2};
  for (std::int32_t f = 1; f <= 5; ++f) {
    std::int32_t count = -1, status = 0;
    ASSERT_EQ(tcbnbd(&f, &count, &status), 0);
    EXPECT_EQ(count, expected[f - 1]) << f;
  }
  const std::int32_t bad = 6;
  std::int32_t count = -1, status = 0;
  EXPECT_EQ(tcbnbd(&bad, &count, &status), 1);
  EXPECT_EQ(count, 0);
}

}  // namespace

namespace {

// A dictionary copied into an area shorter than its counts claim: only the
// entries inside the area are counted, none read past it.
TEST(DescriptionLookupArea, CountsBeyondTheAreaAreCut) {
  std::vector<unsigned char> image(8 * (6 + 10 + 41), 0);
  kor::put<std::int32_t>(image.data(), 4, 1000);   // graphics: 51 words hold five
  kor::put<std::int32_t>(image.data(), 12, 1000);  // number formats: no room after them
  const std::int32_t mode = 2, length = static_cast<std::int32_t>(image.size());
  std::int32_t status = -1;
  ASSERT_EQ(tctcop(&mode, image.data(), &length, &status), 0);
  const std::int32_t expected[] = {0, 0, 5, 0};  // frames, numbers, graphics, tolerances
  for (std::int32_t f = 1; f <= 4; ++f) {
    std::int32_t count = -1;
    ASSERT_EQ(tcbnbd(&f, &count, &status), 0);
    EXPECT_EQ(count, expected[f - 1]) << f;
  }
}

}  // namespace
