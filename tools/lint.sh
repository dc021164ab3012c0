#!/bin/sh
# Checks the sources as a developer would before a commit: clang-format's layout, then
# clang-tidy's checks from .clang-tidy over every source the build compiles.
#   tools/lint.sh            both
#   tools/lint.sh --format   only the layout and the count's public headers (fast; ./test.sh
#                            runs this)
set -eu
cd "$(dirname "$0")/.."

sources=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
echo "clang-format: clean"
# The count's public headers are SecretCounter.h and Coach.h; the rest of engine/count/ is their
# inside.
inside=$(git grep -n '#include "engine/count/' -- '*.cpp' '*.h' ':!engine/count/' ':!tests/count/' |
    grep -v -e '"engine/count/SecretCounter.h"' -e '"engine/count/Coach.h"' || true)
if [ -n "$inside" ]; then
    echo "$inside"
    echo "engine/count/: only SecretCounter.h and Coach.h may be included from outside"
    exit 1
fi
# The rules know nothing of the count, which reads their ScoredGuess record: the arrow runs one
# way.
counted=$(git grep -n '#include "engine/count/' -- 'engine/*' ':!engine/count/' || true)
if [ -n "$counted" ]; then
    echo "$counted"
    echo "engine/: the rules include nothing from engine/count/"
    exit 1
fi
# The side windows build on the dialog framework's core, which opens them only as BesideWindow.
above=$(git grep -n '#include "platform/dialog/side/' -- 'platform/dialog/*' ':!platform/dialog/side/' ||
    true)
if [ -n "$above" ]; then
    echo "$above"
    echo "platform/dialog/: the core and its controls include nothing from side/"
    exit 1
fi
# No two classes lean on each other: a class is its .h and .cpp, and an include of either from
# the other's pair, both ways, is a cycle that keeps them from being read or built apart.
cycles=$(git grep -n '#include "' -- 'engine/*' 'scores/*' 'stats/*' 'platform/*' 'ui/*' 'res/*' |
    sed -E 's/^([^:]*)\.(h|cpp):[0-9]+:#include "([^"]*)\.h".*/\1 \3/' |
    awk '$1 != $2 { edge[$1 " " $2] = 1 }
        END { for (e in edge) { split(e, m, " ");
            if ((m[2] " " m[1]) in edge && m[1] < m[2]) print m[1] " <-> " m[2] } }')
if [ -n "$cycles" ]; then
    echo "$cycles"
    echo "these classes include each other"
    exit 1
fi
[ "${1:-}" = "--format" ] && exit 0

build=build/lint
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" >/dev/null
# shellcheck disable=SC2086
run-clang-tidy -quiet -p "$build" $(git ls-files '*.cpp' | grep -v '^tests/fuzz/') 2>/dev/null |
    grep -E '^/.*(warning|error):' | sort -u >"$build/tidy.txt" || true
if [ -s "$build/tidy.txt" ]; then
    cat "$build/tidy.txt"
    echo "clang-tidy: $(wc -l <"$build/tidy.txt") findings"
    exit 1
fi
echo "clang-tidy: clean"
