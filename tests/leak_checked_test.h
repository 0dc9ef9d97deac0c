// Test base kept for fixtures that derive from it. The checks it once made
// (no work area held at the end) now run after every test, from the test
// main (tests/support/run_checks.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/fixture.h"
#include "host/fixture_blocks.h"

namespace kor::test {

using LeakCheckedTest = ::testing::Test;

// A new annotation element (type 98) holding the block as its item `code`.
inline std::int32_t annotationWith(std::int32_t code, const host::fixture::Block& block) {
  const std::int32_t e = host::fixture::createElement(98, 1);
  const std::vector<std::uint64_t> words = block.words();
  host::fixture::putItemWords(e, code, words);
  return e;
}

}  // namespace kor::test
