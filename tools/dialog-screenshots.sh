#!/usr/bin/env bash
# Photographs the About dialog at start-up and the Game Over dialog at the end of a game, as the
# player sees them, under a private X server: writes docs/about.png and docs/gameover.png, or
# docs/about@2x.png and so on at another scale.
#   BUILD_DIR  build folder holding app/tarvo (default: build)
#   SCALE      the screen's scale, 1 (default), 2 or 3
# Needs xvfb, xdotool, imagemagick and python3. Run by hand after the pictures change.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scale=${SCALE:-1}
suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
if [ "${1:-}" != --inside ]; then
    exec "$root/tools/with-xvfb.sh" 2000x1500x24 "$0" --inside
fi
export QT_SCALE_FACTOR=$scale

work=$(mktemp -d)
# The game leaves SIGTERM to the audio library, so a stuck run is ended with SIGKILL.
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A game one move from its end: balls everywhere in a pattern with no run, five free cells, three
# of them announced. Moving the ball at (1, 0) to (0, 0) lands them and leaves two free cells.
python3 - "$work/nearly.tvo" <<'PY'
import struct, sys
color = lambda x, y: (x + 3 * y) % 9 + 1
free = {(0, 0), (6, 2), (2, 6), (7, 7), (8, 4)}
announced = [(6, 2), (2, 6), (7, 7)]
image = b"".join(struct.pack("<i", 0 if (x, y) in free else color(x, y))
                 for x in range(9) for y in range(9))
image += b"".join(struct.pack("<iii", x, y, color(x, y)) for x, y in announced)
image += bytes(72) + struct.pack("<iIi", len(announced), 1260, 17)
open(sys.argv[1], "wb").write(image.replace(b"\n", b"\r\n"))
PY

visible() { xdotool search --onlyvisible --name '^Tarvo!$' 2>/dev/null || true; }
width() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
# Waits for a visible game window that is not `except` and prints it; the main window is the one
# as wide as the board.
wait_window() {
    local want=$1 except=${2:-}
    for _ in $(seq 300); do
        for w in $(visible); do
            [ "$w" = "$except" ] && continue
            if [ "$want" = main ] && [ "$(width "$w")" = $((305 * scale)) ]; then echo "$w" && return; fi
            if [ "$want" = dialog ] && [ "$(width "$w")" != $((305 * scale)) ]; then echo "$w" && return; fi
        done
        sleep 0.1
    done
    echo "no $want window appeared" >&2
    exit 1
}
# Crops the screen to the main window and the dialog over it, once the dialog is painted.
shoot() {
    local main=$1 dialog=$2 out=$3
    eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M_/')"
    eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D_/')"
    local x0=$((M_X < D_X ? M_X : D_X)) y0=$((M_Y < D_Y ? M_Y : D_Y))
    local x1=$((M_X + M_WIDTH > D_X + D_WIDTH ? M_X + M_WIDTH : D_X + D_WIDTH))
    local y1=$((M_Y + M_HEIGHT > D_Y + D_HEIGHT ? M_Y + M_HEIGHT : D_Y + D_HEIGHT))
    for _ in $(seq 50); do
        sleep 0.5
        import -window root "$work/root.png"
        convert "$work/root.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out"
        # A dialog still unpainted is one flat colour.
        [ "$(convert "$out" -crop "${D_WIDTH}x${D_HEIGHT}+$((D_X - x0))+$((D_Y - y0))" \
            -format '%[fx:standard_deviation>0.02]' info:)" = 1 ] && break
    done
    echo "wrote $out"
}

cd "$build/assets"
SDL_AUDIODRIVER=dummy "$build/app/tarvo" &
game=$!
main=$(wait_window main)
dialog=$(wait_window dialog "$main")
shoot "$main" "$dialog" "$root/docs/about$suffix.png"
xdotool key Return
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 360 * scale))
xdotool mousemove $((X + 20 * scale)) $((Y + menu / 2)) click 1
sleep 0.5
xdotool mousemove $((X + 66 * scale)) $((Y + 73 * scale)) click 1  # File > Load game
timeout 20 xdotool search --sync --onlyvisible --name '^Open' >/dev/null
sleep 0.5
xdotool type --delay 20 "$work/nearly.tvo"
xdotool key Return
while [ -n "$(xdotool search --onlyvisible --name '^Open' 2>/dev/null)" ]; do
    sleep 0.1
done
sleep 0.5
cell() { echo $((X + (8 + $1 * 32 + 16) * scale)) $((Y + menu + (32 + $2 * 32 + 16) * scale)); }
xdotool mousemove $(cell 1 0) click 1
sleep 0.3
xdotool mousemove $(cell 0 0) click 1
xdotool mousemove 0 0
dialog=$(wait_window dialog "$main")
shoot "$main" "$dialog" "$root/docs/gameover$suffix.png"

# Close the dialog, then File > Exit.
xdotool key Return
sleep 0.5
xdotool mousemove $((X + 20 * scale)) $((Y + menu / 2)) click 1
sleep 0.5
xdotool mousemove $((X + 66 * scale)) $((Y + 95 * scale)) click 1
wait "$game"
game=
