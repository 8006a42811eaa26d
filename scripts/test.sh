#!/usr/bin/env bash
# Checks that every include keeps to the layer order, then builds and runs every test: the
# normal build (with the JVM tests and the main run), the address/undefined sanitizer build,
# the thread sanitizer build, the clang build (its warnings are errors) and the build for
# the phone's CPU (aarch64), whose tests run under qemu-user and whose main run must write
# the very transcript the normal build writes. The desktop window's test runs under a
# virtual display when there is none. Prints how long each build took.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/check_layers.sh
./scripts/debian_source.sh tinyxml2  # linked into the phone build
jobs=$(nproc)
# The five builds take about 6 GB; a full disk otherwise shows only as a failed link
# somewhere in the middle.
need_gb=8
free_gb=$(df -P -BG . | awk 'NR == 2 { sub("G", "", $4); print $4 }')
if [ "$free_gb" -lt "$need_gb" ]; then
    echo "warning: only ${free_gb} GB free here; the five builds need about 6 GB, more for a cold compiler cache" >&2
fi
# The window's test needs a display: a virtual one when there is none.
with_display() {
    if [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1280x800x24" "$@"
    else
        "$@"
    fi
}
for preset in default asan tsan clang cross-aarch64; do
    echo "== $preset"
    start=$SECONDS
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    with_display ctest --preset "$preset" -j "$jobs"
    echo "== $preset took $((SECONDS - start)) s"
done

echo "== the main run on both CPUs"
native=build/default/main-run-transcript.txt
phone=build/cross-aarch64/main-run-transcript.txt
build/default/tools/lumbrisk_run --transcript "$native" >/dev/null
qemu-aarch64 -L /usr/aarch64-linux-gnu build/cross-aarch64/tools/lumbrisk_run --transcript "$phone" >/dev/null
cmp "$native" "$phone"
echo "== the transcripts are the same"
