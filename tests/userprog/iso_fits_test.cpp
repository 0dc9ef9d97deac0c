/*
 * Checks the conversion of a tolerance class such as "H7" and a nominal size into upper and lower
 * deviations, both for accepted classes and for each kind of refusal. The steps beneath it are
 * then called directly: the syntax check, the search for the size step and the digit test. The
 * last tests compare the built-in letter and recommendation tables with printed copies, which
 * words and parseTable turn from text into numbers. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "userprog/iso_fit_tables.h"
#include "userprog/userprog.h"

namespace {

// An accepted class has rc 0 and kind 0 or 2; a refused one has rc 1, kind 1 and the reason in
// status.
struct Result {
  std::int32_t rc, status, kind;
  double upper, lower;
};

// The tolerance must be exactly four characters, filled with blanks on the right, because the
// trailing 4 and 3 give the lengths of the two texts.
Result convert(const char* tolerance4, double size) {
  // Start values that no case expects, so an output the call fails to write shows up as a
  // mismatch.
  Result r{-7, -7, -7, -1, -1};
  r.rc = tczcvt(tolerance4, &size, "   ", &r.upper, &r.lower, &r.status, &r.kind, 4, 3);
  return r;
}

// Expected deviations in micrometres, from the published ISO 286 limit
// tables and the rules worked by hand.
struct FitCase {
  const char* tolerance;
  double size;
  double upperUm, lowerUm;
  std::int32_t kind;
};

// Some rows pin rounding and hole rules. Grade 7 at 25 is 21 wide, yet js7 gives 10 on each side,
// while js6 at 15 keeps the half of 11 as 5.5. P7 at 15 is not the plain mirror of p6: the 18 is
// reduced by the difference of grades 7 and 6, 18 - 11 = 7, giving -11. ZC10 and zc10 do mirror
// each other.
TEST(IsoFits, DeviationsOfClassesAcrossLettersAndSteps) {
  const FitCase cases[] = {
      {"h7  ", 25, 0, -21, 0},       {"H7  ", 25, 21, 0, 0},        {"H7  ", 30, 21, 0, 0},
      {"js7 ", 25, 10, -10, 0},      {"H7  ", 3150, 210, 0, 0},     {"H7  ", 15, 18, 0, 0},
      {"g6  ", 15, -6, -17, 0},      {"M6  ", 300, -9, -41, 0},     {"N9  ", 2, -4, -29, 0},
      {"J7  ", 15, 10, -8, 0},       {"K7  ", 15, 6, -12, 0},       {"K8  ", 15, 8, -19, 0},
      {"P7  ", 15, -11, -29, 0},     {"K9  ", 2, 0, -25, 0},        {"f7  ", 40, -25, -50, 0},
      {"e8  ", 100, -72, -126, 0},   {"a11 ", 100, -380, -600, 0},  {"c11 ", 50, -130, -290, 0},
      {"a11 ", 2, -270, -330, 2},    {"k6  ", 40, 18, 2, 0},        {"n6  ", 40, 33, 17, 0},
      {"p6  ", 15, 29, 18, 0},       {"s7  ", 120, 114, 79, 0},     {"u6  ", 30, 61, 48, 0},
      {"h6  ", 2000, 0, -92, 0},     {"g6  ", 1000, -26, -82, 0},   {"F7  ", 400, 119, 62, 0},
      {"R7  ", 100, -38, -73, 0},    {"S7  ", 15, -21, -39, 0},     {"C11 ", 8, 170, 80, 2},
      {"D10 ", 50, 180, 80, 0},      {"j6  ", 15, 8, -3, 0},        {"js6 ", 15, 5.5, -5.5, 0},
      {"M7  ", 15, 0, -18, 0},       {"N7  ", 15, -5, -23, 0},      {"h11 ", 25, 0, -130, 0},
      {"g8  ", 25, -7, -40, 2},      {"ZC10", 5, -80, -128, 0},     {"zc10", 5, 128, 80, 0},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::string(c.tolerance) + " at " + std::to_string(c.size));
    const Result r = convert(c.tolerance, c.size);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.kind, c.kind);
    // The call answers in millimetres, so the table's micrometres are scaled. The narrow margin
    // allows for floating-point noise only, not for a different rounding of the deviation.
    EXPECT_NEAR(r.upper, c.upperUm * 0.001, 1e-12);
    EXPECT_NEAR(r.lower, c.lowerUm * 0.001, 1e-12);
  }
}

// Status 1 means no grade digits follow the letters, 2 letters that are not in the table, 3 a
// grade outside 1 to 18, and 4 a size not above 0 or beyond 3150. Status 5 is a well-formed class
// that has no value at this size: K9 is refused at 25 but accepted at 2 in the test above.
TEST(IsoFits, RefusedTextsSizesAndClasses) {
  struct Case { const char* tolerance; double size; std::int32_t status; };
  const Case cases[] = {
      {"t6  ", 20, 5},       {"H7  ", 3150.001, 4}, {"H7  ", 0, 4},     {"H7  ", -3, 4},
      {"H01 ", 25, 3},       {"h19 ", 25, 3},       {"H0  ", 25, 3},    {"HH  ", 25, 1},
      {"Q7  ", 25, 2},       {"    ", 25, 1},       {"H   ", 25, 1},    {"Hx7 ", 25, 2},
      {"K9  ", 25, 5},       {"a11 ", 0.5, 5},      {"B10 ", 1.0, 5},   {"js14", 0.9, 5},
      {"a9  ", 600, 5},      {"cd7 ", 12, 5},       {"j9  ", 25, 5},    {"J5  ", 25, 5},
      {"K2  ", 25, 5},       {"P1  ", 25, 5},       {"v6  ", 10, 5},    {"j8  ", 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tolerance) + " at " + std::to_string(c.size));
    const Result r = convert(c.tolerance, c.size);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.kind, 1);
    // A refusal overwrites both deviations with 5.0. Zero could not mark it, being a real
    // deviation, as in the upper one of h7.
    EXPECT_EQ(r.upper, 5.0);
    EXPECT_EQ(r.lower, 5.0);
  }
}

// The position counts from 1 in the printed letter order, where each shaft letter stands just
// before its hole letter: h is 15 and H is 16. Shafts are therefore odd and holes even.
TEST(IsoFits, SyntaxCheckGivesGradeAndLetterPosition) {
  struct Case { const char* tolerance; std::int32_t grade, position; };
  const Case cases[] = {{"H7  ", 7, 16}, {"js11", 11, 55}, {"ZC10", 10, 54},
                        {"cd9 ", 9, 1},  {"h1  ", 1, 15},  {"JS18", 18, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance);
    std::int32_t grade = 0, position = 0, status = -1, kind = -1;
    EXPECT_EQ(tczchk(c.tolerance, &grade, &position, &status, &kind, 4), 0);
    EXPECT_EQ(grade, c.grade);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(status, 0);
    EXPECT_NE(kind, 1);
  }
}

// Main steps are split into finer ones: 14 and 14.5 share main step 4 but fall into steps 4 and 5.
// A size out of range returns 1 and sets both numbers to 0.
TEST(IsoFits, SizeStepsPutALimitInTheLowerStep) {
  struct Case { double size; std::int32_t main, step, rc; };
  const Case cases[] = {{0.1, 1, 1, 0},   {3, 1, 1, 0},     {3.0001, 2, 2, 0}, {30, 5, 7, 0},
                        {14, 4, 4, 0},    {14.5, 4, 5, 0},  {500, 13, 25, 0},  {500.5, 14, 26, 0},
                        {3150, 21, 41, 0}, {3150.001, 0, 0, 1}, {0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::int32_t main = -1, step = -1;
    EXPECT_EQ(tczind(&c.size, &main, &step), c.rc);
    EXPECT_EQ(main, c.main);
    EXPECT_EQ(step, c.step);
  }
}

TEST(IsoFits, DigitTest) {
  // The flag is -1 for a digit and 0 for another character, at a position counted from 1. Position
  // 0 gives -1 even for a text without digits.
  std::int32_t flag = 5;
  const std::int32_t one = 1, two = 2, zero = 0;
  tcznum("7H", &one, &flag, 2);
  EXPECT_EQ(flag, -1);
  tcznum("7H", &two, &flag, 2);
  EXPECT_EQ(flag, 0);
  tcznum("xx", &zero, &flag, 2);
  EXPECT_EQ(flag, -1);
}

// The letter table and the recommendation tables as printed.
constexpr const char* kPrintedLetters =
    "cd CD d D e E ef EF f F fg FG g G h H j J k K m M n N p P a A b B c C r R s S t T u U v V "
    "x X y Y z Z za ZA zb ZB zc ZC js JS";
// A letter's place in this list, from 1, is its column in the recommendation tables: h is 11. Here
// js follows j, whereas the letter table has it last.
constexpr const char* kAlphabetical =
    "a b c cd d e ef f fg g h j js k m n p r s t u v x y z za zb zc";

// parseTable relies on this layout: the word "grade" or "grades", the grade numbers, a colon, then
// 28 flags or "all" with one flag.
constexpr const char* kPrintedTableA = R"(
  - Table A, grades 1 to 3 and 12 to 18: 0 0 0 0 0 0 0 0 0 0 3 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
  - Table A, grade 4: 0 0 0 0 0 0 0 1 0 1 3 0 3 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0
  - Table A, grade 5: 0 0 0 0 1 3 0 3 0 3 3 1 3 3 3 3 3 3 3 1 1 1 1 0 0 0 0 0
  - Table A, grade 6: 0 0 0 0 3 3 0 3 0 3 3 3 3 3 3 3 3 3 3 3 3 3 3 1 1 0 0 0
  - Table A, grade 7: 0 0 0 0 3 3 0 3 0 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 0 0 0
  - Table A, grade 8: 0 3 3 0 3 3 0 3 0 0 3 2 3 2 2 2 2 2 0 0 1 0 1 0 2 0 0 0
  - Table A, grade 9: 3 3 3 0 3 3 0 3 0 0 3 0 3 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0
  - Table A, grade 10: 0 0 0 0 3 1 0 0 0 0 3 0 3 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0
  - Table A, grade 11: 3 3 3 0 3 0 0 0 0 0 3 0 3 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0
)";
constexpr const char* kPrintedTableB = R"(
  - Table B, grades 1, 2 and 11 to 18: all 0
  - Table B, grade 3: 0 0 0 0 0 0 3 3 3 3 3 0 3 3 3 3 3 3 0 0 0 0 0 0 0 0 0 0
  - Table B, grade 4: 0 0 0 0 0 0 1 1 1 1 3 0 3 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0
  - Table B, grade 5: 0 0 1 1 1 3 3 3 3 3 3 1 3 3 3 3 3 3 3 0 1 1 1 0 0 0 0 0
  - Table B, grade 6: 0 0 1 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 0 3 3 3 0 1 1 0 0
  - Table B, grade 7: 0 0 1 3 3 3 3 3 3 2 3 3 3 3 3 3 3 3 3 0 3 3 3 0 3 3 3 3
  - Table B, grade 8: 0 3 3 3 3 3 3 3 3 2 3 3 3 3 2 2 3 3 3 0 3 3 3 0 3 3 3 3
  - Table B, grade 9: 3 3 3 3 3 3 3 2 0 0 3 0 3 3 0 2 3 3 3 0 3 0 3 0 3 3 3 3
  - Table B, grade 10: 3 3 3 3 3 1 0 2 0 0 3 0 3 3 0 2 0 0 3 0 3 0 3 0 3 3 3 3
)";

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Rows 1..18 of a printed table: the grades named before the colon get the
// 28 flags after it ("all 0" for every column).
std::vector<std::vector<int>> parseTable(const std::string& printed) {
  // A grade that no line names keeps -1, which is no valid flag, so the comparison fails instead
  // of passing over the gap.
  std::vector<std::vector<int>> rows(18, std::vector<int>(28, -1));
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    // The raw string begins with a line break, so its first line is empty and has no colon.
    if (colon == std::string::npos) continue;
    const std::string head = line.substr(0, colon);
    std::vector<int> flags;
    for (const std::string& w : words(line.substr(colon + 1)))
      if (w != "all") flags.push_back(std::stoi(w));
    // "all 0" leaves a single flag once "all" is dropped; it is spread over the 28 columns.
    if (flags.size() == 1) flags.assign(28, flags[0]);
    std::vector<int> grades;
    // Starting at "grade" keeps the table's title out of the search for numbers.
    const auto hw = words(head.substr(head.find("grade")));
    for (std::size_t i = 0; i < hw.size(); ++i) {
      std::string w = hw[i];
      if (!w.empty() && w.back() == ',') w.pop_back();
      if (w == "to") {
        // Fills a range from the grade read just before, so "to" must follow a number. For "12 to
        // 18", 12 is already in the list, 13 to 18 are added, and the extra step of i consumes the
        // 18.
        const int to = std::stoi(hw[++i]);
        for (int g = grades.back() + 1; g <= to; ++g) grades.push_back(g);
      } else if (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0]))) {
        grades.push_back(std::stoi(w));
      }
    }
    for (int g : grades) rows[static_cast<std::size_t>(g - 1)] = flags;
  }
  return rows;
}

TEST(IsoFitTables, RecommendationTablesAsPrinted) {
  using namespace kor::userprog::fits;
  const auto a = parseTable(kPrintedTableA), b = parseTable(kPrintedTableB);
  for (int g = 0; g < 18; ++g)
    for (int c = 0; c < 28; ++c) {
      SCOPED_TRACE(testing::Message() << "grade " << g + 1 << " column " << c + 1);
      EXPECT_EQ(kRecommendedA[g][c], a[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)]);
      EXPECT_EQ(kRecommendedB[g][c], b[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)]);
    }
}

TEST(IsoFitTables, LetterTableAndAlphabeticalColumns) {
  using namespace kor::userprog::fits;
  const auto printed = words(kPrintedLetters);
  const auto alphabetical = words(kAlphabetical);
  // Stops here on unequal sizes, since the loop below indexes both tables with one counter.
  ASSERT_EQ(printed.size(), kLetters.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    std::string entry = kLetters[i];
    // One-letter entries are stored with a blank behind them, the printed ones without.
    if (entry.back() == ' ') entry.pop_back();
    EXPECT_EQ(entry, printed[i]);
  }
  // kColumn is indexed by letter pair, from 1. Pair 8 takes printed[14], which is "h", and its
  // column must be 11. A shaft absent from the alphabetical list would leave column at 0.
  for (std::size_t letter = 1; letter <= 28; ++letter) {
    const std::string shaft = printed[2 * letter - 2];
    std::size_t column = 0;
    for (std::size_t j = 0; j < alphabetical.size(); ++j)
      if (alphabetical[j] == shaft) column = j + 1;
    SCOPED_TRACE(shaft);
    EXPECT_EQ(static_cast<std::size_t>(kColumn[letter]), column);
  }
}

}  // namespace
