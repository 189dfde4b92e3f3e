#!/usr/bin/env bash
# Started as from a desktop menu (no terminal) with a data file missing, the real editor shows
# its message in a message box instead of a console nobody sees, and ends with exit code 1
# once the box is answered.
vldedit=$1
source "$(dirname "$0")/x_session.sh"

cd "$workdir"
started=$(date +%s)
VELDAMOR_DATA_DIR="$workdir/none" "$vldedit" >"$artifacts/console.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_message_box
screenshot message-box
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 25)) click 1   # its OK button
code=0
for _ in $(seq 1 20); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.25
done
kill -0 "$app_pid" 2>/dev/null && fail "the editor waits after its message box"
wait "$app_pid" || code=$?
app_pid=
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
[ $(($(date +%s) - started)) -le 10 ] || fail "took more than a few seconds"
grep -q "The file VLD.001 is missing." "$artifacts/console.txt" || fail "no message on the console"
echo "PASS"
