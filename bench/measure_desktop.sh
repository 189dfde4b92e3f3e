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
# Each program is first checked, by a screenshot, to be on the screen it is about to be measured
# on (the editor's clicks land where its screen is at the window's scale); when it is not, the
# script stops and says why. Screenshots of each program as measured land in BUILD_DIR/bench-shots/.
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

mkdir -p "$shots"
source "$root/bench/desktop_session.sh"
start_xvfb 1280x1024

for run in $(seq 1 "$runs"); do
  read -r pid ms < <(start "$build/vldedit")
  started+=("$pid")
  record vld_start "$ms"
  find_screen "$pid" || not_there none "vldedit showed no window"
  sleep 6  # the fade
  shot title; expect_title title
  record vld_title "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  click_screen 250 360  # START
  sleep 2
  xdotool mousemove $(at 620 470); sleep 1
  shot editor; expect_editor_screen editor
  [ "$run" -gt 1 ] || keep_shot editor vldedit
  record vld_idle "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  record_pair vld_moving "$(cpu_during "$pid" sweep $(at 50 75))"
  click_screen 513 135  # line tool
  click_screen 70 70    # first point: the marker pulses until the second
  expect_moving marker "$((14 * scale))x$((14 * scale))+$((left + 63 * scale))+$((top + 63 * scale))" \
    "no marker pulses after the line's first point"
  record vld_pulse "$(cpu_during "$pid" rest | cut -d' ' -f1)"
  record vld_rss "$(rss_mib "$pid")"
  stop "$pid"

  read -r pid ms < <(start "$build/scroller")
  started+=("$pid")
  find_screen "$pid" || not_there none "the scroller showed no window"
  sleep 1
  expect_moving scroller "$(screen_area)" "the scroller does not scroll"
  [ "$run" -gt 1 ] || keep_shot scroller-b scroller
  record_pair scroller "$(cpu_during "$pid" sleep "$scroller_seconds")"
  stop "$pid"

  for peer in grafx2 grafx2sw mtpaint; do
    case $peer in
      grafx2) read -r pid ms < <(start grafx2) ;;
      grafx2sw) read -r pid ms < <(start env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 grafx2) ;;
      mtpaint) read -r pid ms < <(start mtpaint) ;;
    esac
    started+=("$pid")
    if [ "$ms" = - ] || ! find_screen "$pid"; then
      echo "($peer showed no window in run $run: left out)" >&2
      stop "$pid"
      continue
    fi
    sleep 2
    area="${WIDTH}x${HEIGHT}+$X+$Y"
    case $peer in
      grafx2*)
        # GrafX2 opens with its splash dialog over the drawing screen: a click closes it.
        shot "$peer-splash"
        click_window $((WIDTH / 2)) $((HEIGHT / 2))
        sleep 2
        shot "$peer"
        [ "$(differing "$peer-splash" "$peer" "$area")" != 0 ] || not_there "$peer" "GrafX2's splash did not close"
        ;;
      mtpaint)
        shot "$peer"
        [ "$(convert "$work/$peer.png" -crop "$area" +repage -format %k info:)" -gt 2 ] ||
          not_there "$peer" "mtPaint's window shows nothing"
        ;;
    esac
    [ "$run" -gt 1 ] || keep_shot "$peer" "$peer"
    record "${peer}_idle" "$(cpu_during "$pid" rest | cut -d' ' -f1)"
    record_pair "${peer}_moving" "$(cpu_during "$pid" sweep $((X + 100)) $((Y + 150)))"
    record "${peer}_rss" "$(rss_mib "$pid")"
    record "${peer}_start" "$ms"
    stop "$pid"
  done

  # The X server's own cost of the sweep, with no program on the screen.
  record_pair sweep_alone "$(cpu_during "$xvfb" sweep 400 300)"
done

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
