#!/usr/bin/env bash
# Builds the editor and the scroller for a browser tab into build-web/site and serves it on
# 127.0.0.1:
#   bash scripts/web.sh [--build-only] [PORT]
# The same CMake project as the desktop, configured with emscripten's toolchain. Needs Debian's
# emscripten and node-acorn (installed when missing), the sources of zlib, libpng and giflib
# (fetched with apt into build-web/sources) and the data files of the desktop build (built when
# missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
build_only=false
[ "${1:-}" = "--build-only" ] && { build_only=true; shift; }
port=${1:-8640}

"$root/scripts/install_missing.sh" emscripten node-acorn python3 cmake ninja-build
[ -f "$root/build/data/vld.002" ] || { "$root/scripts/setup.sh"; "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release; }
"$root/scripts/web_sources.sh" "$out/sources"

export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELDAMOR_HOST_DATA="$root/build/data" -DVELDAMOR_LIBRARY_SOURCES="$out/sources" "$@" >/dev/null
cmake --build "$out"
ls -l "$out"/site/*.js "$out"/site/*.wasm "$out"/site/*.data

$build_only && exit 0
echo "The editor is at http://127.0.0.1:$port/ (Ctrl+C ends the server)"
cd "$out/site" && exec python3 -m http.server "$port" --bind 127.0.0.1
