#!/usr/bin/env bash
# Unpacks Debian's Snes9x libretro core (libretro-snes9x, section non-free)
# into DIR. Exits 0 either way; where the core cannot be had, it says why,
# and the tests that need it are skipped with that reason.
#   fetch_snes9x_core.sh DIR
set -u
dir=$1
core="$dir/usr/lib/x86_64-linux-gnu/libretro/snes9x_libretro.so"
[ -f "$core" ] && { echo "the Snes9x core is in $core"; exit 0; }
command -v apt-get >/dev/null && command -v dpkg >/dev/null || { echo "no apt-get or dpkg to fetch the Snes9x core"; exit 0; }
debs=$(mktemp -d)
trap 'rm -rf "$debs"' EXIT
if ! "$(dirname "$0")/../../cmake/download-debian-packages.sh" "$debs" non-free amd64 libretro-snes9x; then
  echo "the Snes9x core could not be fetched"; exit 0
fi
mkdir -p "$dir"
dpkg -x "$debs"/libretro-snes9x_*.deb "$dir"
[ -f "$core" ] && echo "the Snes9x core is in $core" || echo "the package holds no $core"
exit 0
