// Renumbering of note frame points by frame kind, mode and flip.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/view_rows.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

// One renumbering call: the numbers in "in" are rewritten in place and must come out as "out". Box
// count 0 goes through tcvnum, which takes no box count, and any other count goes through tcvnu2.
struct Case {
  const char* what;
  std::int32_t kind, mode;
  std::uint8_t flip;
  std::int32_t boxes;  // 0: through tcvnum
  std::int32_t level;
  bool placed;
  std::vector<std::int32_t> in, out;
};

// Left-right swaps 1 with 4 and 5 with 7; up-down swaps 1 with 2, 3 with 4 and 6 with 8. With
// both, 1 goes to 4 and then 3, while 6 stays and then becomes 8. With three boxes, 1 becomes 20,
// corner 4 of box 3, and 13 becomes 15 within the middle box. Numbers outside the frame's range
// (0, -3, 25) stay as they are.
TEST(NotePointNumbers, RenumberingByKindModeAndFlip) {
  const std::vector<Case> cases = {
      // Rectangle: left-right, then up-down.
      {"rectangle, mode 4, flip clear", 2, 4, 0, 0, 21, false, {1, 5, 9, 2, 6, 0, -3}, {3, 7, 9, 4, 8, 0, -3}},
      {"rectangle, mode 4, flip set: up-down alone", 2, 4, 1, 0, 21, false, {1, 3, 6, 5}, {2, 4, 8, 5}},
      {"rectangle, mode 1, flip set: left-right", 2, 1, 1, 0, 21, false, {1, 5, 6, 8}, {4, 7, 6, 8}},
      {"rectangle, mode 2, flip clear", 2, 2, 0, 0, 21, false, {1, 5}, {1, 5}},
      {"rectangle, mode 3", 2, 3, 1, 0, 21, false, {1, 5}, {1, 5}},
      // Circle: only mode 4 exchanges the halves.
      {"circle, mode 4", 3, 4, 0, 0, 21, false, {1, 4, 6, 9}, {5, 8, 2, 9}},
      {"circle, mode 1", 3, 1, 1, 0, 21, false, {1, 6}, {1, 6}},
      // Underline: the older data level exchanges for mode 4 with flip
      // clear, the newer only with flip set.
      {"underline, level 21, mode 4, flip clear", 1, 4, 0, 0, 21, false, {1, 2, 3}, {2, 1, 3}},
      {"underline, level 22, mode 4, flip clear", 1, 4, 0, 0, 22, true, {1, 2, 3}, {1, 2, 3}},
      {"underline, level 22, mode 4, flip set", 1, 4, 1, 0, 22, true, {1, 2}, {2, 1}},
      {"underline, level 21, mode 1, flip set", 1, 1, 255, 0, 21, false, {1, 2}, {2, 1}},
      // GDT boxes: three boxes, 24 numbers.
      {"three boxes, mode 1, flip set", 4, 1, 1, 3, 21, false, {1, 13, 9, 6, 24, 25}, {20, 15, 12, 6, 24, 25}},
      {"three boxes, mode 4, flip clear", 4, 4, 0, 3, 21, false, {1, 13}, {20, 15}},
      {"three boxes, mode 4, flip set", 4, 4, 1, 3, 21, false, {1, 13}, {1, 13}},
      {"one box: 9 lies past it", 4, 1, 1, 1, 21, false, {1, 5, 9}, {4, 7, 9}},
      {"boxes without a box count", 4, 1, 1, 0, 21, false, {1, 13}, {1, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kor::vis::runScalars().dataLevel = c.level;
    // The placement flag is shared state, so each case sets it. At level 22 an unset flag would
    // let the view's flip replace the one passed.
    kor::vis::placementContext().matrixSet = c.placed ? 1 : 0;
    std::vector<std::int32_t> numbers = c.in;
    const std::int32_t count = static_cast<std::int32_t>(numbers.size());
    std::uint8_t flip = c.flip;
    if (c.boxes == 0)
      tcvnum(&c.mode, &flip, &c.kind, &count, numbers.data());
    else
      tcvnu2(&c.mode, &flip, &c.kind, &c.boxes, &count, numbers.data());
    EXPECT_EQ(numbers, c.out);
    EXPECT_EQ(flip, c.flip);
  }
}

// The flip argument is also an output here: the mirroring view sets its low bit, and with mode 1
// that exchanges underline points 1 and 2.
TEST(NotePointNumbers, NewerDataWithoutPlacementTakesTheViewsFlip) {
  kor::test::setViewRows(1, 0, 0, -1);  // a mirroring view
  kor::vis::runScalars().dataLevel = 22;
  const std::int32_t mode = 1, kind = 1, count = 2;
  std::int32_t numbers[2] = {1, 2};
  std::uint8_t flip = 0;
  tcvnum(&mode, &flip, &kind, &count, numbers);
  EXPECT_EQ(flip & 1, 1);
  EXPECT_EQ(numbers[0], 2);
  EXPECT_EQ(numbers[1], 1);

  // The older data keeps the flip passed.
  kor::vis::runScalars().dataLevel = 21;
  // The first call wrote to the flip, so it is cleared again. The numbers start as 2, 1 and a
  // clear flip leaves them so.
  flip = 0;
  tcvnum(&mode, &flip, &kind, &count, numbers);
  EXPECT_EQ(flip, 0);
  EXPECT_EQ(numbers[0], 2);
}

}  // namespace
