// Test base for routines that take work areas: every routine gives back what
// it takes, on every exit, so each test ends with none held.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/fixture.h"
#include "host/fixture_blocks.h"

namespace kor::test {

class LeakCheckedTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(host::fixture::liveWorkAreas(), 0u); }
};

// A new annotation element (type 98) holding the block as its item `code`.
inline std::int32_t annotationWith(std::int32_t code, const host::fixture::Block& block) {
  const std::int32_t e = host::fixture::createElement(98, 1);
  const std::vector<std::uint64_t> words = block.words();
  host::fixture::putItemWords(e, code, words);
  return e;
}

}  // namespace kor::test
