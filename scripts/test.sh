#!/usr/bin/env bash
# Sets up, builds and runs every test: the layer check; a plain Release build with GCC (as a
# user builds it) with the suite and the end-to-end tests of the real programs under Xvfb, and
# the Debian package made from it; the unit suite built with GCC and AddressSanitizer and
# UndefinedBehaviorSanitizer, and built with clang, both with warnings as errors; the unit suite
# cross-built for Windows and run under wine; the browser build in headless Chromium; a short
# run of every fuzz target.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
jobs=$(nproc)
"$here/setup.sh"

echo "== build as a user does (GCC, Release) and run the whole suite"
CC=gcc CXX=g++ "$here/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== the Debian package from that tree: unpacked, run, appstreamcli and lintian"
"$root/tests/package_test.sh" "$root/build"

# The checking trees (these two, Windows and fuzzing) are unity builds, which compile in about
# half the time; the Release tree above, built file by file as a user builds it, still catches
# a missing include.
echo "== GCC with sanitizers, warnings as errors"
CC=gcc CXX=g++ "$here/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DVELDAMOR_SANITIZE=ON -DVELDAMOR_WERROR=ON -DCMAKE_UNITY_BUILD=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE e2e

echo "== clang, warnings as errors"
CC=clang CXX=clang++ "$here/build.sh" "$root/build-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELDAMOR_WERROR=ON -DCMAKE_UNITY_BUILD=ON
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs" -LE e2e

echo "== the unit suite for Windows (mingw-w64, warnings as errors) under wine"
"$here/windows.sh" --test

echo "== the editor and the scroller in a browser tab (emscripten, headless Chromium)"
"$here/web.sh" --build-only
"$here/web_test.sh" "$root/build-web/site"

echo "== fuzz every decoder briefly"
"$here/fuzz.sh" "${FUZZ_SECONDS:-15}"
