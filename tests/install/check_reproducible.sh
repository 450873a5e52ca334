#!/bin/sh
# Builds the Debian package twice, from two clean clones of the last commit at different paths,
# as a distribution's builders would, and expects the same bytes.
#   check_reproducible.sh <source dir> <work dir>
# Exits 77 (skipped) when the sources are not a git checkout.
set -eu
source=$1
work=$2

git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || {
    echo "skipped: $source is not a git checkout"
    exit 77
}
# The same commit for both, even if another is made while they build.
commit=$(git -C "$source" rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
# Each object compiled afresh: a cache would hand the second build the first one's objects.
unset CMAKE_CXX_COMPILER_LAUNCHER CCACHE_BASEDIR
export CCACHE_DISABLE=1

rm -rf "$work"
mkdir -p "$work"
jobs=$(nproc 2>/dev/null || echo 2)
# Paths of different lengths, so a path compiled in anywhere shows.
for tree in one second/clone; do
    clone=$work/$tree/tarvo
    git clone -q --no-hardlinks "$source" "$clone"
    git -C "$clone" checkout -q "$commit"
    cmake -S "$clone" -B "$clone/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTARVO_BUILD_TESTS=OFF >"$work/$(basename "$tree").configure.log"
    cmake --build "$clone/build" -j"$jobs" >"$work/$(basename "$tree").build.log"
    (cd "$clone/build" && cpack -G DEB >"$work/$(basename "$tree").cpack.log")
done

first=$(ls "$work"/one/tarvo/build/tarvo_*.deb)
second=$(ls "$work"/second/clone/tarvo/build/tarvo_*.deb)
sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
    echo "the two packages are byte-identical"
    exit 0
fi
# Say which files differ, so the cause can be found.
for deb in "$first" "$second"; do
    mkdir -p "$deb.d"
    dpkg-deb -x "$deb" "$deb.d"
    dpkg-deb -e "$deb" "$deb.d/DEBIAN"
done
diff -rq "$first.d" "$second.d" || true
echo "the two packages differ" >&2
exit 1
