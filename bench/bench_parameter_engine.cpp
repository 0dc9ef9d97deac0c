// The parameter engine by code against the named parameter access call it
// stands on: a scaled length read (gyblpu) against the plain read of the
// stored value (tcbrtu), and the checked write (gybepu) against tcbmgu.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "userprog/userprog.h"

namespace {

namespace kb = kor::bench;

void BM_EngineScaledRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t mode = 1, code = 382, count = 1, one = 1, type = 8;
  std::int32_t list = 1, st = 0, status = 0, n = 0, kind = 0;
  double value = 0;
  kb::runAgainst(
      state,
      [&] {
        gyblpu(nullptr, &mode, &code, &count, &list, &value, &st, &status);
        benchmark::DoNotOptimize(value);
      },
      [&] {
        tcbrtu(&mode, "UVUWVP", &type, &one, &value, &n, &kind, &status, 6);
        benchmark::DoNotOptimize(value);
      });
  if (status != 0) state.SkipWithError("read failed");
}
BENCHMARK(BM_EngineScaledRead);

void BM_EngineCheckedWrite(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t mode = 1, code = 382, count = 1, one = 1, type = 8;
  std::int32_t list = 1, status = 0, n = 0, first = 0;
  const double value = 2.5;
  double low = 0, high = 0;
  kb::runAgainst(
      state, [&] { gybepu(nullptr, &mode, &code, &count, &list, &value, &status); },
      [&] { tcbmgu(&mode, "UVUWVP", &type, &one, &value, &n, &low, &high, &first, &status, 6); });
  if (status != 0) state.SkipWithError("write failed");
}
BENCHMARK(BM_EngineCheckedWrite);

}  // namespace
