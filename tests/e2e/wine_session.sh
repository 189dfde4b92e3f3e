# Sourced after x_session.sh by the tests of the Windows programs: wine, quiet and without the
# .NET and browser engines it would offer to download, in a wine folder the test names. Wine's
# own desktop integration (menu entries and file types of what is installed) is off and its home
# is the test's, so nothing reaches the real desktop. Everything wine starts ends with the test.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" HOME="$workdir/home"
mkdir -p "$HOME"
end_wine() {
  if [ -n "${WINEPREFIX:-}" ]; then
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w || true
  fi
  cleanup
}
trap end_wine EXIT

# Runs wine in the folder DIR from here on, made the first time (some 15 s): wine_folder DIR
wine_folder() {
  export WINEPREFIX=$1
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  "$wine" wineboot --init >"$artifacts/wineboot.txt" 2>&1 || fail "wine cannot make $WINEPREFIX"
  "$wineserver" -w
}
