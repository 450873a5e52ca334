#!/bin/sh
# Starts the installed game on a display of its own, from a folder that holds none of its
# files, waits for its first frame, then closes it as a window manager would and expects a
# clean exit.
#   launch.sh <prefix> <probe> <work folder>
set -u
prefix=$1
probe=$2
work=$3

if [ -z "${TARVO_ON_DISPLAY:-}" ]; then
    export TARVO_ON_DISPLAY=1
    exec "$(dirname "$0")/../../tools/with-xvfb.sh" 1024x768x24 "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

"$prefix/bin/tarvo" >"$work/game.log" 2>&1 &
game=$!

fail() {
    echo "FAIL: $*" >&2
    cat "$work/game.log" >&2
    kill "$game" 2>/dev/null
    exit 1
}

# The modal About dialog opens over the window at start and blocks its close box; Escape closes
# the dialog and does nothing to the main window. Done when the main window is the only one
# left and shows the frame. Each round waits a little: windows take a moment to appear and paint.
shown=
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || fail "the game ended before showing its first frame"
    windows=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null)
    count=$(echo "$windows" | grep -c .)
    if [ "$count" -eq 1 ]; then
        shown=$("$probe" frame "$prefix/share/tarvo" "$windows") && break
        shown=
    elif [ "$count" -gt 1 ]; then
        xdotool key Escape
    fi
    sleep 0.2
done
[ -n "$shown" ] || fail "the first frame never appeared"
echo "first frame shown in window $shown"

# Docks tie the window to its menu entry by the entry's StartupWMClass.
class=$(sed -n 's/^StartupWMClass=//p' "$prefix"/share/applications/*.desktop)
[ -n "$class" ] || fail "the desktop entry names no StartupWMClass"
actual=$("$probe" class "$shown") || fail "could not read the window's class"
[ "$actual" = "$class" ] ||
    fail "the window's class is $actual, the desktop entry's StartupWMClass is $class"
echo "window class $actual"

# The About dialog may still be on its way when the frame shows, and a window under it ignores
# the close box: close whatever dialog is up, then ask again, until the game ends (bounded, so a
# game that ignores the close box fails the test instead of hanging it).
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    count=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -c .)
    if [ "$count" -gt 1 ]; then
        xdotool key Escape
    else
        "$probe" close "$shown" || fail "could not ask the window to close"
    fi
    sleep 0.2
done
kill -0 "$game" 2>/dev/null && fail "the game did not end on close"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "closed cleanly"
