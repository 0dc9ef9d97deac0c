// The origin and type tables of the sub-text reader against their
// published rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/properties/subtext_origin_tables.h"
#include "tests/support/published_text.h"

namespace {

namespace table = kor::element::subtextread;

// Keeps the published table as text and compares the reader's two lookup arrays with it column by
// column, so that the expected values stand in the form in which they were published. The row
// parser turns a table line into numbers. The separate lookup for value codes is checked at the
// end on single codes.
constexpr char kPublished[] = R"(| `LTPTXT` | 1 | 2 | 3 | 4 | 5 | 6 | 7 |
|---|---|---|---|---|---|---|---|
| text origin returned | 1 | 2 | 2 | 3 | 4 | 5 | 6 |
| sub-text type returned | 3 | 3 | 1 | 3 | 3 | 3 | 3 |)";

std::vector<std::int32_t> row(const std::string& line) {
  std::vector<std::int32_t> out;
  const std::vector<std::string> cells = kor::test::split(line, "|");
  // Piece 0 is the empty text before the first bar and piece 1 the row's label; the empty piece
  // after the closing bar is left out too.
  for (std::size_t k = 2; k + 1 < cells.size(); ++k) out.push_back(std::stoi(kor::test::trimBlanks(cells[k])));
  return out;
}

TEST(SubTextOriginTables, RowsAsPublished) {
  const std::vector<std::string> lines = kor::test::split(kPublished, "\n");
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::int32_t> codes = row(lines[0]), origins = row(lines[2]), types = row(lines[3]);
  ASSERT_EQ(codes.size(), 7u);
  for (std::size_t k = 0; k < codes.size(); ++k) {
    SCOPED_TRACE(codes[k]);
    // Code 3 must give origin 2 here and type 1 in the next check.
    EXPECT_EQ(table::kTextOriginOfCode[codes[k] - table::kFirstOriginCode], origins[k]);
    EXPECT_EQ(table::kSubTextTypeOfCode[codes[k] - table::kFirstOriginCode], types[k]);
  }
  EXPECT_EQ(table::kLastOriginCode, 7);
  // A value: LTPVAL 2 origin 1, 3 origin 2, 12 origin 6, any other none.
  EXPECT_EQ(table::textOriginOfValueCode(2), 1);
  EXPECT_EQ(table::textOriginOfValueCode(3), 2);
  EXPECT_EQ(table::textOriginOfValueCode(12), 6);
  EXPECT_EQ(table::textOriginOfValueCode(4), 0);
}

}  // namespace
