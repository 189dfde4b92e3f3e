#!/usr/bin/env bash
# scripts/build.sh --quiet says nothing while the build goes well and shows all the build said
# when it fails; targets named after -- are the only ones built. cmake is a stand-in that
# records its arguments and talks as much as a real build.
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/scripts/build.sh"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/cmake" <<'FAKE'
#!/bin/sh
echo "cmake $*" >>"$FAKE_DIR/calls"
[ "$1" = --build ] || exit 0
for line in $(seq 200); do echo "char_traits.h:431: warning: line $line"; done
exit "$FAKE_BUILD_STATUS"
FAKE
chmod +x "$fake/cmake"
export FAKE_DIR=$fake PATH="$fake:$PATH"

# options | build exits | exit | lines shown
cases=("--quiet|0|0|0" "--quiet|1|1|201" "|0|0|200" "|1|1|200")
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r option build_status expected_status expected_lines <<<"$case"
  : >"$fake/calls"
  status=0
  output=$(FAKE_BUILD_STATUS=$build_status bash "$script" $option "$fake/tree" -DX=1 -- vldedit vldreel 2>&1) ||
    status=$?
  lines=$(grep -c . <<<"$output" || true)
  if [ "$status" != "$expected_status" ] || [ "$lines" != "$expected_lines" ] ||
    ! grep -qx "cmake --build $fake/tree --target vldedit vldreel" "$fake/calls" ||
    ! grep -q "^cmake -S \. -B $fake/tree -G Ninja -DX=1$" "$fake/calls"; then
    echo "FAIL: '$option', build exiting $build_status: exit $status, $lines lines shown"
    cat "$fake/calls"
    failures=$((failures + 1))
  fi
done
[ "$(grep -c warning "$fake/tree/build.log")" -eq 200 ] || { echo "FAIL: the log lost lines"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "build.sh: ${#cases[@]} cases pass"
