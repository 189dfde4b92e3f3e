#!/usr/bin/env bash
# The Windows programs under wine in a virtual X display: the editor's title screen is the
# reviewed title picture, START reaches the editor, a pixel drawn and saved is in the reel
# file, quitting ends it with exit code 0; started as from Explorer with no data files it says
# so in a message box; vldreel.exe exports the sample set byte for byte as the desktop's vldreel
# does; the scroller opens, scrolls and ends by itself. About 40 s on two cores, the first run
# 10 s more for its wine folder.
#   windows_programs.sh WINDOWS_BUILD DESKTOP_BUILD
windows=$(realpath "$1")
desktop=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/wine_session.sh"
wine_folder "$windows/wine-e2e"
# The programs' state and settings in the test's folder, named as Windows names it.
export XDG_STATE_HOME="Z:$workdir/.state" XDG_CONFIG_HOME="Z:$workdir/.config"
cp "$desktop/data/samples/fruits.rdf" "$workdir/"

cd "$workdir"
"$wine" "$windows/vldedit.exe" >"$artifacts/console.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_window VELDAMOR
sleep 6.5                                  # the banner, then the title fading in
xdotool mousemove "$window_x" "$window_y"  # the pointer out of the picture's way
sleep 0.5
screenshot title
expect_picture title title_faded_in

click_at 250 360                           # START
sleep 1.5
screenshot editor
expect_pixel editor 70 70 "113,121,133"    # board cell (10,10) in the background colour
click_cell 7 9                             # freehand, left colour black
click_at 483 45                            # Save
sleep 1                                    # wine on a busy machine: the prompt may be slow
xdotool type --delay 80 "reels"
screenshot saving
xdotool key Return
for _ in $(seq 1 20); do [ -f reels.rdf ] && break; sleep 0.25; done
[ -f reels.rdf ] || fail "no reels.rdf written (the prompt is in saving.png)"
[ "$(stat -c %s reels.rdf)" -eq 41470 ] || fail "reels.rdf is not 41470 bytes"
# Pixel (X,9) of icon 1 is byte 34 + ((9-1)*64 + X-1)*10: (7,9) black, (8,9) as the rest.
byte() { od -An -tu1 -j $((34 + (8 * 64 + $1 - 1) * 10)) -N1 reels.rdf | tr -d ' '; }
[ "$(byte 7)" = 0 ] || fail "pixel (7,9) was saved as $(byte 7)"
[ "$(byte 8)" = "$(byte 40)" ] && [ "$(byte 8)" != 0 ] || fail "pixel (8,9) was saved as $(byte 8)"
click_at 549 458                           # quit
click_at 590 118                           # Yes
wait_for_exit 10
grep -q "Thank you for drawing with VELDAMOR." "$artifacts/console.txt" || fail "no exit screen"

# Started with a console of its own, as from Explorer, and no data files beside it: the
# message comes in a box that waits to be read, not in a console that closes with the program.
mkdir alone
cp "$windows/vldedit.exe" alone/
"$wine" start /wait /unix "$workdir/alone/vldedit.exe" >"$artifacts/alone.txt" 2>&1 &
app_pid=$!
wait_for_window VELDAMOR
[ "$WIDTH" -lt 640 ] || fail "a window of $WIDTH x $HEIGHT instead of a message box"
screenshot alone
xdotool windowfocus --sync "$window" key Return
wait_for_exit 10 1

"$wine" "$windows/vldreel.exe" export fruits.rdf windows --scale 2 >"$artifacts/vldreel.txt" 2>&1 ||
  fail "vldreel.exe export failed: $(cat "$artifacts/vldreel.txt")"
"$desktop/vldreel" export fruits.rdf desktop --scale 2 >/dev/null
[ -n "$(ls desktop)" ] || fail "the desktop's vldreel exported nothing"
diff -r desktop windows >"$artifacts/export.diff" || fail "the exports differ: $(cat "$artifacts/export.diff")"

"$wine" "$windows/scroller.exe" >"$artifacts/scroller.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_window "VELDAMOR scroller"
sleep 5
screenshot scrolling
white=$(white_pixels scrolling)     # the symbols' frames
[ "$white" -gt 200 ] || fail "no ribbon in view mid-scroll ($white white pixels)"
wait_for_exit 20
echo "PASS"
