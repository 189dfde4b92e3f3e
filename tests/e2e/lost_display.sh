#!/usr/bin/env bash
# The X server ending under unsaved work leaves recovery.rdf, and the console says where.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

start_editor "$vldedit"
click_cell 3 4
kill -TERM "$xvfb_pid"
for _ in $(seq 1 20); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.25
done
kill -0 "$app_pid" 2>/dev/null && fail "the editor outlived its display"
app_pid= xvfb_pid=
[ -f "$workdir/recovery.rdf" ] || fail "no recovery.rdf"
[ "$(stat -c %s "$workdir/recovery.rdf")" -eq 41470 ] || fail "recovery.rdf is not a whole reel data file"
grep -q "display went away; the unsaved icons are in $workdir/recovery.rdf" "$artifacts/console.txt" ||
  fail "the console does not say where the icons went"
echo "PASS"
