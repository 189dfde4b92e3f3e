#!/usr/bin/env bash
# Makes the Windows zip and installer from a Windows build (scripts/windows.sh --package does):
#   windows_package.sh BUILD_FOLDER
# BUILD_FOLDER/veldamor-VERSION-win64.zip holds a folder of that name with the three programs
# (stripped), their data folder, the README, the licence and the icon;
# BUILD_FOLDER/veldamor-VERSION-win64-setup.exe installs the same for the user alone
# (docs/veldamor-setup.nsi), and its uninstaller removes exactly the files it put there.
set -euo pipefail
export LC_ALL=C  # the uninstaller's list in one order on every machine
root="$(cd "$(dirname "$0")/.." && pwd)"
out=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
[ -n "$version" ] || { echo "windows_package.sh: $out is no configured build" >&2; exit 1; }
name=veldamor-$version-win64
stage=$out/package/$name

rm -rf "$out/package"
mkdir -p "$stage"
cp "$out"/vldedit.exe "$out"/scroller.exe "$out"/vldreel.exe "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
# The data folder as the programs find it beside them; its PNGs are the desktop's and the web
# app's icons, which Windows takes from the .ico instead.
cp -r "$out/data" "$stage/data"
rm -f "$stage"/data/*.png
cp "$out/veldamor.ico" "$stage/"
cp "$root/README.md" "$stage/README.md"
cp "$root/LICENSE" "$stage/LICENSE.txt"

# What the uninstaller deletes: the staged files, then their folders, deepest first.
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$out/package/installed_files.nsh"

rm -f "$out/$name.zip"
(cd "$out/package" && zip -qrX "$out/$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DINSTALLED_FILES="$out/package/installed_files.nsh" \
  -DOUTFILE="$out/$name-setup.exe" "$root/docs/veldamor-setup.nsi"
ls -l "$out/$name.zip" "$out/$name-setup.exe"
