#!/bin/sh
# Builds the Debian package and checks what it declares and holds.
#   check_package.sh <build dir> <output dir> <version> <app id>
set -eu
build=$1
out=$2
version=$3
id=$4

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
deb="$out/tarvo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

failed=0
[ "$(dpkg-deb -f "$deb" Package)" = tarvo ] || { echo "wrong package name" >&2; failed=1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "wrong version" >&2; failed=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in 'libqt6widgets6' 'libsdl2-mixer-2.0-0' 'qt6-qpa-plugins' \
    'timgm6mb-soundfont | fluid-soundfont-gm'; do
    case "$depends" in
        *"$needed"*) ;;
        *)
            echo "the package does not depend on $needed" >&2
            failed=1
            ;;
    esac
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tarvo ./usr/share/tarvo/back.bmp ./usr/share/tarvo/Dravvel_friends.mid \
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" ./usr/share/doc/tarvo/copyright; do
    echo "$contents" | grep -qxF "$f" || {
        echo "the package does not hold $f" >&2
        failed=1
    }
done
exit $failed
