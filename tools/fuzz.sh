#!/usr/bin/env bash
# Builds the fuzz targets with clang++ and libFuzzer, then runs each in turn.
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_TARGETS   which targets (default: savegame script sheet dense tune)
#   BUILD_DIR      build folder (default: build-fuzz)
# A crash fails the run; its input is left in BUILD_DIR/fuzz/<target>/crashes. Copy it into
# tests/stress/corpus/<target>/ so the corpus test replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-savegame script sheet dense tune}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVO_FUZZ=ON >/dev/null
for target in $targets; do
    cmake --build "$build" -j"$(nproc)" --target "tarvo_fuzz_$target"
done

# Saving syncs the file to disk; on a memory file system that costs nothing.
scratch=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "$build")/tarvo-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Inputs that save files do so in the scratch folder.
cd "$scratch"
status=0
for target in $targets; do
    work=$build/fuzz/$target
    mkdir -p "$work/corpus" "$work/crashes"
    # The dense picture is 40 x 30: no allocation of its reader comes near a megabyte.
    limit=()
    [ "$target" = dense ] && limit=(-malloc_limit_mb=1)
    echo "== fuzzing $target for $seconds s"
    # New inputs go to the first folder, so the kept corpus is only read.
    if ! TMPDIR=$scratch QT_QPA_PLATFORM=offscreen "$build/tests/stress/fuzz/tarvo_fuzz_$target" \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/crashes/" "${limit[@]}" \
        "$work/corpus" "$root/tests/stress/corpus/$target"; then
        echo "fuzz target $target failed; inputs in $work/crashes:" >&2
        ls -l "$work/crashes" >&2
        status=1
    fi
done
exit $status
