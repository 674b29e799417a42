#!/usr/bin/env bash
# installed-game-test.sh CMAKE BUILD STAGE
#
# Installs the build into a fresh prefix under STAGE and starts the installed game from the root folder, so that nothing
# is found through the working directory: once for its help, then on no screen with the user's default data folder,
# until its first picture is shown.
set -uo pipefail
cmake=$1 build=$2 stage=$3
fail() { echo "$*" >&2; [ -f "$stage/log" ] && cat "$stage/log" >&2; exit 1; }

rm -rf "$stage"
mkdir -p "$stage/home"
"$cmake" --install "$build" --prefix "$stage/prefix" >/dev/null || fail "the install failed"
game=$stage/prefix/bin/brickstead
cd /

"$game" --help | grep -q -- --data-dir || fail "the installed game's --help does not list its options"

env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$stage/home" SDL_VIDEODRIVER=offscreen \
    "$game" --verbose >"$stage/log" 2>&1 &
game_pid=$!
for _ in $(seq 600); do
    grep -q "first picture shown" "$stage/log" && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
# SIGTERM ends the game as closing its window does.
kill -TERM "$game_pid" 2>/dev/null
wait "$game_pid"
status=$?
grep -Eq "first picture shown [0-9]+ ms after launch" "$stage/log" || fail "the installed game showed no picture"
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ -f "$stage/home/.local/share/brickstead/prefs.db" ] || fail "the installed game kept no saved values in the home folder"
