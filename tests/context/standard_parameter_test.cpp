// The S-parameters resolved once to their dictionary rows read what the
// reads by name read, for every value type, and follow the current standard
// record when it changes after they were resolved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "blockstore/dictionaries.h"
#include "common/bytes.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "formats/dictionary_rows.h"

namespace {

using kor::ctx::StandardParameter;

// The name of dictionary row R (from 1), its blanks trimmed.
std::string nameOfRow(int r) {
  const auto& n = kor::sDictionaryName[static_cast<std::size_t>(r - 1)];
  std::string s(n.data(), n.size());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The first row of value type TYPE whose name has at least two
// occurrences; 0 when there is none.
int rowOfType(int type) {
  for (int r = 1; r <= static_cast<int>(kor::sDictionaryType.size()); ++r) {
    if (kor::sDictionaryType[static_cast<std::size_t>(r - 1)] != type) continue;
    if (kor::sDictionaryFind(nameOfRow(r)).count >= 2) return r;
  }
  return 0;
}

// Writes V as value type TYPE at the record byte of row R.
void store(int r, int type, double v) {
  unsigned char* body = kor::ctx::parameterSet().body;
  const int at = kor::sDictionaryPosition[static_cast<std::size_t>(r - 1)] - kor::kStandardPositionBias;
  switch (type) {
    case kor::vtype::kByte: body[at] = static_cast<unsigned char>(v); break;
    case kor::vtype::kInt16: kor::put<std::int16_t>(body, at, static_cast<std::int16_t>(v)); break;
    case kor::vtype::kInt32: kor::put<std::int32_t>(body, at, static_cast<std::int32_t>(v)); break;
    case kor::vtype::kReal32: kor::put<float>(body, at, static_cast<float>(v)); break;
    case kor::vtype::kReal64: kor::put<double>(body, at, v); break;
    default: break;
  }
}

TEST(StandardParameter, ReadsAsTheReadsByNameAndFollowsTheRecord) {
  struct Case {
    int type;
    double first, second;
  };
  const Case cases[] = {
      {kor::vtype::kByte, 7, 200},
      {kor::vtype::kInt16, -12, 3000},
      {kor::vtype::kInt32, 123456, -5},
      {kor::vtype::kReal32, 2.5, -0.75},
      {kor::vtype::kReal64, 1.0 / 3.0, -1e6},
  };
  kor::ctx::parameterSet().inverseScale = 0.5;
  int typesRead = 0;
  for (const Case& c : cases) {
    const int row = rowOfType(c.type);
    if (row == 0) continue;
    ++typesRead;
    const std::string name = nameOfRow(row);
    SCOPED_TRACE(name);
    const kor::DictionaryRows rows = kor::sDictionaryFind(name);
    const int occurrence = row - rows.first + 1;
    const StandardParameter p(name);
    // Resolved before the values are written: each read takes the record
    // as it is then.
    for (const double v : {c.first, c.second}) {
      store(row, c.type, v);
      for (int k : {0, occurrence, rows.count, rows.count + 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.integer(k), kor::ctx::currentStandardInteger(name, k));
        EXPECT_EQ(p.real(k), kor::ctx::currentStandardReal(name, k));
        EXPECT_EQ(p.length(k), kor::ctx::currentStandardLength(name, k));
      }
      EXPECT_NE(p.real(occurrence), 0.0);
    }
  }
  // The dictionary holds reals and integers of several widths.
  EXPECT_GE(typesRead, 3);
}

// Every row of the dictionary, over a record of distinct bytes: the
// resolved parameter reads each occurrence where the read by name does.
TEST(StandardParameter, EveryRowReadsWhereItsReadByNameReads) {
  unsigned char* body = kor::ctx::parameterSet().body;
  for (std::size_t i = 0; i < kor::kStandardRecordBytes; ++i) body[i] = static_cast<unsigned char>(i * 7 + i / 251 + 1);
  kor::ctx::parameterSet().inverseScale = 2.0;
  int readable = 0;
  for (int r = 1; r <= kor::kSDictionaryRows; ++r) {
    const std::string name = nameOfRow(r);
    const kor::DictionaryRows rows = kor::sDictionaryFind(name);
    ASSERT_GE(r, rows.first);
    const int occurrence = r - rows.first + 1;
    SCOPED_TRACE(::testing::Message() << name << " " << occurrence);
    const StandardParameter p(name);
    const double real = kor::ctx::currentStandardReal(name, occurrence);
    EXPECT_EQ(p.integer(occurrence), kor::ctx::currentStandardInteger(name, occurrence));
    if (std::isnan(real)) {
      EXPECT_TRUE(std::isnan(p.real(occurrence)));
    } else {
      EXPECT_EQ(p.real(occurrence), real);
      EXPECT_EQ(p.length(occurrence), kor::ctx::currentStandardLength(name, occurrence));
    }
    if (real != 0.0) ++readable;
  }
  EXPECT_GT(readable, kor::kSDictionaryRows / 2);
}

TEST(StandardParameter, UnknownNameAndNoRowsReadZero) {
  const StandardParameter unknown("QQQQQQ"), none;
  for (int k : {0, 1, 2}) {
    EXPECT_EQ(unknown.integer(k), 0);
    EXPECT_EQ(unknown.real(k), 0.0);
    EXPECT_EQ(none.integer(k), 0);
    EXPECT_EQ(none.length(k), 0.0);
  }
}

// Occurrences far outside 1 to the row count, negative ones among them,
// read 0 from a known name over a record of non-zero bytes.
TEST(StandardParameter, OccurrencesOutsideTheRowsReadZero) {
  unsigned char* body = kor::ctx::parameterSet().body;
  for (std::size_t i = 0; i < kor::kStandardRecordBytes; ++i) body[i] = static_cast<unsigned char>(i % 200 + 1);
  const kor::DictionaryRows rows = kor::sDictionaryFind("SDEPAS");
  ASSERT_GE(rows.count, 2);
  const StandardParameter p("SDEPAS");
  ASSERT_NE(p.real(rows.count), 0.0);
  for (int k : {-1, -rows.count, std::numeric_limits<int>::min(), rows.count + 1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.integer(k), 0);
    EXPECT_EQ(p.real(k), 0.0);
    EXPECT_EQ(kor::ctx::currentStandardReal("SDEPAS", k), 0.0);
  }
}

TEST(StandardParameter, NamedTemplateResolvesTheSameRows) {
  // SDEPAS is a length of two occurrences that the dimension line reads.
  const kor::DictionaryRows rows = kor::sDictionaryFind("SDEPAS");
  ASSERT_GE(rows.count, 2);
  for (int k = 1; k <= rows.count; ++k) {
    store(rows.first + k - 1, kor::sDictionaryType[static_cast<std::size_t>(rows.first + k - 2)], 4.0 * k);
    EXPECT_EQ(kor::ctx::standardParameter<"SDEPAS">().real(k), kor::ctx::currentStandardReal("SDEPAS", k));
    EXPECT_EQ(kor::ctx::standardParameter<"SDEPAS">().real(k), 4.0 * k);
  }
}

}  // namespace
