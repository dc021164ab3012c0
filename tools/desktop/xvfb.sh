# Sourced by the scripts that need an X server of their own. Sourcing makes $home, a fresh
# folder, and a trap that kills the server and removes the folder however the script ends.
# start_xvfb FOLDER starts Xvfb with one 1280x1024 screen, sets $xvfb to its process and $display
# to its display (":N"), and waits until it takes connections.
home=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb=$!
    tries=0
    while [ ! -s "$1/display" ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] && kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    display=":$(cat "$1/display")"
}
