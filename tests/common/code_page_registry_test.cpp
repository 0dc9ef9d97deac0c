/*
 * Checks the lookups of the code page registry: from name to number with trcnum2, from number to
 * kind with trctyp, and whether a number is defined with trcver. A hit returns 0 with status 0; a
 * miss returns 1 with status 745 and leaves the other output as the caller had it. The outputs
 * therefore start from values that no entry has.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/common.h"

namespace {

struct NameCase {
  const char* field;       // the caller's field (its whole length is passed)
  std::int32_t length;     // the name's length
  std::int32_t expected;   // 0: not found
};

TEST(CodePageRegistry, LookupByName) {
  const NameCase cases[] = {
      {"CPIA932", 7, 12},    // also at 13, 33 and 91
      {"CPIA932 ", 8, 0},    // the blank is part of the name
      {"CPQAUS", 6, 5},      {"cpqaus", 6, 0},      {"CPEKR", 5, 14},
      {"CPETW", 5, 15},      {"CPIE930", 7, 27},    {"CPIE933", 7, 28},
      {"CPIA932S", 8, 31},   {"CPQA932S", 8, 3},    {"CPECN", 5, 82},
      {"FCUSER1", 7, 320},   {"FCUSER16", 8, 335},  {"FCQXSD", 6, 317},
      {"CPQAUSXY", 6, 5},    // the first `length` characters count
      {"CPQAUS", 5, 0},      {"CPQAUS", 0, 0},      {"CPIA932SX", 9, 0},
      {"", 0, 0},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " / " + std::to_string(c.length));
    std::string field = c.field;
    std::int32_t number = -3, status = -3;
    // The last argument is the size of the caller's field, separate from the name's length; the
    // two differ for "CPQAUSXY", where 6 of 8 characters are the name.
    const std::int32_t result = trcnum2(field.data(), &c.length, &number, &status, field.size());
    if (c.expected != 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(number, c.expected);
    } else {
      // A miss must leave the number alone, so the starting -3 is still there.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(status, 745);
      EXPECT_EQ(number, -3);
    }
  }
}

TEST(CodePageRegistry, NameLengthBeyondTheFieldFindsNothing) {
  // Only five characters are the caller's; "CPQAUS" must not be read.
  const char storage[] = "CPQAUS";
  // The name claims 6 characters while the field is passed as 5. Cutting the name to 5 would be no
  // help either, as "CPQAU" is not what was asked for.
  const std::int32_t length = 6;
  std::int32_t number = 0, status = 0;
  EXPECT_EQ(trcnum2(storage, &length, &number, &status, 5), 1);
  EXPECT_EQ(status, 745);
}

struct NumberCase {
  std::int32_t number;
  std::int32_t kind;  // 0: not defined
};

TEST(CodePageRegistry, KindByNumber) {
  const NumberCase cases[] = {
      {1, 1},   {2, 1},   {3, 1},   {12, 2},  {91, 2},  {120, 8}, {301, 1},
      {331, 1}, {332, 2}, {335, 2}, {0, 0},   {4, 0},   {119, 0}, {336, 0},
      {512, 0}, {513, 0}, {-1, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    std::int32_t kind = -9, status = -9;
    const std::int32_t result = trctyp(&c.number, &kind, &status);
    EXPECT_EQ(result, c.kind == 0 ? 1 : 0);
    EXPECT_EQ(status, c.kind == 0 ? 745 : 0);
    EXPECT_EQ(kind, c.kind == 0 ? -9 : c.kind);

    // The status is spoiled again so that trcver has to write it itself.
    status = -9;
    EXPECT_EQ(trcver(&c.number, &status), c.kind == 0 ? 1 : 0);
    EXPECT_EQ(status, c.kind == 0 ? 745 : 0);
  }
}

TEST(CodePageRegistry, SeventyFourDefinedEntries) {
  int defined = 0;
  // The sweep runs past both ends of the two number ranges, 1 to 120 and 301 to 335, so a stray
  // entry nearby is caught as well as a lost one.
  for (std::int32_t n = -2; n <= 600; ++n) {
    std::int32_t status = 0;
    if (trcver(&n, &status) == 0) {
      ++defined;
      EXPECT_TRUE((n >= 1 && n <= 120) || (n >= 301 && n <= 335)) << n;
    }
  }
  EXPECT_EQ(defined, 74);
}

}  // namespace
