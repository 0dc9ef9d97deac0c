#!/usr/bin/env bash
# Installs what is missing, builds the library and runs the example host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/normal" >/dev/null
"$root/build/normal/kornotaria_example" "$@"
