#!/usr/bin/env bash
# Unpacks Debian source packages, each into DIR/NAME, of the versions the machine's own binary
# packages have, so that what is built from them behaves byte for byte as the desktop's libraries:
#   debian_sources.sh DIR NAME=SOURCE/BINARY...
# apt fetches them through a configuration of its own in DIR/apt (private_apt.sh); the
# machine's package sources are never changed. A folder already unpacked is kept.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir=$(mkdir -p "$1" && cd "$1" && pwd)
shift
wanted=()
for wish; do [ -d "$dir/${wish%%=*}" ] || wanted+=("$wish"); done
[ ${#wanted[@]} -eq 0 ] && exit 0
"$here/install_missing.sh" dpkg-dev


"$here/private_apt.sh" "$dir/apt"
export APT_CONFIG="$dir/apt/apt.conf"
LC_ALL=C apt-get update -q >"$dir/apt/update.log" 2>&1 || {
  cat "$dir/apt/update.log" >&2
  echo "debian_sources.sh: apt cannot read the package sources (above)" >&2
  exit 1
}

# The version the desktop links against when apt can fetch it; else another of the same
# release (the mirror may have moved on to a newer security update than this machine has).
fetch() {
  local source=$1 binary=$2 installed upstream version
  installed=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
  upstream=${installed%-*}
  for version in "$installed" $(apt-cache showsrc "$source" | sed -n 's/^Version: //p'); do
    [ -n "$version" ] && [ "${version%-*}" = "$upstream" ] || continue
    apt-get source -q "$source=$version" >/dev/null 2>&1 && return 0
  done
  echo "debian_sources.sh: apt cannot fetch the source of $source $upstream" >&2
  return 1
}
work=$(mktemp -d "$dir/unpacking.XXXXXX")
trap 'rm -rf "$work"' EXIT
for wish in "${wanted[@]}"; do
  name=${wish%%=*} packages=${wish#*=}
  source=${packages%%/*} binary=${packages#*/}
  mkdir "$work/$name"
  (cd "$work/$name" && fetch "$source" "$binary")
  # The unpacked tree is the one folder apt-get source leaves beside its archives.
  mv "$(find "$work/$name" -mindepth 1 -maxdepth 1 -type d)" "$dir/$name"
  echo "$source sources in $dir/$name"
done
