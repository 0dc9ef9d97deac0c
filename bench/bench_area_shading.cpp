#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/bench_support.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/syrend.h"

namespace {

// A star-shaped contour of N points around the origin, radius 1 to 2.
std::vector<double> starRegion(int n) {
  auto countWord = [](std::uint64_t v) {
    double w;
    std::memcpy(&w, &v, 8);
    return w;
  };
  std::vector<double> r = {countWord(1), 0, 0, 0, countWord(static_cast<std::uint64_t>(n))};
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * i / n, radius = i % 2 == 0 ? 2.0 : 1.0;
    r.push_back(radius * std::cos(a));
    r.push_back(radius * std::sin(a));
  }
  return r;
}

// Hatching a 64-point star with 80 scan lines, against the baseline of one
// pass over the points per scan line (the distances the scan must look at).
void BM_HatchStar(benchmark::State& state) {
  host::fixture::reset();
  const std::vector<double> region = starRegion(64);
  const double line[3] = {0.6, 0.8, 0.0};
  const double pitch = 0.05;
  auto hatch = [&] {
    std::int32_t pile = 0, status = 0;
    shzhat(region.data(), line, &pitch, &pile, &status);
    if (pile != 0) finpil(&pile);
  };
  auto baseline = [&] {
    double sum = 0;
    for (int k = 0; k < 80; ++k)
      for (int i = 0; i < 64; ++i)
        sum += line[0] * region[5 + 2 * i] + line[1] * region[6 + 2 * i] - k * pitch;
    benchmark::DoNotOptimize(sum);
  };
  kor::bench::runAgainst(state, hatch, baseline);
}
BENCHMARK(BM_HatchStar);

}  // namespace
