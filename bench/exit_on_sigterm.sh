#!/bin/sh
# The time from SIGTERM to the game's end, with its window up and its music playing, on a
# private X server: a session ending or `kill` must not keep the game around.
#   exit_on_sigterm.sh GAME [RUNS]     (default 5 runs; prints each time and the exit status)
# Run it where the game's sound goes to a real server (a desktop session) to include closing
# the sound output.
set -eu
game=$1
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# shellcheck disable=SC2016  # expanded by the inner shell
HOME=$home XDG_CONFIG_HOME=$home/config "$here/../tools/with-xvfb.sh" 1024x768x24 sh -c '
    game=$1
    runs=$2
    for run in $(seq "$runs"); do
        "$game" 2>/dev/null &
        pid=$!
        # The window is up and the start-up work done.
        xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
        sleep 2
        start=$(date +%s%N)
        kill -TERM "$pid"
        status=0
        wait "$pid" || status=$?
        end=$(date +%s%N)
        echo "run $run: $(((end - start) / 1000000)) ms from SIGTERM to exit, status $status"
    done
' sh "$game" "$runs"
