#!/usr/bin/env bash
# Photographs the main window in the middle of a game under a private X server: writes
# docs/screenshot.png, or docs/screenshot@2x.png and so on at another scale.
#   BUILD_DIR  build folder holding app/tarvo (default: build)
#   SCALE      the screen's scale, 1 (default), 2 or 3
# Needs xvfb, xdotool and imagemagick. Run by hand after the pictures change.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scale=${SCALE:-1}
out=$root/docs/screenshot$([ "$scale" = 1 ] || echo "@${scale}x").png
if [ "${1:-}" != --inside ]; then
    exec "$root/tools/with-xvfb.sh" 2000x1500x24 "$0" --inside
fi
export QT_SCALE_FACTOR=$scale

trap 'kill -KILL "${game:-}" 2>/dev/null || true' EXIT
SDL_AUDIODRIVER=dummy "$build/app/tarvo" 2>/dev/null &
game=$!

main=$(xdotool search --sync --name '^Tarvo!$' | head -1)
# Close the start-up About dialog.
for _ in $(seq 100); do
    if [ "$(xdotool search --name '^Tarvo!$' | wc -l)" -gt 1 ]; then
        sleep 0.5
        xdotool key Escape
        break
    fi
    sleep 0.1
done
sleep 1

# A few turns from a fixed set of presses: select what is there, send it somewhere.
menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - 360 * scale))
press() {
    xdotool mousemove --window "$main" $(((8 + 32 * $1 + 16) * scale)) \
        $((menu + (32 + 32 * $2 + 16) * scale)) click 1
}
for turn in $(seq 0 11); do
    for x in $(seq 0 8); do
        for y in $(seq 0 8); do
            if [ $(((x * 7 + y * 5 + turn) % 23)) -eq 0 ]; then
                press "$x" "$y"
                press $(((x + turn) % 9)) $(((y * 3 + turn) % 9))
                sleep 0.2
            fi
        done
    done
done
sleep 1.5
import -window "$main" "$out"
echo "wrote $out"
