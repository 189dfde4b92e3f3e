#!/usr/bin/env bash
# The Debian package built from a Release tree: unpacked into a scratch root its programs run
# and find their data from any folder; its metadata passes appstreamcli and it passes lintian
# without an error; apt could install it here. package_test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
"$root/scripts/install_missing.sh" lintian appstream
deb=$("$root/scripts/package.sh" "$build")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
fail() { echo "FAIL: $*"; exit 1; }
[ "$(basename "$deb")" = "veldamor_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for file in bin/vldedit bin/scroller bin/vldreel share/veldamor/vld.002 share/veldamor/vld.ini \
            share/veldamor/samples/fruits.rdf share/applications/vldedit.desktop \
            share/applications/scroller.desktop share/mime/packages/veldamor-reel.xml \
            share/icons/hicolor/64x64/apps/veldamor.png share/man/man1/vldedit.1.gz \
            share/man/man1/scroller.1.gz share/man/man1/vldreel.1.gz share/doc/veldamor/copyright \
            share/doc/veldamor/changelog.gz share/doc/veldamor/README.md share/metainfo/org.veldamor.vldedit.metainfo.xml; do
  [ -e "$usr/$file" ] || fail "$file not in the package"
done
# Packaged for /usr: the man page names the data folder there, and no cache of the build
# machine's desktop came along.
zgrep -q "^\.IR /usr/share/veldamor/vld.ini" "$usr/share/man/man1/vldedit.1.gz" || fail "man page's data folder"
[ ! -e "$usr/share/mime/mime.cache" ] && [ ! -e "$usr/share/applications/mimeinfo.cache" ] ||
  fail "a desktop cache is in the package"
grep -q "Copyright (c) .* the VELDAMOR developers" "$usr/share/doc/veldamor/copyright" || fail "copyright"

cd "$scratch"
"$usr/bin/vldedit" --version | grep -qx "vldedit (VELDAMOR) $version" || fail "vldedit --version"
help=$("$usr/bin/vldedit" --help)
grep -qF "The README and the change log are in $usr/share/doc/veldamor." <<<"$help" ||
  fail "vldedit --help does not point to the README"
for key in Ctrl+S Ctrl+O Ctrl+Z Ctrl+Q Ctrl+E " 1..7 " "Page Up" "Page Down" " F1 " " F2 " Shift+F2 Alt+Enter; do
  grep -qF -- "$key" <<<"$help" || fail "vldedit --help does not name the key $key"
done
"$usr/bin/vldreel" info "$usr/share/veldamor/samples/fruits.rdf" | grep -q "Cherries" || fail "vldreel info"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u VELDAMOR_DATA_DIR "$usr/bin/vldedit" </dev/null 2>&1 || true)
case "$output" in
  *"VGA card not detected."*) ;;  # past the data files, stopped at the missing display
  *) fail "the unpacked editor started so: $output" ;;
esac

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*libstdc++*) ;; *) fail "dependencies not computed: $depends" ;; esac
appstreamcli validate --no-net "$usr/share/metainfo/org.veldamor.vldedit.metainfo.xml"
lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian"; }
grep -v "running with root privileges" "$scratch/lintian.log" || true
apt-get install --simulate -q "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt could not install it"; }
echo "PASS: $(basename "$deb")"
