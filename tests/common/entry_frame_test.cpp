/*
 * Checks the frame that KOR_ENTRY and its end macros put round a routine: an exception thrown
 * inside becomes the result 1, or a plain return where there is no result, and a normal result
 * passes through unchanged. Sample routines set a flag before they throw, which proves that their
 * bodies ran.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "common/common.h"
#include "common/entry.h"

namespace {

// Routines framed as every exported routine is, which fail in the middle.
std::int32_t failsToAllocate(std::int32_t* reached) KOR_ENTRY {
  *reached = 1;
  throw std::bad_alloc();
} KOR_ENTRY_END

std::int32_t throwsAnything(std::int32_t* reached) KOR_ENTRY {
  *reached = 1;
  throw std::runtime_error("any");
} KOR_ENTRY_END

std::int32_t succeeds(std::int32_t* reached) KOR_ENTRY {
  *reached = 1;
  return 0;
} KOR_ENTRY_END

void failsWithoutResult(std::int32_t* reached) KOR_ENTRY {
  *reached = 1;
  throw std::bad_alloc();
} KOR_ENTRY_END_VOID

TEST(EntryFrame, AnExceptionBecomesTheFailureResultAndNeverLeaves) {
  // The operand of noexcept is not evaluated, so passing null here calls nothing.
  static_assert(noexcept(failsToAllocate(nullptr)));
  static_assert(noexcept(failsWithoutResult(nullptr)));
  std::int32_t reached = 0;
  EXPECT_EQ(failsToAllocate(&reached), 1);
  EXPECT_EQ(reached, 1);
  reached = 0;
  EXPECT_EQ(throwsAnything(&reached), 1);
  EXPECT_EQ(reached, 1);
  reached = 0;
  EXPECT_EQ(succeeds(&reached), 0);
  EXPECT_EQ(reached, 1);
  reached = 0;
  failsWithoutResult(&reached);
  EXPECT_EQ(reached, 1);
}

TEST(EntryFrame, ExportedRoutinesAreNoexcept) {
  // Checked at compile time on a real exported routine, again without calling it.
  static_assert(noexcept(tcaelr(nullptr, nullptr, nullptr, 0)));
}

}  // namespace
