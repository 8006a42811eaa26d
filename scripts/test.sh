#!/usr/bin/env bash
# Checks that every include keeps to the layer order, then builds and runs every test: the
# normal build (with the JVM tests and the main run), the address/undefined sanitizer build,
# and the thread sanitizer build of the threaded tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/check_layers.sh
jobs=$(nproc)
for preset in default asan tsan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
