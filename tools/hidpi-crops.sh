#!/usr/bin/env bash
# Close-ups of the pictures the build drew, for judging them by eye: a few balls drawn at 2x beside
# the 1x balls doubled into 2 x 2 blocks (docs/ball-2x-vs-doubled.png), and the parts of the
# Game Over picture its dialog shows at 96 and 120 dpi, the button's place dashed
# (docs/gameover-96dpi.png, docs/gameover-120dpi.png). Needs imagemagick.
# Run by hand after the pictures change.
#   BUILD_DIR  build folder holding the drawn assets/ (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets=${BUILD_DIR:-$root/build}/assets
docs=$root/docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# Balls of the pattern sheet by row: star, heart, triangle; then the announced star.
rows=()
for cell in "0 4" "0 8" "0 2" "1 4"; do
    read -r col row <<<"$cell"
    convert "$assets/pattern.bmp" -crop "32x32+$((col * 32))+$((row * 32))" +repage \
        -sample 200% "$work/one.png"
    convert "$assets/pattern@2x.png" -crop "64x64+$((col * 64))+$((row * 64))" +repage \
        "$work/two.png"
    convert "$work/one.png" "$work/two.png" -bordercolor '#1B1F25' -border 4 +append \
        "$work/row-$row-$col.png"
    rows+=("$work/row-$row-$col.png")
done
convert "${rows[@]}" -append -sample 400% \
    -background '#1B1F25' -fill '#D8DEE8' -font "$font" -pointsize 18 \
    -gravity north -splice 0x34 -gravity northwest -pointsize 16 \
    -annotate +16+9 '1x doubled (2 x 2 blocks)' -annotate +304+9 'drawn at 2x' \
    "$docs/ball-2x-vs-doubled.png"

# The dialog shows the picture unscaled from its top-left corner; its button is 313 x 65 at
# (120, 112) at 120 dpi and 96/120 of that at 96 dpi.
convert "$assets/gameover.bmp" -crop 429x230+0+0 +repage \
    -fill none -stroke '#E02020' -strokewidth 1 -draw 'stroke-dasharray 4 3 rectangle 96,90 346,141' \
    "$docs/gameover-96dpi.png"
convert "$assets/gameover.bmp" -crop 536x287+0+0 +repage \
    -fill none -stroke '#E02020' -strokewidth 1 -draw 'stroke-dasharray 4 3 rectangle 120,112 432,176' \
    "$docs/gameover-120dpi.png"
