#!/usr/bin/env bash
# Whole-program figures under a virtual X display: start-up time, CPU use while idle and while
# a marker pulses, and resident memory of the editor, beside the same figures for GrafX2 and
# mtPaint (Debian's packages, installed when missing):
#   bench/measure_desktop.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
seconds=10

missing=()
for package in grafx2 mtpaint xvfb xdotool; do dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package"); done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q && "${as_root[@]}" apt-get install -y -q "${missing[@]}"
fi

work=$(mktemp -d)
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display_number <&"$display_fd"
export DISPLAY=":$display_number"
trap 'kill $xvfb 2>/dev/null; pkill -P $$ 2>/dev/null; rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU use of a process over $seconds, in percent of one core.
cpu_percent() {
  local before after
  before=$(ticks "$1"); sleep "$seconds"; after=$(ticks "$1")
  awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.1f", t / s }'
}
rss_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
threads() { awk '/Threads/ { print $2 }' "/proc/$1/status"; }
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

read -r pid started_ms < <(start "$build/vldedit")
window=$(xdotool search --pid "$pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 6  # the fade
title_cpu=$(cpu_percent "$pid")
click "$X" "$Y" 250 360   # START
sleep 2
editor_cpu=$(cpu_percent "$pid")
click "$X" "$Y" 513 135   # line tool
click "$X" "$Y" 70 70     # first point: the marker pulses until the second
pulse_cpu=$(cpu_percent "$pid")
ours_rss=$(rss_mib "$pid"); ours_threads=$(threads "$pid")
kill "$pid"
# The banner holds the window back for exactly two seconds.
ours_start=$((started_ms - 2000))

peer() {  # peer NAME COMMAND...
  local name=$1 pid ms cpu rss
  shift
  read -r pid ms < <(start "$@")
  sleep 5
  cpu=$(cpu_percent "$pid"); rss=$(rss_mib "$pid")
  echo "$name $ms $cpu $rss $(threads "$pid")"
  kill "$pid" 2>/dev/null || true
}
read -r _ grafx2_start grafx2_cpu grafx2_rss grafx2_threads < <(peer grafx2 grafx2)
read -r _ mtpaint_start mtpaint_cpu mtpaint_rss mtpaint_threads < <(peer mtpaint mtpaint)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
printf '%-34s %10s %10s %10s\n' "figure" "vldedit" "GrafX2" "mtPaint"
printf '%-34s %10s %10s %10s\n' "start to first window (ms)" "$ours_start" "$grafx2_start" "$mtpaint_start"
printf '%-34s %10s %10s %10s\n' "CPU idle, % of a core" "$editor_cpu" "$grafx2_cpu" "$mtpaint_cpu"
printf '%-34s %10s\n' "CPU idle on the title, %" "$title_cpu"
printf '%-34s %10s\n' "CPU while a marker pulses, %" "$pulse_cpu"
printf '%-34s %10s %10s %10s\n' "peak resident memory (MiB)" "$ours_rss" "$grafx2_rss" "$mtpaint_rss"
printf '%-34s %10s %10s %10s\n' "threads" "$ours_threads" "$grafx2_threads" "$mtpaint_threads"
printf 'ratios vldedit/GrafX2: start %s, idle CPU %s, memory %s\n' "$(ratio "$ours_start" "$grafx2_start")" \
  "$(ratio "$editor_cpu" "$grafx2_cpu")" "$(ratio "$ours_rss" "$grafx2_rss")"
printf 'ratios vldedit/mtPaint: start %s, idle CPU %s, memory %s\n' "$(ratio "$ours_start" "$mtpaint_start")" \
  "$(ratio "$editor_cpu" "$mtpaint_cpu")" "$(ratio "$ours_rss" "$mtpaint_rss")"
