#!/bin/sh
# Plays a keyboard-only game to a win, then opens the guess log, Game Settings, Best Attempts and
# About, with the screen reader Orca listening, and prints what Orca said, one utterance a line:
#   tools/a11y/orca-transcript.sh BUILD_DIR [ORCA_LOG]
# BUILD_DIR must hold the game and tests/libfixed_draw.so (a build with the tests, without the
# sanitizers); ORCA_LOG keeps Orca's whole debug log. Needs: orca xvfb xdotool dbus at-spi2-core.
# Exits with 1 at the first utterance Orca does not say as the table in orca-transcript.py
# expects, after printing why and what was said; an Orca of the user's own does not matter.
set -eu
exec /usr/bin/python3 "$(dirname "$0")/orca-transcript.py" "$@"
