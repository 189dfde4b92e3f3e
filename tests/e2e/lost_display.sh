#!/usr/bin/env bash
# The editor's window killed from outside, and then the X server ending, under unsaved work:
# each time recovery.rdf is left, and the console says where.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

# expect_recovery WHAT: the editor ends by itself and has kept the drawing.
expect_recovery() {
  for _ in $(seq 1 20); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.25
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$1: the editor outlived its display"
  app_pid=
  [ -f "$workdir/recovery.rdf" ] || fail "$1: no recovery.rdf"
  [ "$(stat -c %s "$workdir/recovery.rdf")" -eq 41470 ] ||
    fail "$1: recovery.rdf is not a whole reel data file"
  grep -q "display went away; the unsaved icons are in $workdir/recovery.rdf" "$artifacts/console.txt" ||
    fail "$1: the console does not say where the icons went"
  rm "$workdir/recovery.rdf"
}

start_editor "$vldedit"
click_cell 3 4
xdotool windowkill "$window"
expect_recovery "window killed"

start_editor "$vldedit"
click_cell 3 4
kill -TERM "$xvfb_pid"
xvfb_pid=
expect_recovery "server ended"
echo "PASS"
