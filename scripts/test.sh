#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite with the end-to-end tests of the real
# programs under Xvfb, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and
# a short run of every fuzz target.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
jobs=$(nproc)
"$here/setup.sh"

echo "== build and test"
"$here/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== build and test with sanitizers"
"$here/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELDAMOR_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE e2e

echo "== fuzz every decoder briefly"
"$here/fuzz.sh" "${FUZZ_SECONDS:-15}"
