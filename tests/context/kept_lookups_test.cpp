// The look-ups that keep what they found between calls (the places of the
// standard's values by name, the description tables) give what a fresh
// look-up gives after their inputs change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blockstore/dictionaries.h"
#include "common/bytes.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "context/standards_table.h"
#include "formats/dictionary_rows.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/context/standards_layout.h"

namespace {

using kor::ctx::currentStandardInteger;
using kor::ctx::currentStandardReal;
using kor::ctx::parameterSet;

int recordByte(std::string_view name, int occurrence) {
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  return kor::sDictionaryPosition[static_cast<std::size_t>(rows.first + occurrence - 2)] -
         kor::kStandardPositionBias;
}

// Every row of the dictionary read through the name's own row text, then
// through a copy of the name in a buffer that the next row overwrites: both
// give the value at the row's place, read with its type, on every pass.
TEST(StandardValuesByName, EveryRowReadsItsOwnPlace) {
  host::fixture::reset();
  unsigned char* body = parameterSet().body;
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    for (std::size_t b = 0; b < kor::ctx::kStandardRecordBytes; ++b)
      body[b] = static_cast<unsigned char>(b * 7 + pass * 31 + 1);
    char buffer[6];
    for (int r = 1; r <= kor::kSDictionaryRows; ++r) {
      const auto row = static_cast<std::size_t>(r - 1);
      const int occurrence = kor::sDictionaryOccurrence[row];
      const int offset = kor::sDictionaryPosition[row] - kor::kStandardPositionBias;
      const int type = kor::sDictionaryType[row];
      double expected = 0;
      const int width = kor::vtype::width(type);
      const bool inRecord = offset >= 0 && width > 0 &&
                            offset + width <= static_cast<int>(kor::ctx::kStandardRecordBytes);
      switch (inRecord ? type : 0) {
        case kor::vtype::kByte: expected = body[offset]; break;
        case kor::vtype::kInt16: expected = kor::get<std::int16_t>(body, offset); break;
        case kor::vtype::kInt32: expected = kor::get<std::int32_t>(body, offset); break;
        case kor::vtype::kReal32: expected = kor::get<float>(body, offset); break;
        case kor::vtype::kReal64: expected = kor::get<double>(body, offset); break;
        default: break;  // texts read as 0
      }
      const std::string_view own(kor::sDictionaryName[row].data(), 6);
      std::memcpy(buffer, own.data(), 6);
      const std::string_view copied(buffer, 6);
      SCOPED_TRACE(std::string(own) + " " + std::to_string(occurrence));
      for (const std::string_view name : {own, copied, own}) {
        const double real = currentStandardReal(name, occurrence);
        if (std::isnan(expected)) {
          EXPECT_TRUE(std::isnan(real));
        } else {
          EXPECT_EQ(real, expected);
        }
        if (type != kor::vtype::kReal32 && type != kor::vtype::kReal64) {
          EXPECT_EQ(currentStandardInteger(name, occurrence), static_cast<std::int32_t>(expected));
        }
      }
    }
  }
}

TEST(StandardValuesByName, ABufferWrittenOverIsLookedUpAfresh) {
  host::fixture::reset();
  unsigned char* body = parameterSet().body;
  body[recordByte("SJUSTI", 7)] = 3;
  body[recordByte("SJUSTI", 8)] = 4;
  kor::put<std::int16_t>(body, recordByte("SLDRTE", 1), -5);
  kor::put<float>(body, recordByte("SPOREL", 2), 1.5f);

  char buffer[8];
  const std::string_view name(buffer, 6);
  struct Case {
    const char* text;
    int occurrence;
    double value;
  };
  const Case cases[] = {
      {"SJUSTI", 7, 3},  {"SJUSTI", 8, 4}, {"SLDRTE", 1, -5}, {"SLDRTE", 2, 0},  // one occurrence only
      {"SPOREL", 2, 1.5}, {"SXXXXX", 1, 0}, {"SJUSTI", 7, 3},  {"SJUSTI", 23, 0},  // SJUSTI has 22
      {"SJUSTI", 0, 0},  {"SJUSTI", -1, 0}, {"SJUSTI", 65543, 0}, {"SLDRTE", 1, -5},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.occurrence));
      std::memcpy(buffer, c.text, 6);
      EXPECT_EQ(currentStandardReal(name, c.occurrence), c.value);
      EXPECT_EQ(currentStandardInteger(name, c.occurrence), static_cast<std::int32_t>(c.value));
    }
  }
  // The value is read from the record at every call; a padded name or a
  // longer text still reads by the name.
  body[recordByte("SJUSTI", 7)] = 9;
  EXPECT_EQ(currentStandardInteger("SJUSTI", 7), 9);
  EXPECT_EQ(currentStandardInteger("SJUSTI", 7), 9);
  EXPECT_EQ(currentStandardInteger("SJUSTI  ", 7), 9);
  std::memcpy(buffer, "SJUSTI  ", 8);
  EXPECT_EQ(currentStandardInteger(std::string_view(buffer, 8), 7), 9);
  EXPECT_EQ(currentStandardInteger(std::string_view(buffer, 7), 7), 9);
  EXPECT_EQ(currentStandardInteger(std::string_view(buffer, 5), 7), 0);
  EXPECT_EQ(currentStandardInteger("SJUSTIX", 7), 0);
}

std::int64_t dictionaryWord() { return kor::get<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions); }

// What the tables are after each change of the dictionary's header or of
// its place in `gesvir`, against the counts and places it then holds.
TEST(DescriptionTables, FollowTheDictionaryAndItsPlace) {
  using kor::ctx::descriptionTable;
  host::fixture::reset();
  kortest::layDescriptions({{"C1"}, {"C2"}}, {{"N1"}}, {{"G1"}, {"G2"}, {"G3"}}, {{"T1"}});
  const std::int64_t d = kortest::kDictionaryWord;
  unsigned char* const start = syrcom::dataBytes() + (d + 6) * 8;
  struct Expected {
    std::int32_t frames, numbers, graphics, tolerances;
    std::int64_t numbersAt, framesAt, tolerancesAt;  // words after the header
  };
  auto check = [&](const Expected& e) {
    const kor::ctx::DescriptionTable frames = descriptionTable(1), numbers = descriptionTable(2),
                                     graphics = descriptionTable(3), tolerances = descriptionTable(4);
    EXPECT_EQ(frames.count, e.frames);
    EXPECT_EQ(numbers.count, e.numbers);
    EXPECT_EQ(graphics.count, e.graphics);
    EXPECT_EQ(tolerances.count, e.tolerances);
    EXPECT_EQ(graphics.first, e.graphics > 0 ? start : nullptr);
    EXPECT_EQ(numbers.first, e.numbers > 0 ? start + e.numbersAt * 8 : nullptr);
    EXPECT_EQ(frames.first, e.frames > 0 ? start + e.framesAt * 8 : nullptr);
    EXPECT_EQ(tolerances.first, e.tolerances > 0 ? start + e.tolerancesAt * 8 : nullptr);
    EXPECT_EQ(graphics.entryBytes, e.graphics > 0 ? 80u : graphics.entryBytes);
    EXPECT_EQ(tolerances.statusOffset, e.tolerances > 0 ? 16u : tolerances.statusOffset);
    for (const std::int32_t family : {0, 5, -1}) {
      EXPECT_EQ(descriptionTable(family).count, 0);
      EXPECT_EQ(descriptionTable(family).first, nullptr);
    }
  };
  {
    SCOPED_TRACE("as laid");
    check({2, 1, 3, 1, 30, 71, 87});
  }
  {
    SCOPED_TRACE("graphics count changed");
    kor::put<std::int32_t>(syrcom::data, d * 8 + 4, 2);
    check({2, 1, 2, 1, 20, 61, 77});
  }
  {
    SCOPED_TRACE("a negative frame count");
    kor::put<std::int32_t>(syrcom::data, d * 8 + 20, -4);
    check({0, 1, 2, 1, 20, 61, 61});
    kor::put<std::int32_t>(syrcom::data, d * 8 + 20, 2);
  }
  {
    SCOPED_TRACE("the words beside the counts changed");
    kor::put<std::int32_t>(syrcom::data, d * 8 + 0, 77);
    kor::put<std::int32_t>(syrcom::data, d * 8 + 24, 78);
    check({2, 1, 2, 1, 20, 61, 77});
  }
  {
    SCOPED_TRACE("an area that ends inside the number formats");
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsAreaSize, 6 + 20 + 10);
    check({1, 0, 2, 0, 20, 20, 77});
  }
  {
    SCOPED_TRACE("the same size without an area");
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsHandle, 0);
    check({2, 1, 2, 1, 20, 61, 77});
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsHandle, 1);
    kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsAreaSize, 0);
  }
  {
    SCOPED_TRACE("the dictionary moved out of data");
    kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, -1);
    check({0, 0, 0, 0, 0, 0, 0});
    kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions,
                           static_cast<std::int64_t>(syrcom::kDataWords) - 5);
    check({0, 0, 0, 0, 0, 0, 0});
  }
  {
    SCOPED_TRACE("back in place");
    kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, d);
    check({2, 1, 2, 1, 20, 61, 77});
  }
  {
    SCOPED_TRACE("a dictionary one word further on");
    std::memmove(syrcom::dataBytes() + (d + 1) * 8, syrcom::dataBytes() + d * 8, 48 + 120 * 8);
    kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, d + 1);
    ASSERT_EQ(dictionaryWord(), d + 1);
    const kor::ctx::DescriptionTable graphics = descriptionTable(3);
    EXPECT_EQ(graphics.count, 2);
    EXPECT_EQ(graphics.first, start + 8);
  }
  {
    SCOPED_TRACE("another dictionary laid in the same place");
    kortest::layDescriptions({}, {{"N1"}, {"N2"}}, {{"G1"}}, {{"T1"}, {"T2"}});
    check({0, 2, 1, 2, 10, 92, 92});
  }
}

}  // namespace
