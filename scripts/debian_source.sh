#!/usr/bin/env bash
# Unpacks the Debian source package NAME into build/debian-source/NAME (once), with
# Debian's patches applied, for what the phone build links in from source. Uses a source
# list of its own: the machine's apt settings are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
dir=$PWD/build/debian-source
[ -d "$dir/$name" ] && exit 0
mkdir -p "$dir/lists/partial" "$dir/archives/partial"
echo "deb-src http://deb.debian.org/debian bookworm main" >"$dir/sources.list"
opts=(-o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
      -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache::archives=$dir/archives")
apt-get "${opts[@]}" update -qq
(cd "$dir" && apt-get "${opts[@]}" source --download-only -qq "$name" 2>/dev/null)
dsc=$(ls "$dir/${name}"_*.dsc | head -n 1)
dpkg-source --no-check -x "$dsc" "$dir/$name.unpacking" >/dev/null
mv "$dir/$name.unpacking" "$dir/$name"
