#!/usr/bin/env bash
# Draws with a few tools in the real editor and checks the board on a screenshot.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

black="0,0,0" white="255,255,255" background="113,121,133"
start_editor "$vldedit"

click_at 513 135            # line tool
click_cell 5 5
click_cell 20 5             # a line along row 5, left colour (black)
click_at 513 171            # block tool
click_cell 15 15 3          # right button: white
click_cell 10 10 3
click_at 477 135            # freehand
click_cell 40 40
xdotool mousemove 0 0       # the pointer off the board
sleep 0.5
screenshot board

for x in 5 12 20; do expect_cell board "$x" 5 "$black"; done
expect_cell board 21 5 "$background"
for cell in "10 10" "15 15" "12 13"; do expect_cell board $cell "$white"; done
expect_cell board 16 15 "$background"
expect_cell board 40 40 "$black"
expect_cell board 41 40 "$background"
expect_pixel board 577 163 "$black"  # the preview shows the line's first pixel (5,5)
echo "PASS"
