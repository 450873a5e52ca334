#!/bin/sh
# Every file a desktop needs from an install: the game, its assets, the entry, the icons at
# their sizes and the metadata; and nothing that ties the game to the tree it was built in.
#   check_install.sh <prefix> <app id> [<source tree> <build tree>]
set -u
prefix=$1
id=$2
failed=0

need() {
    if [ ! -s "$prefix/$1" ]; then
        echo "missing or empty: $1" >&2
        failed=1
    fi
}

[ -x "$prefix/bin/tarvo" ] || { echo "bin/tarvo is not an executable" >&2; failed=1; }
# The installed game answers as other programs do, with no display at all.
version=$(DISPLAY= WAYLAND_DISPLAY= "$prefix/bin/tarvo" --version)
[ "$version" = "Tarvo! 1.0.2.28" ] || { echo "tarvo --version says: $version" >&2; failed=1; }
DISPLAY= "$prefix/bin/tarvo" --help | grep -q '^Usage: tarvo' || {
    echo "tarvo --help gives no usage" >&2
    failed=1
}
DISPLAY= "$prefix/bin/tarvo" --bogus >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || { echo "tarvo --bogus ended with $status, not 2" >&2; failed=1; }
for f in back.bmp pattern.bmp number.bmp about.bmp gameover.bmp \
    back@2x.png pattern@2x.png number@2x.png about@2x.png gameover@2x.png \
    back@3x.png pattern@3x.png number@3x.png about@3x.png gameover@3x.png \
    error.wav point.wav newgame.wav gameover.wav about.wav click.wav record.wav \
    Dravvel_friends.mid; do
    need "share/tarvo/$f"
done
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
need share/doc/tarvo/copyright
for size in 32 48 64 128 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/$id.png"
    need "$icon"
    if [ -s "$prefix/$icon" ]; then
        actual=$(identify -format '%wx%h' "$prefix/$icon")
        [ "$actual" = "${size}x${size}" ] || {
            echo "$icon is $actual" >&2
            failed=1
        }
    fi
done
# The entry and the metadata must name what is installed.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || {
    echo "the desktop entry does not name the icon $id" >&2
    failed=1
}
grep -qx "Exec=tarvo" "$prefix/share/applications/$id.desktop" || {
    echo "the desktop entry does not start tarvo" >&2
    failed=1
}
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || {
    echo "the metadata does not launch $id.desktop" >&2
    failed=1
}
# The menu entry describes the game as the software centre does, and both say it plays with
# the keyboard as well as the mouse.
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$metainfo")
comment=$(sed -n 's/^Comment=//p' "$entry")
[ -n "$summary" ] && [ "$comment" = "$summary" ] || {
    echo "the entry's Comment ($comment) is not the metadata's summary ($summary)" >&2
    failed=1
}
# Each language the game speaks: its translation, and the entry and the metadata saying the same
# in it.
for language in de es fr pt_BR ru ar; do
    need "share/tarvo/translations/tarvo_$language.qm"
    translated=$(sed -n "s:.*<summary xml\:lang=\"$language\">\(.*\)</summary>.*:\1:p" "$metainfo")
    [ -n "$translated" ] && grep -qxF "Comment[$language]=$translated" "$entry" || {
        echo "the entry's Comment[$language] is not the metadata's summary ($translated)" >&2
        failed=1
    }
done
for control in keyboard pointing; do
    grep -q "<control>$control</control>" "$metainfo" || {
        echo "the metadata does not declare $control control" >&2
        failed=1
    }
done
gzip -dc "$prefix/share/man/man6/tarvo.6.gz" | grep -qx '\.SH KEYBOARD' || {
    echo "the manual page has no KEYBOARD section" >&2
    failed=1
}
# The changelog and the metadata give the same release date.
released=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo")
signed=$(gzip -dc "$prefix/share/doc/tarvo/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
[ -n "$released" ] && [ "$(LC_ALL=C date -u -d "$signed" +%F)" = "$released" ] || {
    echo "the changelog is signed $signed, the release is dated $released" >&2
    failed=1
}
# The build tree's marker stays there, and the program names neither tree: debugging data
# aside, its bytes hold neither path, as UTF-8 or as the UTF-16 of a Qt string.
[ -e "$prefix/bin/tarvo.build-assets" ] && { echo "the build tree's marker was installed" >&2; failed=1; }
if [ $# -ge 4 ]; then
    objcopy --strip-debug "$prefix/bin/tarvo" "$prefix/tarvo.nodebug" &&
        python3 - "$prefix/tarvo.nodebug" "$3" "$4" <<'PY' || failed=1
import sys
data = open(sys.argv[1], "rb").read()
bad = [p for p in sys.argv[2:] for code in ("utf-8", "utf-16-le") if p.encode(code) in data]
for p in sorted(set(bad)):
    print(f"bin/tarvo holds the path {p}", file=sys.stderr)
sys.exit(1 if bad else 0)
PY
    rm -f "$prefix/tarvo.nodebug"
fi
exit $failed
