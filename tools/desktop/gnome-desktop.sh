#!/bin/sh
# Runs a program as on GNOME's desktop under Debian: Qt's gtk3 platform theme, with Cantarell 11
# as the desktop font, in a home of its own. GTK reads its settings through an X server (Xvfb);
# the program itself draws offscreen unless QT_QPA_PLATFORM says otherwise.
#   [GNOME_DARK=1] tools/desktop/gnome-desktop.sh PROGRAM [ARGUMENT...]
# Needs: xvfb qt6-gtk-platformtheme fonts-cantarell.
set -eu
. "$(dirname "$0")/xvfb.sh"
mkdir -p "$home/.config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Cantarell 11\n' >"$home/.config/gtk-3.0/settings.ini"
# GNOME_DARK=1: the dark style, Adwaita-dark.
[ "${GNOME_DARK:-0}" = 0 ] || printf 'gtk-application-prefer-dark-theme=1\n' >>"$home/.config/gtk-3.0/settings.ini"
start_xvfb "$home"
# The program's status is the script's; the trap cleans up either way.
env HOME="$home" DISPLAY="$display" XDG_CURRENT_DESKTOP=GNOME \
    QT_QPA_PLATFORMTHEME=gtk3 QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" NO_AT_BRIDGE=1 \
    "$@"
