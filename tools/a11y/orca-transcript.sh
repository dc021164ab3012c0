#!/bin/sh
# Plays a keyboard-only game to a win, then opens Game Settings, Best Attempts and About, with
# the screen reader Orca listening, and prints what Orca said, one utterance a line:
#   tools/a11y/orca-transcript.sh BUILD_DIR [ORCA_LOG]
# BUILD_DIR must hold the game and tests/libfixed_draw.so (a build with the tests, without the
# sanitizers); ORCA_LOG keeps Orca's whole debug log. Needs: orca xvfb xdotool dbus at-spi2-core. Exits with 1, after printing what was
# said, when Orca does not say what a step waits for.
set -eu
exec /usr/bin/python3 "$(dirname "$0")/orca-transcript.py" "$@"
