#!/usr/bin/env bash
# Started where no display can be opened, the program says so on standard error and ends with 0.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
echo "exit code: $status; standard error: $output"
[[ $status -eq 0 ]] || exit 1
[[ "$output" == *"Не удалось открыть окно: не задан дисплей"* ]] || exit 1
