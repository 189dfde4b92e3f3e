#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format lays it out (.clang-format); each
# such file is named, with the first lines that differ.
#   check_format.sh [ROOT]   ROOT defaults to the project root
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
command -v clang-format >/dev/null || {
  echo "format: clang-format is missing (bash scripts/setup.sh installs it)" >&2
  exit 1
}
mapfile -t files < <(find assets bench editor fuzz platform reeltool scroller tests web \
  -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
# One run over them all is quick; only when it fails is each file tried to name the culprits.
if clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "format: ${#files[@]} files as clang-format lays them out"
  exit 0
fi
status=0
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$file" 2>/dev/null; then
    echo "$file: not formatted; clang-format -i $file lays it out"
    diff <(clang-format "$file") "$file" | head -n 6 || true
    status=1
  fi
done
exit $status
