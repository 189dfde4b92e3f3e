#!/usr/bin/env bash
# On a bare X server (no window manager) Alt+Enter keeps the picture fitted to the window and
# every button in reach; Ctrl+Z undoes a line as the Undo button does.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

black="0,0,0" background="113,121,133"
start_editor "$vldedit"
xdotool key alt+Return
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
window_x=$X window_y=$Y
screenshot full-screen
expect_pixel full-screen 520 30 "0,0,0"       # the message panel where it belongs
expect_pixel full-screen 75 75 "52,56,68"     # the grid

click_at 513 135            # line tool
click_cell 5 5
click_cell 20 5             # a line along row 5 in black
xdotool mousemove "$((window_x + 300))" "$((window_y + 470))"
sleep 0.3
screenshot line
expect_cell line 12 5 "$black"

xdotool key ctrl+z
sleep 0.5
click_at 619 118            # No: the undo stays; the button at the right edge is in reach
xdotool mousemove "$((window_x + 300))" "$((window_y + 470))"
sleep 0.3
screenshot undone
for x in 5 12 20; do expect_cell undone "$x" 5 "$background"; done
echo "PASS"
