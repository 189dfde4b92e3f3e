#!/usr/bin/env bash
# Writes a configuration of apt's own into DIR for fetching source packages: a deb-src entry
# beside each deb source the machine has (CD-ROMs left out), with its package lists and cache in
# DIR too. The machine's package sources and lists are only read, never written; use it as
#   APT_CONFIG=DIR/apt.conf apt-get update && APT_CONFIG=DIR/apt.conf apt-get source PACKAGE
#   private_apt.sh DIR
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
eval "$(apt-config shell machine_list Dir::Etc::SourceList/f machine_parts Dir::Etc::SourceParts/d)"

mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
shopt -s nullglob
# deb822 files: each paragraph that fetches binaries fetches their sources instead; one that
# fetches sources already adds nothing.
awk -v RS= -v ORS='\n\n' '
  match($0, /(^|\n)Types:[^\n]*/) {
    types = substr($0, RSTART, RLENGTH)
    if (types ~ /[: \t]deb([ \t]|$)/) { sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }
  }' /dev/null "${machine_parts%/}"/*.sources >"$dir/sources.list.d/deb-src.sources"
# One-line lists. A CD-ROM has no sources to fetch and fails the update while the disc is out.
{
  for list in "$machine_list" "${machine_parts%/}"/*.list; do
    [ -f "$list" ] || continue
    sed -n -e '/cdrom:/d' -e 's/^[[:space:]]*deb[[:space:]]\(.*\)/deb-src \1/p' "$list"
  done
} >"$dir/sources.list"

# Written whole each time, so a rerun never adds a second copy of an entry.
cat >"$dir/apt.conf" <<CONF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/sources.list.d";
Dir::State::Lists "$dir/lists";
Dir::Cache "$dir/cache";
CONF
