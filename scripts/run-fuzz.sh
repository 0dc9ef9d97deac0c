#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for FUZZ_SECONDS (60 by default), all at once, starting from the committed
# corpus. Any crash, leak or sanitizer finding fails the run; the input that
# caused it is left in build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKOR_FUZZ=ON -DKOR_WERROR=OFF -DKOR_BENCH=OFF -DKOR_FORTRAN=OFF >/dev/null
targets=()
for src in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$dir" -j "${KOR_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null
mkdir -p "$dir/findings"
pids=()
for t in "${targets[@]}"; do
  work="$dir/corpus/$t"
  mkdir -p "$work"
  cp -n "$root/fuzz/corpus/$t/"* "$work/" 2>/dev/null || true
  ( cd "$dir/findings" && "$dir/$t" -max_total_time="$seconds" -seed=1 -print_final_stats=1 \
      -artifact_prefix="$dir/findings/$t-" "$work" >"$dir/$t.log" 2>&1 ) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -E '^stat::number_of_executed_units' "$dir/$t.log" | awk '{print $2}')
    echo "fuzz $t: clean, ${runs:-?} executions"
  else
    echo "fuzz $t: FAILED"
    tail -40 "$dir/$t.log"
    status=1
  fi
done
exit $status
