// Reads by name in place against the same bytes copied plainly, and a
// block rewrite that needs no work area against one that does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_support.h"
#include "blockstore/blockstore.h"
#include "host/modbase.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {

namespace fx = host::fixture;

// TXCTBLOC of n group records of kind 3 with one member each.
std::vector<std::uint8_t> txct(int n) {
  std::vector<std::uint8_t> b(8 + 8 * static_cast<std::size_t>(n), 0);
  b[2] = static_cast<std::uint8_t>(n);
  b[3] = static_cast<std::uint8_t>(n >> 8);
  for (int k = 0; k < n; ++k) {
    b[8 + 8 * k + 2] = 3;
    b[8 + 8 * k + 5] = 1;
    b[8 + 8 * k + 6] = static_cast<std::uint8_t>(k);
  }
  return b;
}

std::int32_t annotation(int records) {
  fx::reset();
  tcbinl();
  const std::int32_t e = fx::createElement(37, 1);
  const auto b = txct(records);
  fx::putItem(e, 166, b.data(), b.size());
  return e;
}

// The kinds of the records through tcbrte, against copying them out of a
// plain buffer of the same bytes.
void BM_ReadKindsByName(benchmark::State& state) {
  const std::int32_t e = annotation(static_cast<int>(state.range(0)));
  const std::int32_t type = 1, nwant = static_cast<std::int32_t>(state.range(0));
  std::vector<std::uint8_t> out(static_cast<std::size_t>(nwant));
  std::int32_t nout = 0, status = 0;
  const auto b = txct(nwant);
  kor::bench::runAgainst(
      state, [&] { benchmark::DoNotOptimize(tcbrte(&e, "LTYELM", &type, &nwant, out.data(), &nout, &status, 6)); },
      [&] {
        for (std::size_t k = 0; k < out.size(); ++k) out[k] = b[8 + 8 * k + 2];
        benchmark::DoNotOptimize(out.data());
      });
}
BENCHMARK(BM_ReadKindsByName)->Arg(8)->Arg(64);

// A member added to the last record and taken away again: the image fits the
// static buffer for 8 records, a work area for 64. Against handing the
// item's own bytes back twice through the host's rewrite.
void BM_RewriteGroupCount(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::int32_t e = annotation(records);
  const std::int32_t row = kor::findFieldRow("LNBGRP", 6);
  const std::int32_t type = 1, noc[2] = {records, 0};
  std::int32_t count = 0, status = 0;
  const std::uint8_t two = 2, one = 1;
  const auto image = txct(records);
  const std::int32_t code = 166, words = static_cast<std::int32_t>((image.size() + 7) / 8);
  kor::bench::runAgainst(
      state,
      [&] {
        tctmtx(&e, "LNBGRP", &type, noc, &row, &two, &count, &status);
        tctmtx(&e, "LNBGRP", &type, noc, &row, &one, &count, &status);
      },
      [&] {
        const std::uint8_t flag = 0;
        std::int32_t address = 0, st = 0, element = e;
        moddes(&element, &code, &words, image.data(), &flag, &address, &st);
        moddes(&element, &code, &words, image.data(), &flag, &address, &st);
      });
}
BENCHMARK(BM_RewriteGroupCount)->Arg(8)->Arg(64);

}  // namespace
