#!/usr/bin/env bash
# Rewrites the approved transcripts of the main run (tests/approved/) from the game as it
# plays now. Run it only after reading the differences the suite printed and meaning every
# one; the commit then shows them, and its message says what they show and why that is right.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target lumbrisk_run
run=./build/default/tools/lumbrisk_run
while read -r name args; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    # shellcheck disable=SC2086  # the arguments are words
    if ! "$run" $args --transcript "tests/approved/$name.txt" >/dev/null; then
        echo "approve: the main run failed on $name (see the end of tests/approved/$name.txt)" >&2
        exit 1
    fi
    echo "rewrote tests/approved/$name.txt"
done <tests/approved/devices.txt
git --no-pager diff --stat -- tests/approved
