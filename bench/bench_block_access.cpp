#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/bench_support.h"
#include "blockstore/block_location.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/modbase.h"
#include "host/syrcom.h"

namespace {

namespace fx = host::fixture;

// A graphic block with 20 attachment lines, stored in a fresh element; the
// offset of its LNBLAT.
struct Graphic {
  std::int32_t element = 0;
  std::int64_t offset = 0;
  std::size_t bytes = 0;
};
Graphic graphicElement() {
  fx::Block g("GRPHBLOC");
  g.set("LNBLAT", 20);
  Graphic out;
  out.element = fx::createElement(98, 1);
  fx::putItemWords(out.element, 163, g.words());
  out.offset = g.offsetOf("", "LNBLAT");
  out.bytes = g.bytes().size();
  return out;
}

// The host call that gives the item, then the 16-bit value at its offset
// within the item's length: what a caller who knew the place would do.
std::int32_t typedReadWithHostCall(std::int32_t e, std::int64_t offset) {
  std::int32_t address = 0, length = 0;
  const std::int32_t code = 163;
  if (adres1(&e, &code, &address, &length) != 0 || address == 0) return -1;
  if (offset < 0 || offset + 2 > 8 * static_cast<std::int64_t>(length)) return -1;
  return kor::get<std::int16_t>(syrcom::dataBytes(), 8 * kor::baseIndexOfAddress(address) + offset);
}

// Locating the block, which walks its description, against the host call
// and a copy of the block's bytes.
void BM_LocateBlock(benchmark::State& state) {
  fx::reset();
  const Graphic g = graphicElement();
  const std::int32_t index = 1;
  std::int32_t status = 0;
  static unsigned char copy[4096];
  kor::bench::runAgainst(
      state, [&] { benchmark::DoNotOptimize(tctloc(&g.element, "GRPHBLOC", "GRPHBLOC", &index, &status, 8, 8)); },
      [&] {
        std::int32_t address = 0, length = 0, e = g.element;
        const std::int32_t code = 163;
        if (adres1(&e, &code, &address, &length) == 0 && address != 0)
          std::memcpy(copy, syrcom::dataBytes() + 8 * kor::baseIndexOfAddress(address),
                      std::min<std::size_t>(sizeof copy, 8 * static_cast<std::size_t>(length)));
        benchmark::DoNotOptimize(copy);
      });
}
BENCHMARK(BM_LocateBlock);

// One value by name through the cache that one location filled, against the
// bounded 16-bit read at its known place in the located block.
void BM_CachedReadByName(benchmark::State& state) {
  fx::reset();
  const Graphic g = graphicElement();
  const std::int32_t index = 1;
  std::int32_t status = 0;
  tctloc(&g.element, "GRPHBLOC", "GRPHBLOC", &index, &status, 8, 8);
  const std::int32_t nwant = 1;
  unsigned char buf[8];
  std::int32_t tlen = 0, nread = 0;
  std::int64_t base = fx::itemBase(g.element, 163), length = static_cast<std::int64_t>(g.bytes);
  kor::bench::runAgainst(
      state,
      [&] {
        std::int32_t type = 2;
        benchmark::DoNotOptimize(tctlrp("GRPHBLOC", &nwant, "LNBLAT  ", &type, buf, &tlen, &nread, &status, 8, 8));
      },
      [&] {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(length);
        std::int32_t v = g.offset + 2 <= length ? kor::get<std::int16_t>(syrcom::dataBytes(), 8 * base + g.offset) : -1;
        benchmark::DoNotOptimize(v);
      });
}
BENCHMARK(BM_CachedReadByName);

// The same value through a description path, which walks every time,
// against the host call and the bounded read at its known place.
void BM_PathRead(benchmark::State& state) {
  fx::reset();
  const Graphic g = graphicElement();
  const char nodes[] = "GRPHBLOCGRPHPROJ";
  const std::int16_t path[] = {2, 1, 1};
  const std::int32_t size = 8;
  unsigned char buf[8];
  std::int32_t status = 0, status2 = 0;
  kor::bench::runAgainst(
      state,
      [&] {
        std::int32_t type = 2;
        std::int32_t nb = 1;
        benchmark::DoNotOptimize(tctrpe(&g.element, "GRPHBLOC", nodes, path, "LNBLAT", &type, buf, &size, &nb,
                                        &status, &status2, 8, 8, 6));
      },
      [&] { benchmark::DoNotOptimize(typedReadWithHostCall(g.element, g.offset)); });
}
BENCHMARK(BM_PathRead);

}  // namespace
