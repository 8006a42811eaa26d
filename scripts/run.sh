#!/usr/bin/env bash
# Builds the game and plays it headless on a simulated 1920 x 1080 device, as a child
# would, through touches only. Extra arguments go to the player (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target lumbrisk_run
exec ./build/default/tools/lumbrisk_run "$@"
