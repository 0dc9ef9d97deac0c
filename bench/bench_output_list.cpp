// The output primitive list of a plain distance dimension, laid into the
// work store once: each iteration assembles it and walks every text,
// polyline and contour through the accessors as a host does, then ends the
// list. The baseline copies the work store the assembly reads and the
// words of the finished list. And the whole display road of a distance
// dimension with and without tolerances, made through the element
// interface: run, read out and ended per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include <vector>

#include "bench/bench_support.h"
#include "bridge/bridge.h"
#include "element/create/element_create.h"
#include "host/modbase.h"
#include "host/syrcom.h"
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

// A distance dimension of 123.456 shown at three decimals, two extension
// lines and two arrowheads, made once through the element interface under
// ISO of the default project; with TOLERANCE its deviations +0.02 and -0.01
// through the project's first tolerance description.
std::int32_t visualisedDistance(bool tolerance) {
  kor::bench::freshDrawingWithIso();
  const std::int32_t mode = 2, type = 4, one = 1;
  std::int32_t status = 0;
  for (const auto& [name, value] : {std::pair<const char*, std::int32_t>{"UMODTO", tolerance ? 2 : 1},
                                    {"UNMDTE", 1}})
    kor::bench::require(tcbmuv(&mode, name, &type, &one, &one, &value, &status, 6), name);
  std::int32_t triple[3] = {1, 1, 1};
  const std::int32_t geometryKind = 1, pair[2] = {1, 2}, choice[3] = {1, 1, 1}, words[2] = {1, 2};
  const std::int32_t kindPairs[4] = {1, 1, 1, 1}, curveLength = 0, shape = 1, lines = 2, version = 62140;
  const double points[6] = {0, 0, 123.456, 0, 61.728, 0};
  const double triples[12] = {0, -10, 0, -10, 0, -10, 123.456, -10, 123.456, -10, 123.456, -10};
  const double value = 123.456, writerWord = 0;
  std::int32_t e = -1;
  kor::bench::require(tcgcot(triple, &one, &geometryKind, pair, points, &curveLength, nullptr, nullptr, &shape,
                             &writerWord, &lines, words, triples, choice, kindPairs, &one, &one, &value,
                             &version, &e, &status),
                      "tcgcot");
  kor::bench::writeRealAt(e, "LVAPRE", 1, 0.001);
  if (tolerance) {
    kor::bench::writeRealAt(e, "LTOLER", 1, 0.02);
    kor::bench::writeRealAt(e, "LTOLER", 2, -0.01);
  }
  return e;
}

// The annotation's blocks (items 160 to 167) as they lie in the model.
struct Blocks {
  std::vector<std::pair<const std::uint64_t*, std::size_t>> items;
  std::size_t words = 0;
};
Blocks blocksOf(std::int32_t e) {
  Blocks b;
  for (std::int32_t code = 160; code <= 167; ++code) {
    std::int32_t address = 0, length = 0;
    if (adres1(&e, &code, &address, &length) != 0 || length <= 0) continue;
    b.items.emplace_back(syrcom::data + syrcom::baseW() + address - 1, static_cast<std::size_t>(length));
    b.words += static_cast<std::size_t>(length);
  }
  return b;
}

// Each iteration draws the prepared dimension (v2sco3), walks every text,
// polyline and contour through the accessors as a host does and ends the
// run (v2sco4). The baseline copies the annotation's blocks and the words of
// the finished list.
void visualiseDistance(benchmark::State& state, bool tolerance) {
  std::int32_t e = visualisedDistance(tolerance);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  if (ready != 1) {
    state.SkipWithError("the dimension could not be prepared");
    return;
  }
  const std::int32_t one = 1, noteFrames = 0;
  const Blocks blocks = blocksOf(e);
  std::vector<std::uint64_t> copy(blocks.words);
  static std::int32_t listCopy[kor::vis::kOutputStaticWords];
  std::int32_t primitives = 0;
  kor::bench::runAgainst(
      state,
      [&] {
        v2sco3(&e, &one, &one, &noteFrames, &e);
        primitives = walkList();
        v2sco4();
      },
      [&] {
        std::uint64_t* to = copy.data();
        for (const auto& [from, n] : blocks.items) {
          std::memcpy(to, from, n * sizeof(std::uint64_t));
          to += n;
        }
        std::memcpy(listCopy, kor::vis::outputArea().storage, sizeof listCopy);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(listCopy);
      });
  state.counters["primitives"] = primitives;
}

void BM_VisualiseDistanceWithTolerance(benchmark::State& state) { visualiseDistance(state, true); }
BENCHMARK(BM_VisualiseDistanceWithTolerance);
void BM_VisualiseDistanceWithoutTolerance(benchmark::State& state) { visualiseDistance(state, false); }
BENCHMARK(BM_VisualiseDistanceWithoutTolerance);

}  // namespace
