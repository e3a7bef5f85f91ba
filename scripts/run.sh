#!/usr/bin/env bash
# Builds the program when needed and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DRUDA_TESTS=OFF -DRUDA_BENCH=OFF >/dev/null
cmake --build "$root/build-release" --target tarnwick-vadod-aved
exec "$root/build-release/bin/tarnwick-vadod-aved"
