#!/usr/bin/env bash
# The layer check passes on the project and fails on a planted upward include.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_layers.sh"
bash "$check"

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
mkdir -p "$planted/editor/screen" "$planted/editor/shell" "$planted/scroller"
printf '#pragma once\n' >"$planted/editor/shell/settings.h"
printf '#include "editor/shell/settings.h"\n' >"$planted/editor/screen/pointer.cpp"
printf '#include "editor/core/layout.h"\n' >"$planted/scroller/scroll.cpp"
if output=$(bash "$check" "$planted"); then
  echo "FAIL: upward includes passed the check"
  exit 1
fi
grep -q 'editor/screen/pointer.cpp includes editor/shell/settings.h' <<<"$output"
grep -q 'scroller/scroll.cpp includes editor/core/layout.h' <<<"$output"
echo "layer check: 2 planted includes found"
