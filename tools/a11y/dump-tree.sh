#!/bin/sh
# Dumps the real AT-SPI tree of the main window and of the Hall of Fame, as Orca would see them:
# runs the screenshot tour in a private X server (Xvfb) and D-Bus session with Qt's AT-SPI
# bridge on, and reads the tree with pyatspi while each window is held on screen.
#   tools/a11y/dump-tree.sh BUILD_DIR     (BUILD_DIR/tools/screenshot_tool must be built)
# Needs: xvfb dbus at-spi2-core python3-pyatspi (not run in CI).
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- sh -eu -c '
    Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:97 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    shots=$(mktemp -d)
    "$1/tools/screenshot_tool" "$shots" 4000 >/dev/null 2>&1 &
    tour=$!
    sleep 2
    echo "== main window"
    /usr/bin/python3 "$2/dump-tree.py" screenshot_tool
    sleep 5
    echo "== Hall of Fame"
    /usr/bin/python3 "$2/dump-tree.py" screenshot_tool
    wait $tour || true
    kill $bus $xvfb 2>/dev/null || true
    rm -rf "$shots"
' sh "$build" "$here"
