#!/usr/bin/env bash
# One entry point for a fresh Debian machine: installs what is missing, builds, then runs the
# game (`run`) or every test (`test`).
#   BUILD_DIR   build folder (default: build)
#   CMAKE_ARGS  extra arguments for the configure step
set -euo pipefail

mode=${1:-}
case "$mode" in
    run | test) ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

packages=(
    build-essential cmake pkg-config clang
    qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth xdotool x11-apps x11-xserver-utils imagemagick fonts-dejavu-core
    desktop-file-utils appstream file libx11-dev libxcb1-dev libpng-dev
    dbus dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi
    weston qt6-wayland lintian devscripts
    pulseaudio pulseaudio-utils libasound2-dev
    orca speech-dispatcher openbox
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)"

if [ "$mode" = test ]; then
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ${CTEST_ARGS:-}
else
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: starting the game on a private X server (close it with Ctrl+C)." >&2
        exec "$root/tools/with-xvfb.sh" 1024x768x24 "$build/app/tarvo"
    fi
    exec "$build/app/tarvo"
fi
