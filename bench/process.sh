#!/usr/bin/env bash
# Whole-process figures under one Xvfb: wall time and peak resident memory of the stack's floor
# (tarvo_floor) and of the game's start up to the About dialog's first paint (tarvo_start),
# alternating, then the game's CPU use while idle, with and without its music.
# Usage: bench/process.sh [build-dir] [runs]   (build with -DTARVO_BUILD_BENCH=ON, Release)
# IDLE=0 skips the two idle minutes. QT_SCALE_FACTOR=2 measures both on a screen of scale 2,
# where the game loads its @2x pictures.
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build-bench}")
runs=${2:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TARVO_PROCESS_INNER:-}" ]; then
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    TARVO_PROCESS_INNER=1 exec "$root/tools/with-xvfb.sh" 2000x1500x24 "$0" "$build" "$runs"
fi

# One run: "seconds peak-kilobytes cpu-seconds". CPU time holds up better than wall time on a
# shared machine.
measure() {
    /usr/bin/time -f "%e %M %U %S" -o /tmp/tarvo-process.$$ "$@" >/dev/null 2>&1
    awk '{print $1, $2, $3 + $4}' /tmp/tarvo-process.$$
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

floorT=() floorM=() floorC=() startT=() startM=() startC=()
for _ in $(seq "$runs"); do
    read -r t m c < <(measure "$build/bench/tarvo_floor"); floorT+=("$t"); floorM+=("$m"); floorC+=("$c")
    read -r t m c < <(cd "$build/assets" && measure "$build/bench/tarvo_start")
    startT+=("$t"); startM+=("$m"); startC+=("$c")
done
ft=$(printf '%s\n' "${floorT[@]}" | median); fm=$(printf '%s\n' "${floorM[@]}" | median)
st=$(printf '%s\n' "${startT[@]}" | median); sm=$(printf '%s\n' "${startM[@]}" | median)
fc=$(printf '%s\n' "${floorC[@]}" | median); sc=$(printf '%s\n' "${startC[@]}" | median)
echo "floor: ${ft} s, ${fc} s CPU, ${fm} kB peak (median of $runs)"
echo "start: ${st} s, ${sc} s CPU, ${sm} kB peak (median of $runs)"
awk -v a="$st" -v b="$ft" -v c="$sm" -v d="$fm" -v e="$sc" -v f="$fc" \
    'BEGIN {printf "ratios: start %.2f (CPU %.2f), peak memory %.2f\n", a / b, e / f, c / d}'

# Idle: the real game, About dialog closed, nothing pressed. CPU seconds over a minute.
idle() {
    local dir=$1 label=$2
    (cd "$dir" && exec "$build/app/tarvo" >/dev/null 2>&1) &
    local pid=$!
    sleep 5
    # Close the About dialog, as a player would.
    xdotool key Return >/dev/null 2>&1 || true
    sleep 5
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 60
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v l="$label" \
        'BEGIN {printf "idle %s: %.3f %% of a core\n", l, 100 * t / hz / 60}'
}
[ "${IDLE:-1}" = 0 ] && exit 0
idle "$build/assets" "with music"
silent=$(mktemp -d)
cp "$build"/assets/*.bmp "$build"/assets/*.png "$build"/assets/*.wav "$silent"/
idle "$silent" "without music"
rm -rf "$silent"
