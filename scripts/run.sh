#!/usr/bin/env bash
# Sets up, builds and starts the editor; arguments go to vldedit (for example /O).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh" "$here/../build" -DCMAKE_BUILD_TYPE=Release
exec "$here/../build/vldedit" "$@"
