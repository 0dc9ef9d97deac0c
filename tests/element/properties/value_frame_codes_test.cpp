// The frame code table of value parts and its decoding into label
// positions, against their published form.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "element/properties/value_frame_codes.h"
#include "tests/support/published_text.h"

namespace {

namespace parts = kor::element::parts;
using kor::test::split;
using kor::test::trimBlanks;

constexpr char kCodeTable[] = R"(| m | d | k = 1 | k = 2 | k = 3 |
|---|---|---|---|---|
| 1 | 1 | 100033 | 100333 | 100000 |
| 1 | 2 | 33 | 333 | 3000 |
| 1 | 3 | 11 | 111 | 1000 |
| 1 | 4 | 22 | 222 | 2000 |
| 2 | 1 | 100033 | 100333 | 100000 |
| 2 | 2 | 30033 | 30333 | 30000 |
| 2 | 3 | 10011 | 10111 | 10000 |
| 2 | 4 | 20022 | 20222 | 20000 |
| 3 | 1 | 100033 | 100333 | 100000 |
| 3 | 2 | 33 | 333 | 30000 |
| 3 | 3 | 11 | 111 | 10000 |
| 3 | 4 | 22 | 222 | 20000 |)";

// The first row is the highest decimal place, so the row order gives the level index used when a
// code is taken apart. Below that row, digit 3 marks the union of what digits 1 and 2 mark.
constexpr char kDigitTable[] = R"(| Digit | 1 sets | 2 sets | 3 sets |
|---|---|---|---|
| 100000s (0 or 1) | position 1 | | |
| 10000s | 2 | 11 | 2, 11 |
| 1000s | 3, 7 | 12, 16 | 3, 7, 12, 16 |
| 100s | 4, 8 | 13, 17 | 4, 8, 13, 17 |
| 10s | 5, 9 | 14, 18 | 5, 9, 14, 18 |
| units | 6, 10 | 15, 19 | 6, 10, 15, 19 |)";

// The cells of the data rows of a published table.
std::vector<std::vector<std::string>> rows(const char* table) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(table);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // The heading and the dashed separator are passed over. Each line starts and ends with a bar,
    // so the outer pieces of the split are dropped.
    if (n++ < 2) continue;
    std::vector<std::string> cells = split(line, "|");
    cells.erase(cells.begin());
    cells.pop_back();
    for (std::string& c : cells) c = trimBlanks(c);
    out.push_back(cells);
  }
  return out;
}

// Text before the first digit is skipped, so "position 1" gives 1, and a blank cell gives an empty
// set.
std::set<int> numbersIn(const std::string& cell) {
  std::set<int> out;
  for (const std::string& piece : split(cell, ","))
    if (const std::string t = trimBlanks(piece); !t.empty()) out.insert(std::stoi(t.substr(t.find_first_of("0123456789"))));
  return out;
}

TEST(ValueFrameCodes, TableAndDecodeAsPublished) {
  // positions[level][digit - 1]: level 0 the 100000s .. 5 the units.
  const auto digitRows = rows(kDigitTable);
  // The decoding loop below indexes six levels, so a short table has to stop the test here.
  ASSERT_EQ(digitRows.size(), 6u);
  std::vector<std::vector<std::set<int>>> positions;
  for (const auto& r : digitRows) positions.push_back({numbersIn(r[1]), numbersIn(r[2]), numbersIn(r[3])});

  const auto codeRows = rows(kCodeTable);
  ASSERT_EQ(codeRows.size(), 12u);
  int cells = 0;
  for (const auto& r : codeRows) {
    const int m = std::stoi(r[0]), d = std::stoi(r[1]);
    for (int k = 1; k <= 3; ++k) {
      const std::int32_t code = std::stoi(r[1 + k]);
      SCOPED_TRACE("m " + std::to_string(m) + " d " + std::to_string(d) + " k " + std::to_string(k));
      EXPECT_EQ(parts::kFrameCodes[m - 1][d - 1][k - 1], code);
      // Worked case: 100033 has 1 at level 0, giving position 1, then 3 in the tens and units,
      // giving 5, 9, 14, 18 and 6, 10, 15, 19.
      std::set<int> expected;
      std::int32_t divisor = 100000;
      for (int level = 0; level < 6; ++level, divisor /= 10) {
        const int digit = code / divisor % 10;
        // A zero digit marks nothing and would index before the first column. The merge takes
        // elements out of its source, so it is given a copy to keep the table whole for later
        // codes.
        if (digit != 0) expected.merge(std::set<int>(positions[level][digit - 1]));
      }
      parts::PositionFlags flags;
      // Starting from 1 makes untouched positions distinguishable from the marked ones, which
      // become 2.
      for (std::int32_t& f : flags) f = 1;
      ASSERT_TRUE(parts::decodeFrameCode(code, flags));
      std::set<int> found;
      for (int p = 1; p <= parts::kPositions; ++p)
        if (flags[p] == 2) found.insert(p);
        else EXPECT_EQ(flags[p], 1);
      EXPECT_EQ(found, expected);
      ++cells;
    }
  }
  // Twelve rows of three codes, which shows that no cell was passed over.
  EXPECT_EQ(cells, 36);
}

TEST(ValueFrameCodes, ANegativeCodeLeavesARest) {
  parts::PositionFlags flags;
  for (std::int32_t& f : flags) f = 1;
  // Only the returned answer is checked, not the flags after the failure.
  EXPECT_FALSE(parts::decodeFrameCode(-1, flags));
}

}  // namespace
