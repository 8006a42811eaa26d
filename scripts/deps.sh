#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make            # the build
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
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
