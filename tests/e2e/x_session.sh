# Sourced by the end-to-end tests: starts a private Xvfb display and helpers to drive and
# look at a window on it. Everything started here ends with the test.

set -euo pipefail

artifacts="${E2E_ARTIFACTS:-$PWD/e2e-artifacts}/$(basename "$0" .sh)"
mkdir -p "$artifacts"
workdir=$(mktemp -d)
pictures="$(cd "$(dirname "${BASH_SOURCE[0]}")/../pictures" && pwd)"
# A program ended here may still keep a recovery file: its state folder is the test's own, never
# the real home, and the work folder goes only once the program has gone.
export XDG_STATE_HOME="$workdir/.state"
cleanup() {
  if [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; then
    for _ in $(seq 1 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.25; done
    kill -KILL "$app_pid" 2>/dev/null || true
  fi
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$artifacts/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display_number <&"$display_fd"
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Once, in a full parallel run, the editor found no display on the number the server had just
# named: the program starts only once the server answers a client, and when it never does the
# failure says so instead of blaming the program.
for _ in $(seq 1 40); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.25
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"

# Waits for the program's window and remembers where its 640 x 480 screen is.
wait_for_window() {
  window=$(timeout 20 xdotool search --sync --name "$1" | head -n 1) || fail "no window named $1"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_x=$X window_y=$Y
}

# Waits for a message box and sets `box` and its geometry (X, Y, WIDTH, HEIGHT). SDL's box
# names itself in a way xdotool's name search misses: take the one small top-level window.
wait_for_message_box() {
  box=
  for _ in $(seq 1 40); do
    for candidate in $(xdotool search --maxdepth 1 --class '.*' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$candidate")"
      [ "$WIDTH" -lt 1024 ] && box=$candidate && return 0
    done
    sleep 0.25
  done
  fail "no message box"
}

# Screen pixel (x, y) of the program's 640 x 480 picture as "r,g,b", from a fresh screenshot.
screenshot() { import -window root "$artifacts/$1.png"; }
pixel() {
  convert "$artifacts/$1.png" -format "%[fx:int(255*p{$((window_x + $2)),$((window_y + $3))}.r)],%[fx:int(255*p{$((window_x + $2)),$((window_y + $3))}.g)],%[fx:int(255*p{$((window_x + $2)),$((window_y + $3))}.b)]" info:
}
# How many pixels of the program's screen in screenshot NAME are white: white_pixels NAME
white_pixels() {
  convert "$artifacts/$1.png" -crop "640x480+$window_x+$window_y" -fill black +opaque white \
    -format "%[fx:int(mean*w*h)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: pixel ($2,$3) is $got, expected $4"
}

# Fails unless the program's screen in screenshot NAME is the reviewed picture
# tests/pictures/PICTURE.png pixel for pixel, but for the pointer (and its outline) at the
# screen's top left (move the pointer there first): expect_picture NAME PICTURE. The screen,
# the picture and their difference (differing pixels red) are kept beside the screenshot.
expect_picture() {
  local pointer=(-fill black -draw "rectangle 0,0 16,16") differing
  convert "$artifacts/$1.png" -crop "640x480+$window_x+$window_y" +repage "${pointer[@]}" \
    "$artifacts/$1-screen.png"
  convert "$pictures/$2.png" -type TrueColor "${pointer[@]}" \
    "$artifacts/$1-picture.png"
  differing=$(compare -metric AE "$artifacts/$1-screen.png" "$artifacts/$1-picture.png" \
    "$artifacts/$1-difference.png" 2>&1) || true
  [ "$differing" = 0 ] || fail "$1: $differing pixels differ from $2.png (see $1-difference.png)"
}

# Clicks at a point of the program's screen, holding the button a moment as a hand does:
# click_at X Y [BUTTON]
click_at() {
  xdotool mousemove "$((window_x + $1))" "$((window_y + $2))"
  sleep 0.15
  xdotool mousedown "${3:-1}"
  sleep 0.1
  xdotool mouseup "${3:-1}"
  sleep 0.4
}

# Board cell (x, y) of the editor screen lies around screen point (7x, 7y).
click_cell() { click_at "$((7 * $1))" "$((7 * $2))" "${3:-1}"; }
expect_cell() { expect_pixel "$1" "$((7 * $2))" "$((7 * $3))" "$4"; }

# Starts the editor in the work directory and waits until its editor screen is up:
# start_editor VLDEDIT [ARGUMENTS...]
start_editor() {
  cd "$workdir"
  "$@" >"$artifacts/console.txt" 2>&1 </dev/null &
  app_pid=$!
  wait_for_window VELDAMOR
  sleep 5.5        # banner and fade
  click_at 250 360 # START
  sleep 1.5
}

# Sends the program SIGTERM and fails unless it is gone within SECONDS.
terminate_within() {
  kill -TERM "$app_pid"
  for _ in $(seq 1 $(($1 * 4))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.25
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end on SIGTERM within $1 s"
  app_pid=
}

# Waits up to SECONDS for the program to end by itself and checks its exit code (0 unless
# given): wait_for_exit SECONDS [CODE]
wait_for_exit() {
  for _ in $(seq 1 $(($1 * 2))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.5
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end by itself"
  local code=0
  wait "$app_pid" || code=$?
  app_pid=
  [ "$code" -eq "${2:-0}" ] || fail "exit code $code"
}

# CPU time the process used, in hundredths of a second.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
