#!/usr/bin/env bash
# Unpacks Debian's zlib for s390x (zlib1g and zlib1g-dev) into
# build-s390x-zlib/, where cmake/s390x-linux-gnu.cmake looks for it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build-s390x-zlib
[ -f "$root/usr/include/zlib.h" ] && [ -f "$root/usr/lib/s390x-linux-gnu/libz.a" ] && exit 0
debs=$(mktemp -d)
trap 'rm -rf "$debs"' EXIT
cmake/download-debian-packages.sh "$debs" main s390x zlib1g:s390x zlib1g-dev:s390x
mkdir -p "$root"
for deb in "$debs"/*.deb; do dpkg -x "$deb" "$root"; done
echo "zlib for s390x in $root"
