/*
 * Times the formatting of one number by tcbglc against snprintf with two decimals. An untimed
 * setup loads the descriptions, stores a hand-built annotation and enters its blocks in the shared
 * context. It must run before the first timed call, because it also yields the number format index
 * that every call passes on. The input value and its settings reach tcbglc through the shared
 * ValueFormatState, not through arguments.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/value_format_state.h"
#include "context/descriptions.h"
#include "context/open_blocks.h"

namespace {

// An open annotation of version level 40 whose value font is the default
// project's ISO text; the number format is NUM.DIMM.
std::int32_t openMillimetreValue() {
  namespace fx = host::fixture;
  fx::reset();
  std::int32_t count = 0, status = 0;
  const std::int32_t numbers = 2;
  kor::bench::require(tcblfd(&numbers, &count, &status), "tcblfd");
  const std::int32_t format = kor::ctx::findDescription(2, kor::padded("NUM.DIMM", 16).c_str());
  const std::int32_t graphic = kor::ctx::findDescription(3, kor::padded("ISO-TEXT-3.5", 16).c_str());
  const std::int32_t e = fx::createElement(98, 1);
  std::vector<unsigned char> head(24, 0), values(40, 0);
  head[4] = 1;
  head[8] = 40;
  kor::put<std::int16_t>(values.data(), 2, 1);
  // The value record starts at byte 8, the same offset that valueRecord[0] gets below, so this
  // 16-bit index lands at byte 30 of the 40-byte block.
  kor::put<std::int16_t>(values.data(), 8 + 22, static_cast<std::int16_t>(graphic));
  fx::putItem(e, 160, head.data(), head.size());
  fx::putItem(e, 164, values.data(), values.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  // Positions refer to the stored items, not to the local vectors, so both putItem calls have to
  // come first.
  map.head = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 160));
  map.valu = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 164));
  map.valueCount = 1;
  map.valueRecord[0] = map.valu.byte + 8;
  kor::ctx::openBlocks().head = true;
  return format;
}

// Empties the group table and rebuilds the whole state on each call, so no iteration starts from
// what the last one left. This resetting is part of the measured time.
void formatOnce(std::int32_t format, double value) {
  kor::label::labelGroupTable().count = 0;
  kor::label::ValueFormatState& s = kor::label::valueFormatState();
  s = kor::label::ValueFormatState{};
  s.value = value;
  s.precision = 0.01;
  s.precisionKind = 1;
  s.numberFormat = format;
  s.factorLevel = 1;
  s.context = 1;
  s.signMode = 1;
  std::int32_t status = 0;
  const std::int32_t element = 1;
  benchmark::DoNotOptimize(tcbglc(&element, &status));
}

}  // namespace

// One millimetre value into its group, against writing the same value with
// two decimals by the standard library.
static void BM_NumberFormatting(benchmark::State& state) {
  const std::int32_t format = openMillimetreValue();
  double value = 123.456;
  kor::bench::runAgainst(
      state, [&] { formatOnce(format, value); },
      [&] {
        char text[32];
        // Gives 123.46 for 123.456, two decimals to match the precision of 0.01 set in formatOnce.
        std::snprintf(text, sizeof text, "%.2f", value);
        benchmark::DoNotOptimize(text);
      });
}
BENCHMARK(BM_NumberFormatting);
