#!/usr/bin/env bash
# Builds the editor for a browser tab into build-web/ and serves it on 127.0.0.1:
#   bash scripts/web.sh [--build-only] [PORT]
# Needs Debian's emscripten and node-acorn (installed when missing) and the data files of the
# desktop build (built when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
build_only=false
[ "${1:-}" = "--build-only" ] && { build_only=true; shift; }
port=${1:-8640}

"$root/scripts/install_missing.sh" emscripten node-acorn python3
[ -f "$root/build/data/vld.002" ] || { "$root/scripts/setup.sh"; "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release; }

emcc_flags=(-O2 -std=c++20 -fexceptions -I. -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
            -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web --pre-js web/pre.js
            -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString)
platform_sources=(platform/byte_file.cpp platform/colour_usage.cpp platform/cp437.cpp
                  platform/data_files.cpp platform/idle_policy.cpp platform/standard_colours.cpp
                  platform/web_machine.cpp)

# Everything of the editor but its tests, its desktop main and the PNG module (no libpng here).
mapfile -t sources < <(cd "$root" && find editor -name '*.cpp' ! -name '*_test.cpp' ! -path 'editor/shell/main.cpp' \
  ! -name 'png_image.cpp' ! -name 'reel_png.cpp' ! -name 'reel_export.cpp' | sort)
sources+=("${platform_sources[@]}" web/main.cpp web/reel_export_web.cpp)

# The data files each page is served with.
mkdir -p "$out/data/samples" "$out/scroller-data"
for file in VISTERA.002 vld.001 vld.002 QJ.008 qj-order.doc vld.ini; do cp "$root/build/data/$file" "$out/data/"; done
cp "$root/build/data/samples/"* "$out/data/samples/"
cp "$root/build/data/qmzscrol.gra" "$out/scroller-data/"
cp "$root/web/index.html" "$root/web/scroller.html" "$root/web/page.css" "$root/web/page.js" "$out/"

cd "$root"
export NODE_PATH=/usr/share/nodejs
echo "== building the web editor"
em++ "${emcc_flags[@]}" "${sources[@]}" -o "$out/vldedit.js" -lidbfs.js --pre-js web/folder.js \
  -sEXPORTED_FUNCTIONS=_main,_vldCurrentFileName,_vldFramebuffer,_vldDac,_vldTypedCode,_vldUnsaved,_vldCurrentSet,_vldCurrentSetSize --preload-file "$out/data@/data"
echo "== building the web scroller"
mapfile -t scroller < <(find scroller -name '*.cpp' ! -name '*_test.cpp' ! -name 'main.cpp' | sort)
em++ "${emcc_flags[@]}" "${scroller[@]}" "${platform_sources[@]}" web/scroller_main.cpp \
  -o "$out/scroller.js" --preload-file "$out/scroller-data@/data"
ls -l "$out"/*.js "$out"/*.wasm "$out"/*.data

$build_only && exit 0
echo "The editor is at http://127.0.0.1:$port/ (Ctrl+C ends the server)"
cd "$out" && exec python3 -m http.server "$port" --bind 127.0.0.1
