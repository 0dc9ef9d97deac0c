#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"
#include "host/fixture.h"
#include "host/udbkit.h"

namespace {

struct ClassCase {
  std::int32_t type, subtype;
  std::int32_t result, elementClass;
  std::uint8_t flag;
  const char* message;  // expected message on failure
};

TEST(ElementClass, ByTypeAndSubtype) {
  const ClassCase cases[] = {
      {37, 1, 0, 1, 255, nullptr},
      {98, 2, 0, 2, 255, nullptr},
      {37, 3, 0, 3, 0, nullptr},
      {98, 4, 0, 4, 0, nullptr},
      {133, 1, 0, 1, 0, nullptr},
      {133, 2, 0, 2, 0, nullptr},
      {37, 5, 1, -5, 7, "sous type non valide "},
      {133, 3, 1, -5, 7, "sous type non valide "},
      {244, 37, 1, -5, 7, "sous type non valide "},  // the type becomes 37
      {244, 2, 1, -5, 7, "l element selectionne n est pas un textcot"},
      {46, 1, 1, -5, 7, "l element selectionne n est pas un textcot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
    const std::int32_t e = host::fixture::createElement(c.type, c.subtype);
    std::int32_t cls = -5, status = 3;
    std::uint8_t flag = 7;
    EXPECT_EQ(tcztyp(&e, &cls, &flag, &status), c.result);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(cls, c.elementClass);
    EXPECT_EQ(flag, c.flag);
    if (c.message != nullptr) {
      EXPECT_EQ(std::string(kor::messageArea(), 80), kor::padded(c.message, 80));
    }
  }
}

TEST(PlaneUserData, WriteThenReadBack) {
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  const std::int32_t numbers[2] = {3, 12};
  double plane[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9.5};
  std::int32_t mode = 2, found = -1, status = -1;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, plane, &status), 0);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "GYTUD2  ");
  // A second write finds the user data there (855) and goes on.
  plane[8] = -2.25;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, plane, &status), 0);

  double back[9] = {};
  mode = 1;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, back, &status), 0);
  EXPECT_EQ(found, 1);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(back[k], plane[k]) << k;

  // The numbers are stored as whole 32-bit values.
  std::int32_t handle = 0, word = 0, st = 0, further = 0, code = 178, levels = 0, occ = 0;
  gmbrjc(&model, &word, &handle, &st);
  unsigned char area[80];
  ASSERT_EQ(gmbrat(&model, &e, &code, &handle, "NUMEPLAN", &levels, "        ", &occ, &further,
                   area, &st, 8, 8), 0);
  std::int32_t plan = 0;
  std::memcpy(&plan, area, 4);
  EXPECT_EQ(plan, 12);
}

TEST(PlaneUserData, ReadWithoutUserDataListsTheSlotAndFails) {
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  double values[9] = {};
  std::int32_t mode = 1, found = -1, status = 0;
  const std::int32_t numbers[2] = {0, 0};
  testing::internal::CaptureStdout();
  const std::int32_t result = gytud2(&model, &e, &mode, &found, numbers, values, &status);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(out, "  SLOT = REQUPLF \n  DIMPATH = 1\n  PATH(1) = RTBPLF  \n  OCCPATH = 1\n");
}

TEST(PlaneUserData, RefusedGroupFailsWithoutListing) {
  host::fixture::refuse("gmuppl");
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  double values[9] = {};
  std::int32_t mode = 1, found = -1, status = 0;
  const std::int32_t numbers[2] = {0, 0};
  EXPECT_EQ(gytud2(&model, &e, &mode, &found, numbers, values, &status), 1);
}

TEST(DiagnosticDumps, DataStatementsOfFiveWordItem) {
  const std::int32_t e = host::fixture::createElement(143, 1);
  const std::uint64_t words[5] = {1, 0xABCDEF0123456789ull, 0, 0xFFFFFFFFFFFFFFFFull, 0x10};
  host::fixture::putItemWords(e, 281, words);
  testing::internal::CaptureStdout();
  dumpdat(&e);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            " ======= DEBUT DE DESCRIPTION =======\n"
            "      DATA(XS(I),I=   1,   2)/Z               1,ZABCDEF0123456789/\n"
            "      DATA(XS(I),I=   3,   4)/Z               0,ZFFFFFFFFFFFFFFFF/\n"
            "      DATA(XS(I),I=   5,   5)/Z              10/\n"
            " ELEMENT SANS DONNEE 282\n");
}

}  // namespace
