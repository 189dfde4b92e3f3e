#!/usr/bin/env bash
# A whole session in the real editor: draw with several tools, describe the icon, copy and
# paste, save, nuke, load, import the sample PCX and ZVK, and quit through the exit screen.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

data="$(dirname "$vldedit")/data"
cp "$data/samples/horshoe.pcx" "$data/samples/fruits.zvk" "$workdir/"
black="0,0,0" white="255,255,255" background="113,121,133"
start_editor "$vldedit"

click_at 513 135; click_cell 2 2; click_cell 9 2               # line, black
click_at 513 171; click_cell 2 4 3; click_cell 5 6 3           # block, right button: white
click_at 513 350; click_cell 30 30                              # fill the background black
click_at 477 351                                                # description
xdotool type --delay 60 "a test icon"; xdotool key Return
click_at 477 315; click_cell 2 4; click_cell 5 6; click_at 619 118   # copy the block, no transparency
click_at 513 315; click_cell 40 40                              # paste it at (40,40)
xdotool mousemove 0 0; sleep 0.5
screenshot drawn
expect_cell drawn 5 2 "$black"
expect_cell drawn 3 5 "$white"
expect_cell drawn 41 41 "$white"
expect_cell drawn 45 45 "$black"

click_at 483 45; xdotool type --delay 60 "session"; xdotool key Return; sleep 1
[ -f "$workdir/session.rdf" ] || fail "no session.rdf"
grep -aq "a test icon" "$workdir/session.rdf" || fail "the description is not in the file"
click_at 513 422; click_at 590 118                              # nuke, Yes
click_at 483 20; xdotool type --delay 60 "session"; xdotool key Return; sleep 1
xdotool mousemove 0 0; sleep 0.5
screenshot loaded
expect_cell loaded 41 41 "$white"

click_at 549 386; xdotool type --delay 60 "horshoe"; xdotool key Return; sleep 1.5   # PCX
xdotool mousemove 0 0; sleep 0.5
screenshot pcx
expect_cell pcx 1 20 "$background"
[ "$(pixel pcx 224 56)" != "$background" ] || fail "no horseshoe on the board"
click_at 513 386; xdotool type --delay 60 "fruits"; xdotool key Return; sleep 1.5     # ZVK
xdotool mousemove 0 0; sleep 0.5
screenshot zvk
[ "$(pixel zvk 140 315)" != "$background" ] || fail "no cherry from the ZVK file on icon 1"

click_at 549 458                                                # quit: "Data not saved!" first
click_at 590 118                                                # Yes
wait_for_exit 15
grep -q "Thank you for drawing with VELDAMOR." "$artifacts/console.txt" || fail "no exit screen"
echo "PASS"
