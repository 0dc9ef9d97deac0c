/*
 * Checks the text copy entries, which move bytes unchanged and report counts and flags through
 * pointers. The targets are filled with dots, so the tests can see where a copy stopped and that a
 * refused call wrote nothing. The lengths of the texts and targets go by value at the end of the
 * argument lists and limit the copy, whatever count is asked for.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/common.h"

TEST(TextCopies, DoubleByteCopiesKeepTheBytes) {
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry == 0 ? "kjstki" : "kjstko");
    // Gives both entries one signature; kjstko takes one more pointer than kjstki, passed as null.
    auto call = [&](std::int32_t count, std::int32_t test, char* target, std::size_t targetLength,
                    std::int32_t& targetCount, std::int32_t* flags) {
      const char text[] = "ABCDEF";
      return entry == 0 ? kjstki(text, &count, &test, nullptr, target, &targetCount, &flags[0],
                                 &flags[1], &flags[2], 6, targetLength)
                        : kjstko(text, &count, &test, nullptr, nullptr, target, &targetCount,
                                 &flags[0], &flags[1], &flags[2], 6, targetLength);
    };
    char target[8];
    std::memset(target, '.', sizeof target);
    std::int32_t targetCount = 0, flags[3] = {9, 9, 9};
    EXPECT_EQ(call(4, 1, target, 8, targetCount, flags), 0);
    EXPECT_EQ(std::string(target, 8), "ABCD....");
    EXPECT_EQ(targetCount, 4);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 0);
    // Test not above 0: nothing copied.
    std::memset(target, '.', sizeof target);
    EXPECT_EQ(call(4, 0, target, 8, targetCount, flags), 0);
    EXPECT_EQ(target[0], '.');
    // A negative count fails and copies nothing.
    EXPECT_EQ(call(-1, 1, target, 8, targetCount, flags), 1);
    EXPECT_EQ(targetCount, -1);
    EXPECT_EQ(target[0], '.');
    // Never past the target or the text.
    EXPECT_EQ(call(50, 1, target, 3, targetCount, flags), 0);
    EXPECT_EQ(std::string(target, 8), "ABC.....");
  }
}

TEST(TextCopies, CodeSetCopies) {
  const char text[] = "HELLO";
  char target[8];
  std::memset(target, '.', sizeof target);
  std::int32_t count = 5, again = 0, conversion = 0, targetCount = 0;
  EXPECT_EQ(esctsp(text, &count, "QXUS    ", &again, &conversion, target, &targetCount, 5, 8, 8),
            0);
  EXPECT_EQ(again, 5);
  EXPECT_EQ(targetCount, 5);
  EXPECT_EQ(conversion, -1);
  EXPECT_EQ(std::string(target, 6), "HELLO.");
  count = -2;
  std::memset(target, '.', sizeof target);
  EXPECT_EQ(esctsp(text, &count, "QXUS    ", &again, &conversion, target, &targetCount, 5, 8, 8),
            1);
  EXPECT_EQ(target[0], '.');

  count = 3;
  // esctps checks both counts: the valid 3 is still reported, but the negative second one stops
  // the copy.
  std::int32_t second = -1;
  EXPECT_EQ(esctps("QXUS    ", text, &count, &second, &conversion, target, &targetCount, 8, 5, 8),
            1);
  EXPECT_EQ(targetCount, 3);
  EXPECT_EQ(target[0], '.');
  second = 3;
  EXPECT_EQ(esctps("QXUS    ", text, &count, &second, &conversion, target, &targetCount, 8, 5, 8),
            0);
  EXPECT_EQ(std::string(target, 4), "HEL.");
  count = 9;  // beyond the text: only its five bytes
  std::memset(target, '.', sizeof target);
  // targetCount repeats the 9 asked for, not the 5 bytes copied. The second count is still 3 and
  // does not shorten this copy.
  EXPECT_EQ(esctpp("QXUS    ", "KANJ    ", text, &count, &second, &conversion, target,
                   &targetCount, 8, 8, 5, 8),
            0);
  EXPECT_EQ(std::string(target, 6), "HELLO.");
  EXPECT_EQ(targetCount, 9);
}

TEST(TextCopies, FontRecordsAreAllEmpty) {
  // Starting from 7 shows that all three outputs are written, the zeros included.
  std::int32_t kind = 7, flag = 7, value = 7;
  EXPECT_EQ(esrfic("QXUS    ", &kind, &flag, &value, 8), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(value, 0);
}
