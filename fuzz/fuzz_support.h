// Shared set-up of the fuzz targets: every input starts from a fresh host and
// fresh process-wide caches, so an input's effect never depends on the
// inputs run before it, and every input ends with the checks every test
// ends with (no host error, no broken guard word, no work area held).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <cstdio>

#include "host/fixture.h"
#include "tests/support/run_checks.h"

namespace kor::fuzz {

// For the length of one input: the caches and the host fresh at the start;
// at the end (whatever exit the target takes) a finding stops the run.
class FreshHost {
 public:
  FreshHost() {
    kor::test::resetProcessCaches();
    host::fixture::reset();
  }
  FreshHost(const FreshHost&) = delete;
  FreshHost& operator=(const FreshHost&) = delete;
  ~FreshHost() {
    const std::string found = kor::test::endOfRunFindings();
    if (!found.empty()) {
      std::fputs(found.c_str(), stderr);
      __builtin_trap();
    }
    host::fixture::reset();
  }
};

// The input as whole 64-bit words (zero-padded), as a model item holds it.
inline std::vector<std::uint64_t> asWords(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint64_t> words((size + 7) / 8);
  auto* bytes = reinterpret_cast<unsigned char*>(words.data());
  for (std::size_t i = 0; i < size; ++i) bytes[i] = data[i];
  return words;
}

// The input read byte by byte; past its end every byte reads 0.
struct Input {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t next() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
};

}  // namespace kor::fuzz
