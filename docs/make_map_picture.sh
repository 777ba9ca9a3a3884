#!/usr/bin/env bash
# Remakes docs/decoder_map.png, the picture at the top of the README, from
# the current build: examples/run.sh draws the example map with decset map,
# rsvg-convert renders it. The map's date is the last commit's, so that the
# picture changes only when the drawing does.
#
#   bash docs/make_map_picture.sh [WIDTH]   (in pixels; the SVG's own by default)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
size=()
[ $# -gt 0 ] && size=(--width "$1" --keep-aspect-ratio)
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing (Debian package librsvg2-bin)" >&2
  exit 1
fi
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
bash "$root/examples/run.sh" >/dev/null
# A white ground, as the page and a printout show the map.
rsvg-convert "${size[@]}" --background-color white \
  "$root/build/examples/decoders.svg" -o "$root/docs/decoder_map.png"
echo "docs/decoder_map.png: $(stat -c %s "$root/docs/decoder_map.png") bytes," \
  "from build/examples/decoders.svg"
