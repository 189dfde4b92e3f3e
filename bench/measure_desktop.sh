#!/usr/bin/env bash
# Whole-program figures under a virtual X display, as medians of several runs with their min and
# max: CPU while idle on the title and editor screens, while the pointer moves, while a marker
# pulses, the scroller while it scrolls (and the X server meanwhile), start-up time and peak
# memory; beside GrafX2 (its default renderer and SDL's software renderer, its best here) and
# mtPaint (Debian's packages, installed when missing):
#   bench/measure_desktop.sh [BUILD_DIR]      RUNS=5 SECONDS_EACH=10 change the counts
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs=${RUNS:-5}
seconds=${SECONDS_EACH:-10}

"$root/scripts/install_missing.sh" grafx2 mtpaint xvfb xdotool

work=$(mktemp -d)
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display_number <&"$display_fd"
export DISPLAY=":$display_number"
trap 'kill $xvfb 2>/dev/null; pkill -P $$ 2>/dev/null; rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU use of a process over the measuring time, in percent of one core (clock ticks of 10 ms).
cpu_percent() {
  local before after
  before=$(ticks "$1"); sleep "$seconds"; after=$(ticks "$1")
  awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.2f", t / s }'
}
# The same while the pointer sweeps to and fro over the window's middle.
cpu_moving() {  # cpu_moving PID X Y
  local before after end
  before=$(ticks "$1")
  end=$(($(now_ms) + seconds * 1000))
  while [ "$(now_ms)" -lt "$end" ]; do
    for dx in 0 40 80 120 160 120 80 40; do xdotool mousemove $(($2 + 100 + dx)) $(($3 + 150)); sleep 0.02; done
  done
  after=$(ticks "$1")
  awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.2f", t / s }'
}
rss_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# Starts a program and prints its pid and the milliseconds until its first window is mapped.
start() {
  local began pid
  began=$(now_ms)
  (cd "$work" && exec "$@" >/dev/null 2>&1 </dev/null) &
  pid=$!
  for _ in $(seq 1 1500); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.02
  done
  echo "$pid $(($(now_ms) - began))"
}
click() {  # click WINDOW_X WINDOW_Y X Y
  xdotool mousemove $(($1 + $3)) $(($2 + $4)); sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}
record() { echo "$2" >>"$work/$1"; }  # record FIGURE VALUE

for run in $(seq 1 "$runs"); do
  read -r pid ms < <(start "$build/vldedit")
  record vld_start "$ms"
  window=$(xdotool search --pid "$pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 6  # the fade
  record vld_title "$(cpu_percent "$pid")"
  click "$X" "$Y" 250 360   # START
  sleep 2
  xdotool mousemove $((X + 300)) $((Y + 470)); sleep 1
  record vld_idle "$(cpu_percent "$pid")"
  record vld_moving "$(cpu_moving "$pid" "$X" "$Y")"
  click "$X" "$Y" 513 135   # line tool
  click "$X" "$Y" 70 70     # first point: the marker pulses until the second
  record vld_pulse "$(cpu_percent "$pid")"
  record vld_rss "$(rss_mib "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true

  read -r pid ms < <(start "$build/scroller")
  x_before=$(ticks "$xvfb")
  record scroller "$(cpu_percent "$pid")"
  x_after=$(ticks "$xvfb")
  record scroller_x "$(awk -v t=$((x_after - x_before)) -v s="$seconds" 'BEGIN { printf "%.2f", t / s }')"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true

  for peer in grafx2 grafx2sw mtpaint; do
    case $peer in
      grafx2) read -r pid ms < <(start grafx2) ;;
      grafx2sw) read -r pid ms < <(start env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 grafx2) ;;
      mtpaint) read -r pid ms < <(start mtpaint) ;;
    esac
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    if [ -z "$window" ]; then
      echo "($peer showed no window in run $run: left out)" >&2
      kill "$pid" 2>/dev/null || true
      continue
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 4
    record "${peer}_idle" "$(cpu_percent "$pid")"
    record "${peer}_moving" "$(cpu_moving "$pid" "$X" "$Y")"
    record "${peer}_rss" "$(rss_mib "$pid")"
    record "${peer}_start" "$ms"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  done
done

# "median (min-max)" of a figure's runs.
summary() {
  [ -f "$work/$1" ] || { echo "-"; return; }
  sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%g (%g-%g)", m, v[1], v[NR] }'
}
echo "$runs runs of ${seconds} s each on $(nproc) cores, $(uname -m), Xvfb 1280x1024"
printf '%-34s %-20s %-20s %-20s %-20s\n' "figure" "vldedit" "GrafX2" "GrafX2 software" "mtPaint"
printf '%-34s %-20s %-20s %-20s %-20s\n' "CPU idle, editor screen (%)" "$(summary vld_idle)" \
  "$(summary grafx2_idle)" "$(summary grafx2sw_idle)" "$(summary mtpaint_idle)"
printf '%-34s %-20s\n' "CPU idle, title screen (%)" "$(summary vld_title)"
printf '%-34s %-20s %-20s %-20s %-20s\n' "CPU, pointer moving (%)" "$(summary vld_moving)" \
  "$(summary grafx2_moving)" "$(summary grafx2sw_moving)" "$(summary mtpaint_moving)"
printf '%-34s %-20s\n' "CPU, a pulsing marker (%)" "$(summary vld_pulse)"
printf '%-34s %-20s\n' "CPU, the scroller scrolling (%)" "$(summary scroller)"
printf '%-34s %-20s\n' "  the X server meanwhile (%)" "$(summary scroller_x)"
printf '%-34s %-20s %-20s %-20s %-20s\n' "peak resident memory (MiB)" "$(summary vld_rss)" \
  "$(summary grafx2_rss)" "$(summary grafx2sw_rss)" "$(summary mtpaint_rss)"
printf '%-34s %-20s %-20s %-20s %-20s\n' "start to first window (ms)" "$(summary vld_start)" \
  "$(summary grafx2_start)" "$(summary grafx2sw_start)" "$(summary mtpaint_start)"
