#!/usr/bin/env bash
# The package set-up installs only what is missing, waits while another package manager holds
# apt's locks, and stops on any other failure. apt-get, dpkg-query, sudo and sleep are stand-ins that
# record what they were asked.
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/scripts/install_missing.sh"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# The installed list holds a name per package, NAME=STATE for one in another state.
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
entry=$(grep -x "$package\(=.*\)\?" "$FAKE_DIR/installed") || exit 1
case $entry in *=*) printf '%s' "${entry#*=}" ;; *) printf installed ;; esac
FAKE
cat >"$fake/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >>"$FAKE_DIR/log"
[ "$1" = update ] || exit 0
tries=$(($(cat "$FAKE_DIR/tries") + 1)); echo "$tries" >"$FAKE_DIR/tries"
[ "$tries" -gt "$FAKE_LOCKED_TRIES" ] && exit 0
echo "E: $FAKE_UPDATE_ERROR" >&2
exit 100
FAKE
printf '#!/bin/sh\necho sudo >>"$FAKE_DIR/log"\nexec "$@"\n' >"$fake/sudo"
printf '#!/bin/sh\necho "sleep $1" >>"$FAKE_DIR/log"\n' >"$fake/sleep"
chmod +x "$fake"/*
export FAKE_DIR=$fake PATH="$fake:$PATH"
lock_error="Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)"

# installed | update fails this often | with | exit | the log must hold | the log must not hold
cases=(
  "cmake xvfb|0|$lock_error|0||apt-get"
  "cmake|0|$lock_error|0|apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends xvfb DEBIAN_FRONTEND=noninteractive|install -y -q --no-install-recommends cmake"
  "cmake xvfb=config-files|0|$lock_error|0|install -y -q --no-install-recommends xvfb DEBIAN|install -y -q --no-install-recommends cmake"
  "cmake|3|$lock_error|0|Waiting for another package manager|Temporary"
  "cmake|1|Temporary failure resolving 'deb.debian.org'|1|apt-get update|sleep"
  "cmake|1000|$lock_error|1|sleep 5|install"
)
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r installed locked_tries error expected_status present absent <<<"$case"
  tr ' ' '\n' <<<"$installed" >"$fake/installed"
  : >"$fake/log"
  echo 0 >"$fake/tries"
  status=0
  output=$(FAKE_LOCKED_TRIES=$locked_tries FAKE_UPDATE_ERROR=$error bash "$script" cmake xvfb 2>&1) ||
    status=$?
  cat "$fake/log" - <<<"$output" >"$fake/all"
  if [ "$status" != "$expected_status" ] || { [ -n "$present" ] && ! grep -q -- "$present" "$fake/all"; } ||
    { [ -n "$absent" ] && grep -q -- "$absent" "$fake/all"; } || [ "$(grep -c Waiting "$fake/all")" -gt 1 ]; then
    echo "FAIL: installed '$installed', update failing $locked_tries times with '$error':" \
      "exit $status, expected $expected_status; wanted '$present', not '$absent':"
    cat "$fake/all"
    failures=$((failures + 1))
  fi
done
# The last case: waiting for the lists' lock ends after ten minutes of five-second tries.
[ "$(grep -c "^sleep 5" "$fake/log")" -eq 120 ] || { echo "FAIL: not 120 tries of 5 s"; failures=$((failures + 1)); }
# root has no need of sudo, and a minimal Debian has none.
if [ "$(id -u)" -eq 0 ] && grep -q "^sudo" "$fake/log"; then echo "FAIL: sudo as root"; failures=$((failures + 1)); fi
[ "$failures" -eq 0 ] && echo "install_missing: ${#cases[@]} cases pass"
