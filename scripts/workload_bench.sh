#!/usr/bin/env bash
# Runs the standard tween workload several times pinned to one core and prints, per load
# and runner, the median and the range of its frame cost as a ratio to the floor.
#   ./scripts/workload_bench.sh [--reps N] [--cpu C] [--neighbour MB]
# --neighbour: meanwhile another core writes over MB megabytes, a busy machine on purpose.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=5
cpu=2
neighbour_mb=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --reps) reps="$2"; shift 2 ;;
        --cpu) cpu="$2"; shift 2 ;;
        --neighbour) neighbour_mb="$2"; shift 2 ;;
        *) echo "usage: $0 [--reps N] [--cpu C] [--neighbour MB]" >&2; exit 2 ;;
    esac
done
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target workload_bench memory_neighbour >/dev/null
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
out=$(mktemp)
neighbour=
trap 'rm -f "$out"; if [ -n "$neighbour" ]; then kill "$neighbour"; fi' EXIT
if [ "$neighbour_mb" != 0 ]; then
    # Any other core: it shares the last-level cache all the same.
    taskset -c "$(( (cpu + 1) % $(nproc) ))" ./build/default/bench/memory_neighbour "$neighbour_mb" &
    neighbour=$!
    echo "a neighbour writes over $neighbour_mb MB meanwhile"
fi
for ((r = 1; r <= reps; ++r)); do
    taskset -c "$cpu" ./build/default/bench/workload_bench >>"$out"
done
# Lines look like "standard tween workload 1x: ..." and "  engine    1.23x the floor  (...".
awk '
    /^standard tween workload/ { load = $4; sub(":", "", load) }
    /x the floor/ { key = load " " $1; ratio = $2; sub("x", "", ratio); v[key] = v[key] " " ratio; keys[key] = 1 }
    END {
        for (k in keys) {
            n = split(v[k], a, " ")
            for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
            printf "%-12s median %5.2fx  range %5.2f-%5.2f  (%d runs)\n", k, a[int((n + 1) / 2)], a[1], a[n], n
        }
    }' "$out" | sort
echo "last run, the engine at 1x and 10x:"
grep -E "^  engine" "$out" | tail -2
