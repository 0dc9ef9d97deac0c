#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"

namespace {

namespace fx = host::fixture;

// A graphic block with 20 attachment lines, stored in a fresh element.
std::int32_t graphicElement() {
  fx::Block g("GRPHBLOC");
  g.set("LNBLAT", 20);
  const std::int32_t e = fx::createElement(98, 1);
  fx::putItemWords(e, 163, g.words());
  return e;
}

// Baseline: locating the block, which walks its description once.
void BM_LocateBlock(benchmark::State& state) {
  fx::reset();
  const std::int32_t e = graphicElement();
  const std::int32_t index = 1;
  std::int32_t status = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tctloc(&e, "GRPHBLOC", "GRPHBLOC", &index, &status, 8, 8));
  }
}
BENCHMARK(BM_LocateBlock);

// One value by name through the cache that one location filled.
void BM_CachedReadByName(benchmark::State& state) {
  fx::reset();
  const std::int32_t e = graphicElement();
  const std::int32_t index = 1;
  std::int32_t status = 0;
  tctloc(&e, "GRPHBLOC", "GRPHBLOC", &index, &status, 8, 8);
  const std::int32_t nwant = 1;
  unsigned char buf[8];
  std::int32_t tlen = 0, nread = 0;
  for (auto _ : state) {
    std::int32_t type = 2;
    benchmark::DoNotOptimize(
        tctlrp("GRPHBLOC", &nwant, "LNBLAT  ", &type, buf, &tlen, &nread, &status, 8, 8));
  }
}
BENCHMARK(BM_CachedReadByName);

// The same value through a description path, which walks every time.
void BM_PathRead(benchmark::State& state) {
  fx::reset();
  const std::int32_t e = graphicElement();
  const char nodes[] = "GRPHBLOCGRPHPROJ";
  const std::int16_t path[] = {2, 1, 1};
  const std::int32_t size = 8;
  unsigned char buf[8];
  std::int32_t status = 0, status2 = 0;
  for (auto _ : state) {
    std::int32_t type = 2;
    std::int32_t nb = 1;
    benchmark::DoNotOptimize(tctrpe(&e, "GRPHBLOC", nodes, path, "LNBLAT", &type, buf, &size, &nb,
                                    &status, &status2, 8, 8, 6));
  }
}
BENCHMARK(BM_PathRead);

}  // namespace
