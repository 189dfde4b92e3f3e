#!/usr/bin/env bash
# The real scroller in a virtual X display: it opens, scrolls the ribbon and ends by itself.
scroller=$1
source "$(dirname "$0")/x_session.sh"

cd "$workdir"
"$scroller" >"$artifacts/console.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_window "VELDAMOR scroller"
sleep 5
screenshot scrolling
# The symbols' frames are white (the name is yellow): mid-scroll some must be in view.
white=$(white_pixels scrolling)
[ "$white" -gt 200 ] || fail "no ribbon in view mid-scroll ($white white pixels)"
wait_for_exit 20
echo "PASS"
