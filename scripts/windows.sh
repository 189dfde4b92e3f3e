#!/usr/bin/env bash
# Builds vldedit.exe, scroller.exe and vldreel.exe for 64-bit Windows into build-windows, with
# Debian's mingw-w64:
#   bash scripts/windows.sh [--test] [--e2e] [--package] [CMAKE OPTIONS...]
# The same CMake project as the desktop, configured with cmake/mingw-w64.cmake. SDL2, zlib, libpng
# and giflib come from Debian's source packages (fetched with apt into build-windows/sources);
# SDL2 (only what the programs use) and googletest are cross-built once into
# build-windows/libs, the others with the programs. The data files come from the desktop build
# (built when missing). --test, the test command's stage, builds the unit suite alone and runs
# it under wine, in a wine folder of the build's own, with warnings as errors: it needs no SDL2,
# so the code on SDL is compiled against SDL's headers and no program but vldreel.exe is
# linked, in build-windows/unit. --e2e runs the programs under wine in a virtual X display
# (tests/e2e/windows_programs.sh); --package makes the zip and the installer and checks the
# installer under wine (scripts/windows_package.sh). The programs are built unless --test is
# all that is asked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-windows"
run_tests=false run_e2e=false make_package=false
while [ $# -gt 0 ]; do
  case $1 in
  --test) run_tests=true ;;
  --e2e) run_e2e=true ;;
  --package) make_package=true ;;
  *) break ;;
  esac
  shift
done
toolchain="$root/cmake/mingw-w64.cmake"
prefix="$out/libs"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

"$root/scripts/install_missing.sh" g++-mingw-w64-x86-64-posix wine64 cmake ninja-build googletest imagemagick
[ -f "$root/build/data/vld.002" ] || { "$root/scripts/setup.sh"; "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release; }
"$root/scripts/debian_sources.sh" "$out/sources" zlib=zlib/zlib1g libpng=libpng1.6/libpng16-16 \
  giflib=giflib/libgif7 sdl2=libsdl2/libsdl2-2.0-0

# A library cross-built and installed into the prefix, once: its build is kept in the folder.
cross_build() {
  local name=$1 source=$2 installed=$3
  shift 3
  [ -e "$prefix/$installed" ] && return 0
  echo "== cross-building $name (once; kept in $prefix)"
  cmake -S "$source" -B "$out/$name-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$out/$name-build.log" 2>&1 &&
    cmake --build "$out/$name-build" -j "$jobs" >>"$out/$name-build.log" 2>&1 &&
    cmake --install "$out/$name-build" >>"$out/$name-build.log" 2>&1 || {
    cat "$out/$name-build.log" >&2
    echo "windows.sh: $name did not build; what it said is above and in $out/$name-build.log" >&2
    exit 1
  }
}
# The project into a tree: TREE, the programs' ON or OFF, then CMake options. Built in unity (a
# few sources a compiler run): the Windows headers are read far fewer times.
build_tree() {
  local tree=$1 programs=$2
  shift 2
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVELDAMOR_WINDOWS_PREFIX="$prefix" -DCMAKE_UNITY_BUILD=ON -DVELDAMOR_WINDOWS_PROGRAMS="$programs" \
    -DVELDAMOR_HOST_DATA="$root/build/data" -DVELDAMOR_LIBRARY_SOURCES="$out/sources" "$@" >/dev/null
  cmake --build "$tree" -j "$jobs"
}
cross_build googletest /usr/src/googletest lib/libgtest.a -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF

if ! $run_tests || $run_e2e || $make_package; then
  # The programs draw on window surfaces and beep: video, events and audio are all they use.
  cross_build sdl2 "$out/sources/sdl2" lib/libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_OPENGL=OFF \
    -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_XINPUT=OFF -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF
  build_tree "$out" ON -DCMAKE_BUILD_TYPE=Release "$@"
  ls -l "$out"/vldedit.exe "$out"/scroller.exe "$out"/vldreel.exe
fi

if $run_tests; then
  # A tree of its own, so that the programs' is not rebuilt for its flags: assertions on, -O1
  # for the warnings that need data flow without -O3's false alarms of overlapping copies in
  # std::string, and no debug information, for a quicker link.
  build_tree "$out/unit" OFF -DVELDAMOR_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 "$@"
  export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -f "$WINEPREFIX/system.reg" ] || echo "== a wine folder for the tests (once)"
  mkdir -p "$WINEPREFIX"  # the server starts in it
  # One wine server for every run of the suite, kept until the last has ended. Wine's services
  # start with its first program and keep what it was given open: started here, away from
  # ctest's pipes, which would otherwise stay open until the server ends.
  /usr/lib/wine/wineserver64 -p
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  status=0
  ctest --test-dir "$out/unit" --output-on-failure -j "$jobs" || status=$?
  /usr/lib/wine/wineserver64 -k || true
  [ $status -eq 0 ] || exit $status
fi
if $run_e2e; then
  echo "== the programs under wine in a virtual X display"
  "$root/scripts/install_missing.sh" xvfb xdotool
  "$root/tests/e2e/windows_programs.sh" "$out" "$root/build"
fi
if $make_package; then
  "$root/scripts/install_missing.sh" nsis zip unzip xvfb xdotool
  "$root/scripts/windows_package.sh" "$out"
  echo "== the installer under wine: install, the double click on a reel file, uninstall"
  "$root/tests/e2e/windows_installer.sh" "$out"
fi
