#!/usr/bin/env bash
# cmake --install puts the programs, data files, desktop entries and man pages in place, tells the
# desktop of the new MIME type unless staged, and the installed editor finds its data files from
# any folder.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || { cat "$prefix/install.log"; exit 1; }
for file in bin/vldedit bin/scroller bin/vldreel share/man/man1/vldreel.1.gz \
            share/mime/packages/veldamor-reel.xml share/veldamor/vld.001 share/veldamor/VISTERA.002 share/veldamor/qmzscrol.gra \
            share/veldamor/samples/fruits.rdf share/applications/vldedit.desktop share/man/man1/vldedit.1.gz \
            share/icons/hicolor/64x64/apps/veldamor.png; do
  [ -e "$prefix/$file" ] || { echo "FAIL: $file not installed"; exit 1; }
done
# The man pages name the data folder of the prefix installed to, not the configured one.
for page in vldedit.1 scroller.1 vldreel.1; do
  zgrep -q "^\.IR\? $prefix/share/veldamor[/ ]" "$prefix/share/man/man1/$page.gz" ||
    { echo "FAIL: $page does not name $prefix/share/veldamor"; exit 1; }
done
# The desktop's caches know the reel MIME type and the editor that opens it.
[ -s "$prefix/share/mime/application/x-veldamor-reel.xml" ] ||
  { echo "FAIL: update-mime-database did not run"; exit 1; }
grep -qx "application/x-veldamor-reel=vldedit.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
  { echo "FAIL: update-desktop-database did not run"; exit 1; }
# Staged into DESTDIR (as a package is built) the caches are left to the target system, and the
# man pages name the final prefix.
DESTDIR="$prefix/stage" cmake --install "$build" --prefix /opt/veldamor >"$prefix/stage.log" 2>&1 ||
  { cat "$prefix/stage.log"; exit 1; }
stage=$prefix/stage/opt/veldamor
[ -e "$stage/bin/vldedit" ] || { echo "FAIL: nothing staged"; exit 1; }
[ ! -e "$stage/share/mime/mime.cache" ] && [ ! -e "$stage/share/applications/mimeinfo.cache" ] ||
  { echo "FAIL: caches written into a staged install"; exit 1; }
zgrep -q "^\.IR /opt/veldamor/share/veldamor/vld.ini" "$stage/share/man/man1/vldedit.1.gz" ||
  { echo "FAIL: the staged man page does not name /opt/veldamor/share/veldamor"; exit 1; }
[ -e "$prefix/share/veldamor/vld.ini" ] || { echo "FAIL: no default vld.ini installed"; exit 1; }
# From a folder of its own, with no data files, inside the one the trap removes.
mkdir "$prefix/elsewhere" && cd "$prefix/elsewhere"
# No display here: the checks get past the data files and stop at the missing VGA.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u VELDAMOR_DATA_DIR "$prefix/bin/vldedit" </dev/null 2>&1 || true)
case "$output" in
  *"is missing"*) echo "FAIL: the installed editor misses its data files: $output"; exit 1 ;;
  *"VGA card not detected."*) ;;
  *) echo "FAIL: unexpected start: $output"; exit 1 ;;
esac
"$prefix/bin/vldedit" --version | grep -q "vldedit (VELDAMOR)" || { echo "FAIL: --version"; exit 1; }
echo "PASS"
