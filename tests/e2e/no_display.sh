#!/usr/bin/env bash
# Without a display the real editor says so and ends with exit code 1, "/O" or not, instead
# of waiting on a title nobody can see.
set -u
vldedit=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
for switch in "" "/O"; do
  code=0
  output=$(echo y | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
             timeout 20 "$vldedit" $switch 2>&1) || code=$?
  [ "$code" -eq 1 ] || { echo "FAIL: exit code $code with '$switch'"; echo "$output"; exit 1; }
  grep -q "No display" <<<"$output" || { echo "FAIL: no word of the display"; echo "$output"; exit 1; }
done
echo "PASS"
