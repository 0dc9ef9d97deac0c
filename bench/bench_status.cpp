#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_support.h"
#include "common/failure_report.h"

// A failure report against a plain 80-byte copy of the same message.
static void BM_FailureReport(benchmark::State& state) {
  std::int32_t status = 0;
  char area[80];
  const char msg[] = "ERREUR TCTLOC";
  kor::bench::runAgainst(
      state,
      [&] { benchmark::DoNotOptimize(kor::reportCalleeFailure(&status, 5, "tctloc", kor::kFamilyBlockStore, status)); },
      [&] {
        std::memset(area, ' ', sizeof area);
        std::memcpy(area, msg, sizeof msg - 1);
        benchmark::DoNotOptimize(area);
      });
}
BENCHMARK(BM_FailureReport);
