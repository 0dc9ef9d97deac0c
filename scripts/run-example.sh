#!/usr/bin/env bash
# Installs what is missing, builds the library and the example host and runs
# the example with the given arguments (--help lists them). The build's
# progress goes to standard error, so the example's own output stays apart;
# KOR_JOBS sets the number of build jobs (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/normal"
jobs=${KOR_JOBS:-$(nproc)}
"$root/scripts/setup.sh" >&2
[ -f "$dir/CMakeCache.txt" ] || echo "configuring the build in $dir (the first build takes a minute or two)" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
# Compiling and linking lines only: a build with nothing to do is silent.
cmake --build "$dir" -j "$jobs" --target kornotaria_example 2>&1 |
  awk '!/Built target|Consolidate compiler generated dependencies/ { print; fflush() }' >&2
exec "$dir/kornotaria_example" "$@"
