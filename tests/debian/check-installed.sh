#!/usr/bin/env bash
# check-installed.sh DIR APP_ID: run as root in a fresh minimal Debian root, with DIR holding the
# packages as scripts/build-deb writes them (converter_VERSION_amd64.deb, converter_VERSION.dsc and
# its .tar.xz) and in DIR/raised the next version's package (scripts/build-deb --raised-version).
#  1. Installs the package with apt as a user would and checks what it put where, under the
#     program's launcher id.
#  2. Runs the package's own tests of the installed program (debian/tests) with autopkgtest.
#  3. Purges it and checks that nothing of it is left.
#  4. Upgrade: installs this version, then the next over it, then this one again (a downgrade),
#     then purges: no step reports an error or warning; after each, dpkg lists exactly the files of
#     the version installed; after the purge nothing of either is left.
set -euo pipefail
dir=$(realpath "$1")
deb=$(ls "$dir"/converter_*_amd64.deb)
dsc=$(ls "$dir"/converter_*.dsc)
raised=$(ls "$dir"/raised/converter_*_amd64.deb)
id=$2
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -qq -y)
fail() { echo "FAILED: $*" >&2; exit 1; }

# The files (not folders) a package installs, and the ones dpkg says the installed one has.
files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print substr($6, 2) }' | sort; }
installed_files() { dpkg -L converter | while read -r path; do [[ -d "$path" ]] || echo "$path"; done | sort; }
# Runs apt; any error or warning in its output fails the check, but dpkg's note that a downgrade
# is one, which it always gives.
apt_step() {
    local output
    output=$("${apt[@]}" "$@" 2>&1) || { echo "$output"; fail "apt-get $*"; }
    if grep -iE '^(E|W):|warning|error' <<<"$output" |
           grep -vE 'apt-utils is not installed|^dpkg: warning: downgrading converter (from )?[^ ]+ to [^ ]+$'; then
        fail "apt-get $* reported the above"
    fi
}
left_behind() {
    local path
    for path in "$@"; do
        [[ -e "$path" ]] || continue
        [[ -d "$path" ]] && dpkg -S "$path" >/dev/null 2>&1 && continue  # a folder of other packages
        echo "$path"
    done
}
purge_and_check() {
    apt_step purge converter
    dpkg-query -W converter 2>/dev/null && fail "the package is still known to dpkg"
    local paths left
    mapfile -t paths < <(files_of "$deb"; files_of "$raised"
                         dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's,/$,,' | grep -v '^$')
    left=$(left_behind "${paths[@]}")
    [[ -z "$left" ]] || fail "left behind after purge: $left"
}

echo "== install"
"${apt[@]}" update
before=$(dpkg-query -W -f='${Package}\n' | sort)
apt_step install "$deb"
echo "Debian $(cat /etc/debian_version): Depends: $(dpkg-query -W -f='${Depends}' converter)"
echo "installed with it: $(comm -13 <(echo "$before") <(dpkg-query -W -f='${Package}\n' | sort) | wc -l) packages"
# Where cmake --install puts them, under /usr.
expected=(/usr/bin/converter "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml"
          /usr/share/man/man1/converter.1.gz /usr/share/doc/converter/changelog.gz /usr/share/doc/converter/copyright)
for size in 16 24 32 48 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(installed_files) || fail "the package's files are not the expected ones"
echo "the package's files are the expected ${#expected[@]}"

echo "== autopkgtest"
"${apt[@]}" install --no-install-recommends autopkgtest >/dev/null
autopkgtest --summary-file=/tmp/autopkgtest-summary "$deb" "$dsc" -- null >/tmp/autopkgtest.log 2>&1 ||
    { tail -n 80 /tmp/autopkgtest.log; cat /tmp/autopkgtest-summary; fail "autopkgtest"; }
grep -E '^test_.* \.\.\. |^(ok|Ran |OK|valid:|started|[PI]: |Identifier|Name|Version|.*Validation)' /tmp/autopkgtest.log || true
echo "autopkgtest summary:"
cat /tmp/autopkgtest-summary

echo "== purge"
purge_and_check
echo "purged: no file of the package is left"

echo "== upgrade and downgrade"
for step in "$deb" "$raised" "$deb"; do
    version=$(dpkg-deb -f "$step" Version)
    previous=$(dpkg-query -W -f='${Version}' converter 2>/dev/null || echo none)
    apt_step install --allow-downgrades "$step"
    [[ $(dpkg-query -W -f='${Version}' converter) == "$version" ]] || fail "$version is not the installed version"
    diff <(files_of "$step") <(installed_files) || fail "dpkg -L after $previous -> $version is not the package's files"
    echo "$previous -> $version: no error or warning; dpkg -L lists exactly the $(files_of "$step" | wc -l) files of $version"
done
purge_and_check
echo "purged: no file of either version is left"
