#!/bin/sh
# Builds everything and runs every test, in this order: the layout check; the unit and window
# tests under AddressSanitizer and UndefinedBehaviorSanitizer; the same tests in a Release build,
# as a user builds it; the score file fuzzer; the installable package.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh test
tools/lint.sh --format

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
strict=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAREDUZ_SANITIZE=ON $strict
cmake --build build/test
ctest --test-dir build/test --output-on-failure

# The optimizer finds other faults, and other false warnings, than a debug build.
cmake -S . -B build/release-tests -G Ninja -DCMAKE_BUILD_TYPE=Release $strict
cmake --build build/release-tests
ctest --test-dir build/release-tests --output-on-failure

# The score file fuzzer needs clang's libFuzzer, so it has a build of its own.
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAREDUZ_GUI=OFF \
    -DZAREDUZ_TESTS=OFF -DZAREDUZ_FUZZ=ON -DZAREDUZ_SANITIZE=ON $strict
cmake --build build/fuzz
ctest --test-dir build/fuzz --output-on-failure

# The installable game: install rules, desktop entry, metainfo and the Debian package.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAREDUZ_TESTS=OFF \
    -DZAREDUZ_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr $strict
cmake --build build/package
tests/package/check-package.sh . build/package
