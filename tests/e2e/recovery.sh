#!/usr/bin/env bash
# Ending the real editor with SIGTERM while a drawing is unsaved leaves recovery.rdf.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

start_editor "$vldedit"
click_cell 3 4
terminate_within 5
[ -f "$workdir/recovery.rdf" ] || fail "no recovery.rdf"
[ "$(stat -c %s "$workdir/recovery.rdf")" -eq 41470 ] || fail "recovery.rdf is not a whole reel data file"
grep -q "recovery.rdf" "$artifacts/console.txt" || fail "the console does not say where the icons went"

# With the X server stopped, closing the window would wait for ever: the work is kept first, so
# that the SIGKILL a session manager sends after its SIGTERM finds it written.
rm "$workdir/recovery.rdf"
start_editor "$vldedit"
click_cell 5 6
kill -STOP "$xvfb_pid"
kill -TERM "$app_pid"
for _ in $(seq 1 20); do
  [ "$(stat -c %s "$workdir/recovery.rdf" 2>/dev/null)" = 41470 ] && break
  sleep 0.25
done
kill -KILL "$app_pid" 2>/dev/null || true  # as a session manager does
app_pid=
kill -CONT "$xvfb_pid"
[ "$(stat -c %s "$workdir/recovery.rdf" 2>/dev/null)" = 41470 ] ||
  fail "with the X server stopped, SIGTERM kept no recovery file within 5 s"
echo "PASS"
