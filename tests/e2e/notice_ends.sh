#!/usr/bin/env bash
# Started as from a desktop menu with many recovery files waiting, the real editor names their
# count and folder in a message box of ordinary size; SIGTERM while the box is up ends the
# editor and takes the box with it.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

cd "$workdir"
for n in $(seq -w 2 40); do : >"recov0$n.rdf"; done
: >recovery.rdf
"$vldedit" >"$artifacts/console.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_message_box
screenshot message-box
[ "$HEIGHT" -lt 400 ] || fail "the message box is $HEIGHT pixels tall"
grep -q "40 recovery files are waiting in $workdir" "$artifacts/console.txt" ||
  fail "the count and folder are not named"
terminate_within 3
sleep 0.5
for candidate in $(xdotool search --maxdepth 1 --class '.*' 2>/dev/null); do
  eval "$(xdotool getwindowgeometry --shell "$candidate")"
  [ "$WIDTH" -lt 1024 ] && fail "the message box outlived the editor"
done
echo "PASS"
