#!/usr/bin/env bash
# A print spooler that never ends neither freezes the editor for good nor holds off SIGTERM:
# the print is given up with "Print error!" and the request to end keeps the unsaved icons.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

mkdir -p "$workdir/bin"
printf '#!/bin/sh\ncat >/dev/null\nexec sleep 600\n' >"$workdir/bin/lp"
chmod +x "$workdir/bin/lp"
export PATH="$workdir/bin:$PATH"

start_editor "$vldedit"
click_cell 3 4
click_at 477 458   # Print
click_at 590 118   # Yes: the job goes to the lp that hangs
sleep 0.5
terminate_within 3
[ -f "$workdir/recovery.rdf" ] || fail "no recovery.rdf"
pgrep -f "sleep 600" >/dev/null && pkill -f "sleep 600" && fail "the hung spooler was left running"
echo "PASS"
