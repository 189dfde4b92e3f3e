#!/usr/bin/env bash
# F2 in the real editor: the reels spin over the board (the picture changes from frame to
# frame), stop, and then cost no CPU while they wait; a key puts back the very screen that was
# there before, and the editor is idle again.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

cp "$(dirname "$vldedit")/data/samples/fruits.rdf" "$workdir/"
start_editor "$vldedit" fruits.rdf
xdotool mousemove "$((window_x + 600))" "$((window_y + 470))"
sleep 0.5

# The program's 640 x 480 screen from a fresh screenshot.
grab() {
  screenshot "$1"
  convert "$artifacts/$1.png" -crop "640x480+$window_x+$window_y" +repage "$artifacts/$1.png"
}
differing() { compare -metric AE "$artifacts/$1.png" "$artifacts/$2.png" null: 2>&1 || true; }
# Hundredths of a CPU second the editor uses in three seconds.
cpu_in_3s() {
  local before after
  before=$(cpu_ticks "$app_pid"); sleep 3; after=$(cpu_ticks "$app_pid")
  echo $((after - before))
}

grab before
xdotool key F2
sleep 0.6
grab spinning1
sleep 0.15
grab spinning2
[ "$(differing before spinning1)" != 0 ] || fail "F2 shows no reels"
[ "$(differing spinning1 spinning2)" != 0 ] || fail "the reels do not move"
# Outside the reels' window the screen stays as it was (the pointer, low right, is hidden).
convert "$artifacts/before.png" -crop 200x440+440+0 "$artifacts/before-right.png"
convert "$artifacts/spinning1.png" -crop 200x440+440+0 "$artifacts/spinning1-right.png"
[ "$(differing before-right spinning1-right)" = 0 ] || fail "the panel changed during the spin"

sleep 4
grab stopped
resting=$(cpu_in_3s)
echo "reels at rest: $resting hundredths of a CPU second in 3 s"
[ "$resting" -lt 15 ] || fail "the resting reels keep the CPU busy ($resting in 3 s)"
grab still-stopped
[ "$(differing stopped still-stopped)" = 0 ] || fail "the reels move after they stopped"

xdotool key space
sleep 0.5
grab after
[ "$(differing before after)" = 0 ] || fail "the screen after the reels differs from the one before"
idle=$(cpu_in_3s)
echo "idle after the reels: $idle hundredths of a CPU second in 3 s"
[ "$idle" -lt 15 ] || fail "the editor keeps the CPU busy after the reels ($idle in 3 s)"

xdotool key shift+F2
sleep 4.5
grab on-icon
[ "$(differing after on-icon)" != 0 ] || fail "Shift+F2 shows no reels"
click_at 600 470
grab after-click
[ "$(differing before after-click)" = 0 ] || fail "the screen after a click differs from the one before"
echo "PASS"
