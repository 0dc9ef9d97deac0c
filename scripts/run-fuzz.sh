#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan; warnings as
# errors) and runs each for FUZZ_SECONDS (60 by default), KOR_JOBS of them at
# once (all cores by default; the build takes as many jobs), starting from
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
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  work="$dir/corpus/$t"
  mkdir -p "$work"
  cp -n "$root/fuzz/corpus/$t/"* "$work/" 2>/dev/null || true
  rm -f "$dir/$t.rc"
  ( cd "$dir/findings"
    rc=0
    # shellcheck disable=SC2046
    "$dir/$t" -max_total_time="$seconds" -seed=1 -print_final_stats=1 \
      -use_value_profile=1 $(max_len_of "$t") \
      -artifact_prefix="$dir/findings/$t-" "$work" >"$dir/$t.log" 2>&1 || rc=$?
    echo "$rc" >"$dir/$t.rc" ) &
done
wait
status=0
for t in "${targets[@]}"; do
  if [ "$(cat "$dir/$t.rc" 2>/dev/null)" = 0 ]; then
    runs=$(grep -E '^stat::number_of_executed_units' "$dir/$t.log" | awk '{print $2}')
    echo "fuzz $t: clean, ${runs:-?} executions"
  else
    echo "fuzz $t: FAILED"
    tail -40 "$dir/$t.log"
    status=1
  fi
done
exit $status
