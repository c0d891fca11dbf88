#!/usr/bin/env bash
# installed.sh BUILD APP_ID: installs the build into a scratch prefix and checks what a desktop finds
# there, under the launcher id the build gives the program.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/converter share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/{16x16,24x24,32x32,48x48,256x256}/apps/$id.png; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
for size in 16 24 32 48 256; do
    read -r width height < <(file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" |
                             sed -E 's/.* ([0-9]+) x ([0-9]+).*/\1 \2/')
    [[ "$width $height" == "$size $size" ]] || { echo "icon ${size}: ${width}x${height}"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -qxF "Name=$(<"$(dirname "$0")/../../app/title.txt")" "$prefix/share/applications/$id.desktop"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
