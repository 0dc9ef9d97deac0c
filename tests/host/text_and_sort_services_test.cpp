// The system services' text utilities and the record sort: each case worked
// out by hand from what the operations promise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "host/syrend.h"

namespace {

namespace fx = host::fixture;

TEST(TextServices, SignificantLengths) {
  struct Case {
    std::string text;
    std::int32_t plain, doubleByte;
  };
  const std::string pair = "\x81\x40";
  // The plain length stops at the last byte that is not 0x20; the double-byte length also drops
  // trailing 0x81 0x40 pairs. In the last row, 2 + 2 + 1 + 2 = 7 bytes remain after the final
  // blank goes, but blank, pair, blank, pair are all dropped in the other count, leaving 2.
  const Case cases[] = {
      {"ABC     ", 3, 3},
      {"        ", 0, 0},
      {"ABCDEFGH", 8, 8},
      {" A  B   ", 5, 5},
      {"\x88\x9f" + pair + pair + "  ", 6, 2},
      {pair + pair + pair + pair, 8, 0},
      {"\x88\x9f" + pair + " " + pair + " ", 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::int32_t eight = 8, one = 1, three = 3;
    std::int32_t n = -1, further = -1;
    ASSERT_EQ(crcsup(c.text.data(), &eight, &n, &one, 8), 0);
    EXPECT_EQ(n, c.plain);
    char out[8] = {};
    n = -1;
    ASSERT_EQ(crksup(&three, c.text.data(), &eight, out, &n, &further, 8, 1), 0);
    EXPECT_EQ(n, c.doubleByte);
    // The text is copied out whole, trailing blanks included; trimming shows in the count alone.
    EXPECT_EQ(std::string(out, 8), c.text);
    EXPECT_EQ(further, 0);
  }
  // Another mode of crksup, and refusals.
  const std::int32_t eight = 8, one = 1, two = 2, three = 3;
  std::int32_t n = -1, further = -1;
  // The 'x' fill and the -1 in `n` reveal whether a refused call wrote anything.
  char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(crksup(&two, "ABC     ", &eight, out, &n, &further, 8, 1), 1);
  EXPECT_EQ(n, -1);
  fx::refuse("crcsup");
  EXPECT_EQ(crcsup("ABC     ", &eight, &n, &one, 8), 1);
  EXPECT_EQ(n, -1);
  fx::refuse("crksup");
  EXPECT_EQ(crksup(&three, "ABC     ", &eight, out, &n, &further, 8, 1), 1);
  EXPECT_EQ(out[0], 'x');
}

TEST(TextServices, DoubleByteTest) {
  struct Case {
    std::string text;
    std::int32_t count, result, kind;
  };
  // Kind 2 means that a first byte of a pair was found, even with no second byte after it. The
  // rows probe the edges of the ranges: 0x9f, 0xe0 and 0xfc count, while 0xa0, 0xdf and 0xfd do
  // not. A negative count fails and leaves `kind` alone, whereas a count of 0 succeeds with kind
  // 1.
  const Case cases[] = {
      {"ABCD", 4, 0, 1},
      {"AB\x81\x40", 4, 0, 2},
      {"AB\x81\x40", 2, 0, 1},  // only the first COUNT bytes count
      {"\x9f", 1, 0, 2},
      {"\xa0\xdf", 2, 0, 1},    // half-width kana are single bytes
      {"\xe0", 1, 0, 2},
      {"\xfc", 1, 0, 2},
      {"\xfd\x80", 2, 0, 1},
      {"", 0, 0, 1},
      {"AB", -1, 1, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.count));
    std::int32_t kind = -7, a = -7, b = -7;
    EXPECT_EQ(crktst(c.text.data(), &c.count, &kind, &a, &b, 1), c.result);
    EXPECT_EQ(kind, c.kind);
  }
  fx::refuse("crktst");
  const std::int32_t four = 4;
  std::int32_t kind = -7, a = 0, b = 0;
  EXPECT_EQ(crktst("\x81\x40  ", &four, &kind, &a, &b, 1), 1);
  EXPECT_EQ(kind, -7);
}

TEST(TextServices, IntegerFromFourCharacters) {
  struct Case {
    const char* text;
    std::int32_t answer, value;
  };
  // Answer 0 is a number, 1 a lone star in the last column, 2 anything else. Blanks may surround
  // the digits but not split them, so " 12 " gives 12 and "1 2 " gives 2 as its answer. Unless the
  // answer is 0, `value` keeps its -1.
  const Case cases[] = {
      {"  12", 0, 12},  {"-345", 0, -345}, {"   0", 0, 0},  {"+7  ", 0, 7},  {" 12 ", 0, 12},
      {"   *", 1, -1},  {"    ", 2, -1},   {"1 2 ", 2, -1}, {"  -*", 2, -1}, {"12a ", 2, -1},
      {"   -", 2, -1},  {"*   ", 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::int32_t four = 4;
    std::int32_t value = -1, answer = -1;
    // The return code is 0 even for text that is no number; the verdict is in `answer`, so a
    // caller has to look at both.
    ASSERT_EQ(crcent(&four, c.text, &value, &answer, 4), 0);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(value, c.value);
  }
  fx::refuse("crcent");
  const std::int32_t four = 4;
  std::int32_t value = -1, answer = -1;
  EXPECT_EQ(crcent(&four, "  12", &value, &answer, 4), 1);
  EXPECT_EQ(answer, -1);
}

TEST(TextServices, IntegerIntoFourCharacters) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  // Numbers are right-aligned, and the sign takes a column: -999 just fits in four, while -1000
  // needs five and becomes stars, as 10000 does.
  const Case cases[] = {
      {1, "   1"}, {42, "  42"}, {9999, "9999"}, {-999, "-999"}, {0, "   0"},
      {10000, "****"}, {-1000, "****"},
  };
  const std::int32_t code = 103, width = 4, two = 2, one = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The two 'y' bytes lie past the field and must survive, stars included.
    char text[6] = {'x', 'x', 'x', 'x', 'y', 'y'};
    ASSERT_EQ(bcnv(&c.value, text, &code, &width, &two, &one, 4), 0);
    EXPECT_EQ(std::string(text, 6), std::string(c.text) + "yy");
  }
  char text[4] = {'x', 'x', 'x', 'x'};
  const std::int32_t value = 5, other = 104, wide = 5;
  // A code other than 103 or a width other than 4 is refused here, and the text keeps its fill.
  EXPECT_EQ(bcnv(&value, text, &other, &width, &two, &one, 4), 1);
  EXPECT_EQ(bcnv(&value, text, &code, &wide, &two, &one, 4), 1);
  fx::refuse("bcnv");
  EXPECT_EQ(bcnv(&value, text, &code, &width, &two, &one, 4), 1);
  EXPECT_EQ(std::string(text, 4), "xxxx");
}

TEST(SortServices, RecordsByKeyWordStably) {
  // Records of three words, sorted on word 2; equal keys keep their order.
  std::vector<std::int32_t> records = {
      1, 30, 100,  //
      2, 10, 200,  //
      3, 30, 300,  //
      4, -5, 400,  //
      5, 10, 500,
  };
  const std::int32_t width = 3, count = 5, key = 2;
  std::int32_t scratch = 0;
  ASSERT_EQ(sori4(records.data(), &width, &count, &key, &scratch), 0);
  // Keys 30, 10, 30, -5, 10 sort as signed numbers to -5, 10, 10, 30, 30. Whole records move with
  // their key, so the first words, which give the original order, read 4, 2, 5, 1, 3.
  EXPECT_EQ(records, (std::vector<std::int32_t>{4, -5, 400, 2, 10, 200, 5, 10, 500, 1, 30, 100,
                                                3, 30, 300}));

  // One-word records on key 1; bad arguments and a refusal move nothing.
  std::vector<std::int32_t> words = {3, 1, 2};
  const std::int32_t one = 1, three = 3, zero = 0, minus = -1;
  ASSERT_EQ(sori4(words.data(), &one, &three, &one, &scratch), 0);
  EXPECT_EQ(words, (std::vector<std::int32_t>{1, 2, 3}));
  // Deliberately out of order, so that a sort that ran despite a refusal would show.
  std::vector<std::int32_t> kept = {3, 1, 2};
  // The key counts from 1 and may not exceed the width: 0 is too low, and 3 is too high for
  // one-word records. A negative count and a zero width are refused next.
  EXPECT_EQ(sori4(kept.data(), &one, &three, &zero, &scratch), 1);
  EXPECT_EQ(sori4(kept.data(), &one, &three, &three, &scratch), 1);
  EXPECT_EQ(sori4(kept.data(), &one, &minus, &one, &scratch), 1);
  EXPECT_EQ(sori4(kept.data(), &zero, &three, &one, &scratch), 1);
  fx::refuse("sori4");
  EXPECT_EQ(sori4(kept.data(), &one, &three, &one, &scratch), 1);
  EXPECT_EQ(kept, (std::vector<std::int32_t>{3, 1, 2}));
}

}  // namespace

// The significant length of longer texts: blanks inside are kept, trailing
// blanks go however many there are, the count and the text length bound it.
TEST(TextServices, SignificantLengthOfLongTexts) {
  struct Case {
    std::string text;
    std::int32_t count, plain;
  };
  // The rows place the last significant character at and around multiples of eight: lengths 8, 9,
  // 15, 16, 17 and 24. A count of 12 looks at the first 12 characters only, of which 8 are
  // letters.
  const Case cases[] = {
      {std::string(24, ' '), 24, 0},
      {"A" + std::string(23, ' '), 24, 1},
      {std::string(8, ' ') + "B" + std::string(15, ' '), 24, 9},
      {"ABCDEFGH" + std::string(8, ' ') + "I" + std::string(7, ' '), 24, 17},
      {"ABCDEFGHIJKLMNOP" + std::string(8, ' '), 24, 16},
      {"ABCDEFGHIJKLMNO" + std::string(9, ' '), 24, 15},
      {"ABCDEFGH" + std::string(16, ' '), 12, 8},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", 24, 24},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", 40, 24},  // cut to the text's length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::int32_t one = 1;
    std::int32_t n = -1;
    // The last argument is the real length of the text, which caps a count that is too large, as
    // in the row with 40.
    ASSERT_EQ(crcsup(c.text.data(), &c.count, &n, &one, c.text.size()), 0);
    EXPECT_EQ(n, c.plain);
  }
}
