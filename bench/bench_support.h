// Shared set-up of the benchmarks that work on annotations built the way the
// element interface builds them, and the ratio counters: a benchmark times
// its own baseline in the same run and reports its time against it.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/stannor.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/paramaccess.h"

namespace kor::bench {

// Nanoseconds per call of F, timed over at least 20 ms.
template <class F>
double nanosecondsPerCall(F&& f) {
  using Clock = std::chrono::steady_clock;
  long calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    for (int i = 0; i < 256; ++i) f();
    calls += 256;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(20));
  return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(calls);
}

// Runs the benchmark loop over F, then reports the baseline's time per call
// and the ratio of F's time to it.
template <class F, class B>
void runAgainst(benchmark::State& state, F&& f, B&& baseline) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (auto _ : state) f();
  const double own = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                     static_cast<double>(state.iterations());
  const double base = nanosecondsPerCall(baseline);
  state.counters["baseline_ns"] = base;
  state.counters["ratio"] = own / base;
}

inline void require(std::int32_t result, const char* what) {
  if (result != 0) throw std::runtime_error(what);
}

// A fresh drawing with ISO current, as the host starts one.
inline void freshDrawingWithIso() {
  host::fixture::reset();
  tcbinl();
  const std::int32_t set = host::fixture::createSet();
  const std::int32_t put = 2, slot = 1;
  std::int32_t number = set, status = 0;
  require(tcbcx01(&put, &slot, &number), "tcbcx01");
  const std::string iso = padded("ISO", 16);
  require(tcbcus(iso.data(), &status, 16), "tcbcus");
  require(tcbect(&status), "tcbect");
}

inline void writeInt(std::int32_t e, const char* name, std::int32_t value) {
  const std::int32_t type = 4, n = 1;
  std::int32_t nout = 0, status = 0;
  require(tcbmte(&e, name, &type, &n, &value, &nout, &status, 6), name);
}
inline void writeRealAt(std::int32_t e, const char* name, std::int32_t record, double value) {
  const std::int32_t type = 8, nbdim = 1;
  std::int32_t status = 0;
  require(tcbmue(&e, name, &type, &nbdim, &record, &value, &status, 6), name);
}

// A new annotation of type TYPE with the blocks FLAGS ask for (LEXOVE ..
// LEXSYS, 2 for a block), in standard 1.
inline std::int32_t newAnnotation(std::array<std::int32_t, 8> flags, std::int32_t type) {
  const std::int32_t subtype = 1;
  std::int32_t nblocks = 0, e = 0, status = 0;
  require(tcbcbe(flags.data(), &subtype, &nblocks, &e, &status), "tcbcbe");
  unsigned char record[header::kRecordBytes] = {};
  const std::int32_t one = 1, two = 2, version = 62140;
  require(tcbhea(&e, &one, record, &version, &status), "tcbhea");
  put<std::int32_t>(record, header::kLtyplm, type);
  require(tcbhea(&e, &two, record, &version, &status), "tcbhea");
  return e;
}

// A distance dimension of one value with two tolerances and LINES
// text-line elements.
inline std::int32_t distanceDimension(std::int32_t lines) {
  const std::int32_t e = newAnnotation({2, 2, 2, 2, 2, 1, 2, 1}, 1);
  writeInt(e, "LNBVAL", 1);
  writeRealAt(e, "LVALUE", 1, 42.5);
  writeInt(e, "LNBTOL", 2);
  writeRealAt(e, "LTOLER", 1, 0.1);
  writeRealAt(e, "LTOLER", 2, -0.05);
  writeInt(e, "LNLTAB", lines);
  return e;
}

// A text annotation of COUNT texts of different lengths.
inline std::int32_t textAnnotation(std::int32_t count) {
  const std::int32_t e = newAnnotation({2, 2, 1, 1, 1, 2, 2, 1}, 9);
  writeInt(e, "LNBTXT", count);
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::string text = "TEXT " + std::string(static_cast<std::size_t>(k % 7 + 1), 'X');
    const std::int32_t type = 10 + static_cast<std::int32_t>(text.size()), nbdim = 1, graphic = 1;
    std::int32_t status = 0;
    require(tcbmuk(&e, "LIBTXT", &type, &nbdim, &k, text.data(), &graphic, &status, 6), "LIBTXT");
  }
  writeInt(e, "LNLTAB", 1);
  return e;
}

}  // namespace kor::bench
