#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice (a normal
# build and an AddressSanitizer + UndefinedBehaviorSanitizer build), builds
# the library and tests once more in Release (-O3, warnings as errors) without
# running them, then runs the fuzz targets for a bounded time (their clang
# build keeps warnings as errors too). Ends with one line: N passed, N failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=${KOR_JOBS:-$(nproc)}
status=0
passed=0
failed=0
for variant in normal sanitize; do
  dir="$root/build/$variant"
  opts=()
  [ "$variant" = sanitize ] && opts=(-DKOR_SANITIZE=ON -DKOR_BENCH=OFF)
  echo "== $variant build"
  "$root/scripts/build.sh" "$dir" "${opts[@]}"
  echo "== $variant tests"
  log="$dir/ctest.log"
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest -j "$jobs" --output-on-failure --timeout 300 2>&1 | tee "$log"; exit "${PIPESTATUS[0]}"); then
    status=1
  fi
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1 || true)
  if [ -n "$summary" ]; then
    f=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$summary")
    t=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$summary")
    failed=$((failed + f))
    passed=$((passed + t - f))
  else
    status=1
  fi
done
echo "== release build (compile only)"
if KOR_JOBS=$jobs "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DKOR_BENCH=OFF; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  status=1
fi
echo "== fuzz targets"
if "$root/scripts/run-fuzz.sh"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  status=1
fi
echo "tests: $passed passed, $failed failed"
exit $status
