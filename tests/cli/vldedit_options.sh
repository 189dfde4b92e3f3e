#!/usr/bin/env bash
# The real editor refuses a command line it does not understand before it looks for a display:
# exit code 2 and one line that names what it did not take and points to --help.
set -u
vldedit=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
fail() { echo "FAIL: $*"; exit 1; }
for args in "--foo" "-x fruits.rdf" "a.rdf b.rdf" "/O --bar"; do
  code=0
  # A display that cannot be there: nothing may get as far as trying it.
  DISPLAY=:309 timeout 5 "$vldedit" $args >"$workdir/out" 2>"$workdir/err" </dev/null || code=$?
  [ "$code" -eq 2 ] || fail "'$args' ended with $code, not 2"
  [ ! -s "$workdir/out" ] || fail "'$args' wrote to the terminal: $(cat "$workdir/out")"
  [ "$(wc -l <"$workdir/err")" -eq 1 ] || fail "'$args' said more than one line: $(cat "$workdir/err")"
  grep -q -- "--help" "$workdir/err" || fail "'$args': no word of --help: $(cat "$workdir/err")"
  word=${args##* }
  [ "$args" = "-x fruits.rdf" ] && word=-x
  grep -q -- "'$word'" "$workdir/err" || fail "'$args': '$word' not named: $(cat "$workdir/err")"
done
"$vldedit" --help | grep -q "Usage: vldedit" || fail "--help no longer shows the usage"
echo "PASS"
