#!/bin/sh
# Times the game's start-up against a plain Qt dialog with the same controls: exec to the first
# window mapped on an X server of its own (Xvfb, no window manager), over interleaved rounds,
# with the median ratio of the times and of the peak RSS.
#   bench/startup.sh BUILD_DIR [ROUNDS]
# BUILD_DIR is a Release build with the benchmarks (ZAREDUZ_BENCH=ON).
set -eu
build=$(cd "$1" && pwd)
rounds=${2:-21}
. "$(dirname "$0")/../tools/desktop/xvfb.sh"
mkdir -m 700 "$home/runtime"
start_xvfb "$home"
# Both start as a player's program would: the xcb platform, no accessibility bus.
env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$display" NO_AT_BRIDGE=1 \
    "$build/bench/startup_bench" "$rounds" "$build/zareduz" "$build/bench/bare_dialog"
