#!/usr/bin/env bash
# The size of vldreel's spin GIF beside ImageMagick's GIF of the very same frames (taken from
# ours, as PNGs, with the same delays), as written plainly and with its frame optimisation:
#   bench/measure_gif_size.sh BUILD_DIR [SCALE...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
scales=("${@:-1 4}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for scale in ${scales[*]}; do
  "$build/vldreel" spin "$build/data/samples/fruits.rdf" ours.gif --stops 5,5,5 --scale "$scale" \
    --loop --force >/dev/null
  rm -f frame-*.png
  mapfile -t delays < <(identify -format '%T\n' ours.gif)
  # Whole frames, a few dozen at a time on top of the last one (ImageMagick's memory is limited).
  last=$((${#delays[@]} - 1))
  for ((first = 0; first <= last; first += 30)); do
    end=$((first + 29 < last ? first + 29 : last))
    base=()
    [ "$first" -gt 0 ] && base=("$(printf 'frame-%03d.png' $((first - 1)))")
    convert "${base[@]}" "ours.gif[$first-$end]" -coalesce -scene 0 chunk-%03d.png
    [ "$first" -gt 0 ] && rm chunk-000.png
    for chunk in chunk-*.png; do
      k=$((10#${chunk:6:3} + first - (first > 0 ? 1 : 0)))
      mv "$chunk" "$(printf 'frame-%03d.png' "$k")"
    done
  done
  frames=()
  for k in "${!delays[@]}"; do frames+=(-delay "${delays[$k]}" "$(printf 'frame-%03d.png' "$k")"); done
  convert "${frames[@]}" -loop 0 plain.gif
  convert "${frames[@]}" -loop 0 -layers optimize optimized.gif
  printf '%sx, %s frames: vldreel %s bytes, ImageMagick %s bytes (-layers optimize %s bytes)\n' \
    "$scale" "${#delays[@]}" "$(stat -c %s ours.gif)" "$(stat -c %s plain.gif)" \
    "$(stat -c %s optimized.gif)"
done
