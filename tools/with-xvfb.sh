#!/bin/sh
# Runs a command on a private X server. The server picks a free display itself and says which
# (-displayfd), so servers started at the same moment never race for one number.
#   with-xvfb.sh WIDTHxHEIGHTxDEPTH command [argument...]
set -u
screen=$1
shift

ready=$(mktemp)
# -noreset: what a set-up client changes (monitors made with xrandr) outlives it.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The number arrives, ended by a newline, once the server takes connections.
display=
for _ in $(seq 1 200); do
    if [ "$(wc -l <"$ready")" -ge 1 ]; then
        display=$(head -n 1 "$ready")
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "with-xvfb.sh: the X server did not start" >&2
    exit 1
fi

DISPLAY=:$display "$@"
