#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for FUZZ_SECONDS (60 by default), at most KOR_JOBS at a time, starting from
# the committed corpus, with value profile on and inputs up to FUZZ_MAX_LEN
# bytes (8192 by default) for the targets over whole blocks. Any crash, leak,
# sanitizer finding or end-of-input check fails the run; the input that
# caused it is left in build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
jobs=${KOR_JOBS:-$(nproc)}
max_len=${FUZZ_MAX_LEN:-8192}
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKOR_FUZZ=ON -DKOR_WERROR=ON -DKOR_BENCH=OFF -DKOR_FORTRAN=OFF >/dev/null
targets=()
for src in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$dir" -j "$jobs" --target "${targets[@]}" >/dev/null
mkdir -p "$dir/findings"
# The targets that read whole blocks get long inputs; the others keep the
# fuzzer's default length.
max_len_of() {
  case $1 in
    block_rewriting_fuzz|open_annotation_fuzz|description_access_fuzz|override_unpack_fuzz)
      echo "-max_len=$max_len" ;;
    *) echo "" ;;
  esac
}
run_one() {
  local t=$1 work="$dir/corpus/$1"
  mkdir -p "$work"
  cp -n "$root/fuzz/corpus/$t/"* "$work/" 2>/dev/null || true
  # shellcheck disable=SC2046
  ( cd "$dir/findings" && "$dir/$t" -max_total_time="$seconds" -seed=1 -print_final_stats=1 \
      -use_value_profile=1 $(max_len_of "$t") \
      -artifact_prefix="$dir/findings/$t-" "$work" >"$dir/$t.log" 2>&1 )
}
status=0
report() {
  local t=$1 code=$2
  if [ "$code" -eq 0 ]; then
    runs=$(grep -E '^stat::number_of_executed_units' "$dir/$t.log" | awk '{print $2}')
    echo "fuzz $t: clean, ${runs:-?} executions"
  else
    echo "fuzz $t: FAILED"
    tail -40 "$dir/$t.log"
    status=1
  fi
}
# At most $jobs targets at once.
i=0
while [ $i -lt ${#targets[@]} ]; do
  pids=()
  batch=()
  for ((j = 0; j < jobs && i < ${#targets[@]}; j++, i++)); do
    run_one "${targets[$i]}" &
    pids+=($!)
    batch+=("${targets[$i]}")
  done
  for k in "${!batch[@]}"; do
    if wait "${pids[$k]}"; then report "${batch[$k]}" 0; else report "${batch[$k]}" 1; fi
  done
done
exit $status
