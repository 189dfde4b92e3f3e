#!/usr/bin/env bash
# Every example command of the README and the man pages, run in order as a reader types it, in a
# scratch folder of its own for each document holding the samples; any that fails fails the
# test. Examples are the lines of the README's sh blocks and of a man page's EXAMPLES section
# (between .nf and .fi) that start with one of the programs. A program that opens a window is
# run on a private Xvfb display and counts as working when it is still running after a few
# seconds. doc_examples.sh PROGRAM_DIR SOURCE_DIR
set -uo pipefail
bin=$(realpath "$1")
source_dir=$(realpath "$2")
samples="$bin/data/samples"
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
export PATH="$bin:$PATH" XDG_STATE_HOME="$scratch/.state" XDG_CONFIG_HOME="$scratch/.config"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The README's examples: the lines of its ```sh blocks.
readme_examples() {
  awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$1"
}
# A man page's examples, as man shows them: \- is a dash.
man_examples() {
  awk '/^\.SH EXAMPLES$/ { section = 1; next } /^\.SH / { section = 0 }
       section && /^\.nf$/ { inside = 1; next } section && /^\.fi$/ { inside = 0 }
       section && inside' "$1" | sed 's/\\-/-/g'
}

display_started() {
  [ -n "$xvfb_pid" ] && return 0
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 10 display_number <&"$display_fd" || return 1
  export DISPLAY=":$display_number"
  unset WAYLAND_DISPLAY
}

run_example() {  # run_example DOCUMENT LINE
  local document=$1 line=${2%%  #*} status
  line=${line%"${line##*[![:space:]]}"}  # without the spaces before the comment
  case "$line" in
  vldreel\ * | *\ --help | *\ --version)
    bash -c "$line" >"$scratch/out" 2>&1 </dev/null
    status=$?
    [ "$status" = 0 ] || fail "$document: '$line' ended with $status: $(head -c 400 "$scratch/out")"
    ;;
  vldedit\ * | scroller\ * | vldedit | scroller)
    display_started || { fail "$document: no Xvfb for '$line'"; return; }
    timeout 4 bash -c "$line" >"$scratch/out" 2>&1 </dev/null
    status=$?
    [ "$status" = 124 ] || fail "$document: '$line' did not keep running ($status): $(head -c 400 "$scratch/out")"
    ;;
  esac
}

for document in README.md docs/vldreel.1.in docs/vldedit.1.in; do
  folder="$scratch/${document//\//-}"
  mkdir -p "$folder"
  cp "$samples"/* "$folder/"
  if [ "$document" = README.md ]; then lister=readme_examples; else lister=man_examples; fi
  cd "$folder" || exit 1
  while IFS= read -r line; do
    case "$line" in vldreel* | vldedit* | scroller*) run_example "$document" "$line" ;; esac
  done < <($lister "$source_dir/$document")
done
[ "$failures" = 0 ]
