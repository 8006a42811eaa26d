#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make            # the build
    clang                     # the clang build
    libgtest-dev libgmock-dev # unit tests
    libbenchmark-dev          # bench/
    libtweeny-dev             # bench/: the tweening library the engine is measured against
    nlohmann-json3-dev        # skeleton files
    libtinyxml2-dev           # particle property lists
    openjdk-17-jdk-headless   # jni.h, and the JVM the JNI tests run on
    libcairo2-dev             # render/: drawing, text and PNG files
    fonts-dejavu-core         # the labels' font
    libsdl2-dev               # tools/lumbrisk_play: the desktop window
    xvfb xdotool x11-apps     # the window test: virtual display, clicks, window screenshot
    g++-aarch64-linux-gnu     # the phone's CPU: the cross build...
    qemu-user                 # ...and its tests, under the emulator
    googletest                # GoogleTest's source, built for the phone's CPU
)

# Another apt (an unattended upgrade, another build) may hold the package lock for a
# while: wait for it a bounded number of times instead of failing at once.
lock_retries=30
lock_wait_s=10

# Runs apt-get as root, non-interactively (env passes DEBIAN_FRONTEND through sudo).
apt_get() {
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    local attempt out
    for ((attempt = 1; ; attempt++)); do
        if out=$("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1); then
            [ -n "$out" ] && echo "$out"
            return 0
        fi
        if ! grep -qiE "could not get lock|unable to lock|is another process using it" <<<"$out"; then
            echo "$out" >&2
            return 1
        fi
        if ((attempt >= lock_retries)); then
            echo "deps.sh: another apt still holds the package lock after $lock_retries tries; giving up" >&2
            return 1
        fi
        echo "deps.sh: another apt holds the package lock; retrying in ${lock_wait_s} s ($attempt of $lock_retries)" >&2
        sleep "$lock_wait_s"
    done
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq "${missing[@]}"
fi
