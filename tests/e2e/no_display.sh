#!/usr/bin/env bash
# Without a display the real editor and the scroller say so and end with exit code 1, "/O" or
# not, instead of showing a title or a scroll nobody can see: whether DISPLAY is unset, empty
# or names a display where no server listens (SDL would otherwise settle for its offscreen
# driver), or names an 8-bit server that SDL has no window surface for.
set -u
vldedit=$1
scroller="$(dirname "$vldedit")/scroller"
workdir=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$workdir"' EXIT
cd "$workdir"
# A real server with a palette display, as old X terminals had.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 640x480x8 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 eight_bit <&"$display_fd" || { echo "FAIL: the 8-bit Xvfb did not start"; exit 1; }
# A display number nobody serves: no socket and no lock for it.
absent=":309"
[ -e /tmp/.X11-unix/X309 ] && { echo "FAIL: a server listens on $absent"; exit 1; }
for display in unset "" "$absent" ":$eight_bit"; do
  if [ "$display" = unset ]; then setting=(-u DISPLAY); else setting=("DISPLAY=$display"); fi
  for run in "$vldedit" "$vldedit /O" "$scroller"; do
    code=0
    output=$(echo y | env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${setting[@]}" \
               timeout 20 $run 2>&1) || code=$?
    what="'$run' with DISPLAY $display"
    [ "$code" -eq 1 ] || { echo "FAIL: exit code $code from $what"; echo "$output"; exit 1; }
    grep -q "No display" <<<"$output" || { echo "FAIL: no word of the display from $what"; echo "$output"; exit 1; }
  done
done
echo "PASS"
