#!/usr/bin/env bash
# Started on an X server that refuses it (the server asks for a key the program does not have),
# the program says so on standard error, in Russian, naming the display, and ends with exit code 1:
# it could not do its work. Its line is the last one there: the X library itself prints the reason
# the server gave before it (the toolkit opens the display through it, and the line is the
# library's own).
set -u
program=$1
work=$(mktemp -d)
server=
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The server's key, which the program is not given.
xauth -f "$work/server-keys" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
Xvfb -displayfd 3 -auth "$work/server-keys" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
display=:$(tr -d '\n' <"$work/display")
[[ "$display" != ":" ]] || { echo "the X server did not start"; exit 1; }
texts=$(dirname "$0")/../tools/expected.py
expected=$("$texts" cannotOpenWindow why="$("$texts" noConnection kind=X display="$display")")
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$display" \
             XAUTHORITY="$work/no-keys" timeout 30 "$program" 2>&1 >/dev/null)
status=$?
echo "DISPLAY=$display without its key: exit code $status; standard error: $output"
if [[ $status -ne 1 || "${output##*$'\n'}" != "$expected" ]]; then
    echo "  expected exit code 1 and: $expected"
    exit 1
fi
