#!/usr/bin/env bash
# vldreel on files a user may hand it by mistake or by malice: each case its exit status, its
# one line on stderr, and nothing left behind where the job failed.
# vldreel_files.sh VLDREEL
set -uo pipefail
vldreel=$(realpath "$1")
here="$(cd "$(dirname "$0")" && pwd)"
samples="$(dirname "$vldreel")/data/samples"
work=$(mktemp -d)
failures=0
checking="the set-up"
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# A script that stops before its last line (a signal, an unset name) says where it was.
finish() {
  local status=$?
  [ "$status" = 0 ] || [ "$failures" != 0 ] || echo "FAIL: stopped (status $status) at $checking"
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
cd "$work"

# expect STATUS LINE ARGS...: runs vldreel ARGS; the status and the first line on stderr must
# be these, and a failed job must leave the folder as it was.
expect() {
  local status=$1 line=$2
  shift 2
  local before after got err
  checking="vldreel $*"
  before=$(find . | sort)
  err=$(timeout 60 "$vldreel" "$@" 2>&1 >/dev/null)
  got=$?
  after=$(find . | sort)
  [ "$got" != 124 ] || err="still running after 60 s"
  [ "$got" = "$status" ] || fail "vldreel $*: exit $got, not $status ($err)"
  [ "${err%%$'\n'*}" = "$line" ] || fail "vldreel $*: said '${err%%$'\n'*}', not '$line'"
  if [ "$status" != 0 ] && [ "$before" != "$after" ]; then
    fail "vldreel $*: left $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
  fi
}

cp "$samples/fruits.rdf" "$samples/fruits.zvk" "$samples/horshoe.pcx" .
: >e.rdf
: >e.zvk
: >e.pcx
: >e.png
mkfifo f.rdf f.zvk f.pcx f.png
mkdir folder.rdf
head -c 1000 fruits.rdf >bad.rdf
head -c 1000 fruits.zvk >bad.zvk
"$vldreel" export fruits.rdf pngs >/dev/null || fail "the sample does not export"
mkdir same && cp fruits.rdf same/fruits.txt

# Empty, not regular, no such file
expect 1 "e.rdf: empty" info e.rdf
expect 1 "e.zvk: empty" convert e.zvk x.rdf
expect 1 "e.png: empty" import fruits.rdf --icon 1 e.png
expect 1 "e.pcx: empty" convert e.pcx fruits.rdf --icon 1
expect 1 "/dev/zero: not a regular file" info /dev/zero
expect 1 "" info /proc/self/status  # its text is read, and is no reel file
expect 1 "f.rdf: not a regular file" info f.rdf
expect 1 "f.zvk: not a regular file" convert f.zvk x.rdf
expect 1 "f.pcx: not a regular file" convert f.pcx fruits.rdf --icon 1
expect 1 "f.png: not a regular file" import fruits.rdf --icon 1 f.png
expect 1 "folder.rdf: is a folder" info folder.rdf
expect 1 "gone.rdf: no such file" export gone.rdf out
head -c $((16 << 20)) /dev/zero >limit.rdf
expect 1 "" info limit.rdf  # read whole, and found no reel file
echo >>limit.rdf  # one byte over 16 MiB: refused whole, never read in part
expect 1 "limit.rdf: too large to be read" info limit.rdf
rm limit.rdf

# Damaged inputs are not passed on as if whole
expect 1 "bad.rdf: damaged (1000 bytes, a reel data file has 41470)" export bad.rdf out
expect 1 "bad.rdf: damaged (1000 bytes, a reel data file has 41470)" \
  convert horshoe.pcx bad.rdf --icon 2
expect 1 "bad.zvk: damaged (cut short, or its closing mark is wrong)" convert bad.zvk x.rdf
head -c 128 horshoe.pcx >header.pcx  # the editor takes it as background; vldreel does not
expect 1 "header.pcx: cut short (its data ends in row 1 of 64)" convert header.pcx fruits.rdf --icon 1

# A damaged editor screen picture beside the reel is not taken for the palette
mkdir palette && cp fruits.rdf palette/
head -c 5000 "$(dirname "$vldreel")/data/vld.002" >palette/vld.002
cd palette
expect 1 "./vld.002: damaged; the editor's palette comes from it" export fruits.rdf out
cd ..

# No output may be an input
expect 1 "same/fruits.txt: is also an input of this job; write elsewhere" \
  export same/fruits.txt same --force
cmp -s same/fruits.txt fruits.rdf || fail "export wrote over its own input"
expect 1 "fruits.zvk: is also an input of this job; write elsewhere" \
  convert fruits.zvk fruits.zvk --force
# nor the editor's screen picture the colours are read from
mkdir ownpalette && cp "$(dirname "$vldreel")/data/vld.002" fruits.rdf horshoe.pcx ownpalette/
cd ownpalette
expect 1 "vld.002: is also an input of this job; write elsewhere" \
  import vld.002 ../pngs/fruits-sheet.png --force
expect 1 "vld.002: is also an input of this job; write elsewhere" \
  convert horshoe.pcx vld.002 --icon 1
cmp -s vld.002 "$(dirname "$vldreel")/data/vld.002" || fail "an import wrote over the palette"
cd ..
ln fruits.rdf linked.rdf
expect 1 "linked.rdf: is also an input of this job; write elsewhere" \
  import linked.rdf fruits.rdf --force

# Names: a 254-byte one can be written; one too long for the sheet writes nothing at all
long=$(printf 'n%.0s' $(seq 250))
expect 0 "" convert fruits.zvk "$long.rdf"
[ -f "$long.rdf" ] || fail "a 254-byte name was not written"
sheetless=$(printf 's%.0s' $(seq 247))
cp fruits.rdf "$sheetless.rdf"
expect 1 "sets/$sheetless-sheet.png: cannot be written (name too long); nothing was written" \
  export "$sheetless.rdf" sets

# A job that fails while its files are put in place takes back those already placed: a file it
# replaced gets its old bytes, and a folder in the way is left as it is
mkdir -p inplace/fruits-05.png && echo mine >inplace/fruits-05.png/keep && echo old >inplace/fruits-01.png
expect 1 "inplace/fruits-05.png: cannot be written (is a folder); nothing was written" \
  export fruits.rdf inplace --force
[ "$(cat inplace/fruits-01.png)" = old ] || fail "a replaced file did not get its old bytes back"
[ "$(cat inplace/fruits-05.png/keep)" = mine ] || fail "the folder in the way was touched"

# An output that is not a regular file is refused by what it is, with --force or without; a
# reader at the FIFO gets nothing, and the device node stays. The script holds the FIFO open
# at both ends, so that a tool that wrote to it would neither wait for a reader nor be lost:
# what it wrote stays in the pipe, to be looked at without waiting.
if [ "$(id -u)" = 0 ]; then
  mknod fakenull c 1 3
  mknod fakedisk b 7 200
  mkfifo pipe.png
  mkdir devices && mknod devices/fruits-04.png c 1 3
  exec {held}<>pipe.png
  for force in "" --force; do
    expect 1 "fakenull: cannot be written (is a device)" strip fruits.rdf fakenull $force
    expect 1 "fakedisk: cannot be written (is a device)" spin fruits.rdf fakedisk $force
    expect 1 "pipe.png: cannot be written (is a FIFO)" strip fruits.rdf pipe.png $force
    expect 1 "devices/fruits-04.png: cannot be written (is a device); nothing was written" \
      export fruits.rdf devices $force
  done
  ln -s fakenull tonull.gif
  expect 1 "tonull.gif: cannot be written (is a device)" spin fruits.rdf tonull.gif --force
  [ -c fakenull ] && [ -b fakedisk ] && [ -p pipe.png ] && [ -c devices/fruits-04.png ] ||
    fail "a device node or FIFO was replaced"
  heard=$(python3 -c '
import os
os.set_blocking(0, False)
try:
    print(len(os.read(0, 1 << 20)))
except BlockingIOError:
    print(0)' <&"$held")
  exec {held}>&-
  [ "$heard" = 0 ] || fail "the FIFO's reader was handed $heard bytes"
  rm -rf fakenull fakedisk pipe.png devices tonull.gif
fi

# Two outputs of one job that are one file: by a link to another name, or a hard link
mkdir twice && "$vldreel" export fruits.rdf twice >/dev/null
cp -r twice twice.before
ln -sf fruits-02.png twice/fruits-01.png
expect 1 "twice/fruits-02.png: is the same file as twice/fruits-01.png, another output of this job; nothing was written" \
  export fruits.rdf twice --force
rm twice/fruits-01.png && cp twice.before/fruits-01.png twice/
ln -f twice/fruits-03.png twice/fruits-07.png
expect 1 "twice/fruits-07.png: is the same file as twice/fruits-03.png, another output of this job; nothing was written" \
  export fruits.rdf twice --force
rm twice/fruits-07.png && cp twice.before/fruits-07.png twice/
ln -sf gone.png twice/fruits-09.png && ln -sf ./gone.png twice/fruits-10.png
expect 1 "twice/fruits-10.png: is the same file as twice/fruits-09.png, another output of this job; nothing was written" \
  export fruits.rdf twice --force
rm -rf twice twice.before

# A replaced file keeps its owner, group and mode, alone or as one of a set, through a link too
if [ "$(id -u)" = 0 ]; then
  mkdir owned && "$vldreel" export fruits.rdf owned >/dev/null && cp fruits.rdf owned/
  echo old >owned/strip.png
  chown 4321:4322 owned/strip.png owned/fruits-03.png owned/fruits.rdf
  chmod 640 owned/strip.png owned/fruits-03.png && chmod 604 owned/fruits.rdf
  ln -s strip.png owned/link.png
  for job in "strip fruits.rdf owned/link.png" "export fruits.rdf owned" \
    "import owned/fruits.rdf --icon 2 pngs/fruits-05.png"; do
    expect 0 "" $job --force
  done
  for file in strip.png:640 fruits-03.png:640 fruits.rdf:604; do
    got=$(stat -c '%u:%g %a' "owned/${file%:*}")
    [ "$got" = "4321:4322 ${file#*:}" ] || fail "owned/${file%:*} became $got"
  done
  [ "$(stat -c '%u %a' owned/fruits-04.png)" = "0 644" ] || fail "a file of root's changed owner"
  rm -rf owned
fi

# A job stopped while its files are moved into place: the signal comes as the eighth file's
# rename begins (the journal's own rename is the first). SIGINT, SIGTERM and SIGHUP take the job
# back before the tool ends by them; after SIGKILL the next run into the folder does, or
# finishes the job when every file was in place, and says so.
old_set() {
  rm -rf cut && mkdir cut
  for name in 0{1,2,3,4,5,6,7,8,9} 10 sheet; do echo "old $name" >"cut/fruits-$name.png"; done
  echo old >cut/fruits.txt
}
# cut SIGNAL SYSCALL N: exports into cut, SIGNAL sent as the SYSCALL's Nth call begins; prints
# the exit status
cut() {  # a shell started in the background ignores SIGINT, and so would the tool
  env --default-signal=INT,TERM,HUP strace -qq -o /dev/null -e trace="$2" -e inject="$2":signal="$1":when="$3" \
    "$vldreel" export fruits.rdf cut --force >/dev/null 2>cut.err
  echo $?
} 2>/dev/null
is_old_set() {
  for name in 0{1,2,3,4,5,6,7,8,9} 10 sheet; do
    [ "$(cat "cut/fruits-$name.png")" = "old $name" ] || return 1
  done
  [ "$(cat cut/fruits.txt)" = old ]
}
if [ "$(id -u)" = 0 ] && command -v strace >/dev/null; then
  for stop in INT:130 TERM:143 HUP:129; do
    old_set
    status=$(cut "${stop%:*}" rename 9)
    [ "$status" = "${stop#*:}" ] || fail "SIG${stop%:*} at a rename: exit $status ($(cat cut.err))"
    [ -z "$(ls -A cut | grep '^\.')" ] || fail "SIG${stop%:*} left $(ls -A cut | grep '^\.')"
    is_old_set || fail "SIG${stop%:*} at a rename left a mixed set"
  done
  old_set
  cut KILL rename 9 >/dev/null
  [ -n "$(ls -A cut | grep '^\.vld-')" ] || fail "SIGKILL left no job to take back"
  expect 0 "cut: a job cut short earlier was taken back (7 of 12 files in place); the files are as they were before it" \
    strip fruits.rdf cut/strip.png
  [ -z "$(ls -A cut | grep '^\.')" ] || fail "the job taken back left $(ls -A cut | grep '^\.')"
  is_old_set || fail "the job cut short by SIGKILL was not taken back whole"
  old_set
  cut KILL unlink 1 >/dev/null  # every file in place, as the journal is removed
  expect 0 "cut: a job cut short earlier was finished (12 of 12 files in place)" \
    strip fruits.rdf cut/strip.png
  [ -z "$(ls -A cut | grep '^\.')" ] || fail "the job finished left $(ls -A cut | grep '^\.')"
  cmp -s cut/fruits-sheet.png pngs/fruits-sheet.png || fail "the job cut short was not finished"
  rm -rf cut cut.err
fi

# A link of a set's file that leads to another file system: the set cannot be moved into place
# whole from its hidden folder, and nothing is written
elsewhere=$(mktemp -d /dev/shm/vldreel.XXXXXX)
if [ "$(stat -c %d "$elsewhere")" != "$(stat -c %d .)" ]; then
  mkdir apart && ln -s "$elsewhere/icon.png" apart/fruits-03.png
  expect 1 "apart/fruits-03.png: cannot be written (its link leads to another file system, where the set cannot be put in place whole); nothing was written" \
    export fruits.rdf apart --force
  [ -z "$(ls -A "$elsewhere")" ] || fail "the other file system was written to"
  rm -rf apart
fi
rm -rf "$elsewhere"

# Why a file cannot be written
expect 1 "nowhere/x.rdf: cannot be written (no such folder)" convert fruits.zvk nowhere/x.rdf
expect 1 "fruits.rdf/x.rdf: cannot be written (not a folder)" convert fruits.zvk fruits.rdf/x.rdf
expect 1 "fruits.rdf: cannot be written (not a folder)" export fruits.rdf fruits.rdf
if [ "$(id -u)" != 0 ]; then
  mkdir locked && chmod 555 locked
  expect 1 "locked/x.rdf: cannot be written (permission denied)" convert fruits.zvk locked/x.rdf
fi
# A full disk, where a private mount can be made: the set is written whole or not at all.
mkdir full
if unshare -r -m true 2>/dev/null; then
  got=$(unshare -r -m sh -c 'mount -t tmpfs -o size=64k none full && cp fruits.rdf full/ &&
        cd full && "$1" export fruits.rdf . 2>&1; echo "exit $?"; ls -A' sh "$vldreel")
  case "$got" in
    *"cannot be written (disk full); nothing was written"$'\n'"exit 1"$'\n'"fruits.rdf") ;;
    *) fail "on a full disk: $got" ;;
  esac
fi

# Hostile PNGs are refused from their chunk list, before anything is allocated or inflated
for kind in longtext bomb textbomb; do python3 "$here/hostile_png.py" "$kind" "$kind.png"; done
expect 1 "longtext.png: cut short" import fruits.rdf --icon 1 longtext.png
expect 1 "bomb.png: image data larger than its 64 x 64 pixels" import fruits.rdf --icon 1 bomb.png
# the text that will not fit is dropped, and said to be missing
expect 0 "textbomb.png: no description in it for icon 1 (another tool may have stripped its text); the description is kept" \
  import fruits.rdf --icon 1 textbomb.png
# nor is image data that goes on past the rows the header needs, at the largest size taken,
# though the whole file is within what the rows could take compressed
for kind in trailing trailingsheet; do python3 "$here/hostile_png.py" "$kind" "$kind.png"; done
expect 1 "trailing.png: image data larger than its 1024 x 1024 pixels" \
  import fruits.rdf --icon 1 trailing.png
expect 1 "trailingsheet.png: image data larger than its 10240 x 1024 pixels" \
  import fruits.rdf trailingsheet.png --force
rm trailing.png trailingsheet.png
# and a sound picture that cannot be compressed, at the largest size taken, is no bomb
convert -size 1024x1024 xc: +noise Random -alpha on -channel A +noise Random +channel -depth 16 \
  PNG64:noise64.png
convert -size 1024x1024 xc: +noise Random -depth 16 PNG48:noise48.png
for noise in noise64 noise48; do
  expect 0 "$noise.png: 4096 blocks of 16 x 16 pixels not of one colour; each took its top-left pixel" \
    import fruits.rdf --icon 1 "$noise.png"
done
rm noise64.png noise48.png

# Descriptions in the editor's characters survive export and import; one from elsewhere with a
# character the editor has not is told
python3 - <<'PY'
reel = bytearray(open("fruits.rdf", "rb").read())
reel[40994:40999] = bytes([176, 177, 219, 224, 227])  # the first description: box and Greek
open("drawn.rdf", "wb").write(reel)
PY
"$vldreel" export drawn.rdf drawn >/dev/null || fail "drawn.rdf does not export"
expect 0 "" import back.rdf drawn/drawn-0{1,2,3,4,5,6,7,8,9}.png drawn/drawn-10.png
cmp -s back.rdf drawn.rdf || fail "the descriptions did not come back from the icons"
expect 0 "" import sheet.rdf drawn/drawn-sheet.png
cmp -s sheet.rdf drawn.rdf || fail "the descriptions did not come back from the sheet"
python3 "$here/hostile_png.py" euro euro.png
expect 0 'icon 4: 1 character of its description the editor cannot show became "?"' \
  import sheet.rdf --icon 4 euro.png
"$vldreel" info sheet.rdf | grep -q "^ 4  .*Price 5 ?, ½ off$" || fail "the euro description"
# of a description far too long only what an icon holds is read, and counted
python3 "$here/hostile_png.py" longitxt longitxt.png
expect 0 'icon 4: 45 characters of its description the editor cannot show became "?"' \
  import sheet.rdf --icon 4 longitxt.png
rm longitxt.png
# the bytes below 32 a description line can hold go out as the PC's glyphs and come back
python3 - <<'PY'
reel = bytearray(open("fruits.rdf", "rb").read())
low = bytes(b for b in range(1, 32) if b not in (10, 13, 26))  # line ends and end of file
reel[40994:40994 + len(low)] = low
open("low.rdf", "wb").write(reel)
PY
"$vldreel" export low.rdf low >/dev/null || fail "low.rdf does not export"
expect 0 "" import lowback.rdf low/low-sheet.png
cmp -s lowback.rdf low.rdf || fail "the bytes 1..31 did not come back from the sheet"
expect 0 "" import lowicons.rdf low/low-0{1,2,3,4,5,6,7,8,9}.png low/low-10.png
cmp -s lowicons.rdf low.rdf || fail "the bytes 1..31 did not come back from the icons"
# and byte 0, which no PNG text holds, is said to go out as a space
python3 -c 'import sys; r = bytearray(open("low.rdf", "rb").read()); r[41041] = 0; open("zero.rdf", "wb").write(r)'
expect 0 "icon 2: 1 byte 0 of its description went out as a space (a PNG text cannot hold byte 0)" \
  export zero.rdf zero

# Sets exported larger come back whole, also as a shell lists them: the ten icons win
"$vldreel" export fruits.rdf big --scale 4 >/dev/null || fail "the sample does not export at 4x"
expect 0 "" import big4.rdf big/fruits-0{1,2,3,4,5,6,7,8,9}.png big/fruits-10.png
cmp -s big4.rdf fruits.rdf || fail "four-times icons did not come back"
expect 0 "" import bigsheet.rdf big/fruits-sheet.png
cmp -s bigsheet.rdf fruits.rdf || fail "a four-times sheet did not come back"
expect 0 "big/fruits-sheet.png: left aside; the ten icons are used" import globbed.rdf big/fruits-*.png
cmp -s globbed.rdf fruits.rdf || fail "NAME-*.png did not come back"
convert big/fruits-01.png -fill red -draw "point 5,6" PNG32:spot.png
expect 0 "spot.png: 1 block of 4 x 4 pixels not of one colour; each took its top-left pixel" \
  import globbed.rdf --icon 1 spot.png
convert big/fruits-01.png -crop 250x256+0+0 PNG32:narrow.png
expect 1 "narrow.png: 250 x 256, an icon must be 64 x 64 (or a whole multiple, up to 16 times)" \
  import globbed.rdf --icon 1 narrow.png

# The background marked transparent goes out and comes back as the background
"$vldreel" export fruits.rdf clear --transparent >/dev/null || fail "--transparent does not export"
grep -q tRNS clear/fruits-01.png || fail "no transparency in the exported icon"
expect 0 "" import clear.rdf clear/fruits-0{1,2,3,4,5,6,7,8,9}.png clear/fruits-10.png
cmp -s clear.rdf fruits.rdf || fail "transparent icons did not come back"
expect 0 "" import clearsheet.rdf clear/fruits-sheet.png
cmp -s clearsheet.rdf fruits.rdf || fail "a transparent sheet did not come back"

# The palette out: the same 224 colours in every format, and they are the editor's own
for format in gpl pal hex png; do expect 0 "" palette "colours.$format"; done
expect 1 "colours.hex: exists; --force replaces it" palette colours.hex
[ "$(wc -l <colours.hex)" = 224 ] || fail "the hex list has not 224 lines"
[ "$(tail -n +5 colours.gpl | awk '{printf "%02x%02x%02x\n", $1, $2, $3}')" = "$(cat colours.hex)" ] ||
  fail "the GIMP palette differs from the hex list"
[ "$(tail -n +4 colours.pal | tr -d '\r' | awk '{printf "%02x%02x%02x\n", $1, $2, $3}')" = \
  "$(cat colours.hex)" ] || fail "the JASC palette differs from the hex list"
[ "$(identify -format %wx%h colours.png)" = 256x224 ] || fail "the swatch is not 16 x 14 cells"
[ "$(convert colours.png -format '%[hex:p{40,24}]' info:)" = "$(sed -n 19p colours.hex | tr a-f A-F)" ] ||
  fail "swatch cell 18 is not colour 18"
convert -size 64x64 "xc:#$(sed -n 41p colours.hex)" PNG24:colour40.png
cp fruits.rdf solid.rdf
[ "$("$vldreel" import solid.rdf --icon 1 colour40.png 2>/dev/null)" = "wrote solid.rdf, icon 1 from colour40.png" ] ||
  fail "a colour of the palette file is not matched exactly"

# A PCX with a palette of its own: its numbers are taken as they are and the difference told,
# or with --remap its colours are matched
convert -size 64x64 "xc:#$(sed -n 41p colours.hex)" -type Palette PCX:own.pcx
expect 0 "own.pcx: its own palette differs from the editor's in 1 colour it uses; they were taken by number (--remap takes them by colour)" \
  convert own.pcx solid.rdf --icon 2
expect 0 "" convert own.pcx solid.rdf --icon 2 --remap
"$vldreel" export solid.rdf solidpngs >/dev/null
[ "$(convert solidpngs/solid-02.png -format '%[hex:p{10,10}]' info:)" = "$(sed -n 41p colours.hex | tr a-f A-F)" ] ||
  fail "--remap did not take the PCX's colour"
head -c -769 own.pcx >bare.pcx
expect 1 "bare.pcx: has no palette of its own to remap through" convert bare.pcx solid.rdf --icon 2 --remap
expect 0 "" convert horshoe.pcx solid.rdf --icon 2  # the editor's own palette: nothing to tell
expect 2 "vldreel: --remap takes a PCX picture's own palette" convert fruits.zvk x.rdf --remap

# For scripts: info as JSON, sound or not and why, each icon's colours and description
check_json() {  # check_json FILE STATUS PYTHON-EXPRESSION-ON-info
  "$vldreel" info "$1" --json >info.json
  [ $? = "$2" ] || fail "info $1 --json: exit status"
  python3 -c "import json, sys; info = json.load(open('info.json')); sys.exit(0 if ($3) else 1)" ||
    fail "info $1 --json: $(cat info.json)"
}
check_json fruits.rdf 0 'info["sound"] and info["problem"] is None and len(info["icons"]) == 10 and info["icons"][3] == {"icon": 4, "colours": 5, "description": "BAR"}'
check_json bad.rdf 1 'not info["sound"] and info["problem"] == "1000 bytes, a reel data file has 41470"'
check_json drawn.rdf 0 'info["icons"][0]["description"].startswith("\u2591\u2592\u2588\u03b1\u03c0")'
cp fruits.zvk zvk.rdf  # another kind under a reel data file's name
check_json zvk.rdf 1 'info["problem"] == "not a reel data file" and info["icons"] == []'
cp fruits.rdf $'caf\xe9.rdf'  # a Latin-1 name: the JSON stays UTF-8
check_json $'caf\xe9.rdf' 0 'info["file"] == "caf\ufffd.rdf"'
# A ZVK reel file: its icons as convert makes them, without descriptions (the kind has none)
"$vldreel" convert fruits.zvk zvkset.rdf >/dev/null && "$vldreel" info zvkset.rdf --json >zvkset.json ||
  fail "the ZVK sample does not convert"
check_json fruits.zvk 0 'info["kind"] == "ZVK reel file" and info["sound"] and info["problem"] is None and info["icons"] == [{"icon": i["icon"], "colours": i["colours"]} for i in json.load(open("zvkset.json"))["icons"]]'
check_json bad.zvk 1 'not info["sound"] and info["problem"] == "its closing mark is missing or wrong" and info["bytes"] == 1000 and len(info["icons"]) == 10'
cp fruits.rdf rdf.zvk
check_json rdf.zvk 1 'info["problem"] == "not a ZVK reel file" and info["icons"] == []'
# A PCX picture: taken or why not, its colours, and how its own palette stands to the editor's
check_json horshoe.pcx 0 'info["kind"] == "PCX picture" and info["sound"] and info["colours"] > 2 and info["own_palette"] and info["differing_colours"] == 0'
check_json own.pcx 0 'info["colours"] == 1 and info["own_palette"] and info["differing_colours"] == 1'
check_json bare.pcx 0 'info["colours"] == 1 and info["own_palette"] is False and info["differing_colours"] == 0'
check_json header.pcx 1 'not info["sound"] and info["problem"] == "cut short (its data ends in row 1 of 64)" and info["colours"] is None'
rm zvkset.rdf zvkset.json rdf.zvk
rm info.json

# The data file beside a sheet is JSON a sprite tool's parser reads: ten frames inside the sheet
"$vldreel" export fruits.rdf sheet3 --columns 3 --padding 1 --data fruits.json >/dev/null &&
  python3 - sheet3/fruits.json <<'PY' || fail "the sheet's data file is not ten frames inside it"
import json, sys
data = json.load(open(sys.argv[1]))
size = data["meta"]["size"]
frames = data["frames"]
assert [f["icon"] for f in frames] == list(range(1, 11))
for f in frames:
    r = f["frame"]
    assert r["x"] + r["w"] <= size["w"] and r["y"] + r["h"] <= size["h"], f
PY

# Usage errors
expect 2 "vldreel: --scale: its value is missing" export fruits.rdf out --scale
expect 2 "vldreel: info does not take --force" info fruits.rdf --force
expect 2 "vldreel: export does not take --dither" export fruits.rdf out --dither ordered
expect 2 "vldreel: unknown option --frob" import fruits.rdf --frob

[ "$failures" = 0 ] || exit 1
echo "PASS"
