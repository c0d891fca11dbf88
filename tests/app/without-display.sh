#!/usr/bin/env bash
# Started where no display can be opened, the program says so on standard error, in Russian,
# naming the display (Wayland or X) it could not reach, and ends with exit code 1: it could not do
# its work. Each case starts
# from an environment without any display, with a runtime directory of its own where no Wayland
# compositor listens.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
check() { # expected message, then the variables to run with
    local expected="Конвертер: $1"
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
check "Не удалось открыть окно: не задан дисплей (переменные DISPLAY и WAYLAND_DISPLAY пусты)"
check "Не удалось открыть окно: не задан дисплей X (переменная DISPLAY пуста)" QT_QPA_PLATFORM=xcb
check "Не удалось открыть окно: нет связи с дисплеем X «:9999»" DISPLAY=:9999
check "Не удалось открыть окно: нет связи с дисплеем X «:9999»" QT_QPA_PLATFORM=xcb DISPLAY=:9999
check "Не удалось открыть окно: нет связи с дисплеем Wayland «wayland-0»" QT_QPA_PLATFORM=wayland
check "Не удалось открыть окно: нет связи с дисплеем Wayland «gone»" QT_QPA_PLATFORM=wayland \
      WAYLAND_DISPLAY=gone DISPLAY=:9999
check "Не удалось открыть окно: нет связи с дисплеем Wayland «wayland-0»" XDG_SESSION_TYPE=wayland
check "Не удалось открыть окно: нет связи ни с дисплеем Wayland «gone», ни с дисплеем X «:9999»" \
      WAYLAND_DISPLAY=gone DISPLAY=:9999
exit $failed
