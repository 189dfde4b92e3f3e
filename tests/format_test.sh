#!/usr/bin/env bash
# The format check passes on the project and fails on a planted file clang-format would change.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_format.sh"
bash "$check"

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
cp "$(dirname "$check")/../.clang-format" "$planted/"
mkdir -p "$planted/editor/core"
printf '#pragma once\n\nnamespace vld {\ninline constexpr int kLaidOut = 1;\n}  // namespace vld\n' \
  >"$planted/editor/core/laid_out.h"
printf 'int  kCrooked  =  1 ;\n' >"$planted/editor/core/crooked.h"
if output=$(bash "$check" "$planted"); then
  echo "FAIL: an unformatted file passed the check"
  exit 1
fi
grep -q '^editor/core/crooked.h: not formatted' <<<"$output"
if grep -q 'laid_out.h' <<<"$output"; then
  echo "FAIL: a formatted file was named"
  exit 1
fi
echo "format check: the planted file was found"
