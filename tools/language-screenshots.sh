#!/usr/bin/env bash
# Photographs the game in each of its languages under a private X server, to see that nothing is
# clipped: the main window with a message in the status bar, the About dialog and the Game Over
# dialog, as docs/languages/<language>-main.png, -about.png and -gameover.png.
#   BUILD_DIR  build folder holding app/tarvo (default: build)
#   LANGUAGES  the languages to photograph (default: every one the game has)
# Needs xvfb, xdotool, imagemagick and python3. Run by hand after a translation changes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
languages=${LANGUAGES:-$(sed -n 's/^set(TARVO_LANGUAGES \(.*\))$/\1/p' "$root/app/translations.cmake")}
if [ "${1:-}" != --inside ]; then
    LANGUAGES=$languages exec "$root/tools/with-xvfb.sh" 1600x1200x24 "$0" --inside
fi
out=$root/docs/languages
mkdir -p "$out"

work=$(mktemp -d)
# The game leaves SIGTERM to the audio library, so a stuck run is ended with SIGKILL.
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A game one move from its end (see tools/dialog-screenshots.sh): moving the ball at (1, 0) to
# (0, 0) lands the announced balls and leaves two free cells.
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

# The game's visible windows: with no window manager, only its own.
windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }
width() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
# Waits until the game shows `count` windows, and prints the newest that is not the main one.
wait_windows() {
    local count=$1
    for _ in $(seq 300); do
        local shown
        shown=$(windows)
        if [ "$(echo "$shown" | grep -c .)" -eq "$count" ]; then
            for w in $shown; do
                if [ "$(width "$w")" != 305 ]; then echo "$w"; fi
            done | tail -n 1
            return 0
        fi
        sleep 0.1
    done
    echo "the game did not show $count windows: $(windows | tr "\n" " ")" >&2
    exit 1
}
main_window() {
    for w in $(windows); do
        [ "$(width "$w")" = 305 ] && echo "$w" && return
    done
}
# The window, or the main window and the dialog over it, once painted.
shoot() {
    local main=$1 dialog=$2 file=$3
    eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M_/')"
    eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D_/')"
    local x0=$((M_X < D_X ? M_X : D_X)) y0=$((M_Y < D_Y ? M_Y : D_Y))
    local x1=$((M_X + M_WIDTH > D_X + D_WIDTH ? M_X + M_WIDTH : D_X + D_WIDTH))
    local y1=$((M_Y + M_HEIGHT > D_Y + D_HEIGHT ? M_Y + M_HEIGHT : D_Y + D_HEIGHT))
    for _ in $(seq 50); do
        sleep 0.5
        import -window root "$work/root.png"
        convert "$work/root.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$file"
        [ "$(convert "$file" -crop "${D_WIDTH}x${D_HEIGHT}+$((D_X - x0))+$((D_Y - y0))" \
            -format '%[fx:standard_deviation>0.02]' info:)" = 1 ] && break
    done
    echo "wrote $file"
}

cd "$build/assets"
for language in $languages; do
    LANGUAGE=$language SDL_AUDIODRIVER=dummy "$build/app/tarvo" &
    game=$!
    dialog=$(wait_windows 2)
    main=$(main_window)
    shoot "$main" "$dialog" "$out/$language-about.png"
    xdotool key Return
    wait_windows 1 >/dev/null
    # Options, then its first command, Recordes, by keys alone: F10 opens the first menu, and
    # the next one is to its right, or right to left to its left. Its message is the longest a
    # player meets in a game.
    next=Right
    [ "$language" = ar ] && next=Left
    xdotool key F10
    sleep 0.3
    xdotool key "$next"
    sleep 0.3
    xdotool key Return
    sleep 0.5
    shoot "$main" "$main" "$out/$language-main.png"

    # File > Load game by its shortcut, the nearly full board, and the move that ends it.
    xdotool key ctrl+o
    wait_windows 2 >/dev/null
    sleep 0.5
    xdotool type --delay 20 "$work/nearly.tvo"
    xdotool key Return
    wait_windows 1 >/dev/null
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$main")"
    menu=$((HEIGHT - 360))
    cell() { echo $((X + 8 + $1 * 32 + 16)) $((Y + menu + 32 + $2 * 32 + 16)); }
    xdotool mousemove $(cell 1 0) click 1
    sleep 0.3
    xdotool mousemove $(cell 0 0) click 1
    xdotool mousemove 0 0
    dialog=$(wait_windows 2)
    shoot "$main" "$dialog" "$out/$language-gameover.png"
    xdotool key Return
    wait_windows 1 >/dev/null
    xdotool key ctrl+q
    wait "$game" || true
    game=
done
