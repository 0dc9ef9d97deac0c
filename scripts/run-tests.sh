#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)
status=0
for variant in normal sanitize; do
  dir="$root/build/$variant"
  opts=()
  [ "$variant" = sanitize ] && opts=(-DKOR_SANITIZE=ON -DKOR_BENCH=OFF)
  echo "== $variant build"
  "$root/scripts/build.sh" "$dir" "${opts[@]}"
  echo "== $variant tests"
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest -j "$jobs" --output-on-failure --timeout 300); then
    status=1
  fi
done
echo "== fuzz targets"
if ! "$root/scripts/run-fuzz.sh"; then
  status=1
fi
exit $status
