#!/usr/bin/env bash
# Whole-process figures under one Xvfb, each against a floor that does what the game's part does
# (bench/floor.cpp): the game's start up to the About dialog's first paint (tarvo_start) against
# a bare window of the game's size that opens the mixer and loads no soundfont (tarvo_floor),
# alternating; then, against a real sound server, the game idle with music on, switched off and
# with no tune against a bare window with no audio; and the game playing its tune for a minute
# against the bare window playing the same tune through the same synthesiser.
# Usage: bench/process.sh [build-dir] [runs]   (build with -DTARVO_BUILD_BENCH=ON, Release;
# runs=0 skips the start figures)
# The start and the music are measured on screens of scale 1, 2 and 3 (SCALES="1 2 3"; at 2 and 3
# the game loads its @2x and @3x pictures and the floor's window grows with the scale too).
# IDLE=0 skips the idle minutes (IDLE_SECONDS each, 60 by default), MUSIC=0 the music's minutes
# (MUSIC_ROUNDS rounds of each scale, 1 by default); both need pulseaudio and pulseaudio-utils.
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build-bench}")
runs=${2:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TARVO_PROCESS_INNER:-}" ]; then
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    TARVO_PROCESS_INNER=1 exec "$root/tools/with-xvfb.sh" 2000x1500x24 "$0" "$build" "$runs"
fi

# One run: "seconds peak-kibibytes cpu-seconds", from the child's own resource use (wait4),
# which counts CPU time to the microsecond where /usr/bin/time prints hundredths. CPU time holds
# up better than wall time on a shared machine.
measure() {
    /usr/bin/python3 -c '
import os, sys, time
start = time.monotonic()
pid = os.fork()
if pid == 0:
    fd = os.open(os.devnull, os.O_WRONLY)
    os.dup2(fd, 1)
    os.dup2(fd, 2)
    os.execvp(sys.argv[1], sys.argv[1:])
_, _, use = os.wait4(pid, 0)
print("%.4f %d %.4f" % (time.monotonic() - start, use.ru_maxrss, use.ru_utime + use.ru_stime))
' "$@"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# start SCALE: the start figures at one screen scale, the floor and the game alternating.
start() {
    local scale=$1
    local floorT=() floorM=() floorC=() startT=() startM=() startC=()
    for _ in $(seq "$runs"); do
        read -r t m c < <(QT_SCALE_FACTOR=$scale measure "$build/bench/tarvo_floor")
        floorT+=("$t"); floorM+=("$m"); floorC+=("$c")
        read -r t m c < <(cd "$build/assets" && QT_SCALE_FACTOR=$scale measure "$build/bench/tarvo_start")
        startT+=("$t"); startM+=("$m"); startC+=("$c")
    done
    local ft fm fc st sm sc
    ft=$(printf '%s\n' "${floorT[@]}" | median); fm=$(printf '%s\n' "${floorM[@]}" | median)
    st=$(printf '%s\n' "${startT[@]}" | median); sm=$(printf '%s\n' "${startM[@]}" | median)
    fc=$(printf '%s\n' "${floorC[@]}" | median); sc=$(printf '%s\n' "${startC[@]}" | median)
    awk -v k="$scale" -v a="$st" -v b="$ft" -v c="$sm" -v d="$fm" -v e="$sc" -v f="$fc" 'BEGIN {
        printf "scale %s  wall  game %6.3f s  floor %6.3f s  ratio %.2f\n", k, a, b, a / b
        printf "scale %s  CPU   game %6.3f s  floor %6.3f s  ratio %.2f\n", k, e, f, e / f
        printf "scale %s  peak  game %6.1f MiB floor %6.1f MiB ratio %.2f\n", k, c / 1024, d / 1024, c / d }'
}

# runs=0 skips the start figures.
if [ "$runs" -gt 0 ]; then
    echo "start until the About dialog has painted, median of $runs alternating rounds" \
        "(load $(cut -d' ' -f1-3 /proc/loadavg))"
    for scale in ${SCALES:-1 2 3}; do
        start "$scale"
    done
fi

# Against a real sound server: a private PulseAudio with a null sink.
[ "${IDLE:-1}" = 0 ] && [ "${MUSIC:-1}" = 0 ] && exit 0
window=${IDLE_SECONDS:-60}
runtime=$(mktemp -d "$build/pulse.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime PULSE_SERVER=unix:$runtime/pulse/native SDL_AUDIODRIVER=pulseaudio
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
    -L "module-null-sink sink_name=null" -L module-native-protocol-unix >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
streams() { pactl list short sink-inputs | wc -l; }

# How soon an effect is heard on the server, after a quiet spell and into the open output.
if [ "${IDLE:-1}" != 0 ] && [ -x "$build/bench/tarvo_effect_latency" ]; then
    "$build/bench/tarvo_effect_latency" 20
fi

# idle LABEL DIR KEYS COMMAND...: KEYS (xdotool key names, or -) are pressed once the About
# dialog is closed.
idle() {
    local label=$1 dir=$2 keys=$3
    shift 3
    (cd "$dir" && exec "$@" >/dev/null 2>&1) &
    local pid=$!
    sleep 5
    # Close the About dialog, as a player would.
    xdotool key Return >/dev/null 2>&1 || true
    if [ "$keys" != - ]; then
        sleep 1
        # With no window manager the keys reach the window only once it has the focus.
        xdotool windowfocus --sync "$(xdotool search --pid "$pid" --onlyvisible | tail -1)"
        for key in $keys; do
            sleep 0.5
            xdotool key "$key"
        done
    fi
    # Past the quiet time after the last sound.
    sleep 8
    local g0 s0 g1 s1 n
    g0=$(ticks "$pid"); s0=$(ticks "$server")
    sleep "$window"
    g1=$(ticks "$pid"); s1=$(ticks "$server")
    n=$(streams)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v hz="$(getconf CLK_TCK)" -v w="$window" \
        -v l="$label" -v n="$n" 'BEGIN {
            f = 100 / hz / w
            printf "idle %-22s game %6.3f %%  server %6.3f %%  total %6.3f %%  (%d streams)\n",
                l, g * f, s * f, (g + s) * f, n }'
}
# Idle: the game left alone after its About dialog, and the server it plays to, CPU over a
# minute each from /proc; against the floor, a bare window of the game's size with no audio
# beside the same server.
if [ "${IDLE:-1}" != 0 ]; then
    echo "idle, a minute each (load $(cut -d' ' -f1-3 /proc/loadavg))"
    silent=$(mktemp -d)
    cp "$build"/assets/*.bmp "$build"/assets/*.wav "$silent"/
    idle "floor (no audio)" "$silent" - "$build/bench/tarvo_floor" --idle
    idle "no tune" "$silent" - "$build/app/tarvo"
    idle "music switched off" "$build/assets" "alt+o o" "$build/app/tarvo"
    idle "music on" "$build/assets" - "$build/app/tarvo"
    rm -rf "$silent"
fi
[ "${MUSIC:-1}" = 0 ] && exit 0

# The music: the game playing its tune from the About dialog's closing, against the floor
# playing the same tune through the same synthesiser from its start. Resident and peak memory
# at 30 s and 60 s (/proc/PID/status), and the CPU of the process and of the server over the
# minute.
kib() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# music LABEL SCALE COMMAND...
music() {
    local label=$1 scale=$2
    shift 2
    (cd "$build/assets" && QT_SCALE_FACTOR=$scale exec "$@" >/dev/null 2>&1) &
    local pid=$!
    sleep 5
    # Close the game's About dialog, as a player would: its tune starts. The floor plays already.
    xdotool key Return >/dev/null 2>&1 || true
    local g0 s0 g1 s1 r30 h30 r60 h60
    g0=$(ticks "$pid"); s0=$(ticks "$server")
    sleep 30
    r30=$(kib "$pid" VmRSS); h30=$(kib "$pid" VmHWM)
    sleep 30
    r60=$(kib "$pid" VmRSS); h60=$(kib "$pid" VmHWM)
    g1=$(ticks "$pid"); s1=$(ticks "$server")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v hz="$(getconf CLK_TCK)" -v l="$label" \
        -v k="$scale" -v a="$r30" -v b="$h30" -v c="$r60" -v d="$h60" \
        -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
            f = 100 / hz / 60
            printf "music scale %s %-5s resident %5.1f / %5.1f MiB  peak %5.1f / %5.1f MiB" \
                "  CPU %5.3f %%  server %5.3f %%  (load %s)\n",
                k, l, a / 1024, c / 1024, b / 1024, d / 1024, g * f, s * f, load }'
}
echo "music, a minute each, at 30 s / 60 s, game and floor alternating" \
    "(load $(cut -d' ' -f1-3 /proc/loadavg))"
results=$(mktemp)
for _ in $(seq "${MUSIC_ROUNDS:-1}"); do
    for scale in ${SCALES:-1 2 3}; do
        music game "$scale" "$build/app/tarvo" | tee -a "$results"
        music floor "$scale" "$build/bench/tarvo_floor" --music | tee -a "$results"
    done
done
# Medians of the rounds, and the ratios of the game to the floor.
for scale in ${SCALES:-1 2 3}; do
    awk -v k="$scale" '
        $3 == k { n[$4]++; r30[$4, n[$4]] = $6; r60[$4, n[$4]] = $8; h30[$4, n[$4]] = $11
                  h60[$4, n[$4]] = $13; cpu[$4, n[$4]] = $16 }
        function med(a, who,    i, j, t, v, m) {
            m = n[who]
            for (i = 1; i <= m; i++) v[i] = a[who, i]
            for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) {
                t = v[i]; v[i] = v[j]; v[j] = t }
            return (m % 2) ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
        }
        END {
            printf "music scale %s ratio  resident %.2f / %.2f  peak %.2f / %.2f  CPU %.2f\n", k,
                med(r30, "game") / med(r30, "floor"), med(r60, "game") / med(r60, "floor"),
                med(h30, "game") / med(h30, "floor"), med(h60, "game") / med(h60, "floor"),
                med(cpu, "game") / med(cpu, "floor") }' "$results"
done
rm -f "$results"
