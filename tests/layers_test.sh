#!/usr/bin/env bash
# The layer check passes on the project and fails on planted includes it must refuse: upward
# (the editor's context too), from the scroller into the editor, and sideways between folders
# that may not use each other.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_layers.sh"
bash "$check"

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
mkdir -p "$planted/editor/core" "$planted/editor/screen" "$planted/editor/shell" \
  "$planted/scroller" "$planted/editor/tools" "$planted/editor/operations" "$planted/editor/files"
printf '#pragma once\n' >"$planted/editor/shell/settings.h"
printf '#include "editor/shell/settings.h"\n' >"$planted/editor/screen/pointer.cpp"
printf '#include "editor/core/layout.h"\n' >"$planted/scroller/scroll.cpp"
printf '#pragma once\n' >"$planted/editor/tools/shapes.h"
printf '#pragma once\n' >"$planted/editor/operations/clip.h"
printf '#include "editor/tools/shapes.h"\n' >"$planted/editor/operations/spray.cpp"
printf '#include "editor/operations/clip.h"\n' >"$planted/editor/files/printing.cpp"
printf '#pragma once\n' >"$planted/editor/screen/graphics_kernel.h"
printf '#include "editor/screen/graphics_kernel.h"\n' >"$planted/editor/core/editor.h"
if output=$(bash "$check" "$planted"); then
  echo "FAIL: upward includes passed the check"
  exit 1
fi
grep -q 'editor/screen/pointer.cpp includes editor/shell/settings.h' <<<"$output"
grep -q 'scroller/scroll.cpp includes editor/core/layout.h' <<<"$output"
grep -q 'editor/operations/spray.cpp includes editor/tools/shapes.h' <<<"$output"
grep -q 'editor/files/printing.cpp includes editor/operations/clip.h' <<<"$output"
grep -q 'editor/core/editor.h includes editor/screen/graphics_kernel.h' <<<"$output"
echo "layer check: 5 planted includes found"
