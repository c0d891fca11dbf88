#!/usr/bin/env bash
# --help and --version are answered on standard output, with exit code 0, without a window: on Qt's
# offscreen platform (where a window, once made, would keep the program running) and where no
# display can be opened at all (where making one would fail). Other arguments are ignored.
set -u
program=$1
title=$2
version=$3
failed=0
check() { # what standard output begins with, a line it holds, then the arguments
    local begins=$1 holds=$2
    shift 2
    local where
    for where in QT_QPA_PLATFORM=offscreen "QT_QPA_PLATFORM=xcb"; do
        errors=$(mktemp)
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$where" \
                     timeout 10 "$program" "$@" 2>"$errors")
        status=$?
        echo "$where $*: exit code $status; standard output: ${output%%$'\n'*}"
        if [[ $status -ne 0 || "$output" != "$begins"* || -s "$errors" ]] ||
               ! grep -qxF -- "$holds" <<<"$output"; then
            echo "  expected exit code 0, nothing on standard error ($(cat "$errors")), and an output"
            echo "  that begins with «$begins» and holds the line «$holds»"
            failed=1
        fi
        rm -f "$errors"
    done
}
check "$title $version" "$title $version" --version
check "Использование: converter " "  --help     показать эту справку и выйти" --help
check "Использование: converter " "  --version  показать версию программы и выйти" --help
check "Использование: converter " "  --help     показать эту справку и выйти" ignored --help --version
check "$title $version" "$title $version" ignored --version --help
exit $failed
