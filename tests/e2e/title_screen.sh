#!/usr/bin/env bash
# The real editor in a virtual X display, started as from a desktop menu (no terminal): title
# screen fading in to the reviewed title picture, start, the editor screen, quit with Yes, the
# exit screen without a countdown nobody would see, gone within a second of the window closing,
# exit code 0.
# Reports the idle CPU use.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

cd "$workdir"
"$vldedit" >"$artifacts/console.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_window VELDAMOR

sleep 3.2   # the window opens after the banner; 2.1 s later the name is yellow, 96 fades
screenshot fading
expect_pixel fading 226 34 "255,255,0"     # the name in entry 14, fully up ...
expect_pixel fading 100 100 "255,255,255"  # a reel frame in 254, white from the black-out on
expect_pixel fading 300 300 "0,0,0"        # ... while the rest is still black
sleep 3
xdotool mousemove "$window_x" "$window_y"  # the pointer out of the picture's way
sleep 0.5
screenshot title
expect_picture title title_faded_in        # the reviewed title, through the 6-bit DAC
before=$(cpu_ticks "$app_pid"); sleep 5; after=$(cpu_ticks "$app_pid")
echo "idle on the title screen: $((after - before)) hundredths of a CPU second in 5 s"

click_at 250 360                           # START
sleep 1.5
screenshot editor
expect_pixel editor 520 30 "0,0,0"         # the message panel
expect_pixel editor 70 70 "113,121,133"    # board cell (10,10) in the background colour
expect_pixel editor 75 75 "52,56,68"       # the grid
before=$(cpu_ticks "$app_pid"); sleep 5; after=$(cpu_ticks "$app_pid")
echo "idle on the editor screen: $((after - before)) hundredths of a CPU second in 5 s"

click_at 549 458                           # quit
click_at 590 118                           # Yes
closed=$(date +%s%N)
while xdotool search --name VELDAMOR >/dev/null 2>&1; do sleep 0.05; done
while kill -0 "$app_pid" 2>/dev/null; do
  [ $(( ($(date +%s%N) - closed) / 1000000 )) -lt 2500 ] || fail "the program lingers after its window closed"
  sleep 0.05
done
gone_ms=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "gone ${gone_ms} ms after the Yes click (the window closes first)"
wait_for_exit 1
grep -q "Thank you for drawing with VELDAMOR." "$artifacts/console.txt" || fail "no exit screen"
grep -q "^10$" "$artifacts/console.txt" && fail "a countdown ran with nobody at a terminal"
echo "PASS"
