// The output primitive list of a plain distance dimension, laid into the
// work store once: each iteration assembles it and walks every text,
// polyline and contour through the accessors as a host does, then ends the
// list. The baseline copies the work store the assembly reads and the
// words of the finished list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "bench/bench_support.h"
#include "tests/visualisation/list_fixture.h"
#include "visualisation/visualisation.h"

namespace {

// Reads every item as a host does; answers the number of primitives.
std::int32_t walkList() {
  std::int32_t primitives = 0;
  double values[64];
  for (std::int32_t kind : {1, 2, 3}) {
    std::int32_t n = 0;
    tcvcod(&kind, &n);
    for (std::int32_t i = 1; i <= n; ++i, ++primitives) {
      float width;
      std::int32_t word, f1 = 0, f2 = 0, f3 = 0, colour, key, selected;
      tcvcob(&kind, &i, &width, &word, &f1, &f2, &f3, &colour);
      tcvcoj(&kind, &i, &key);
      tcvcoe(&kind, &i, &selected);
      if (kind == 1) {
        char font[8], chars[64];
        std::int32_t count;
        tcvcof(&i, font, &count, chars, sizeof font, sizeof chars);
        float anchor[2], height, angle, m1, m2, slant;
        std::int32_t w1, w2, fontKind, w3;
        tcvcoz(&i, anchor, &height, &w1, &w2, &fontKind, &w3, &angle, &m1, &m2, &slant);
        benchmark::DoNotOptimize(chars);
        continue;
      }
      std::int32_t runs = 0;
      tcvcoh(&kind, &i, &runs);
      for (std::int32_t r = 1; r <= runs; ++r) {
        std::int32_t code, count;
        tcvcog(&kind, &i, &r, &code, &count);
        tcvcoi(&kind, &i, &r, &count, values);
        benchmark::DoNotOptimize(values);
      }
    }
  }
  return primitives;
}

void BM_AssembleAndReadPlainDimension(benchmark::State& state) {
  kor::test::ListFixture f;
  kor::test::layPlainDimension(f);
  std::int32_t primitives = 0;
  static kor::vis::WorkStore copy;
  static std::int32_t listCopy[kor::vis::kOutputStaticWords];
  kor::bench::runAgainst(
      state,
      [&] {
        f.assemble();
        primitives = walkList();
        tcvcoa();
      },
      [&] {
        std::memcpy(copy.words, kor::vis::workStore().words, sizeof copy.words);
        std::memcpy(listCopy, kor::vis::outputArea().storage, sizeof listCopy);
        benchmark::DoNotOptimize(copy.words);
        benchmark::DoNotOptimize(listCopy);
      });
  state.counters["primitives"] = primitives;
}
BENCHMARK(BM_AssembleAndReadPlainDimension);

}  // namespace
