#!/usr/bin/env bash
# The desktop benchmarks drive the real editor at the scale its window opens with: on a screen
# that fits it twice, their clicks land on START and the editor screen comes up, and their
# screen check tells the title from the editor screen (so a benchmark stops instead of
# measuring the wrong screen).
build=$(cd "$(dirname "$1")" && pwd)
root="$(cd "$(dirname "$0")/../.." && pwd)"
set -euo pipefail
seconds=1
source "$root/bench/desktop_session.sh"
shots="$work/shots"
mkdir -p "$shots"
fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb 1280x1024
read -r pid ms < <(start "$build/vldedit")
started+=("$pid")
[ "$ms" != - ] || fail "no window was mapped"
find_screen "$pid" || fail "no visible window"
[ "$scale" = 2 ] || fail "the window's scale is $scale, expected 2 on a 1280 x 1024 screen"
sleep 6  # the fade
shot title
expect_title title
# The editor screen's check refuses the title: it would stop a benchmark there.
(expect_editor_screen title) 2>/dev/null && fail "the title passed for the editor screen"
click_screen 250 360  # START
sleep 1.5
shot editor
expect_editor_screen editor
echo "PASS"
