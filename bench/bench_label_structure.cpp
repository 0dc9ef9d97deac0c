// Inserting into and removing from a member list of a label, against the
// two whole-list accesses (read and write of every LREELM) that the member
// table routines make.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "host/fixture_blocks.h"

namespace {

using kor::bench::require;

// A text of one line of N sub-texts: element 1 the whole-label group,
// element 2 the line, elements 3.. its sub-text leaves, then one free leaf.
std::int32_t textOfOneLine(std::int32_t n) {
  kor::bench::freshDrawingWithIso();
  const std::int32_t e = kor::bench::newAnnotation({2, 2, 2, 2, 2, 2, 2, 1}, 9);
  host::fixture::Block b("TXCTBLOC");
  b.set("LNLTAB", n + 3);
  b.set("TXCTTABL(1)", "LTYELM", 39).set("TXCTTABL(1) REFERGRP", "LNBGRP", 1);
  b.set("TXCTTABL(1) REFERGRP TXCTGROU(1)", "LREELM", 2);
  b.set("TXCTTABL(2)", "LTYELM", 18).set("TXCTTABL(2)", "LNOREX", 1);
  b.set("TXCTTABL(2) REFERGRP", "LNBGRP", n);
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    const std::string at = "TXCTTABL(" + std::to_string(k + 2) + ")";
    if (k <= n) b.set("TXCTTABL(2) REFERGRP TXCTGROU(" + std::to_string(k) + ")", "LREELM", k + 2);
    b.set(at, "LTYELM", 5).set(at + " GRAPELEM", "LREELM", k);
    if (k <= n) b.set(at, "LNOREX", k + 1);
  }
  host::fixture::putBlock(e, b);
  tcbinl();
  kor::bench::writeInt(e, "LNBTXT", n + 1);
  return e;
}

// The baseline: every reference read and written back by name.
void wholeListRoundTrip(std::int32_t e, std::int32_t slots) {
  static std::int32_t refs[512];
  const std::int32_t type = 4;
  std::int32_t nout = 0, status = 0;
  require(tcbrte(&e, "LREELM", &type, &slots, refs, &nout, &status, 6), "LREELM read");
  require(tcbmte(&e, "LREELM", &type, &nout, refs, &nout, &status, 6), "LREELM write");
}

// Inserts the free leaf in the middle of the line and removes it again.
template <class Insert>
void insertAndRemove(std::int32_t e, std::int32_t n, Insert insert) {
  const std::int32_t line = 2, member = n + 3, position = n / 2 + 1;
  std::int32_t count = 0, status = 0;
  require(tcgjig(&e, &line, &count, &status), "tcgjig");
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  record.insertionSide = 1;
  record.insertionPosition = position;
  require(insert(&e, &member, &line, &status), "insert");
  require(tcgix4(&e, &line, &position, &count, &status), "tcgix4");
}

void BM_InsertAndRemoveThroughTheTable(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = textOfOneLine(n);
  kor::bench::runAgainst(
      state, [&] { insertAndRemove(e, n, tcgix1); },
      [&] { wholeListRoundTrip(e, (n + 3) * (n + 1)); });
}
BENCHMARK(BM_InsertAndRemoveThroughTheTable)->Arg(8)->Arg(40);

void BM_InsertThroughTheListAndRemove(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t e = textOfOneLine(n);
  kor::bench::runAgainst(
      state, [&] { insertAndRemove(e, n, tcgix7); },
      [&] { wholeListRoundTrip(e, (n + 3) * (n + 1)); });
}
BENCHMARK(BM_InsertThroughTheListAndRemove)->Arg(8)->Arg(40);

}  // namespace
