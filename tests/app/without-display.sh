#!/usr/bin/env bash
# Started where no display can be opened, the program says so on standard error, in Russian,
# naming the display (Wayland or X) it could not reach, and ends with exit code 1: it could not do
# its work. Each case starts
# from an environment without any display, with a runtime directory of its own where no Wayland
# compositor listens.
set -u
program=$1
texts=$(dirname "$0")/../tools/expected.py
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
check() { # why the window could not be opened, then the variables to run with
    local expected
    expected=$("$texts" cannotOpenWindow why="$1")
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
                 XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>&1 >/dev/null)
    status=$?
    echo "$*: exit code $status; standard error: $output"
    if [[ $status -ne 1 || "$output" != "$expected" ]]; then
        echo "  expected: $expected"
        failed=1
    fi
}
why() { "$texts" "$@"; }
check "$(why noDisplayGiven)"
check "$(why noXDisplayGiven)" QT_QPA_PLATFORM=xcb
check "$(why noConnection kind=X display=:9999)" DISPLAY=:9999
check "$(why noConnection kind=X display=:9999)" QT_QPA_PLATFORM=xcb DISPLAY=:9999
check "$(why noConnection kind=Wayland display=wayland-0)" QT_QPA_PLATFORM=wayland
check "$(why noConnection kind=Wayland display=gone)" QT_QPA_PLATFORM=wayland \
      WAYLAND_DISPLAY=gone DISPLAY=:9999
check "$(why noConnection kind=Wayland display=wayland-0)" XDG_SESSION_TYPE=wayland
check "$(why noConnectionToEither wayland=gone x=:9999)" WAYLAND_DISPLAY=gone DISPLAY=:9999
exit $failed
