#!/usr/bin/env bash
# Source packages are fetched through apt's configuration of the build's own: made from the
# machine's sources (binaries become sources, CD-ROMs are left out, deb-src-only and disabled
# files add nothing), updated into lists of its own, and the machine's sources and lists are
# exactly as they were. The "machine" here is a fixture configuration with a local repository.
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/scripts/private_apt.sh"
fx=$(mktemp -d)
trap 'rm -rf "$fx"' EXIT
mkdir -p "$fx/repo" "$fx/parts" "$fx/lists/partial"
printf '%s\n' 'Package: veldamor-fixture' 'Binary: veldamor-fixture' 'Version: 1.0-1' \
  'Maintainer: nobody <nobody@example.org>' 'Architecture: any' 'Directory: .' 'Files:' \
  ' d41d8cd98f00b204e9800998ecf8427e 0 veldamor-fixture_1.0-1.dsc' >"$fx/repo/Sources"
cat >"$fx/sources.list" <<LIST
# the machine's own comment
deb [trusted=yes] file:$fx/repo ./
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
  deb http://deb.example.org/debian bookworm main
deb-src http://deb.example.org/debian bookworm contrib
LIST
cat >"$fx/parts/mirror.sources" <<LIST
Types: deb
URIs: http://mirror.example.org/debian
Suites: bookworm
Components: main
LIST
printf 'Types: deb-src\nURIs: http://src.example.org/debian\nSuites: bookworm\nComponents: main\n' \
  >"$fx/parts/only-sources.sources"
echo "deb http://disabled.example.org/debian bookworm main" >"$fx/parts/old.list.disabled"
cat >"$fx/apt.conf" <<CONF
Dir::Etc::SourceList "$fx/sources.list";
Dir::Etc::SourceParts "$fx/parts";
Dir::State::Lists "$fx/lists";
CONF
machine() { (cd "$fx" && find sources.list parts lists -printf '%p %s %T@\n' | sort && cat sources.list parts/*); }
before=$(machine)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
private=$fx/build/apt
APT_CONFIG=$fx/apt.conf "$script" "$private"
APT_CONFIG=$fx/apt.conf "$script" "$private"  # a second run changes nothing

expected_list="deb-src [trusted=yes] file:$fx/repo ./
deb-src http://deb.example.org/debian bookworm main"
[ "$(cat "$private/sources.list")" = "$expected_list" ] ||
  fail "the one-line sources are not the machine's deb entries as deb-src:"$'\n'"$(cat "$private/sources.list")"
# deb822 paragraph | how often it must appear in the private sources
checks=(
  "Types: deb-src|1"
  "URIs: http://mirror.example.org/debian|1"
  "URIs: http://src.example.org/debian|0"
  "disabled.example.org|0"
  "^Types: deb$|0"
)
for check in "${checks[@]}"; do
  IFS='|' read -r pattern count <<<"$check"
  got=$(cat "$private"/sources.list.d/* | grep -c -- "$pattern" || true)
  [ "$got" = "$count" ] || fail "'$pattern' appears $got times in the deb822 sources, not $count"
done

if ! APT_CONFIG=$private/apt.conf apt-get update -q >"$fx/update.log" 2>&1; then
  fail "apt-get update with the private configuration failed:"$'\n'"$(cat "$fx/update.log")"
fi
APT_CONFIG=$private/apt.conf apt-cache showsrc veldamor-fixture 2>/dev/null | grep -qx 'Version: 1.0-1' ||
  fail "the private lists do not know the fixture's source package"
[ -n "$(find "$private/lists" -name '*Sources*')" ] || fail "no source list in the private lists"
[ "$(machine)" = "$before" ] || fail "the machine's sources or lists changed"

[ $failures -eq 0 ] && echo "private apt: sources made from the machine's, which stay unchanged"
exit $((failures > 0))
