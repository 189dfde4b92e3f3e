#!/usr/bin/env bash
# Installs those of the Debian packages named that are not installed yet:
#   install_missing.sh PACKAGE...
# On a fresh desktop the automatic updates often hold apt's locks for a while; then this waits
# for them (up to ten minutes) instead of failing at once, and says so.
set -euo pipefail
wait_s=600
# Installed means unpacked and configured: a package removed but not purged is still known to
# dpkg (its configuration files are kept) and must be installed again.
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
missing=()
for package in "$@"; do
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
echo "(if another package manager is at work, this waits up to $((wait_s / 60)) minutes for it)"

# apt-get update does not wait for the package lists' lock by itself: ask again while it is held.
# The messages are read in the C locale, whatever language the user has.
waited_s=0
until output=$("${as_root[@]}" env LC_ALL=C apt-get update -q 2>&1); do
  if ! grep -q "Could not get lock" <<<"$output" || [ "$waited_s" -ge "$wait_s" ]; then
    printf '%s\n' "$output" >&2
    exit 1
  fi
  [ "$waited_s" -eq 0 ] && echo "Waiting for another package manager to finish..."
  sleep 5
  waited_s=$((waited_s + 5))
done
# apt-get install waits for dpkg's lock itself when given a timeout.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get -o DPkg::Lock::Timeout="$wait_s" install -y -q --no-install-recommends "${missing[@]}"
