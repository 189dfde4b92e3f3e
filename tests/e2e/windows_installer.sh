#!/usr/bin/env bash
# The Windows zip and installer under wine, in a wine folder made for the test alone: the zip
# holds what the installer installs and its programs run where it is unpacked; /S installs the
# programs, their data and the Start-menu entries for the user and nothing for the machine;
# .rdf files are the editor's, and the command Explorer runs for a double click on one starts
# the editor on it; the quiet uninstall that Windows' list of programs runs leaves no file and
# no registry entry behind but the user's own. About 45 s on two cores.
#   windows_installer.sh WINDOWS_BUILD
windows=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/wine_session.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows/CMakeCache.txt")
name=veldamor-$version-win64
[ -f "$windows/$name-setup.exe" ] || fail "no $name-setup.exe in $windows"
wine_folder "$workdir/wine"
export XDG_STATE_HOME="Z:$workdir/.state" XDG_CONFIG_HOME="Z:$workdir/.config"

# A folder Windows names (%NAME%\REST) as a path here: unix_folder NAME REST
unix_folder() {
  local windows_path
  windows_path="$("$wine" cmd /c echo "%$1%" | tr -d '\r')\\$2"
  "$wine" winepath -u "$windows_path" | tr -d '\r'
}
# The default value or value NAME of a key: registry_value KEY [NAME]
registry_value() {
  local value=(/ve)
  [ $# -lt 2 ] || value=(/v "$2")
  { "$wine" reg query "$1" "${value[@]}" 2>/dev/null || true; } | tr -d '\r' |
    sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p'
}
# Every file and folder of the wine folder's drive C:, and every registry key and value that
# names the program; the registry as wine has written it out once all of it has ended.
drive_c() { (cd "$WINEPREFIX/drive_c" && find . | sort); }
registry_entries() { "$wineserver" -w; grep -ih veldamor "$WINEPREFIX"/*.reg || true; }

unzip -q "$windows/$name.zip" -d "$workdir/unpacked"
diff -r "$windows/package/$name" "$workdir/unpacked/$name" >"$artifacts/zip.diff" ||
  fail "the zip differs from the installer's files: $(cat "$artifacts/zip.diff")"
(cd "$workdir/unpacked/$name/data/samples" && "$wine" ../../vldreel.exe info fruits.rdf) \
  >"$artifacts/zip-info.txt" 2>&1 || fail "vldreel.exe from the zip: $(cat "$artifacts/zip-info.txt")"

drive_c >"$artifacts/before.txt"
[ -z "$(registry_entries)" ] || fail "a fresh wine folder already names VELDAMOR"
"$wine" "$windows/$name-setup.exe" /S >"$artifacts/install.txt" 2>&1 || fail "the installer failed"
"$wineserver" -w

installed=$(unix_folder LOCALAPPDATA 'Programs\VELDAMOR')
menu=$(unix_folder APPDATA 'Microsoft\Windows\Start Menu\Programs\VELDAMOR')
for file in vldedit.exe scroller.exe vldreel.exe uninstall.exe veldamor.ico README.md LICENSE.txt \
  data/vld.001 data/vld.002 data/vld.ini data/VISTERA.002 data/QJ.008 data/qmzscrol.gra \
  data/qj-order.doc data/samples/fruits.rdf; do
  [ -f "$installed/$file" ] || fail "$file is not in $installed"
done
cmp -s "$windows/package/$name/vldedit.exe" "$installed/vldedit.exe" || fail "vldedit.exe differs"
for program in vldedit.exe scroller.exe; do  # Explorer and the taskbar show their own icon
  x86_64-w64-mingw32-objdump -h "$installed/$program" | grep -q '\.rsrc' || fail "$program has no icon"
done
for link in VELDAMOR.lnk "VELDAMOR scroller.lnk"; do
  [ -f "$menu/$link" ] || fail "no $link in the Start menu"
done
grep -qi veldamor "$WINEPREFIX/system.reg" && fail "the installer wrote to the machine's registry"
# The user's own classes, which Windows merges into HKEY_CLASSES_ROOT (wine does not).
classes='HKCU\Software\Classes'
progid=$(registry_value "$classes\\.rdf")
[ "$progid" = VELDAMOR.ReelDataFile ] || fail ".rdf files are '$progid'"
command=$(registry_value "$classes\\$progid\\shell\\open\\command")
editor=$("$wine" winepath -w "$installed/vldedit.exe" | tr -d '\r')
[ "${command,,}" = "\"${editor,,}\" \"%1\"" ] || fail ".rdf files open with '$command'"
echo "installed in $installed; .rdf opens with $command"

# A double click on a reel file in a folder with a space in its name: Explorer runs the
# command with the file's full name for %1.
mkdir "$workdir/My reels"
cp "$installed/data/samples/fruits.rdf" "$workdir/My reels/"
"$wine" "$installed/vldedit.exe" "$("$wine" winepath -w "$workdir/My reels/fruits.rdf" | tr -d '\r')" \
  >"$artifacts/opened.txt" 2>&1 </dev/null &
app_pid=$!
wait_for_window VELDAMOR
sleep 6.5                                  # the banner, then the title fading in
click_at 250 360                           # START
sleep 1.5
title=$(xdotool getwindowname "$window")
[[ "$title" == "VELDAMOR - fruits ("*'\My reels)' ]] || fail "the editor's title is '$title'"
echo "the double click opened: $title"
click_at 549 458                           # quit
click_at 590 118                           # Yes
wait_for_exit 10
"$wineserver" -w

# A set the user saved in the installation folder (or a data folder of their own) is theirs.
cp "$workdir/My reels/fruits.rdf" "$installed/mine.rdf"
mkdir "$installed/data/mine"
uninstall=$(registry_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDAMOR' \
  QuietUninstallString)
[[ "$uninstall" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "the quiet uninstall is '$uninstall'"
# The uninstaller runs a copy of itself from the temporary folder, so that it can go too.
"$wine" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >"$artifacts/uninstall.txt" 2>&1 ||
  fail "the uninstaller failed"
left=$(registry_entries)
[ -z "$left" ] || fail "the registry still names VELDAMOR: $left"
[ -d "$installed" ] || fail "the uninstall deleted the user's own files in its folder"
left=$(cd "$installed" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./data ./data/mine ./mine.rdf " ] || fail "the uninstall left in its folder: $left"
rm -r "$installed"
# That copy goes when Windows next starts, as wine's restart does; the empty temporary folder it
# was in stays (NSIS names it for deletion before the file in it) until the temporary files are
# cleaned up. Windows' folder of the user's programs stays for the others.
"$wine" wineboot --restart >/dev/null 2>&1
"$wineserver" -w
drive_c >"$artifacts/after.txt"
left=$(comm -13 "$artifacts/before.txt" "$artifacts/after.txt" |
  grep -vx -e './users/[^/]*/AppData/Local/Programs' -e './users/[^/]*/Temp/~nsu[0-9]*\.tmp' || true)
[ -z "$left" ] || fail "the uninstall left: $left"
echo "PASS"
