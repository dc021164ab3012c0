#!/bin/sh
# Times the game's start-up against a plain Qt dialog with the same controls: exec to the first
# window mapped on an X server of its own (Xvfb, no window manager), over interleaved rounds,
# with the median ratio of the times and of the peak RSS.
#   bench/startup.sh BUILD_DIR [ROUNDS]
# BUILD_DIR is a Release build with the benchmarks (ZAREDUZ_BENCH=ON).
set -eu
build=$(cd "$1" && pwd)
rounds=${2:-21}
home=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkdir -m 700 "$home/runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
xvfb=$!
tries=0
while [ ! -s "$home/display" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] && kill -0 "$xvfb" 2>/dev/null || { echo "startup: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
# Both start as a player's program would: the xcb platform, no accessibility bus.
env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY=":$(cat "$home/display")" NO_AT_BRIDGE=1 \
    "$build/bench/startup_bench" "$rounds" "$build/zareduz" "$build/bench/bare_dialog"
