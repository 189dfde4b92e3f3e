#!/usr/bin/env bash
# Sets up, builds the programs and starts the editor; arguments go to vldedit (for example /O).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
echo "Building vldedit, scroller and vldreel in build/ (a few minutes the first time)..."
"$root/scripts/build.sh" --quiet "$root/build" -DCMAKE_BUILD_TYPE=Release -- vldedit scroller vldreel
exec "$root/build/vldedit" "$@"
