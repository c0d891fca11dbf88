#!/usr/bin/env bash
# check-installed.sh DEB APP_ID: run as root in a fresh minimal Debian root. Installs the package
# with apt as a user would, checks what it put where under the program's launcher id and that the
# program starts, then purges it and checks that nothing of it is left.
set -euo pipefail
deb=$(realpath "$1")
id=$2
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -qq -y)
fail() { echo "FAILED: $*" >&2; exit 1; }

"${apt[@]}" update
before=$(dpkg-query -W -f='${Package}\n' | sort)
"${apt[@]}" install "$deb" >/dev/null
echo "Debian $(cat /etc/debian_version): Depends: $(dpkg-query -W -f='${Depends}' converter)"
echo "installed with it: $(comm -13 <(echo "$before") <(dpkg-query -W -f='${Package}\n' | sort) | wc -l) packages"

# Where cmake --install puts them, under /usr.
expected=(/usr/bin/converter /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
          /usr/share/man/man1/converter.1.gz /usr/share/doc/converter/changelog.gz /usr/share/doc/converter/copyright)
for size in 16 24 32 48 256; do
    expected+=(/usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
files=$(dpkg -L converter | while read -r path; do [[ -d "$path" ]] || echo "$path"; done | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$files") || fail "the package's files are not the expected ones"

# The program starts and keeps running until it is closed.
QT_QPA_PLATFORM=offscreen converter >/tmp/converter.log 2>&1 &
program=$!
sleep 3
kill -0 "$program" 2>/dev/null || { cat /tmp/converter.log; fail "the installed program did not keep running"; }
kill "$program"
wait "$program" 2>/dev/null || true
[[ ! -s /tmp/converter.log ]] || { cat /tmp/converter.log; fail "the program wrote to its output"; }
echo "the installed program started on the offscreen platform"

"${apt[@]}" install --no-install-recommends desktop-file-utils appstream >/dev/null
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/$id.metainfo.xml
appstreamcli refresh-cache --force >/dev/null
appstreamcli get $id | grep -E '^(Identifier|Name|Version)' ||
    appstreamcli get $id | head -n 5
appstreamcli get $id >/dev/null || fail "appstreamcli does not find $id"

"${apt[@]}" purge converter >/dev/null
dpkg-query -W converter 2>/dev/null && fail "the package is still known to dpkg"
while read -r path; do
    [[ -e "$path" ]] || continue
    [[ -d "$path" ]] && dpkg -S "$path" >/dev/null 2>&1 && continue  # a folder of other packages
    fail "left behind after purge: $path"
done < <(echo "$files"; dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's,/$,,' | grep -v '^$')
echo "purged: no file of the package is left"
