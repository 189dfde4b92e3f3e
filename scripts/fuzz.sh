#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on seeds made from the data
# files the build drew: fuzz.sh [SECONDS PER TARGET]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-15}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELDAMOR_FUZZ=ON -DVELDAMOR_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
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
seed screen_picture "$data/vld.001" "$data/vld.002"
seed exit_screen "$data/QJ.008"
seed driver_file "$data/VISTERA.002"
seed png "$data/veldamor.png"
mkdir -p "$build/corpus/settings"
printf 'ZVKDIR=reels/\r\nPCXDIR=pics/\nSPRAY=$1F\nMUSIC=Y\nPRINTER=/dev/null\n' >"$build/corpus/settings/vld.ini"

for target in reel_file zvk pcx gra screen_picture settings exit_screen driver_file png; do
  echo "== fuzzing $target for $seconds s"
  mkdir -p "$build/findings/$target"
  "$build/${target}_fuzz" "$build/corpus/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target/" -print_final_stats=1 2>"$build/$target.log" ||
    { tail -n 40 "$build/$target.log"; echo "FAIL: $target found a fault"; exit 1; }
  grep -E "stat::number_of_executed_units" "$build/$target.log" || true
done
echo "fuzzing: every target ran clean"
