#!/usr/bin/env bash
# Time from starting the game to its first frame on the screen, each run under a fresh Xvfb.
# Usage: bench/first_frame.sh [path/to/tarvo] [runs]
# The pixel watched lies on the board's top row, clear of the start-up About dialog: it is black
# before the window maps and gray (the window's background) before the frame is copied in.
set -uo pipefail
exe=$(realpath "${1:-$(dirname "$0")/../build/app/tarvo}")
runs=${2:-5}
if [ -n "${TARVO_FIRST_FRAME_INNER:-}" ]; then
    start=$(date +%s%N)
    "$exe" 2>/dev/null &
    pid=$!
    while [ $((($(date +%s%N) - start) / 1000000000)) -lt 60 ]; do
        pixel=$(import -window root -crop 1x1+320+118 txt:- 2>/dev/null | tail -1)
        case "$pixel" in
            *"#000000"* | *"#808080"* | "") ;;
            *)
                echo "first frame after $((($(date +%s%N) - start) / 1000000)) ms"
                kill -KILL "$pid"
                exit 0
                ;;
        esac
    done
    echo "no frame within 60 s"
    kill -KILL "$pid"
    exit 1
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for _ in $(seq "$runs"); do
    TARVO_FIRST_FRAME_INNER=1 "$(dirname "$0")/../tools/with-xvfb.sh" 640x480x24 "$0" "$exe" 2>/dev/null
done
