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

# The launcher says why when it cannot make the score folder: on its error output, and in a
# window of the game's, which stays open until the player closes it.
status=0
XDG_DATA_HOME=/dev/null/scores QT_QPA_PLATFORM=offscreen timeout 3 "$stage/usr/games/zareduz" \
    2>"$build/launcher.err" || status=$?
grep -q 'cannot create the score folder "/dev/null/scores/zareduz"' "$build/launcher.err" ||
    fail "the launcher's message: $(cat "$build/launcher.err")"
[ "$status" = 124 ] || fail "no window showed the launcher's message (status $status)"
echo "launcher without its folder: message on the terminal and in a window: ok"

rm -f "$build"/zareduz_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/zareduz_*.deb)
# Errors and warnings fail; the info-level tags that stay are listed in the README.
lintian --pedantic --display-info "$deb" 2>/dev/null | tee "$build/lintian.txt"
if grep -E '^(E|W):' "$build/lintian.txt"; then
    fail "lintian reports errors or warnings"
fi
version=$(sed -n 's/^project(zareduz VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/$id.metainfo.xml |
    grep -q "<release version=\"$version\"" || fail "the AppStream release is not $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/zareduz.6.gz | gzip -dc |
    grep -q "Zareduz $version" || fail "the man page does not say version $version"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort >"$build/deb-files.txt"
diff -u "$src/tests/package/installed-files.txt" "$build/deb-files.txt" ||
    fail "the package's files differ from tests/package/installed-files.txt"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done
echo "package $(basename "$deb"): ok ($depends)"

if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    echo "not installing the package: that runs as root in CI only"
    exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
trap 'apt-get remove -y -qq zareduz >/dev/null' EXIT

# Starts the installed game headless, as a player would type it, from a scratch folder, and waits
# for the score file in the data folder.
start_and_check() {
    expected=$1
    shift
    scratch=$(mktemp -d)
    (cd "$scratch" && exec env "$@" QT_QPA_PLATFORM=offscreen zareduz >/dev/null 2>&1) &
    pid=$!
    tries=0
    while [ "$(stat -c %s "$expected" 2>/dev/null || echo 0)" != 420 ]; do
        tries=$((tries + 1))
        [ $tries -lt 200 ] || { kill $pid; fail "no score file at $expected"; }
        kill -0 $pid 2>/dev/null || fail "the game ended before writing $expected"
        sleep 0.1
    done
    kill $pid
    wait $pid 2>/dev/null || true
    [ ! -e "$scratch/hiscr.dat" ] || fail "the scores landed in the folder the game started in"
    rm -rf "$scratch"
    echo "zareduz: $expected: ok"
}
# A user's PATH on Debian has /usr/games; root's does not.
case ":$PATH:" in *:/usr/games:*) ;; *) PATH=$PATH:/usr/games ;; esac
[ "$(command -v zareduz)" = /usr/games/zareduz ] || fail "zareduz on the PATH is $(command -v zareduz)"
home=$(mktemp -d)
start_and_check "$home/.local/share/zareduz/hiscr.dat" HOME="$home" XDG_DATA_HOME=
start_and_check "$home/my data/zareduz/hiscr.dat" HOME="$home" XDG_DATA_HOME="$home/my data"
rm -rf "$home"
