#!/bin/sh
# Without a display the client (the first argument) says so in one line and fails.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --data-dir "$data" 2>&1) && exit 1
echo "$output"
[ "$(echo "$output" | wc -l)" = 1 ] && echo "$output" | grep -q "no display"
