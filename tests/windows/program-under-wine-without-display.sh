#!/usr/bin/env bash
# program-under-wine-without-display.sh WINE_RUN PROGRAM TITLE: started under Wine without any
# display, where no window can be made, the Windows program says so in one Russian line under its
# title on standard error (no box can be shown either) and ends with exit code 1: it could not do
# its work.
set -u
wine_run=$1
program=$2
title=$3
expected="$title: Не удалось создать окно"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$wine_run" "$program" 2>&1)
status=$?
echo "without a display: exit code $status; output: $output"
if [[ $status -ne 1 || "$output" != "$expected" ]]; then
    echo "  expected exit code 1 and: $expected"
    exit 1
fi
