#!/usr/bin/env bash
# The real editor opened with a reel file in another folder by its absolute path shows that set,
# names it and its folder in the window title, writes the PNGs of Ctrl+E beside it, and Save
# under its name writes that very file, nothing in the folder it was started from.
vldedit=$1
vldreel="$(dirname "$vldedit")/vldreel"
source "$(dirname "$0")/x_session.sh"

reels="$workdir/reels"
mkdir "$reels"
cp "$(dirname "$vldedit")/data/samples/fruits.rdf" "$reels/"
cp "$reels/fruits.rdf" "$workdir/original.rdf"
start_editor "$vldedit" "$reels/fruits.rdf"
xdotool search --name "^VELDAMOR - fruits \($reels\)$" >/dev/null ||
  fail "the title does not name the file and its folder"
xdotool mousemove "$((window_x + 300))" "$((window_y + 470))"
sleep 0.3
screenshot opened
background="113,121,133"
[ "$(pixel opened 7 7)" = "$background" ] || fail "cell (1,1) of the cherry is not background"
[ "$(pixel opened 140 259)" != "$background" ] || fail "the cherry is not on the board"

# The panel's bottom line from its left end over the seven characters of "Export:".
export_label() {
  convert "$artifacts/$1.png" -crop "56x8+$((window_x + 510))+$((window_y + 94))" +repage \
    "$artifacts/$1-label.png"
}
xdotool key ctrl+e
sleep 0.5
screenshot export-asked
xdotool type --delay 80 "pngs"
sleep 0.3
screenshot export-typed
export_label export-asked
export_label export-typed
[ "$(compare -metric AE "$artifacts/export-asked-label.png" "$artifacts/export-typed-label.png" null: 2>&1)" = 0 ] ||
  fail "the typed name runs over the Export: label"
xdotool key Return
sleep 1
[ -f "$reels/pngs-sheet.png" ] && [ -f "$reels/pngs-10.png" ] || fail "Ctrl+E wrote no PNGs beside the file"
"$vldreel" import "$workdir/back.rdf" "$reels"/pngs-{01,02,03,04,05,06,07,08,09,10}.png ||
  fail "the PNGs do not import"
cmp -s "$workdir/back.rdf" "$reels/fruits.rdf" || fail "the PNGs do not make the same reel file"

click_cell 30 30
sleep 0.3
xdotool search --name "^VELDAMOR - fruits \* \($reels\)$" >/dev/null || fail "no unsaved mark in the title"
click_at 483 45                # Save
sleep 0.5
xdotool type --delay 80 "fruits"
xdotool key Return
sleep 0.5
click_at 590 118               # Yes to "Overwrite ?"
sleep 0.5
[ -e "$workdir/fruits.rdf" ] && fail "Save wrote into the folder the editor was started from"
cmp -s "$workdir/original.rdf" "$reels/fruits.rdf" && fail "the opened file was not saved"
[ "$(stat -c %s "$reels/fruits.rdf")" -eq 41470 ] || fail "the saved file is not a whole reel data file"
xdotool search --name "^VELDAMOR - fruits \($reels\)$" >/dev/null || fail "the title still says unsaved"
echo "PASS"
