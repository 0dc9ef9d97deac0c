// Named field access, a named write that repacks the override block and the
// opening of an annotation, each against the plain work it stands for: the
// host call and the bounded read at the value's known position, unpacking
// and packing the override block alone, copying the annotation's blocks and
// standard record with one host call per block.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "blockstore/block_location.h"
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

// The typed read a caller would make who knew the value's place: the host
// call that gives the item, then the byte at its offset within the item's
// length.
std::int32_t typedReadWithHostCall(std::int32_t e, std::int32_t code, std::int64_t offset) {
  std::int32_t address = 0, length = 0;
  if (adres1(&e, &code, &address, &length) != 0 || address == 0) return -1;
  const std::int64_t base = kor::baseIndexOfAddress(address);
  if (offset < 0 || offset + 1 > 8 * static_cast<std::int64_t>(length)) return -1;
  return syrcom::dataBytes()[8 * base + offset];
}

// `tcbrte` of LTYPLM against the typed read with its host call (ratio). The
// engine's own part (engine_ns: the named read less that baseline) is set
// against a located typed read with its bound check, base and length
// reloaded each time (engine_ratio); byte_load_ns is one byte load alone.
void BM_NamedHeaderRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t e = kb::distanceDimension(1);
  const std::int64_t at = layoutPosition(tctdth, blockOf(e, 160), 1, "LTYPLM");
  const std::int64_t offset = at - 8 * (blockOf(e, 160) - 1);
  const std::int32_t type = 4, nwant = 1;
  std::int32_t value = 0, nout = 0, status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrte(&e, "LTYPLM", &type, &nwant, &value, &nout, &status, 6);
        benchmark::DoNotOptimize(value);
      },
      [&] { benchmark::DoNotOptimize(typedReadWithHostCall(e, 160, offset)); });
  std::int64_t base = blockOf(e, 160) - 1, length = static_cast<std::int64_t>(host::fixture::item(e, 160).size());
  const double located = kb::nanosecondsPerCall([&] {
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(length);
    std::int32_t v = offset + 1 <= length ? syrcom::dataBytes()[8 * base + offset] : -1;
    benchmark::DoNotOptimize(v);
  });
  const double byteLoad = kb::nanosecondsPerCall([&] {
    std::int32_t direct = syrcom::dataBytes()[at];
    benchmark::DoNotOptimize(direct);
  });
  const double own = state.counters["ratio"] * state.counters["baseline_ns"];
  const double engine = own - state.counters["baseline_ns"];
  state.counters["engine_ns"] = engine;
  state.counters["located_ns"] = located;
  state.counters["engine_ratio"] = engine / located;
  state.counters["byte_load_ns"] = byteLoad;
  if (value != 1 || typedReadWithHostCall(e, 160, offset) != 1) state.SkipWithError("LTYPLM read back wrong");
}
BENCHMARK(BM_NamedHeaderRead);

// LTYPLM and LVISUA read in turn, so that no read asks for the name the
// read before it found: against the same two typed reads with their host
// calls.
void BM_NamedHeaderReadTwoNames(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const std::int32_t e = kb::distanceDimension(1);
  const std::int64_t block = blockOf(e, 160);
  const std::int64_t type = layoutPosition(tctdth, block, 1, "LTYPLM") - 8 * (block - 1);
  const std::int64_t visua = layoutPosition(tctdth, block, 1, "LVISUA") - 8 * (block - 1);
  const std::int32_t asked = 4, nwant = 1;
  std::int32_t value = 0, nout = 0, status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrte(&e, "LTYPLM", &asked, &nwant, &value, &nout, &status, 6);
        benchmark::DoNotOptimize(value);
        tcbrte(&e, "LVISUA", &asked, &nwant, &value, &nout, &status, 6);
        benchmark::DoNotOptimize(value);
      },
      [&] {
        benchmark::DoNotOptimize(typedReadWithHostCall(e, 160, type));
        benchmark::DoNotOptimize(typedReadWithHostCall(e, 160, visua));
      });
  tcbrte(&e, "LVISUA", &asked, &nwant, &value, &nout, &status, 6);
  if (status != 0 || value != typedReadWithHostCall(e, 160, visua)) state.SkipWithError("LVISUA read back wrong");
}
BENCHMARK(BM_NamedHeaderReadTwoNames);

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
  state.counters["per_record_ns"] = state.counters["ratio"] * state.counters["baseline_ns"] / n;
}
BENCHMARK(BM_NamedTextRecordsRead)->Arg(20)->Arg(50)->Arg(100)->Arg(200);

// LTYELM of text-line elements 1..N in one call (tcbrte), against N reads at
// their positions.
void BM_NamedTextLinesRead(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = kb::distanceDimension(n);
  std::vector<std::int64_t> at;
  for (std::int32_t k = 1; k <= n; ++k) at.push_back(layoutPosition(tctdtx, blockOf(e, 166), k, "LTYELM"));
  const std::int32_t type = 1;
  std::vector<std::uint8_t> values(static_cast<std::size_t>(n));
  std::int32_t nout = 0, status = 0;
  kb::runAgainst(
      state,
      [&] {
        tcbrte(&e, "LTYELM", &type, &n, values.data(), &nout, &status, 6);
        benchmark::DoNotOptimize(values.data());
      },
      [&] {
        for (std::size_t k = 0; k < at.size(); ++k) values[k] = syrcom::dataBytes()[at[k]];
        benchmark::DoNotOptimize(values.data());
      });
  state.counters["per_record_ns"] = state.counters["ratio"] * state.counters["baseline_ns"] / n;
  if (nout != n) state.SkipWithError("text-line kinds not all read");
}
BENCHMARK(BM_NamedTextLinesRead)->Arg(20)->Arg(50)->Arg(200);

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
// all its blocks and the standard record, with one adres1 per block. A
// dimension of one text-line element in the same drawing is opened as well:
// per_further_line_ns is what each further element adds.
void BM_OpenDimension(benchmark::State& state) {
  kb::freshDrawingWithIso();
  const auto lines = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = kb::distanceDimension(lines);
  const std::int32_t one = kb::distanceDimension(1);
  std::vector<std::int32_t> codes;
  std::size_t total = 0;
  for (std::int32_t code = 160; code <= 167; ++code) {
    if (!host::fixture::hasItem(e, code)) continue;
    codes.push_back(code);
    total += host::fixture::item(e, code).size();
  }
  std::vector<unsigned char> copy(total);
  static unsigned char record[kor::ctx::kStandardRecordBytes];
  const std::int32_t member = 1, scale = 1;
  const std::int64_t noKey[8] = {};
  std::int32_t status = 0;
  kb::runAgainst(
      state, [&] { tcbgtr(&e, &member, noKey, &scale, &status); },
      [&] {
        std::size_t at = 0;
        for (std::int32_t code : codes) {
          std::int32_t address = 0, length = 0, element = e;
          if (adres1(&element, &code, &address, &length) != 0 || address == 0) continue;
          const std::size_t bytes = 8 * static_cast<std::size_t>(length);
          std::memcpy(copy.data() + at, syrcom::dataBytes() + 8 * kor::baseIndexOfAddress(address),
                      std::min(bytes, total - at));
          at += std::min(bytes, total - at);
        }
        std::memcpy(record, kor::ctx::parameterSet().body, sizeof record);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(record);
      });
  if (status != 0) state.SkipWithError("tcbgtr failed");
  const double own = state.counters["ratio"] * state.counters["baseline_ns"];
  const double single = kb::nanosecondsPerCall([&] { tcbgtr(&one, &member, noKey, &scale, &status); });
  state.counters["one_line_ns"] = single;
  if (lines > 1) state.counters["per_further_line_ns"] = (own - single) / (lines - 1);
  state.counters["block_bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_OpenDimension)->Arg(1)->Arg(20)->Arg(100)->Arg(250);

}  // namespace
