// The element interface's error-code translator and its message table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "element/create/element_create.h"
#include "element/create/element_error_table.h"

namespace {

// The translation table as published.
constexpr const char* kPublished = R"(| Code | Message number | Lines |
|---|---|---|
| 2 | 5708 | none |
| 4 | 5709 | none |
| 123 | 5707 | none |
| 125 | 5710 | none |
| 129 | 5711 | 1 line: "APPLICATION" (length 11) |
| 133 | 5711 | 1 line: "MODEL" (length 5) |
| 137 | 5792 | 5 lines: "THE ANNOTATION ALREADY CONTAINS A FILE SUBTEXT" (46), "ADDING ANOTHER FILE SUBTEXT IS NOT ALLOWED" (42), "LOOK AT THE DOCUMENTATION" (25), then lengths 0 and 0 for lines 4 and 5 (their text is left as it was) |
| any other | 5792 | 5 lines of length 80: "ERROR IN TEXT OR DIMENSION SOFTWARE.", "THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS", "OR BY MODEL ACCESS FAILURE.", "PLEASE CONTACT YOUR LOCAL SUPPORT." and a blank line, each blank-padded to 80 characters |
)";

struct Line {
  std::string text;
  std::int32_t length;
  bool written;
};
// The line count comes from the number that opens the third column, the lines from the texts that
// follow, so the test can check one against the other.
struct Row {
  std::int32_t code;  // 0: any other
  std::int32_t message, lineCount;
  std::vector<Line> lines;
};

// Strips the blanks around a cell; a cell of blanks alone becomes an empty string instead of
// reaching substr with npos.
std::string cell(const std::string& s) {
  const auto b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Turns the table above into rows, keeping its order. The layout is taken as given: a cell without
// the expected number makes std::stoi throw, which fails the test.
std::vector<Row> parsePublished() {
  std::vector<Row> rows;
  std::istringstream in(kPublished);
  std::string line;
  // The heading and the rule below it carry no data.
  std::getline(in, line);
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    // Drops the leading bar, which would otherwise produce an empty first cell and shift the
    // columns by one. The row of code 2 splits into 2, 5708 and none.
    std::stringstream ss(line.substr(1));
    for (std::string c; std::getline(ss, c, '|');) cells.push_back(cell(c));
    Row r;
    r.code = cells[0] == "any other" ? 0 : std::stoi(cells[0]);
    r.message = std::stoi(cells[1]);
    const std::string& l = cells[2];
    // std::stoi stops at the first character that is no digit, so a cell starting with "5 lines:"
    // gives 5.
    r.lineCount = l == "none" ? 0 : std::stoi(l);
    const bool all80 = l.find("of length 80") != std::string::npos;
    // Each quoted text, with the length written after it: "(length N)" or "(N)".
    for (std::size_t at = l.find('"'); at != std::string::npos; at = l.find('"', at)) {
      const std::size_t end = l.find('"', at + 1);
      Line line{l.substr(at + 1, end - at - 1), 80, true};
      // Steps over the closing quote; the next search would otherwise take it for an opening one.
      at = end + 1;
      if (!all80) {
        const std::size_t open = l.find('(', at);
        std::size_t digits = open + 1;
        // Covers both spellings: in "(length 11)" the seven characters of the word and its blank
        // are skipped, in "(46)" the digits follow the bracket directly.
        if (l.compare(digits, 7, "length ") == 0) digits += 7;
        line.length = std::stoi(l.substr(digits));
      }
      r.lines.push_back(line);
    }
    // The blank line is not quoted, so the loop cannot find it; adding it brings the generic row
    // from four lines to five.
    if (l.find("and a blank line") != std::string::npos) r.lines.push_back({"", 80, true});
    if (l.find("then lengths 0 and 0") != std::string::npos) {
      r.lines.push_back({"", 0, false});
      r.lines.push_back({"", 0, false});
    }
    rows.push_back(r);
  }
  return rows;
}

TEST(ElementErrorTranslation, TableRowByRow) {
  const std::vector<Row> published = parsePublished();
  // Rows are compared by position, so both tables need the same size and the same order.
  ASSERT_EQ(published.size(), std::size(kor::element::kElementErrorMessages));
  for (std::size_t i = 0; i < published.size(); ++i) {
    const Row& p = published[i];
    const kor::element::ErrorMessageRow& t = kor::element::kElementErrorMessages[i];
    SCOPED_TRACE(p.code);
    EXPECT_EQ(t.code, p.code);
    EXPECT_EQ(t.message, p.message);
    EXPECT_EQ(t.lineCount, p.lineCount);
    ASSERT_EQ(p.lines.size(), static_cast<std::size_t>(p.lineCount));
    for (std::size_t k = 0; k < p.lines.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(t.lines[k].text, p.lines[k].text);
      EXPECT_EQ(t.lines[k].length, p.lines[k].length);
      EXPECT_EQ(t.lines[k].written, p.lines[k].written);
    }
    if (p.code != 0) {
      // Compares addresses: the lookup has to return this very row of the table.
      EXPECT_EQ(&kor::element::elementErrorMessage(p.code), &t);
    }
  }
  EXPECT_EQ(kor::element::elementErrorMessage(0).code, 0);
  // A code without a row of its own ends at the same catch-all row as 0.
  EXPECT_EQ(kor::element::elementErrorMessage(91).code, 0);
}

TEST(ElementErrorTranslation, AnyFailureGivesTheGenericMessageWithItsFiveLines) {
  const char* expected[5] = {
      "ERROR IN TEXT OR DIMENSION SOFTWARE.",
      "THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS",
      "OR BY MODEL ACCESS FAILURE.",
      "PLEASE CONTACT YOUR LOCAL SUPPORT.",
      "",
  };
  for (std::int32_t failed : {1, 91, -5}) {
    SCOPED_TRACE(failed);
    std::int32_t message = -1, severity = -1, first = -1, second = -1, count = -1;
    std::int32_t lengths[5] = {-1, -1, -1, -1, -1};
    // Both areas are announced with a count of 0 and must keep these values.
    std::int32_t firstArea[2] = {7, 7}, secondArea[2] = {8, 8};
    // Four characters more than the five lines need; they must still be question marks after the
    // call, which shows that nothing was written past 400.
    char lines[5 * 80 + 4];
    std::memset(lines, '?', sizeof lines);
    tcgera(&failed, &message, &severity, &first, firstArea, &second, secondArea, &count, lengths,
           lines, 80);
    EXPECT_EQ(message, 5792);
    EXPECT_EQ(severity, 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(firstArea[0], 7);
    EXPECT_EQ(firstArea[1], 7);
    EXPECT_EQ(secondArea[0], 8);
    EXPECT_EQ(secondArea[1], 8);
    EXPECT_EQ(count, 5);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(lengths[k], 80);
      std::string want(expected[k]);
      // Lines are delivered padded with blanks and without a terminating zero, so the expected
      // text is padded too and exactly 80 characters are compared.
      want.resize(80, ' ');
      EXPECT_EQ(std::string(lines + 80 * k, 80), want);
    }
    EXPECT_EQ(std::string(lines + 400, 4), "????");
  }
}

}  // namespace
