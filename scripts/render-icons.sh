#!/usr/bin/env bash
# Renders the game's icon (dist/icons/drift-zones.svg) to the PNG sizes a desktop menu, a window
# and the package use, into dist/icons/hicolor/NxN/apps/. The PNGs are committed, so a build needs
# no SVG renderer; run this again after changing the SVG (needs rsvg-convert: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
svg=dist/icons/drift-zones.svg
command -v rsvg-convert >/dev/null ||
  { echo "render-icons.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256 512; do
  dir=dist/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" "$svg" --output "$dir/drift-zones.png"
done
echo "icons rendered into dist/icons/hicolor/"
