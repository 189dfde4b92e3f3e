# Sourced by the desktop benchmarks: a private Xvfb display and the means to start, drive, look
# at, measure and end programs on it. Needs `build` (the build folder) set; `seconds` is the
# length of a measurement. Makes the scratch folder `work`; a script records each program it
# starts in `started`, and whatever is left of them, the display and `work` go when it exits.

work=$(mktemp -d)
started=()
end_session() {
  local pid
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  [ -z "${xvfb:-}" ] || stop_xvfb
  rm -rf "$work"
}
trap end_session EXIT

# -noreset: with no client left, each xdotool call would end in a full server reset.
start_xvfb() {  # start_xvfb WIDTHxHEIGHT
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "${1}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 display_number <&"$display_fd"
  exec {display_fd}<&-
  export DISPLAY=":$display_number"
}
stop_xvfb() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }

now_us() { echo "${EPOCHREALTIME/./}"; }
# Nanoseconds of CPU a process's threads have had, as the scheduler counts them (the clock
# ticks of /proc/PID/stat, 10 ms each, are too coarse for a spin of two seconds); nothing once
# it has ended. (%.0f: mawk's %d stops at 2^31, a little over two seconds.)
cpu_ns() {
  awk '$3 == "Z" { exit 1 }' "/proc/$1/stat" 2>/dev/null || return 0
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { if (NR) printf "%.0f\n", ns }'
}
alive() { [ -n "$(cpu_ns "$1")" ]; }
# Percent of one core from two CPU times over a span of microseconds.
percent() { awk -v ns=$(($2 - $1)) -v us="$3" 'BEGIN { printf "%.2f", ns / us / 10 }'; }

# Measures a process's CPU (and the X server's) while a command runs; prints "PROGRAM X", or
# nothing when the process ended before the span did.
cpu_during() {  # cpu_during PID COMMAND...
  local pid=$1 before x_before began after x_after
  shift
  before=$(cpu_ns "$pid"); x_before=$(cpu_ns "$xvfb"); began=$(now_us)
  "$@"
  after=$(cpu_ns "$pid"); x_after=$(cpu_ns "$xvfb")
  local span=$(($(now_us) - began))
  [ -n "$before" ] && [ -n "$after" ] || return 0
  echo "$(percent "$before" "$after" "$span") $(percent "$x_before" "$x_after" "$span")"
}
rest() { sleep "$seconds"; }
# Sweeps the pointer to and fro over a point's right and lower side for the measuring time,
# 50 moves a second, all by one xdotool process (a process a move would cost the X server more
# than the moves do); the moves made a second land in $work/moves.
sweep() {  # sweep X Y
  local offsets=(0 40 80 120 160 120 80 40) moves=() count=$((seconds * 50)) began
  for ((move = 0; move < count; move++)); do
    moves+=(mousemove $(($1 + ${offsets[move % 8]})) "$2" sleep 0.02)
  done
  began=$(now_us)
  xdotool "${moves[@]}"
  awk -v n="$count" -v us=$(($(now_us) - began)) 'BEGIN { printf "%.1f", n * 1e6 / us }' \
    >"$work/moves"
}
rss_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }

# Starts a program in the scratch folder with a scratch HOME (with the settings folder a desktop
# has: GrafX2 does not make it and warns) and prints its pid and the milliseconds until the X
# server maps its first window ("-" when none came).
start() {
  mkdir -p "$work/home/.config"
  (cd "$work" && HOME="$work/home" exec "$build/veldamor_first_window" "$@")
}
# Ends a program as a desktop session would, SIGKILL after a grace time, and removes what it
# left in the scratch HOME.
stop() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 1 30); do alive "$1" || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  for _ in $(seq 1 30); do alive "$1" || break; sleep 0.1; done
  rm -rf "$work/home"
}

# The window of a program and where its 640 x 480 screen lies in it: as the SDL machine lays it
# out, scaled by the largest whole factor that fits and centred. Sets window, X, Y, WIDTH,
# HEIGHT, scale, left and top (the screen's top left corner on the root).
find_screen() {  # find_screen PID
  # A program on SDL's OpenGL renderer maps a first window and swaps it for another.
  window=
  for _ in $(seq 1 20); do
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -z "$window" ] || break
    sleep 0.1
  done
  [ -n "$window" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  scale=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
  [ "$scale" -ge 1 ] || scale=1
  left=$((X + (WIDTH - 640 * scale) / 2))
  top=$((Y + (HEIGHT - 480 * scale) / 2))
}
# The root position of screen pixel (x, y): the middle of the square that shows it.
at() { echo "$((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2))"; }
click_screen() {  # click_screen X Y: a click at a pixel of the program's screen
  xdotool mousemove $(at "$1" "$2"); sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}
click_window() {  # click_window X Y: a click at a point of the window
  xdotool mousemove $((X + $1)) $((Y + $2)); sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}

shot() { import -window root "$work/$1.png" 2>/dev/null; }
keep_shot() { cp "$work/$1.png" "$shots/$2.png" 2>/dev/null || true; }
# "r,g,b" of screen pixel (x, y) in a shot.
pixel() {  # pixel SHOT X Y
  local p
  p=$(at "$2" "$3")
  convert "$work/$1.png" -format "%[fx:int(255*p{${p% *},${p#* }}.r)],%[fx:int(255*p{${p% *},${p#* }}.g)],%[fx:int(255*p{${p% *},${p#* }}.b)]" info:
}
# How many pixels of a part of two shots differ: differing SHOT_A SHOT_B WIDTHxHEIGHT+X+Y
differing() {
  compare -metric AE <(convert "$work/$1.png" -crop "$3" +repage png:-) \
    <(convert "$work/$2.png" -crop "$3" +repage png:-) null: 2>&1 || true
}
# The part of the root that shows the program's screen, for differing.
screen_area() { echo "$((640 * scale))x$((480 * scale))+$left+$top"; }
# Stops the benchmark with the reason when a program is not on the screen it is to be measured
# on; the shot stays in the shots folder to look at.
not_there() {  # not_there SHOT WHAT
  keep_shot "$1" "not-$1"
  echo "Stopped: $2 (see $shots/not-$1.png)" >&2
  exit 1
}
expect_pixel() {  # expect_pixel SHOT X Y R,G,B WHAT
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || not_there "$1" "$5: screen pixel ($2,$3) is $got, not $4"
}

# The editor's screens, told apart by pixels only they show (seen through the 6-bit DAC).
expect_title() { expect_pixel "$1" 5 5 "8,12,28" "vldedit is not on its title screen"; }
expect_editor_screen() {
  expect_pixel "$1" 75 75 "52,56,68" "vldedit is not on its editor screen (no board grid)"
  expect_pixel "$1" 520 30 "0,0,0" "vldedit is not on its editor screen (no message panel)"
}
# Something on the program's screen changes over a fifth of a second (an animation runs).
expect_moving() {  # expect_moving NAME AREA WHAT
  shot "$1-a"; sleep 0.2; shot "$1-b"
  [ "$(differing "$1-a" "$1-b" "$2")" != 0 ] || not_there "$1-b" "$3"
}

record() { [ -z "$2" ] || echo "$2" >>"$work/$1"; }  # record FIGURE VALUE
# record_pair FIGURE "PROGRAM X": the program's figure and the X server's beside it.
record_pair() {
  [ -n "$2" ] || { echo "(${1} ended before its measurement did: left out)" >&2; return 0; }
  record "$1" "${2% *}"
  record "${1}_x" "${2#* }"
  [ ! -f "$work/moves" ] || { record "${1}_rate" "$(cat "$work/moves")"; rm -f "$work/moves"; }
}
# "median (min-max)" of a figure's runs.
summary() {
  [ -s "$work/$1" ] || { echo "-"; return; }
  sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%g (%g-%g)", m, v[1], v[NR] }'
}
