#!/usr/bin/env bash
# Renders the main window offscreen to docs/main-window.png (or the path given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/main-window.png}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DRUDA_TESTS=OFF -DRUDA_BENCH=OFF >/dev/null
cmake --build "$root/build-release" --target ruda-screenshot
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen "$root/build-release/bin/ruda-screenshot" "$out"
echo "wrote $out"
