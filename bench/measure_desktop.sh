#!/usr/bin/env bash
# Whole-program figures under a virtual X display, as medians of several runs with their min and
# max: CPU while idle on the title and editor screens, while the pointer moves (and the X server
# meanwhile, beside its cost of the same sweep over an empty screen), while a marker pulses, the
# scroller while it scrolls (and the X server meanwhile), start-up time and peak memory; beside
# GrafX2 (its default renderer and SDL's software renderer, its best here) and mtPaint (Debian's
# packages, installed when missing), each measured on its drawing screen:
#   bench/measure_desktop.sh [BUILD_DIR]      RUNS=5 SECONDS_EACH=10 change the counts
# On a shared machine pin it, and everything it starts, to cores of its own:
#   taskset -c 2,3 bash bench/measure_desktop.sh
# Screenshots of each program as it was measured land in BUILD_DIR/bench-shots/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs=${RUNS:-5}
seconds=${SECONDS_EACH:-10}
# The shipped picture has passed after about 7.9 s: the scroller is measured from its first
# second for at most five.
scroller_seconds=$((seconds < 5 ? seconds : 5))
shots="$build/bench-shots"

bash "$root/scripts/install_missing.sh" grafx2 mtpaint xvfb xdotool imagemagick

work=$(mktemp -d)
mkdir -p "$shots"
# -noreset: with no client left, each xdotool call would end in a full server reset.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display_number <&"$display_fd"
export DISPLAY=":$display_number"
started=()  # every program started, so that none outlives the script
cleanup() {
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }
# User and system clock ticks (10 ms) a process has used; nothing once it has ended.
ticks() { awk '$3 != "Z" { print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || true; }
alive() { [ -n "$(ticks "$1")" ]; }
# Percent of one core from two tick counts over a span of microseconds.
percent() { awk -v t=$(($2 - $1)) -v us="$3" 'BEGIN { printf "%.2f", t * 1e6 / us }'; }

# Measures a process's CPU (and the X server's) while a command runs; prints "PROGRAM X", or
# nothing when the process ended before the span did.
cpu_during() {  # cpu_during PID COMMAND...
  local pid=$1 before x_before began after x_after
  shift
  before=$(ticks "$pid"); x_before=$(ticks "$xvfb"); began=$(now_us)
  "$@"
  after=$(ticks "$pid"); x_after=$(ticks "$xvfb")
  local span=$(($(now_us) - began))
  [ -n "$before" ] && [ -n "$after" ] || return 0
  echo "$(percent "$before" "$after" "$span") $(percent "$x_before" "$x_after" "$span")"
}
rest() { sleep "$seconds"; }
# Sweeps the pointer to and fro over the window's middle for the measuring time, 50 moves a
# second paced by the clock, so a slow move does not slow the sweep.
sweep() {  # sweep X Y
  local offsets=(0 40 80 120 160 120 80 40) began now next move=0
  began=$(now_us)
  while :; do
    now=$(now_us)
    [ $((now - began)) -lt $((seconds * 1000000)) ] || break
    xdotool mousemove $(($1 + 100 + ${offsets[move % 8]})) $(($2 + 150))
    move=$((move + 1))
    next=$((began + move * 20000))
    now=$(now_us)
    [ "$next" -le "$now" ] || sleep "$(printf '0.%06d' $((next - now)))"
  done
  echo "$move" >"$work/moves"
}
rss_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }
# Starts a program in the scratch folder with a scratch HOME (with the settings folder a desktop
# has: GrafX2 does not make it and warns) and prints its pid and the milliseconds until its
# first window is mapped.
start() {
  local began pid
  mkdir -p "$work/home/.config"
  began=$(now_us)
  (cd "$work" && HOME="$work/home" exec "$@" >/dev/null 2>&1 </dev/null) &
  pid=$!
  for _ in $(seq 1 3000); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    alive "$pid" || break
    sleep 0.005
  done
  echo "$pid $((($(now_us) - began) / 1000))"
}
# Ends a program as a desktop session would, SIGKILL after a grace time, waits for it, and
# removes what it left in the scratch HOME.
stop() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 1 30); do alive "$1" || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  rm -rf "$work/home"
}
click() {  # click WINDOW_X WINDOW_Y X Y
  xdotool mousemove $(($1 + $3)) $(($2 + $4)); sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}
shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }
record() { [ -z "$2" ] || echo "$2" >>"$work/$1"; }  # record FIGURE VALUE
# record_pair FIGURE "PROGRAM X": the program's figure and the X server's beside it.
record_pair() {
  [ -n "$2" ] || { echo "(${1} ended before its measurement did: left out)" >&2; return 0; }
  record "$1" "${2% *}"
  record "${1}_x" "${2#* }"
  [ ! -f "$work/moves" ] || { record "${1}_rate" "$(awk -v n="$(cat "$work/moves")" -v s="$seconds" 'BEGIN { printf "%.1f", n / s }')"; rm -f "$work/moves"; }
}

for run in $(seq 1 "$runs"); do
  read -r pid ms < <(start "$build/vldedit")
  started+=("$pid")
  record vld_start "$ms"
  window=$(xdotool search --pid "$pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 6  # the fade
  record vld_title "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  click "$X" "$Y" 250 360   # START
  sleep 2
  xdotool mousemove $((X + 300)) $((Y + 470)); sleep 1
  [ "$run" -gt 1 ] || shot vldedit
  record vld_idle "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  record_pair vld_moving "$(cpu_during "$pid" sweep "$X" "$Y")"
  click "$X" "$Y" 513 135   # line tool
  click "$X" "$Y" 70 70     # first point: the marker pulses until the second
  record vld_pulse "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  record vld_rss "$(rss_mib "$pid")"
  stop "$pid"

  read -r pid ms < <(start "$build/scroller")
  started+=("$pid")
  sleep 1
  [ "$run" -gt 1 ] || shot scroller
  record_pair scroller "$(cpu_during "$pid" sleep "$scroller_seconds")"
  stop "$pid"

  for peer in grafx2 grafx2sw mtpaint; do
    case $peer in
      grafx2) read -r pid ms < <(start grafx2) ;;
      grafx2sw) read -r pid ms < <(start env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 grafx2) ;;
      mtpaint) read -r pid ms < <(start mtpaint) ;;
    esac
    started+=("$pid")
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    if [ -z "$window" ]; then
      echo "($peer showed no window in run $run: left out)" >&2
      stop "$pid"
      continue
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 2
    # GrafX2 opens with its splash dialog over the drawing screen: a click closes it.
    case $peer in grafx2*) click "$X" "$Y" $((WIDTH / 2)) $((HEIGHT / 2)) ;; esac
    sleep 2
    [ "$run" -gt 1 ] || shot "$peer"
    record "${peer}_idle" "$(cpu_during "$pid" rest | cut -d' ' -f1)"
    record_pair "${peer}_moving" "$(cpu_during "$pid" sweep "$X" "$Y")"
    record "${peer}_rss" "$(rss_mib "$pid")"
    record "${peer}_start" "$ms"
    stop "$pid"
  done

  # The X server's own cost of the sweep, with no program on the screen.
  record_pair sweep_alone "$(cpu_during "$xvfb" sweep 400 300)"
done

# "median (min-max)" of a figure's runs.
summary() {
  [ -f "$work/$1" ] || { echo "-"; return; }
  sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%g (%g-%g)", m, v[1], v[NR] }'
}
row() {  # row LABEL FIGURE: vldedit's and the peers' figures side by side
  printf '%-36s %-20s %-20s %-20s %-20s\n' "$1" "$(summary "vld_$2")" "$(summary "grafx2_$2")" \
    "$(summary "grafx2sw_$2")" "$(summary "mtpaint_$2")"
}
echo "$runs runs of ${seconds} s each (the scroller ${scroller_seconds} s) on $(nproc) cores," \
  "$(uname -m), Xvfb 1280x1024; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-36s %-20s %-20s %-20s %-20s\n' "figure" "vldedit" "GrafX2" "GrafX2 software" "mtPaint"
row "CPU idle, drawing screen (%)" idle
printf '%-36s %-20s\n' "CPU idle, title screen (%)" "$(summary vld_title)"
row "CPU, pointer moving (%)" moving
row "  the X server meanwhile (%)" moving_x
printf '%-36s %-20s\n' "  the X server, sweep alone (%)" "$(summary sweep_alone_x)"
row "  pointer moves a second" moving_rate
printf '%-36s %-20s\n' "CPU, a pulsing marker (%)" "$(summary vld_pulse)"
printf '%-36s %-20s\n' "CPU, the scroller scrolling (%)" "$(summary scroller)"
printf '%-36s %-20s\n' "  the X server meanwhile (%)" "$(summary scroller_x)"
row "peak resident memory (MiB)" rss
row "start to first window (ms)" start
