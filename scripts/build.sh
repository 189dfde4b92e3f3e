#!/usr/bin/env bash
# Configures and builds one build tree:
#   build.sh [--quiet] DIR [CMAKE OPTIONS...] [-- TARGET...]
# With targets only those are built (and what they need). --quiet keeps the compiler's output
# in DIR/build.log and shows it only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
quiet=false
[ "${1:-}" = --quiet ] && { quiet=true; shift; }
dir=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
targets=()
[ $# -gt 0 ] && { shift; targets=(--target "$@"); }

build() {
  cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$dir" "${targets[@]}"
}
if ! $quiet; then
  build
else
  mkdir -p "$dir"
  log="$dir/build.log"
  (build) >"$log" 2>&1 || {
    cat "$log" >&2
    echo "The build failed; what it said is above and in $log" >&2
    exit 1
  }
fi
