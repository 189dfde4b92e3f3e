#!/usr/bin/env bash
# Builds the Debian package veldamor_VERSION_ARCH.deb in a Release build tree (build/ unless
# named) and prints its path: package.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
# dpkg-shlibdeps and file work out the libraries the package depends on.
"$root/scripts/install_missing.sh" dpkg-dev file >&2
"$root/scripts/setup.sh" >&2
"$root/scripts/build.sh" --quiet "$build" -DCMAKE_BUILD_TYPE=Release -- vldedit scroller vldreel
log="$build/package.log"
(cd "$build" && rm -f veldamor_*.deb && cpack -G DEB) >"$log" 2>&1 || {
  cat "$log" >&2
  echo "cpack failed; what it said is above and in $log" >&2
  exit 1
}
ls "$build"/veldamor_*.deb
