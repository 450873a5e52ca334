#!/usr/bin/env bash
# Photographs the keyboard cursor in the real game, played with keys alone under a private X
# server and accessibility bus: on a ball, on an empty cell and over the selection marker. Writes
# docs/keyboard-cursor-ball.png, docs/keyboard-cursor-empty.png, docs/keyboard-cursor-selection.png.
#   BUILD_DIR  build folder holding app/tarvo (default: build)
# Needs what the screen-reader test needs (tools/dev.sh installs it) and imagemagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} /usr/bin/python3 "$root/tests/forms/atspi_e2e.py" \
    "$build/app/tarvo" --screenshots "$root/docs"
