#!/usr/bin/env bash
# Draws, saves, nukes and loads back in the real editor; checks the file and the board.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

black="0,0,0" background="113,121,133"
start_editor "$vldedit"

click_cell 7 9                 # freehand, left colour black
click_cell 60 2
click_at 483 45                # Save
sleep 0.5
xdotool type --delay 80 "reels"
xdotool key Return
sleep 1
[ -f "$workdir/reels.rdf" ] || fail "no reels.rdf written"
[ "$(stat -c %s "$workdir/reels.rdf")" -eq 41470 ] || fail "reels.rdf is not 41470 bytes"
# Pixel (7,9) of icon 1 is byte 34 + ((9-1)*64 + 6)*10.
byte=$(od -An -tu1 -j $((34 + (8 * 64 + 6) * 10)) -N1 "$workdir/reels.rdf" | tr -d ' ')
[ "$byte" = 0 ] || fail "pixel (7,9) was saved as $byte"

click_at 513 422               # Nuke
click_at 590 118               # Yes
xdotool mousemove 0 0
sleep 0.5
screenshot nuked
expect_cell nuked 7 9 "$background"

click_at 483 20                # Load
sleep 0.5
xdotool type --delay 80 "REELS"
xdotool key Return
sleep 1
xdotool mousemove 0 0
sleep 0.5
screenshot loaded
expect_cell loaded 7 9 "$black"
expect_cell loaded 60 2 "$black"
expect_cell loaded 8 9 "$background"
echo "PASS"
