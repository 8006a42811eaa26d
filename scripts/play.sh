#!/usr/bin/env bash
# Builds the game and opens it in a desktop window on a simulated 1920 x 1080 device, to
# play by hand: the mouse is the finger, Escape the back key, F12 saves a snapshot.
# Extra arguments go to the window (see --help); with no display it says so and exits 2.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target lumbrisk_play
exec ./build/default/tools/lumbrisk_play "$@"
