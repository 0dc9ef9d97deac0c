// The current set of the standard library, into which new elements go.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/fixture.h"
#include "host/stannor.h"

namespace kor::test {

// Makes SET the current set; the call must succeed.
inline void makeCurrentSet(std::int32_t set) {
  const std::int32_t op = 2, slot = 1;
  std::int32_t number = set;
  ASSERT_EQ(tcbcx01(&op, &slot, &number), 0);
}

// A new set made the current set, for tests that check its effect through
// the routines they run afterwards.
inline std::int32_t newCurrentSet() {
  std::int32_t set = host::fixture::createSet();
  const std::int32_t op = 2, slot = 1;
  EXPECT_EQ(tcbcx01(&op, &slot, &set), 0) << "the new set could not be made current";
  return set;
}

}  // namespace kor::test
