#!/usr/bin/env bash
# format.sh [--check]: applies .clang-format to every C++ source and header of
# the repository (build folders aside); --check lists the files it would
# change and fails when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  changed=0
  for f in $files; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      changed=1
    fi
  done
  exit $changed
fi
echo "$files" | xargs -P "${KOR_JOBS:-4}" -n 20 clang-format --style=file -i
