#!/usr/bin/env bash
# The real editor opened with a reel file on its command line shows that set, names it in the
# window title, and Ctrl+E writes the set as PNGs that vldreel turns back into the same file.
vldedit=$1
vldreel="$(dirname "$vldedit")/vldreel"
source "$(dirname "$0")/x_session.sh"

cp "$(dirname "$vldedit")/data/samples/fruits.rdf" "$workdir/"
start_editor "$vldedit" fruits.rdf
xdotool search --name "^VELDAMOR - fruits$" >/dev/null || fail "the title does not name the file"
xdotool mousemove "$((window_x + 300))" "$((window_y + 470))"
sleep 0.3
screenshot opened
background="113,121,133"
[ "$(pixel opened 7 7)" = "$background" ] || fail "cell (1,1) of the cherry is not background"
[ "$(pixel opened 140 259)" != "$background" ] || fail "the cherry is not on the board"

xdotool key ctrl+e
sleep 0.5
xdotool type --delay 80 "pngs"
xdotool key Return
sleep 1
[ -f "$workdir/pngs-sheet.png" ] && [ -f "$workdir/pngs-10.png" ] || fail "Ctrl+E wrote no PNGs"
"$vldreel" import "$workdir/back.rdf" "$workdir"/pngs-{01,02,03,04,05,06,07,08,09,10}.png ||
  fail "the PNGs do not import"
cmp -s "$workdir/back.rdf" "$workdir/fruits.rdf" || fail "the PNGs do not make the same reel file"

click_cell 30 30
sleep 0.3
xdotool search --name "^VELDAMOR - fruits \*$" >/dev/null || fail "no unsaved mark in the title"
echo "PASS"
