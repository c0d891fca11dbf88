#!/usr/bin/env bash
# Started where no display can be opened, the program says so on standard error, in Russian, and
# ends with exit code 0.
set -u
program=$1
check() { # expected message, then the environment to run in
    local expected=$1
    shift
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    echo "exit code: $status; standard error: $output"
    [[ $status -eq 0 && "$output" == "$expected" ]] || { echo "expected: $expected"; exit 1; }
}
check "Конвертер: Не удалось открыть окно: не задан дисплей (переменная DISPLAY пуста)" -u DISPLAY
check "Конвертер: не удалось открыть окно: нет связи с дисплеем «:9999»" DISPLAY=:9999
