#!/usr/bin/env bash
# Two costs a player meets with the music on, against a private PulseAudio with a null sink,
# under one Xvfb, each game started afresh:
#   first note: ms from the key that closes the start-up About dialog until the tune is heard on
#               the server's monitor (the effects are a silent copy, so the first sound heard is
#               the tune's);
#   new game:   the CPU time of Ctrl+N, summed over all the game's threads for 5 s after the key
#               (perf stat's task-clock every 50 ms, which counts threads that end meanwhile),
#               less the 5 s of the same game playing on untouched just before; and the window's
#               thread alone, which the music does not touch.
# Prints each run, then the median and range of each figure, with the machine's load.
# Usage: bench/new_game.sh [build-dir] [runs] [game-binary]   (needs pulseaudio,
# pulseaudio-utils, xdotool, perf, python3)
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build-bench}")
runs=${2:-10}
game=$(realpath "${3:-$build/app/tarvo}")
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TARVO_NEW_GAME_INNER:-}" ]; then
    TARVO_NEW_GAME_INNER=1 exec "$root/tools/with-xvfb.sh" 1280x1024x24 "$0" "$build" "$runs" "$game"
fi

work=$(mktemp -d "$build/new-game.XXXXXX")
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work PULSE_SERVER=unix:$work/pulse/native SDL_AUDIODRIVER=pulseaudio
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
    -L "module-null-sink sink_name=null" -L module-native-protocol-unix >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done

# The assets with every effect silent: the same files, the same length, zero samples.
mkdir "$work/assets"
cp -r "$build/assets/." "$work/assets/"
python3 - "$work/assets" <<'EOF'
import pathlib, sys, wave
for path in pathlib.Path(sys.argv[1]).glob("*.wav"):
    with wave.open(str(path), "rb") as sound:
        params, frames = sound.getparams(), sound.getnframes()
    with wave.open(str(path), "wb") as sound:
        sound.setparams(params)
        sound.writeframes(bytes(frames * params.sampwidth * params.nchannels))
EOF

python3 - "$game" "$work/assets" "$runs" <<'EOF'
import array, os, select, statistics, subprocess, sys, time

game, assets, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
# Seconds counted after the key: past the effects' output closing, 3 s after the effect ends.
Span = 5


def thread_ns(pid):
    """CPU time of the process's first thread, the window's, in nanoseconds."""
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
        return int(f.read().split()[0])


def task_clock(path, start, end):
    """Milliseconds of CPU of all the game's threads in the intervals that end within
    (start, end], in seconds since perf started."""
    total = 0.0
    with open(path) as f:
        for line in f:
            fields = line.strip().split(",")
            if len(fields) < 2 or fields[0].startswith("#") or not fields[0]:
                continue
            at = float(fields[0])
            if start < at <= end and fields[1] not in ("<not counted>", "<not supported>"):
                total += float(fields[1])
    return total


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=False, stderr=subprocess.DEVNULL)


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


notes, totals, mains, idles = [], [], [], []
for run in range(runs):
    counts = os.path.join(assets, "task-clock.csv")
    perf_start = time.monotonic()
    proc = subprocess.Popen(["perf", "stat", "-I", "50", "-e", "task-clock", "-x,", "-o", counts,
                             "--", game], cwd=assets, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    for _ in range(100):
        children = subprocess.run(["pgrep", "-P", str(proc.pid)], capture_output=True,
                                  text=True).stdout.split()
        if children:
            break
        time.sleep(0.05)
    pid = int(children[0])
    time.sleep(4)
    # The recorder runs before the key, so its own start is not counted.
    rec = subprocess.Popen(["parec", "--device=null.monitor", "--raw", "--format=s16le",
                            "--rate=44100", "--channels=2", "--latency-msec=5"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    fd = rec.stdout.fileno()
    while select.select([fd], [], [], 0)[0]:
        os.read(fd, 65536)  # what the monitor held before the key
    since = time.monotonic()
    key("Return")
    heard, left = None, b""
    while time.monotonic() < since + 5 and heard is None:
        if not select.select([fd], [], [], 0.05)[0]:
            continue
        data = left + os.read(fd, 65536)
        whole = len(data) // 2 * 2
        if any(abs(s) > 100 for s in array.array("h", data[:whole])):
            heard = time.monotonic() - since
        left = data[whole:]
    rec.kill()
    rec.wait()
    notes.append(heard * 1000 if heard is not None else float("nan"))
    # The tune plays on; then Span seconds untouched, then Span seconds from Ctrl+N.
    time.sleep(3)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=False)
    time.sleep(Span + 1)
    m = thread_ns(pid)
    pressed = time.monotonic() - perf_start
    key("ctrl+n")
    time.sleep(Span + 0.5)
    m2 = thread_ns(pid)
    idle = task_clock(counts, pressed - Span, pressed)
    total = task_clock(counts, pressed, pressed + Span)
    main = (m2 - m) / 1e6
    idles.append(idle)
    totals.append(total - idle)
    mains.append(main)
    print("run %2d  first note %6.1f ms  new game %6.1f ms (all threads, %5.1f ms more than "
          "%5.1f ms untouched), window's thread %5.1f ms  (load %s)"
          % (run + 1, notes[-1], total, total - idle, idle, main, load()), flush=True)
    os.kill(pid, 15)
    proc.wait()


def summary(name, values):
    print("%-44s median %6.1f ms  range %6.1f to %6.1f ms"
          % (name, statistics.median(values), min(values), max(values)))


summary("first note after the About dialog", notes)
summary("new game, all threads, less untouched", totals)
summary("new game, the window's thread", mains)
summary("%d s untouched, all threads" % Span, idles)
EOF
