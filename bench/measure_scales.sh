#!/usr/bin/env bash
# What showing costs at each window scale, under a virtual X display sized for that scale: the
# editor's start to its first window beside the least SDL program that shows one
# (veldamor_minimal_window), the CPU of the editor while its reels spin (F2) and of the scroller
# while it scrolls, each with the X server's CPU meanwhile; median (min-max) of several runs:
#   bench/measure_scales.sh [BUILD_DIR...]     SCALES="1 2 4" RUNS=5 change the counts
# Given several build folders (a build of the change and one without it) it measures them in
# turn in every run, so their figures stand side by side from one run of the machine.
# On a shared machine pin it, and everything it starts, to cores of its own:
#   taskset -c 2,3 bash bench/measure_scales.sh build
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=()
for dir in "${@:-$root/build}"; do builds+=("$(cd "$dir" && pwd)"); done
runs=${RUNS:-5}
read -r -a scales <<<"${SCALES:-1 2 4}"
# The reels all move for the first two seconds of a spin; the shipped picture scrolls for
# about 7.9 s.
spin_seconds=1.5
scroller_seconds=4
build=${builds[0]}  # whose helpers time the windows
for helper in veldamor_first_window veldamor_minimal_window; do
  [ -x "$build/$helper" ] || { echo "No $build/$helper: build the benchmarks first." >&2; exit 1; }
done

bash "$root/scripts/install_missing.sh" xvfb xdotool imagemagick
shots="$build/bench-shots"
mkdir -p "$shots"
source "$root/bench/desktop_session.sh"

# The editor from its start to the editor screen with the sample set, then the reels: start
# time and spin CPU.
measure_editor() {  # measure_editor BUILD FIGURE_PREFIX
  local ms
  cp "$1/data/samples/fruits.rdf" "$work/"
  read -r pid ms < <(start "$1/vldedit" fruits.rdf)
  started+=("$pid")
  record "$2_start" "$ms"
  find_screen "$pid" || not_there none "vldedit showed no window"
  sleep 6  # the fade
  click_screen 250 360  # START
  xdotool mousemove $(at 620 470); sleep 1.5
  shot editor; expect_editor_screen editor
  xdotool key F2
  expect_moving reels "$(screen_area)" "the reels do not spin after F2"
  record_pair "$2_spin" "$(cpu_during "$pid" sleep "$spin_seconds")"
  stop "$pid"
}
measure_scroller() {  # measure_scroller BUILD FIGURE_PREFIX
  local ms
  read -r pid ms < <(start "$1/scroller")
  started+=("$pid")
  find_screen "$pid" || not_there none "the scroller showed no window"
  sleep 1
  expect_moving scroller "$(screen_area)" "the scroller does not scroll"
  record_pair "$2_scroller" "$(cpu_during "$pid" sleep "$scroller_seconds")"
  stop "$pid"
}

for scale in "${scales[@]}"; do
  start_xvfb "$((640 * scale + 40))x$((480 * scale + 40))"
  for run in $(seq 1 "$runs"); do
    read -r pid ms < <(start "$build/veldamor_minimal_window")
    started+=("$pid")
    record "minimal_start_$scale" "$ms"
    stop "$pid"
    for i in "${!builds[@]}"; do
      measure_editor "${builds[$i]}" "b${i}_$scale"
      [ "$run" -gt 1 ] || keep_shot reels-b "reels-${scale}x-$i"
      measure_scroller "${builds[$i]}" "b${i}_$scale"
    done
  done
  stop_xvfb; xvfb=
done

echo "$runs runs on $(nproc) cores, $(uname -m); load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!builds[@]}"; do
  echo
  echo "${builds[$i]}"
  printf '%-6s %-18s %-18s %-18s %-18s %-18s %-18s\n' scale "start (ms)" "minimal SDL (ms)" \
    "F2 spin (%)" "  X server (%)" "scroller (%)" "  X server (%)"
  for scale in "${scales[@]}"; do
    printf '%-6s %-18s %-18s %-18s %-18s %-18s %-18s\n' "${scale}x" \
      "$(summary "b${i}_${scale}_start")" "$(summary "minimal_start_$scale")" \
      "$(summary "b${i}_${scale}_spin")" "$(summary "b${i}_${scale}_spin_x")" \
      "$(summary "b${i}_${scale}_scroller")" "$(summary "b${i}_${scale}_scroller_x")"
  done
done
