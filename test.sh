#!/bin/sh
# Builds everything and runs every check, each in a build folder of its own under build/check-*,
# so that the README's commands never pick up these settings: the layout check; the unit and
# window tests under AddressSanitizer and UndefinedBehaviorSanitizer; the same tests in a Release
# build, as a user builds it, with the Orca transcript; the tests again built by clang; the tests
# of the counting thread under ThreadSanitizer; the score file fuzzer; the installable package.
# Warnings are errors in every build. A failed check does not stop the others; the script ends
# with 1 and names every check that failed.
set -u
cd "$(dirname "$0")"
tools/install-deps.sh test || exit 1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

failed=""
step() { # NAME COMMAND...: runs one check, and notes NAME when it fails
    name=$1
    shift
    echo "=== $name"
    started=$(date +%s)
    if "$@"; then
        echo "=== $name: passed in $(($(date +%s) - started)) s"
    else
        echo "=== $name: FAILED after $(($(date +%s) - started)) s"
        failed="$failed $name"
    fi
}

build() { # FOLDER CMAKE_OPTION...: configures and builds under build/check-FOLDER
    folder=$1
    shift
    cmake -S . -B "build/check-$folder" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" &&
        cmake --build "build/check-$folder"
}

build_and_test() { # FOLDER CMAKE_OPTION...: builds, then runs the build's tests
    build "$@" && ctest --test-dir "build/check-$1" --output-on-failure
}

# The count runs on a thread of its own. ThreadSanitizer over the engine's tests and the window
# tests that count (the others start processes, which it does not follow after a fork).
# The count's brute-force comparisons by digit count start no thread and take minutes here.
threads() {
    build tsan -DCMAKE_BUILD_TYPE=Debug -DZAREDUZ_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=thread \
        -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread &&
        TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tools/tsan/qt.supp" \
            build/check-tsan/tests/core_tests --gtest_filter='-OneToSix/*' &&
        TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tools/tsan/qt.supp" \
            build/check-tsan/tests/ui_tests \
            --gtest_filter='WorkerTest.*:GuessLogTest.*:KeepingTheGameTest.*:AnnouncementsAndKeysTest.*'
}

package() {
    build package -DCMAKE_BUILD_TYPE=Release -DZAREDUZ_TESTS=OFF -DZAREDUZ_BENCH=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr &&
        tests/package/check-package.sh . build/check-package
}

step format tools/lint.sh --format
step sanitizers build_and_test sanitizers -DCMAKE_BUILD_TYPE=Debug -DZAREDUZ_SANITIZE=ON
# The optimizer finds other faults, and other false warnings, than a debug build.
step release build_and_test release -DCMAKE_BUILD_TYPE=Release
# The README promises a clang build; clang also rejects code that GCC lets through.
step clang build_and_test clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
step threads threads
# The score file fuzzer needs clang's libFuzzer.
step fuzz build_and_test fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DZAREDUZ_GUI=OFF -DZAREDUZ_TESTS=OFF -DZAREDUZ_FUZZ=ON -DZAREDUZ_SANITIZE=ON
# The installable game: install rules, desktop entry, metainfo and the Debian package.
step package package

if [ -n "$failed" ]; then
    echo "test.sh: FAILED:$failed" >&2
    exit 1
fi
echo "test.sh: every check passed"
