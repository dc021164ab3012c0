#!/bin/sh
# Installs the Debian packages a task needs, when any is missing:
#   tools/install-deps.sh play   building and running the game
#   tools/install-deps.sh test   also the tests, the fuzzer, the lint checks and the package check
# As root it calls apt-get itself; otherwise through sudo.
set -eu
play="cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core"
test="libgtest-dev libbenchmark-dev qt6-base-private-dev clang clang-format libclang-rt-14-dev
desktop-file-utils appstream dpkg-dev file lintian
orca xvfb xdotool dbus-daemon libglib2.0-bin at-spi2-core locales libc-l10n dpkg-repack
qt6-gtk-platformtheme fonts-cantarell"
case "${1:-}" in
play) packages=$play ;;
test) packages="$play $test" ;;
*)
    echo "usage: tools/install-deps.sh play|test" >&2
    exit 2
    ;;
esac
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
