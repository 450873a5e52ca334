#!/bin/sh
# Runs a command on a private X server with two monitors side by side, LEFT and RIGHT, each
# 1024 x 768, as a laptop with an external screen has.
#   two_screens.sh command [argument...]
set -u
if [ -z "${TARVO_TWO_SCREENS:-}" ]; then
    export TARVO_TWO_SCREENS=1
    exec "$(dirname "$0")/../../tools/with-xvfb.sh" 2048x768x24 "$0" "$@"
fi
xrandr --setmonitor LEFT 1024/270x768/203+0+0 screen >/dev/null &&
    xrandr --setmonitor RIGHT 1024/270x768/203+1024+0 none >/dev/null || {
    echo "two_screens.sh: cannot make the two monitors" >&2
    exit 1
}
"$@"
