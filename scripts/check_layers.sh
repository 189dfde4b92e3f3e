#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own (docs/ARCHITECTURE.md).
#   check_layers.sh [ROOT]   ROOT defaults to the project root
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# Each folder's layer, lowest first. A folder may include from its own layer and below.
declare -A layer=(
  [platform]=0 [scroller]=1
  [editor/core]=1 [editor/screen]=2 [editor/document]=3 [editor/tools]=4
  [editor/operations]=5 [editor/files]=6 [editor/shell]=7
  [assets]=8 [reeltool]=8 [web]=8 [fuzz]=9 [bench]=9 [tests]=9
)
# The editor's context names the state records of the screen services it holds.
declare -A allowed=([editor/core/editor.h]="editor/screen")

folder_of() {
  local path=$1
  case "$path" in
    editor/*/*) echo "${path%/*}" | cut -d/ -f1-2 ;;
    *) echo "${path%%/*}" ;;
  esac
}

status=0
while IFS= read -r file; do
  own=$(folder_of "$file")
  [ -n "${layer[$own]:-}" ] || continue
  # Tests beside the code drive the whole editor: they may use every layer.
  case "$file" in *_test.cpp) continue ;; esac
  while IFS= read -r included; do
    theirs=$(folder_of "$included")
    [ -n "${layer[$theirs]:-}" ] || continue
    [ "$theirs" = "$own" ] && continue
    [ "${allowed[$file]:-}" = "$theirs" ] && continue
    # The scroller and the editor share only the platform.
    if [ "$own" = scroller ] || { [ "$theirs" = scroller ] && [[ "$own" == editor/* ]]; }; then
      [ "$theirs" = platform ] && continue
      echo "$file includes $included: the scroller and the editor share only platform/"
      status=1
      continue
    fi
    if [ "${layer[$theirs]}" -gt "${layer[$own]}" ]; then
      echo "$file includes $included from a higher layer ($theirs above $own)"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find platform scroller editor assets reeltool web fuzz bench tests \
              \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

[ $status -eq 0 ] && echo "layers: every include points down or sideways"
exit $status
