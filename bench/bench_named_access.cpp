// Named field access, a named write that repacks the override block and the
// opening of an annotation, each against the plain work it stands for:
// reading the value at its layout position, unpacking and packing the
// override block alone, copying the annotation's blocks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "host/syrcom.h"

namespace {

namespace kb = kor::bench;

std::int64_t blockOf(std::int32_t e, std::int32_t code) { return host::fixture::itemBase(e, code) + 1; }

// Byte position in `data` of NAME in record RECORD of the block, by the
// block's layout dictionary.
using Layout = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*, std::int32_t*,
                                std::int32_t*, std::size_t);
std::int64_t layoutPosition(Layout layout, std::int64_t block, std::int32_t record, const char* name) {
  std::int32_t pos = 0, status = 0;
  kb::require(layout(&block, &record, name, &pos, &status, 6), name);
  if (pos <= 0) throw std::runtime_error(name);
  return 8 * (block - 1) + pos - 1;
}

// ---- Reading a header field ----------------------------------------------

void BM_NamedHeaderRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t e = kb::distanceDimension(1);
  const std::int64_t at = layoutPosition(tctdth, blockOf(e, 160), 1, "LTYPLM");
  const std::int32_t type = 4, nwant = 1;
  std::int32_t value = 0, nout = 0, status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrte(&e, "LTYPLM", &type, &nwant, &value, &nout, &status, 6);
        benchmark::DoNotOptimize(value);
      },
      [&] {
        std::int32_t direct = syrcom::dataBytes()[at];
        benchmark::DoNotOptimize(direct);
      });
  if (value != 1) state.SkipWithError("LTYPLM read back wrong");
}
BENCHMARK(BM_NamedHeaderRead);

// ---- Reading a field of the N-th text record -------------------------------

// One value of the last of N text records (tcbrue), against the 32-bit real
// read at its position.
void BM_NamedTextRecordRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = kb::textAnnotation(n);
  const std::int64_t at = layoutPosition(tctdte, blockOf(e, 165), n, "LECLAR");
  const std::int32_t type = 5, nbdim = 1;
  float value = 0;
  std::int32_t status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrue(&e, "LECLAR", &type, &nbdim, &n, &value, &status, 6);
        benchmark::DoNotOptimize(value);
      },
      [&] {
        float direct = kor::get<float>(syrcom::dataBytes(), at);
        benchmark::DoNotOptimize(direct);
      });
}
BENCHMARK(BM_NamedTextRecordRead)->Arg(1)->Arg(20)->Arg(100)->Arg(200);

// The field of records 1..N in one call (tcbrte), against N reads at their
// positions.
void BM_NamedTextRecordsRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = kb::textAnnotation(n);
  std::vector<std::int64_t> at;
  for (std::int32_t k = 1; k <= n; ++k) at.push_back(layoutPosition(tctdte, blockOf(e, 165), k, "LECLAR"));
  const std::int32_t type = 5;
  std::vector<float> values(static_cast<std::size_t>(n));
  std::int32_t nout = 0, status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrte(&e, "LECLAR", &type, &n, values.data(), &nout, &status, 6);
        benchmark::DoNotOptimize(values.data());
      },
      [&] {
        for (std::size_t k = 0; k < at.size(); ++k) values[k] = kor::get<float>(syrcom::dataBytes(), at[k]);
        benchmark::DoNotOptimize(values.data());
      });
}
BENCHMARK(BM_NamedTextRecordsRead)->Arg(20)->Arg(100)->Arg(200);

// ---- A named write that repacks the override block -------------------------

void BM_NamedWriteWithRepack(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t e = kb::distanceDimension(1);
  kb::runAgainst(
      state, [&] { kb::writeInt(e, "LTYPLM", 1); },
      [&] {
        std::int32_t status = 0;
        tctdcp(&e, &status);
        tctcom(&e, &status);
      });
}
BENCHMARK(BM_NamedWriteWithRepack);

// ---- Opening an annotation ------------------------------------------------

// A dimension with N text-line elements opened (tcbgtr), against copying
// all its blocks.
void BM_OpenDimension(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const auto lines = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = kb::distanceDimension(lines);
  std::vector<std::pair<std::int64_t, std::size_t>> blocks;
  std::size_t total = 0;
  for (std::int32_t code = 160; code <= 167; ++code) {
    if (!host::fixture::hasItem(e, code)) continue;
    const std::size_t bytes = host::fixture::item(e, code).size();
    blocks.emplace_back(host::fixture::itemBase(e, code), bytes);
    total += bytes;
  }
  std::vector<unsigned char> copy(total);
  const std::int32_t member = 1, scale = 1;
  const std::int64_t noKey[8] = {};
  std::int32_t status = 0;
  kb::runAgainst(
      state, [&] { tcbgtr(&e, &member, noKey, &scale, &status); },
      [&] {
        std::size_t at = 0;
        for (const auto& [base, bytes] : blocks) {
          std::memcpy(copy.data() + at, syrcom::dataBytes() + 8 * base, bytes);
          at += bytes;
        }
        benchmark::DoNotOptimize(copy.data());
      });
  state.counters["block_bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_OpenDimension)->Arg(20)->Arg(100)->Arg(250);

}  // namespace
