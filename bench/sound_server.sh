#!/usr/bin/env bash
# How the game meets a sick sound server, against a private PulseAudio with a null sink, under
# one Xvfb. Prints, for a healthy server, a frozen one (SIGSTOP) and a socket that accepts and
# never answers:
#   start: ms from launch until the game's window is on screen
#   quit:  ms from Ctrl+Q until the process is gone
# and, with the music on, how many seconds after the server is back the game's music is heard
# again on the server's monitor: after kill -9 and a restart, and after SIGSTOP and SIGCONT.
# Usage: bench/sound_server.sh [build-dir] [game-binary]   (needs pulseaudio, pulseaudio-utils,
# xdotool, python3)
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
game=$(realpath "${2:-$build/app/tarvo}")
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TARVO_SOUND_INNER:-}" ]; then
    TARVO_SOUND_INNER=1 exec "$root/tools/with-xvfb.sh" 1280x1024x24 "$0" "$build" "$game"
fi

work=$(mktemp -d "$build/sound-server.XXXXXX")
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work PULSE_SERVER=unix:$work/pulse/native
# The player's own choice of driver is left alone: SDL tries the sound server first, as on a
# desktop.
unset SDL_AUDIODRIVER
server=
hang=
cleanup() {
    [ -n "$server" ] && { kill -CONT "$server" 2>/dev/null; kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
    [ -n "$hang" ] && { kill "$hang" 2>/dev/null; wait "$hang" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s%3N; }
start_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        -L "module-null-sink sink_name=null" -L module-native-protocol-unix >>"$work/server.log" 2>&1 &
    server=$!
    for _ in $(seq 200); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "the sound server did not start" >&2
    exit 1
}
stop_server() {
    kill -CONT "$server" 2>/dev/null || true
    kill -9 "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
}
gone() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ]
}
# Waits up to $2 seconds for the game's window; prints the milliseconds since $3, or "never".
window_after() {
    local pid=$1 limit=$2 since=$3 end=$(($(now) + $2 * 1000))
    while [ "$(now)" -lt "$end" ]; do
        if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            echo $(($(now) - since))
            return
        fi
        sleep 0.01
    done
    echo never
}
launch() {
    (cd "$build/assets" && exec "$game" >>"$work/game.log" 2>&1) &
    pid=$!
}
# Closes the About dialog, then presses Ctrl+Q on the main window; prints the milliseconds until
# the process is gone (or "over 20000").
quit_after() {
    local pid=$1
    if gone "$pid"; then
        echo "(already gone)"
        return
    fi
    xdotool key Return >/dev/null 2>&1 || true
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$pid" | tail -1)" >/dev/null 2>&1 || true
    local start
    start=$(now)
    xdotool key ctrl+q
    local end=$((start + 20000))
    while ! gone "$pid"; do
        if [ "$(now)" -gt "$end" ]; then
            kill -9 "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            echo "over 20000"
            return
        fi
        sleep 0.005
    done
    echo $(($(now) - start))
    wait "$pid" 2>/dev/null || true
}
# Seconds from $2 (ms since the epoch) until the null sink's monitor carries sound, or "never"
# within $1 seconds. One recorder, read as it comes.
heard_after() {
    python3 - "$1" "$2" <<'EOF'
import array, os, select, subprocess, sys, time
limit, since = float(sys.argv[1]), float(sys.argv[2]) / 1000
rec = subprocess.Popen(["parec", "--device=null.monitor", "--raw", "--format=s16le",
                        "--rate=44100", "--channels=2", "--latency-msec=20"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
end, left, result = time.time() + limit, b"", "never"
while time.time() < end:
    if not select.select([rec.stdout], [], [], 0.05)[0]:
        continue
    data = left + os.read(rec.stdout.fileno(), 65536)
    if len(data) == len(left):
        break
    whole = len(data) // 2 * 2
    if any(abs(s) > 100 for s in array.array("h", data[:whole])):
        result = "%.2f" % (time.time() - since)
        break
    left = data[whole:]
rec.kill()
rec.wait()
print(result)
EOF
}

# Start and quit: with a healthy server, a frozen one, and a socket that takes connections and
# never says a word.
start_server
launch
t0=$(now)
echo "healthy server:        window shown after $(window_after "$pid" 100 "$t0") ms"
sleep 2
echo "healthy server:        process gone $(quit_after "$pid") ms after Ctrl+Q"

kill -STOP "$server"
launch
t0=$(now)
echo "frozen server:         window shown after $(window_after "$pid" 100 "$t0") ms"
sleep 2
echo "frozen server:         process gone $(quit_after "$pid") ms after Ctrl+Q"
kill -CONT "$server"

# Frozen while the music plays.
launch
window_after "$pid" 100 "$(now)" >/dev/null
sleep 3
kill -STOP "$server"
sleep 1
echo "frozen while playing:  process gone $(quit_after "$pid") ms after Ctrl+Q"
stop_server

mkdir -p "$work/pulse"
rm -f "$work/pulse/native"
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(64)
held = []
while True:
    held.append(s.accept()[0])
' "$work/pulse/native" &
hang=$!
for _ in $(seq 200); do [ -S "$work/pulse/native" ] && break; sleep 0.05; done
launch
t0=$(now)
echo "silent socket:         window shown after $(window_after "$pid" 100 "$t0") ms"
sleep 2
echo "silent socket:         process gone $(quit_after "$pid") ms after Ctrl+Q"
kill "$hang"
wait "$hang" 2>/dev/null || true
hang=
rm -f "$work/pulse/native"

# Recovery, with the music on: a fresh game for each way the server goes. The tune is one organ
# note held for a minute, so the music is heard whenever the output plays.
held=$work/held
mkdir -p "$held"
cp "$build"/assets/*.bmp "$build"/assets/*.wav "$held"/
python3 -c '
import struct, sys
def varlen(n):
    out = [n & 0x7F]
    while n > 0x7F:
        n >>= 7
        out.insert(0, (n & 0x7F) | 0x80)
    return bytes(out)
track = (b"\x00\xff\x51\x03\x07\xa1\x20" + b"\x00\xc0\x13" + b"\x00\x90\x3c\x64" +
         varlen(60 * 2 * 480) + b"\x80\x3c\x00" + b"\x00\xff\x2f\x00")
open(sys.argv[1], "wb").write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" +
                              struct.pack(">I", len(track)) + track)
' "$held/Dravvel_friends.mid"
# Seconds from $1 (ms since the epoch) until the server holds a stream again, or "never".
stream_after() {
    local end=$(($(now) + 20000))
    while [ "$(now)" -lt "$end" ]; do
        if [ "$(pactl list short sink-inputs 2>/dev/null | wc -l)" -gt 0 ]; then
            awk -v t=$(($(now) - $1)) 'BEGIN {printf "%.2f", t / 1000}'
            return
        fi
        sleep 0.02
    done
    echo never
}
recovery() {
    local label=$1
    start_server
    (cd "$held" && exec "$game" >>"$work/game.log" 2>&1) &
    pid=$!
    window_after "$pid" 100 "$(now)" >/dev/null
    xdotool key Return >/dev/null 2>&1 || true
    echo "$label: music heard $(heard_after 20 "$(now)") s after the About dialog closed"
    if [ "$label" = "kill -9, restart" ]; then
        stop_server
        sleep 2
        start_server
        back=$(now)
        echo "$label: the game's stream is back $(stream_after "$back") s after the server"
    else
        kill -STOP "$server"
        sleep 5
        kill -CONT "$server"
    fi
    echo "$label: music heard again $(heard_after 20 "${back:-$(now)}") s after the server is back"
    back=
    echo "$label: the game's streams now: $(pactl list short sink-inputs | wc -l)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    stop_server
}
recovery "kill -9, restart"
recovery "STOP, CONT"
echo "what the game said on stderr:"
sort "$work/game.log" | uniq -c || true
