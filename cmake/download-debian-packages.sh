#!/usr/bin/env bash
# Downloads Debian bookworm packages as .deb files into DIR, through a
# private apt configuration: the system's apt sources, lists and
# architectures stay as they are. Each wait is bounded.
#   download-debian-packages.sh DIR COMPONENT ARCHITECTURE PACKAGE...
set -euo pipefail
dir=$1 component=$2 architecture=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$dir"
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
echo "deb [arch=$architecture signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm $component" \
  > "$work/sources.list"
options=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
         -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User=root
         -o APT::Architecture="$architecture" -o APT::Architectures::="$architecture")
timeout 120 apt-get "${options[@]}" update >"$work/log" 2>&1 || { tail -3 "$work/log"; exit 1; }
(cd "$dir" && timeout 120 apt-get "${options[@]}" download "$@" >>"$work/log" 2>&1) || { tail -3 "$work/log"; exit 1; }
