#include <benchmark/benchmark.h>

#include <cstring>

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "host/syrcom.h"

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

static void BM_RecordCopy(benchmark::State& state) {
  prepare();
  static unsigned char copy[6256];
  for (auto _ : state) {
    std::memcpy(copy, kor::ctx::parameterSet().body, sizeof copy);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_RecordCopy);

static void BM_OverridePack(benchmark::State& state) {
  prepare();
  const std::int32_t key = -99;
  std::int32_t status = 0;
  for (auto _ : state) benchmark::DoNotOptimize(tctcom(&key, &status));
}
BENCHMARK(BM_OverridePack);

static void BM_OverrideUnpack(benchmark::State& state) {
  prepare();
  const std::int32_t key = -99;
  std::int32_t status = 0;
  tctcom(&key, &status);
  for (auto _ : state) benchmark::DoNotOptimize(tctdcp(&key, &status));
}
BENCHMARK(BM_OverrideUnpack);
