#!/bin/sh
# Installs the game as a user would and checks what lands where: check-package.sh SOURCE BUILD
# BUILD is a release build configured with the prefix /usr. It builds the Debian package and
# checks it with lintian; in CI, as root, it also installs the package on this machine, starts
# the game headless as a player would and removes it.
set -eu
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
id=org.zareduz.Zareduz
fail() {
    echo "check-package: $*" >&2
    exit 1
}

stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
(cd "$stage" && find . -type f -o -type l | LC_ALL=C sort) >"$build/installed.txt"
diff -u "$src/tests/package/installed-files.txt" "$build/installed.txt" ||
    fail "the installed files differ from tests/package/installed-files.txt"
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml"
echo "installed files, desktop entry and metainfo: ok"

# Starts a launcher headless, as a player would type it, and waits for its score file:
# start_game SCORES FOLDER COMMAND [VARIABLE=VALUE...] runs COMMAND from FOLDER in the background,
# leaves its process id in $pid and returns once SCORES holds its 420 bytes. A game that ends
# before that fails at once rather than after every try.
start_game() {
    expected=$1 folder=$2 command=$3
    shift 3
    (cd "$folder" && exec env "$@" QT_QPA_PLATFORM=offscreen "$command" >/dev/null 2>&1) &
    pid=$!
    tries=0
    while [ "$(stat -c %s "$expected" 2>/dev/null || echo 0)" != 420 ]; do
        tries=$((tries + 1))
        [ $tries -lt 200 ] || { kill $pid; fail "$command: no score file at $expected"; }
        kill -0 $pid 2>/dev/null || fail "$command: the game ended before writing $expected"
        sleep 0.1
    done
}

# start_and_check SCORES FOLDER COMMAND [VARIABLE=VALUE...]: start_game, then ends the game and
# checks that no score file landed in FOLDER.
start_and_check() {
    start_game "$@"
    kill $pid
    wait $pid 2>/dev/null || true
    [ ! -e "$folder/hiscr.dat" ] || fail "$command: the scores landed in $folder"
    echo "$command: $expected: ok"
}

# The launcher finds the game from a relative path and through a link.
scratch=$(mktemp -d)
mkdir "$scratch/bin" "$scratch/elsewhere"
ln -s "$stage/usr/games/zareduz" "$scratch/bin/zareduz"
start_and_check "$scratch/a/zareduz/hiscr.dat" "$stage/usr/games" ./zareduz XDG_DATA_HOME="$scratch/a"
start_and_check "$scratch/b/zareduz/hiscr.dat" "$scratch/elsewhere" "$scratch/bin/zareduz" \
    XDG_DATA_HOME="$scratch/b"
start_and_check "$scratch/c/zareduz/hiscr.dat" "$scratch/bin" ./zareduz XDG_DATA_HOME="$scratch/c"

# One game for each score folder: a second start through the launcher brings the running game
# to the front and ends with 0, and the first one goes on.
mkdir -m 700 "$scratch/run"
start_game "$scratch/one/zareduz/hiscr.dat" "$scratch" "$stage/usr/games/zareduz" \
    XDG_DATA_HOME="$scratch/one" XDG_RUNTIME_DIR="$scratch/run"
first=$pid
status=0
(cd "$scratch/elsewhere" && env XDG_DATA_HOME="$scratch/one" XDG_RUNTIME_DIR="$scratch/run" \
    QT_QPA_PLATFORM=offscreen timeout 10 "$stage/usr/games/zareduz" >/dev/null 2>&1) || status=$?
kill -0 $first 2>/dev/null || fail "the first game ended when a second one started"
kill $first
wait $first 2>/dev/null || true
[ "$status" = 0 ] || fail "a second start in the same score folder ended with $status"
echo "launcher: a second start with the same scores: ended with 0, the first game went on: ok"

# The launcher says why when it cannot make the score folder, with the system's reason: on its
# error output, and in a window of the game's, which stays open until the player closes it.
launch_error() { # EXPECTED_MESSAGE ENV...
    expected=$1
    shift
    status=0
    env "$@" LC_ALL=C QT_QPA_PLATFORM=offscreen timeout 3 "$stage/usr/games/zareduz" \
        2>"$build/launcher.err" || status=$?
    grep -qF "$expected" "$build/launcher.err" ||
        fail "the launcher's message: $(cat "$build/launcher.err")"
    [ "$status" = 124 ] || fail "no window showed the launcher's message (status $status)"
    echo "launcher: $expected: on the terminal and in a window: ok"
}
touch "$scratch/file"
launch_error "cannot create the score folder \"$scratch/file/zareduz\": cannot create directory '$scratch/file': Not a directory" \
    XDG_DATA_HOME="$scratch/file"
launch_error "zareduz: HOME is not set, so there is no folder for the scores" -u HOME -u XDG_DATA_HOME
launch_error "zareduz: HOME is not set, so there is no folder for the scores" HOME= XDG_DATA_HOME=relative

# Options are answered without a window and without a score folder; without a display the game
# says so in one line and ends with 1.
version=$(sed -n 's/^project(zareduz VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$(XDG_DATA_HOME="$scratch/v" "$stage/usr/games/zareduz" --version)" = "zareduz $version" ] ||
    fail "zareduz --version"
XDG_DATA_HOME="$scratch/v" "$stage/usr/games/zareduz" --help | grep -q "^Usage: zareduz" ||
    fail "zareduz --help"
status=0
XDG_DATA_HOME="$scratch/v" "$stage/usr/games/zareduz" --bogus 2>"$build/option.err" || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with $status"
head -n 1 "$build/option.err" | grep -q "^zareduz: unknown option '--bogus'" ||
    fail "the unknown option's message: $(cat "$build/option.err")"
grep -q "^Usage: zareduz" "$build/option.err" || fail "no usage after an unknown option"
[ ! -e "$scratch/v" ] || fail "an option made the score folder"
status=0
(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$stage/usr/lib/games/zareduz/zareduz" 2>"$build/nodisplay.err") || status=$?
[ "$status" = 1 ] || fail "without a display the game ended with $status"
[ "$(wc -l <"$build/nodisplay.err")" = 1 ] && grep -q "^zareduz: cannot open a window" \
    "$build/nodisplay.err" || fail "without a display: $(cat "$build/nodisplay.err")"
[ ! -e "$scratch/hiscr.dat" ] || fail "the game without a display wrote hiscr.dat"
# On a Wayland display it cannot reach, the line gives Qt's reason: the "wayland" plugin missing
# (no qt6-wayland) or, with the plugin, the compositor not there.
status=0
(cd "$scratch" && env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=zareduz-none \
    XDG_RUNTIME_DIR="$scratch" "$stage/usr/lib/games/zareduz/zareduz" 2>"$build/nowayland.err") ||
    status=$?
[ "$status" = 1 ] || fail "on a Wayland display it cannot reach the game ended with $status"
[ "$(wc -l <"$build/nowayland.err")" = 1 ] &&
    grep -q '^zareduz: cannot open a window on the Wayland display "zareduz-none": ' \
        "$build/nowayland.err" &&
    grep -qE '"wayland" platform plugin is not installed \(package qt6-wayland\)|wl_display' \
        "$build/nowayland.err" || fail "on a Wayland display: $(cat "$build/nowayland.err")"
echo "options and no display: ok"
rm -rf "$scratch"

rm -f "$build"/zareduz_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/zareduz_*.deb)
# Built again from files of other times, the package is the same byte for byte.
cp "$deb" "$build/first.deb"
touch "$build/zareduz-launcher" "$build/zareduz.6.gz" "$build/changelog.gz"
(cd "$build" && cpack >/dev/null)
cmp -s "$deb" "$build/first.deb" || fail "two builds of the package differ"
rm -f "$build/first.deb"
echo "package reproducible: ok"
# Errors and warnings fail; the info-level tags that stay are listed in the README.
lintian --pedantic --display-info "$deb" 2>/dev/null | tee "$build/lintian.txt"
if grep -E '^(E|W):' "$build/lintian.txt"; then
    fail "lintian reports errors or warnings"
fi
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/$id.metainfo.xml |
    grep -q "<release version=\"$version\"" || fail "the AppStream release is not $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/zareduz.6.gz | gzip -dc |
    grep -q "Zareduz $version" || fail "the man page does not say version $version"
# The menu's keys come from the menu: each of them, none of the marker they replace.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/zareduz.6.gz | gzip -dc >"$build/page.6"
for keys in '^\.BR Ctrl+N ", " F2$' '^\.B Ctrl+G$' '^\.B Ctrl+H$' '^\.B Ctrl+L$' '^\.B Ctrl+Q$' \
    '^\.B F1$'; do
    grep -q "$keys" "$build/page.6" || fail "the man page has no line $keys"
done
! grep -q "The menu's keys" "$build/page.6" || fail "the man page keeps the marker of the keys"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort >"$build/deb-files.txt"
diff -u "$src/tests/package/installed-files.txt" "$build/deb-files.txt" ||
    fail "the package's files differ from tests/package/installed-files.txt"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-dejavu-core; do
    echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -f "$deb" Suggests | grep -q qt6-wayland || fail "the package does not suggest qt6-wayland"
echo "package $(basename "$deb"): ok ($depends)"

if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    echo "not installing the package: that runs as root in CI only"
    exit 0
fi
# A zareduz the user installed is packed up first (dpkg-repack) and put back afterwards, so the
# check removes only what it installed itself.
kept=""
if dpkg-query -W -f='${Status}' zareduz 2>/dev/null | grep -q "install ok installed"; then
    kept=$build/kept
    rm -rf "$kept" && mkdir -p "$kept"
    (cd "$kept" && dpkg-repack zareduz >/dev/null 2>&1) || fail "could not keep the installed zareduz"
    echo "keeping the installed $(ls "$kept")"
fi
put_back() {
    apt-get remove -y -qq zareduz >/dev/null
    if [ -n "$kept" ]; then
        dpkg -i "$kept"/zareduz_*.deb >/dev/null && echo "put back $(ls "$kept")"
    fi
}
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --allow-downgrades "$deb" >/dev/null
trap put_back EXIT

# A user's PATH on Debian has /usr/games; root's does not.
case ":$PATH:" in *:/usr/games:*) ;; *) PATH=$PATH:/usr/games ;; esac
[ "$(command -v zareduz)" = /usr/games/zareduz ] || fail "zareduz on the PATH is $(command -v zareduz)"
home=$(mktemp -d)
mkdir "$home/scratch"
start_and_check "$home/.local/share/zareduz/hiscr.dat" "$home/scratch" zareduz HOME="$home" \
    XDG_DATA_HOME=
start_and_check "$home/my data/zareduz/hiscr.dat" "$home/scratch" zareduz HOME="$home" \
    XDG_DATA_HOME="$home/my data"
rm -rf "$home"
