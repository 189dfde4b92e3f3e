#!/usr/bin/env bash
# cmake --install puts the programs, data files, desktop entries and man pages in place, and the
# installed editor finds its data files from any folder.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/vldedit bin/scroller bin/vldreel share/man/man1/vldreel.1 \
            share/mime/packages/veldamor-reel.xml share/veldamor/vld.001 share/veldamor/VISTERA.002 share/veldamor/qmzscrol.gra \
            share/veldamor/samples/fruits.rdf share/applications/vldedit.desktop share/man/man1/vldedit.1 \
            share/icons/hicolor/64x64/apps/veldamor.png; do
  [ -e "$prefix/$file" ] || { echo "FAIL: $file not installed"; exit 1; }
done
# The man pages name the data folder of the prefix the build was configured for.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
grep -q "^\.IR $configured/share/veldamor/vld.ini" "$prefix/share/man/man1/vldedit.1" ||
  { echo "FAIL: the man page does not name $configured/share/veldamor"; exit 1; }
if [ "$configured" != /usr ] && grep -q "/usr/share" "$prefix/share/man/man1/vldedit.1"; then
  echo "FAIL: the man page names /usr/share though configured for $configured"; exit 1
fi
[ -e "$prefix/share/veldamor/vld.ini" ] || { echo "FAIL: no default vld.ini installed"; exit 1; }
cd "$(mktemp -d)"
# No display here: the checks get past the data files and stop at the missing VGA.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u VELDAMOR_DATA_DIR "$prefix/bin/vldedit" </dev/null 2>&1 || true)
case "$output" in
  *"is missing"*) echo "FAIL: the installed editor misses its data files: $output"; exit 1 ;;
  *"VGA card not detected."*) ;;
  *) echo "FAIL: unexpected start: $output"; exit 1 ;;
esac
"$prefix/bin/vldedit" --version | grep -q "vldedit (VELDAMOR)" || { echo "FAIL: --version"; exit 1; }
echo "PASS"
