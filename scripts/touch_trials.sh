#!/usr/bin/env bash
# The random-touch trials by hand, built with the address/undefined sanitizers:
#   ./scripts/touch_trials.sh --cases N --seed S [--jobs J] [--fast] [--screen KIND] [--frame WxH] [--banner N]
# J processes (default 4) share the case seeds S .. S+N-1; the other options go to every
# process (lumbrisk_touch_trials --help). A case fails unless it reaches its screen's goal:
# it prints its seed and leaves a shrunk touch file in touch-failures/ that
# ./scripts/run.sh --replay plays.
set -euo pipefail
cd "$(dirname "$0")/.."
cases=100 seed=1 jobs=4 preset=asan
rest=()
while [ $# -gt 0 ]; do
    case "$1" in
        --cases) cases=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --fast) preset=default; shift ;;  # without the sanitizers
        *) rest+=("$1"); shift ;;
    esac
done
./scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target lumbrisk_touch_trials
mkdir -p touch-failures
per=$(( (cases + jobs - 1) / jobs ))
pids=()
for ((j = 0; j < jobs; j++)); do
    first=$(( seed + j * per ))
    n=$(( cases - j * per < per ? cases - j * per : per ))
    [ "$n" -gt 0 ] || break
    "./build/$preset/tools/lumbrisk_touch_trials" --cases "$n" --seed "$first" --out touch-failures "${rest[@]}" \
        >"touch-failures/run-$first.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat touch-failures/run-*.log | grep -v '^$' | grep -E '^(FAIL|  |[0-9]+ cases|lumbrisk_touch_trials|==)' || true
exit $status
