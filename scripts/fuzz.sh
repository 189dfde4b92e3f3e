#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on seeds made from the data
# files the build drew, FUZZ_JOBS targets at a time (4 by default), and prints how many inputs
# each ran a second: fuzz.sh [SECONDS PER TARGET]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-15}
jobs=${FUZZ_JOBS:-4}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELDAMOR_FUZZ=ON -DVELDAMOR_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build"

data="$build/data"
export VELDAMOR_DATA_DIR="$data"
seed() {  # seed TARGET FILE...
  local target=$1
  shift
  mkdir -p "$build/corpus/$target"
  cp "$@" "$build/corpus/$target/"
}
seed reel_file "$data/samples/fruits.rdf"
seed zvk "$data/samples/fruits.zvk"
seed pcx "$data/samples/horshoe.pcx"
seed gra "$data/qmzscrol.gra"
seed gra_bytes "$data/qmzscrol.gra"
seed screen_picture "$data/vld.001" "$data/vld.002"
seed screen_picture_bytes "$data/vld.001" "$data/vld.002"
seed exit_screen "$data/QJ.008"
seed driver_file "$data/VISTERA.002"
seed png "$data/veldamor.png"
seed vldreel "$data/samples/fruits.rdf" "$data/samples/fruits.zvk" "$data/samples/horshoe.pcx" \
  "$data/veldamor.png"
mkdir -p "$build/corpus/settings"
printf 'ZVKDIR=reels/\r\nPCXDIR=pics/\nSPRAY=$1F\nMUSIC=Y\nPRINTER=/dev/null\n' >"$build/corpus/settings/vld.ini"

fuzz() {  # fuzz TARGET: runs it, then its line of figures or its finding
  local target=$1 log="$build/$1.log"
  mkdir -p "$build/findings/$target"
  if "$build/${target}_fuzz" "$build/corpus/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target/" -print_final_stats=1 2>"$log"; then
    local runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    printf '%-22s %9s inputs %7s a second\n' "$target" "$runs" "$rate"
  else
    tail -n 40 "$log"
    echo "FAIL: $target found a fault"
    return 1
  fi
}
# Every fuzz/NAME_fuzz.cpp is a target, as the build makes them.
targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
  name=${source##*/}
  targets+=("${name%_fuzz.cpp}")
done
echo "== fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
export -f fuzz
export build seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz {}' ||
  { echo "fuzzing: a target found a fault (its input is under $build/findings)"; exit 1; }
echo "fuzzing: every target ran clean"
