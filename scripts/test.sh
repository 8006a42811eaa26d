#!/usr/bin/env bash
# Checks that every include keeps to the layer order, then builds and runs every test: the
# normal build (with the JVM tests and the main run), the address/undefined sanitizer build,
# and the thread sanitizer build of the threaded tests; the desktop window's test runs under
# a virtual display when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/check_layers.sh
jobs=$(nproc)
# The window's test needs a display: a virtual one when there is none.
with_display() {
    if [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1280x800x24" "$@"
    else
        "$@"
    fi
}
for preset in default asan tsan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    with_display ctest --preset "$preset" -j "$jobs"
done
