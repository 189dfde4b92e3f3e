#!/usr/bin/env bash
# Fails when a source file includes from a folder its own may not use (docs/ARCHITECTURE.md).
#   check_layers.sh [ROOT]   ROOT defaults to the project root
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# What each folder may include besides itself, as the table in docs/ARCHITECTURE.md has it.
editor="editor/core editor/screen editor/document editor/tools editor/operations editor/files"
editor="$editor editor/shell"
declare -A may=(
  [platform]=""
  [scroller]="platform"
  [editor/core]="platform"
  [editor/screen]="editor/core platform"
  [editor/document]="editor/screen editor/core platform"
  [editor/tools]="editor/document editor/screen editor/core platform"
  [editor/operations]="editor/document editor/screen editor/core platform"
  [editor/files]="editor/document editor/screen editor/core platform"
  [editor/shell]="$editor platform"
  [assets]="$editor platform"
  [reeltool]="$editor platform"
  # The page takes PNGs from disk through vldreel's import and writes PCX as the samples do.
  [web]="$editor scroller reeltool assets platform"
  [fuzz]="*" [bench]="*" [tests]="*"
)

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
  [ -n "${may[$own]+set}" ] || continue
  # Tests beside the code drive the whole editor: they may use every folder.
  case "$file" in *_test.cpp) continue ;; esac
  [ "${may[$own]}" = "*" ] && continue
  while IFS= read -r included; do
    theirs=$(folder_of "$included")
    [ -n "${may[$theirs]+set}" ] || continue
    [ "$theirs" = "$own" ] && continue
    [[ " ${may[$own]} " == *" $theirs "* ]] && continue
    echo "$file includes $included: $own may include only ${may[$own]:-itself}"
    status=1
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find platform scroller editor assets reeltool web fuzz bench tests \
              \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

[ $status -eq 0 ] && echo "layers: every include is one its folder may make"
exit $status
