#!/usr/bin/env bash
# Unpacks the Debian source packages of zlib, libpng and giflib into DIR/zlib, DIR/libpng and
# DIR/giflib, for the browser build to compile with emcc: the same versions as the desktop's own
# libraries, so the files of both builds come out byte for byte alike. apt needs deb-src entries for that; when
# it has none, an entry beside each of the machine's Debian sources is added.
#   web_sources.sh DIR
set -euo pipefail
dir=$1
[ -f "$dir/zlib/zlib.h" ] && [ -f "$dir/libpng/png.h" ] && [ -f "$dir/giflib/gif_lib.h" ] && exit 0
as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
"$(dirname "$0")/install_missing.sh" dpkg-dev

if ! apt-get source --print-uris zlib >/dev/null 2>&1; then
  echo "Adding deb-src entries for apt (/etc/apt/sources.list.d/veldamor-deb-src.*)"
  # Each file is written whole, so a rerun after a failed update adds no second copy.
  shopt -s nullglob
  entries=$(for list in /etc/apt/sources.list.d/*.sources; do
    [ "$(basename "$list")" = veldamor-deb-src.sources ] && continue
    grep -q '^Types:.*\bdeb\b' "$list" || continue
    sed -e '/^Types:/s/.*/Types: deb-src/' "$list"
    echo
  done)
  [ -z "$entries" ] ||
    printf '%s\n' "$entries" | "${as_root[@]}" tee /etc/apt/sources.list.d/veldamor-deb-src.sources >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    # A CD-ROM source has no sources to fetch and fails the update while the disc is out.
    sed -n -e '/cdrom:/d' -e 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/veldamor-deb-src.list >/dev/null
  fi
  "${as_root[@]}" env LC_ALL=C apt-get update -q
fi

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
  echo "web_sources.sh: apt cannot fetch the source of $source $upstream" >&2
  return 1
}
mkdir -p "$(dirname "$dir")"
work=$(mktemp -d "$dir.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && fetch zlib zlib1g && fetch libpng1.6 libpng16-16 && fetch giflib libgif7)
mkdir -p "$dir"
rm -rf "$dir/zlib" "$dir/libpng" "$dir/giflib"
mv "$work"/zlib-*/ "$dir/zlib"
mv "$work"/libpng1.6-*/ "$dir/libpng"
mv "$work"/giflib-*/ "$dir/giflib"
echo "zlib, libpng and giflib sources in $dir"
