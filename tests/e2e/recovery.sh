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
echo "PASS"
