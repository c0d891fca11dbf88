# shellcheck shell=bash
# Fresh minimal Debian roots to try the project in, as a new user of that release would.
# Sourced by scripts/test-on-debian and scripts/test-deb-install.
#   make_root RELEASE DIR   a fresh minimal root of RELEASE in DIR (made with debootstrap). Where
#                           CONVERTER_DEBIAN_ROOTS names a folder, one pristine root per release is
#                           made there once and copied after; CI sets it for one run and removes it.
#   in_root DIR COMMAND...  runs COMMAND in the root as root, with its own /proc, /sys and /tmp, in
#                           namespaces of its own: nothing it mounts or starts outlives it.

# The Debian archive this machine's apt uses: its address is read at run time, never written down.
debian_archive() {
    local codename uri
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    # shellcheck disable=SC2016 # $(NAME) is apt's own placeholder, not the shell's
    uri=$(apt-get indextargets --format '$(REPO_URI)' "Label: Debian" "Codename: $codename" 2>/dev/null | head -n 1)
    if [[ -z "$uri" ]]; then
        # No lists fetched yet: the sources themselves, in either format.
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
              awk -v suite="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) break;
                                                      if ($(i + 1) == suite) { print $i; exit } }')
    fi
    if [[ -z "$uri" ]]; then
        uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
              awk -v suite="$codename" '/^$/ { u = ""; s = "" } /^URIs:/ { u = $2 } /^Suites:/ { s = $0 }
                                        u != "" && (" " s " ") ~ (" " suite " ") { print u; exit }')
    fi
    [[ -n "$uri" ]] || { echo "no Debian archive found in this machine's apt sources" >&2; return 1; }
    echo "$uri"
}

make_root() {
    local release=$1 dir=$2 archive
    chmod 755 "$dir"  # apt fetches as its own user, who must reach the lists and the archives
    if [[ -n "${CONVERTER_DEBIAN_ROOTS:-}" && -d "$CONVERTER_DEBIAN_ROOTS/$release" ]]; then
        cp -a "$CONVERTER_DEBIAN_ROOTS/$release/." "$dir/"
        return
    fi
    archive=$(debian_archive)
    local log
    log=$(mktemp)
    if ! debootstrap --variant=minbase "$release" "$dir" "$archive" >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        rm -f "$log"
        echo "debootstrap of $release failed" >&2
        return 1
    fi
    rm -f "$log"
    if [[ -n "${CONVERTER_DEBIAN_ROOTS:-}" ]]; then
        mkdir -p "$CONVERTER_DEBIAN_ROOTS/$release"
        cp -a "$dir/." "$CONVERTER_DEBIAN_ROOTS/$release/"
    fi
}

in_root() {
    local dir=$1
    shift
    [[ -f /etc/resolv.conf ]] && cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
    # shellcheck disable=SC2016 # the script is run by the inner bash, which expands its variables
    unshare --mount --pid --fork --mount-proc="$dir/proc" -- /bin/bash -c '
        set -e
        dir=$1
        shift
        mount --rbind /dev "$dir/dev"
        mount -t sysfs sysfs "$dir/sys"
        mount -t tmpfs tmpfs "$dir/tmp"
        exec chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"' in-root "$dir" "$@"
}
