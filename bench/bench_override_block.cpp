#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>

#include "bench/bench_support.h"

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"

// Packing and unpacking the widest override image of the system block
// (every flag set, the most demanding switches), against a plain copy of the
// standard record they walk over.
namespace {

void prepare() {
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  for (int i = 32; i < 4704; ++i) set.body[i] = static_cast<unsigned char>(i * 13);
  std::memset(set.body + 4704, 255, 769);
  set.typeCode = 2;
  set.ltyslm = 2;
  set.lmofun = 2;
  for (int s = 0; s < kor::ctx::kSwitchCount; ++s) set.switches[s] = 255;
  set.switches[kor::ctx::kLvmeca] = 0;
  set.entityKey[1] = 800001;
}

}  // namespace

namespace {
// The baseline of the widest image: a plain copy of the standard record.
void copyRecord() {
  static unsigned char copy[6256];
  std::memcpy(copy, kor::ctx::parameterSet().body, sizeof copy);
  benchmark::DoNotOptimize(copy);
}
}  // namespace

static void BM_OverridePack(benchmark::State& state) {
  prepare();
  const std::int32_t key = -99;
  std::int32_t status = 0;
  kor::bench::runAgainst(state, [&] { benchmark::DoNotOptimize(tctcom(&key, &status)); }, copyRecord);
}
BENCHMARK(BM_OverridePack);

static void BM_OverrideUnpack(benchmark::State& state) {
  prepare();
  const std::int32_t key = -99;
  std::int32_t status = 0;
  tctcom(&key, &status);
  kor::bench::runAgainst(state, [&] { benchmark::DoNotOptimize(tctdcp(&key, &status)); }, copyRecord);
}
BENCHMARK(BM_OverrideUnpack);

// An override block of 50 own values: the widest switches of prepare(), the
// element-parameter flags cleared, then set name by name in dictionary order
// until the packing stores 50 values. Packing and unpacking it, against a
// plain copy of its packed image.
namespace {

constexpr int kOwnValues = 50;

// Sets up the parameter set; answers the number of packed values and the
// image's size in bytes.
std::pair<int, std::size_t> prepareOwnValues() {
  prepare();
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  std::memset(set.body + 4704, 0, 769);
  const auto stored = [] {
    const kor::ovr::SectionCounts c = kor::ovr::demandedCounts();
    int n = 0;
    for (int v : c.n) n += v;
    return n;
  };
  for (std::size_t row = 0; row < kor::sDictionaryName.size() && stored() < kOwnValues; ++row) {
    if (kor::sDictionaryOccurrence[row] != 1) continue;
    const std::string name(kor::sDictionaryName[row].data(), 6);
    const int flag = kor::ovr::flagOffset(name.c_str(), 1);
    if (flag < 4704) continue;
    const unsigned char was = set.body[flag];
    set.body[flag] = 255;
    if (stored() > kOwnValues) set.body[flag] = was;  // a family that would overshoot
  }
  const kor::ovr::SectionCounts c = kor::ovr::demandedCounts();
  const std::size_t bytes = 4 * c.n[2] + 4 * c.n[3] + 2 * c.n[4] + c.n[5] + c.n[6];
  return {stored(), 8 * (3 + c.n[0] + c.n[1] + bytes / 8)};
}

template <class F>
void againstImageCopy(benchmark::State& state, F&& f) {
  const auto [values, bytes] = prepareOwnValues();
  const std::int32_t key = -99;
  std::int32_t status = 0;
  tctcom(&key, &status);
  const unsigned char* image = syrcom::dataBytes() + 8 * (kor::ctx::parameterSet().entityKey[1] - 1);
  static unsigned char copy[8192];
  kor::bench::runAgainst(state, f, [&] {
    std::memcpy(copy, image, bytes);
    benchmark::DoNotOptimize(copy);
  });
  state.counters["own_values"] = values;
  state.counters["image_bytes"] = static_cast<double>(bytes);
}

void BM_OverridePack50(benchmark::State& state) {
  const std::int32_t key = -99;
  std::int32_t status = 0;
  againstImageCopy(state, [&] { benchmark::DoNotOptimize(tctcom(&key, &status)); });
}
BENCHMARK(BM_OverridePack50);

void BM_OverrideUnpack50(benchmark::State& state) {
  const std::int32_t key = -99;
  std::int32_t status = 0;
  againstImageCopy(state, [&] { benchmark::DoNotOptimize(tctdcp(&key, &status)); });
}
BENCHMARK(BM_OverrideUnpack50);

void BM_OverridePackUnpack50(benchmark::State& state) {
  const std::int32_t key = -99;
  std::int32_t status = 0;
  againstImageCopy(state, [&] {
    tctcom(&key, &status);
    benchmark::DoNotOptimize(tctdcp(&key, &status));
  });
}
BENCHMARK(BM_OverridePackUnpack50);

}  // namespace
