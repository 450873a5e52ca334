#!/usr/bin/env bash
# One entry point for a Debian machine: installs what is missing, builds, then runs the game
# (`run`) or every test (`test`).
#   run    installs what building and playing the game needs, builds the game alone, starts it
#   test   installs what the tests need too, builds everything, runs every test
#   BUILD_DIR   build folder (default: build)
#   CMAKE_ARGS  extra arguments for the configure step
#   BUILD_TARGETS  `test` builds only these targets (and what they need), not everything
#   CTEST_ARGS  extra arguments for ctest, such as a label to run
#   RUN_SECONDS `run` stops the game after that many seconds (status 124), for scripted checks
#   INSTALL_ONLY=1  stop once the packages are installed
# It never removes or replaces an installed package, so the desktop it runs on stays as it was:
# a package that could only come in by removing another is left out, and the tests that need it
# are skipped with the reason.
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

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Building the game and playing it; with no display it plays on a private X server.
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libsdl2-mixer-dev libfluidsynth-dev libasound2-dev libpulse-dev libpng-dev
    libx11-dev libxcb1-dev timgm6mb-soundfont fonts-dejavu-core
)
if [ "$mode" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    packages+=(xvfb)
fi
if [ "$mode" = test ]; then
    packages+=(
        clang libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
        xvfb xauth xdotool x11-apps x11-xserver-utils imagemagick
        desktop-file-utils appstream file libx11-dev mandoc python3-debian
        dbus dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi
        weston qt6-wayland lintian devscripts
        orca speech-dispatcher openbox locales
        pulseaudio-utils
    )
    # The sound-server tests run a private server of their own: PipeWire's where the desktop has
    # it (PulseAudio would replace it), else PulseAudio.
    if installed pipewire-pulse; then
        packages+=(pipewire-pulse wireplumber)
    else
        packages+=(pulseaudio)
    fi
fi

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    # --no-remove: apt refuses a change that would take a package away, rather than make it.
    apt=(apt-get -o DPkg::Lock::Timeout=600 --no-remove)
    [ "$mode" = run ] && apt+=(--no-install-recommends)
    echo "dev.sh $mode needs these packages, which are not installed: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    # Each package that would remove another is left out, with the reason.
    if ! "${apt[@]}" install -s -qq "${missing[@]}" >/dev/null 2>&1; then
        possible=()
        for p in "${missing[@]}"; do
            if reason=$("${apt[@]}" install -s -qq "$p" 2>&1); then
                possible+=("$p")
            else
                echo "Not installing $p ($(echo "$reason" | grep '^E:' | tail -n 1));" \
                    "what needs it is skipped." >&2
            fi
        done
        missing=("${possible[@]}")
    fi
fi
if [ ${#missing[@]} -gt 0 ]; then
    # On a terminal apt lists every package it is about to add, with what they depend on, and
    # asks first; elsewhere (CI) it goes ahead.
    yes=()
    [ -t 0 ] || yes=(-y)
    "${sudo_cmd[@]}" "${apt[@]}" install "${yes[@]}" "${missing[@]}"
fi
# The German Orca test needs a German locale; the machine's own default stays as it is.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo) || sudo_cmd=()
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8$/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen
fi
[ "${INSTALL_ONLY:-}" = 1 ] && exit 0

if [ "$mode" = test ]; then
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
        -DTARVO_BUILD_TESTS=ON ${CMAKE_ARGS:-}
    # shellcheck disable=SC2086
    cmake --build "$build" -j"$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
    # shellcheck disable=SC2086
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ${CTEST_ARGS:-}
    exit
fi

# The game alone: no tests, no developer tools.
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DTARVO_BUILD_TESTS=OFF ${CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)" --target tarvo
game=("$build/app/tarvo")
# The game alone gets the signal, and its private X server goes once it has ended.
[ -n "${RUN_SECONDS:-}" ] && game=(timeout "$RUN_SECONDS" "${game[@]}")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting the game on a private X server (close it with Ctrl+C)." >&2
    game=("$root/tools/with-xvfb.sh" 1024x768x24 "${game[@]}")
fi
exec "${game[@]}"
