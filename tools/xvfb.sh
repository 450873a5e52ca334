#!/usr/bin/env bash
# Runs a command under a private X server of its own. The server picks a free display itself
# (-displayfd), so runs side by side never race for one.
#   tools/xvfb.sh WIDTHxHEIGHT command [args...]
set -euo pipefail
size=$1
shift
dir=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(head -1 "$dir/display")" "$@"
