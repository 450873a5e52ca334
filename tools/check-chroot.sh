#!/usr/bin/env bash
# Follows the Quick start on a player's machine and checks that it changes nothing there: in a
# fresh minimal Debian 12 with PipeWire's sound (as on a GNOME desktop) it runs `dev.sh run`,
# then `dev.sh test`, and compares the installed packages before and after each. Every package
# there before must still be there after, in the same version; new ones are listed.
#   check-chroot.sh [work folder]      (default: build-chroot; as root)
#   RUN_SECONDS   how long the game plays before it is stopped (default 30)
#   TEST          full: `dev.sh test` builds and runs everything (the default, and the longest
#                 part); install: it only installs the tests' packages; skip: left out
# The system is made from the Debian archive this machine's apt uses. The packages of the
# fresh system are kept in the work folder (base.tar), so a second run skips the download.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mkdir -p "${1:-$root/build-chroot}" && cd "${1:-$root/build-chroot}" && pwd)
suite=bookworm
system=$work/system
start=$(date +%s)

step() { echo "== [$(($(date +%s) - start)) s] $*"; }

# The archive and the suites (the release, its updates and security) that apt reads here.
# shellcheck disable=SC2016  # apt fills in the $(...) fields itself
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Identifier: Packages' | sort -u | grep " $suite\(-[a-z]*\)\?$")
[ ${#sources[@]} -gt 0 ] || { echo "apt here reads no $suite archive" >&2; exit 1; }
mirror=$(printf '%s\n' "${sources[@]}" | awk -v s="$suite" '$2 == s {print $1; exit}')

mounts=()
# shellcheck disable=SC2317  # called by the trap
cleanup() {
    # What the checks left running in the system (a sound server, a bus) ends with it.
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$system" ] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${mounts[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

command -v debootstrap >/dev/null || apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-remove debootstrap
if [ ! -f "$work/base.tar" ]; then
    step "debootstrap --variant=minbase $suite from $mirror"
    rm -rf "$work/base"
    debootstrap --variant=minbase "$suite" "$work/base" "$mirror" >"$work/debootstrap.log"
    tar -C "$work/base" -cf "$work/base.tar.tmp" . && mv "$work/base.tar.tmp" "$work/base.tar"
    rm -rf "$work/base"
fi
step "a fresh system in $system"
rm -rf "$system"
mkdir -p "$system"
tar -C "$system" -xf "$work/base.tar"
printf 'deb %s main\n' "${sources[@]}" >"$system/etc/apt/sources.list"
# Services are not started in a system that is not running.
printf '#!/bin/sh\nexit 101\n' >"$system/usr/sbin/policy-rc.d"
chmod +x "$system/usr/sbin/policy-rc.d"
for m in proc sys dev dev/pts; do
    mount --bind "/$m" "$system/$m"
    mounts+=("$system/$m")
done
mount -t tmpfs tmpfs "$system/dev/shm"
mounts+=("$system/dev/shm")
mount -t tmpfs tmpfs "$system/run"
mounts+=("$system/run")
cp /etc/resolv.conf "$system/etc/resolv.conf"

in_system() {
    env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        chroot "$system" /bin/bash -c "$1"
}
packages() {
    in_system "dpkg-query -W -f='\${binary:Package} \${Version} \${db:Status-Abbrev}\n'" |
        sort >"$work/$1"
}

# A desktop as it is kept: with PipeWire's sound and its updates. Without them, a library that
# the build's packages need in its updated version would show as changed.
step "the desktop's sound: pipewire-audio, and the updates"
in_system 'apt-get update -qq && apt-get install -y -qq pipewire-audio &&
    apt-get full-upgrade -y -qq' >"$work/pipewire.log"
in_system 'dpkg-query -W pipewire-pulse wireplumber pipewire-alsa pipewire-audio'

# The sources as they are, build folders and git's own files aside.
mkdir -p "$system/src/tarvo"
(cd "$root" && git ls-files -co --exclude-standard -z | grep -zv '^build' |
    tar --null -T - -cf -) | tar -C "$system/src/tarvo" -xf -

failed=0
compare() {
    local before=$1 after=$2
    echo "-- packages added ($before -> $after):"
    comm -13 "$work/$before" "$work/$after" | awk '{print "   " $1 " " $2}'
    if comm -23 "$work/$before" "$work/$after" | grep .; then
        echo "FAIL: the packages above were removed or changed" >&2
        failed=1
    else
        echo "-- every package of $before is still installed, in the same version"
    fi
}

packages packages-before.txt
step "dev.sh run ($(wc -l <"$work/packages-before.txt") packages installed)"
status=0
in_system "cd /src/tarvo && RUN_SECONDS=${RUN_SECONDS:-30} ./tools/dev.sh run" \
    >"$work/run.log" 2>&1 || status=$?
tail -n 5 "$work/run.log"
# Stopped by its time limit (124) is a game that started and played until then.
if [ "$status" -ne 124 ]; then
    echo "FAIL: dev.sh run ended with status $status, see $work/run.log" >&2
    failed=1
fi
packages packages-after-run.txt
compare packages-before.txt packages-after-run.txt

test=${TEST:-full}
if [ "$test" != skip ]; then
    step "dev.sh test ($test)"
    only=
    [ "$test" = install ] && only=INSTALL_ONLY=1
    status=0
    in_system "cd /src/tarvo && $only ./tools/dev.sh test" >"$work/test.log" 2>&1 || status=$?
    grep -E '^Not installing|tests passed|\*\*\*(Failed|Skipped|Timeout)|Not Run' \
        "$work/test.log" || true
    if [ "$status" -ne 0 ]; then
        echo "FAIL: dev.sh test ended with status $status, see $work/test.log" >&2
        failed=1
    fi
    packages packages-after-test.txt
    compare packages-after-run.txt packages-after-test.txt
    compare packages-before.txt packages-after-test.txt
fi
step "done"
exit $failed
