#!/usr/bin/env bash
# Checks that every include keeps to the layer order, then builds and runs every test: the
# normal build (with the JVM tests and the main run), the address/undefined sanitizer build,
# the thread sanitizer build and the clang build (its warnings are errors). Prints how long
# each build took.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/check_layers.sh
jobs=$(nproc)
for preset in default asan tsan clang; do
    echo "== $preset"
    start=$SECONDS
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    echo "== $preset took $((SECONDS - start)) s"
done
