#!/bin/sh
# Builds the Debian package and checks what it declares and holds, then lets Debian's own tools
# judge it: lintian, and hardening-check on the game inside.
#   check_package.sh <build dir> <output dir> <version> <app id> [unfortified]
# "unfortified": a sanitizer build, which leaves fortified functions out on purpose (they would
# go around the sanitizers' checks); every other item still holds.
set -eu
build=$1
out=$2
version=$3
id=$4
fortified=yes
[ "${5:-}" = unfortified ] && fortified=no

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
deb="$out/tarvo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

failed=0
[ "$(dpkg-deb -f "$deb" Package)" = tarvo ] || { echo "wrong package name" >&2; failed=1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "wrong version" >&2; failed=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Qt's X11 platform plugin comes with libqt6gui6, which the widgets library depends on.
for needed in 'libqt6widgets6' 'libsdl2-mixer-2.0-0' 'timgm6mb-soundfont | fluid-soundfont-gm'; do
    case "$depends" in
        *"$needed"*) ;;
        *)
            echo "the package does not depend on $needed" >&2
            failed=1
            ;;
    esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-wayland, qt6-translations-l10n" ] || {
    echo "Recommends: $recommends, not qt6-wayland, qt6-translations-l10n" >&2
    failed=1
}
ar t "$deb" | grep -qx 'data.tar.xz' || { echo "the package is not xz-compressed" >&2; failed=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
# Games live in /usr/games; bin/ is for an install outside the package.
echo "$contents" | grep -q '^\./usr/bin/' && { echo "the package holds /usr/bin" >&2; failed=1; }
for f in ./usr/games/tarvo ./usr/share/tarvo/back.bmp ./usr/share/tarvo/Dravvel_friends.mid \
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    ./usr/share/doc/tarvo/copyright ./usr/share/doc/tarvo/README.md.gz \
    ./usr/share/doc/tarvo/changelog.gz ./usr/share/man/man6/tarvo.6.gz \
    ./usr/share/tarvo/translations/tarvo_de.qm ./usr/share/tarvo/translations/tarvo_ar.qm; do
    echo "$contents" | grep -qxF "$f" || {
        echo "the package does not hold $f" >&2
        failed=1
    }
done
unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
game=$unpacked/usr/games/tarvo
if [ -f "$game" ]; then
    readelf -S "$game" | grep -qF ' .comment' && { echo "the game keeps .comment" >&2; failed=1; }
    hardening-check "$game" | tee "$out/hardening.txt"
    items="'Position Independent Executable' 'Stack protected' 'Read-only relocations'"
    items="$items 'Immediate binding'"
    [ "$fortified" = yes ] && items="$items 'Fortify Source functions'"
    eval "set -- $items"
    for item in "$@"; do
        grep -q "^ $item: yes" "$out/hardening.txt" || {
            echo "hardening-check: $item is not yes" >&2
            failed=1
        }
    done
    # Probes are only emitted for frames larger than a page; the game has none, so the check
    # finds nothing to look at.
    grep -Eq '^ Stack clash protection: (yes|unknown, no -fstack-clash-protection)' \
        "$out/hardening.txt" || { echo "hardening-check: stack clash protection" >&2; failed=1; }
    # The marking of a whole program needs every object marked, and the C library's start
    # files on Debian 12 are not, so no program linked there carries it. The game's own code
    # is built for it: its functions open with the branch target instruction.
    targets=$(objdump -d "$game" | grep -c 'endbr64')
    [ "$targets" -ge 100 ] || {
        echo "only $targets branch targets marked: built without -fcf-protection?" >&2
        failed=1
    }
fi

doc=$unpacked/usr/share/doc/tarvo
# The licence file in the machine-readable format, read by Debian's own parser: every licence a
# file is under has its text, in the paragraph or in a paragraph of its own.
/usr/bin/python3 - "$doc/copyright" <<'PY' || failed=1
import sys
from debian.copyright import Copyright
with open(sys.argv[1]) as f:
    c = Copyright(f, strict=True)
texts = {p.license.synopsis for p in c.all_license_paragraphs() if p.license.text.strip()}
names = set()
for p in c.all_files_paragraphs():
    if not p.license.text.strip():
        names.update(n.strip() for n in p.license.synopsis.replace(" and ", ",").split(","))
missing = sorted(names - texts)
for name in missing:
    print(f"copyright: no text for the licence {name}", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
# The player's README links no picture: none is installed.
if gzip -dc "$doc/README.md.gz" | grep -n '!\[\|\.png'; then
    echo "the installed README links pictures" >&2
    failed=1
fi
# The manual page, as mandoc judges it, down to style.
gzip -dc "$unpacked/usr/share/man/man6/tarvo.6.gz" >"$out/tarvo.6"
if ! mandoc -T lint -W style "$out/tarvo.6" >"$out/mandoc.txt" 2>&1 || [ -s "$out/mandoc.txt" ]; then
    cat "$out/mandoc.txt" >&2
    echo "mandoc -T lint finds fault with the manual page" >&2
    failed=1
fi

# Every tag fails the test but those explained in lintian-expected.txt beside this script, and
# an explanation of a tag that no longer comes fails it too, so the list cannot grow stale. The
# list is the release package's: a sanitizer build's program is several times larger, so its
# data no longer counts as big, and it is not what anyone uploads; there only new tags fail.
lintian -I -E --pedantic --tag-display-limit 0 "$deb" | tee "$out/lintian.txt"
grep -v -e '^#' -e '^$' "$(dirname "$0")/lintian-expected.txt" >"$out/expected.txt"
[ "$fortified" = yes ] || echo 'tarvo: hardening-no-fortify-functions' >>"$out/expected.txt"
if grep -v -F -f "$out/expected.txt" "$out/lintian.txt" | grep -q .; then
    echo "lintian reports a tag not explained in lintian-expected.txt" >&2
    failed=1
fi
[ "$fortified" = yes ] && while IFS= read -r allowed; do
    grep -qF -- "$allowed" "$out/lintian.txt" || {
        echo "lintian-expected.txt allows a tag lintian no longer reports: $allowed" >&2
        failed=1
    }
done <"$out/expected.txt"
exit $failed
