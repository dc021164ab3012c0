#!/bin/sh
# Runs the Orca transcript of a whole keyboard-only game and checks the utterances a blind
# player depends on: check-orca-transcript.sh TOOL BUILD_DIR
set -u
# Orca itself now and then drops an event on a loaded machine (once in many runs, seen only with
# a build running beside it); a second game then tells that from a fault of ours, which fails
# both.
for attempt in 1 2; do
    said=$("$1" "$2")
    status=$?
    printf '%s\n' "$said"
    [ "$status" -eq 0 ] && break
    echo "attempt $attempt: the transcript tool ended with $status"
done
[ "$status" -eq 0 ] || { echo "FAIL: the transcript tool failed twice"; exit 1; }
failed=0
expect() { # the lines of the transcript, in order, each matched whole (grep -x)
    if ! printf '%s\n' "$said" | grep -Fxn -- "$1" >/dev/null; then
        echo "FAIL: Orca never said: $1"
        failed=1
    fi
}
follows() { # line $2 comes right after line $1
    if ! printf '%s\n' "$said" | grep -Fx -A1 -- "$1" | tail -n 1 | grep -Fxq -- "$2"; then
        echo "FAIL: \"$1\" is not followed by \"$2\""
        failed=1
    fi
}
expect "notification Attempt 1: 0 bulls, 4 cows."
expect "notification Attempt 2: 3 bulls, 0 cows."
expect "notification Attempt 3: 4 bulls, 0 cows."
sentence="Zareduz Hall Of Fame dialog You have taken 3 attempts and have qulified to enter the 4 Digit Hall Of Fame as The Best Mind Master."
expect "$sentence"
follows "$sentence" "Enter your Name : text."
if [ "$(printf '%s\n' "$said" | grep -c "You have taken")" -ne 1 ]; then
    echo "FAIL: the Hall of Fame sentence is not heard exactly once"
    failed=1
fi
expect "Well Done player! ,Press Strob to begin."
follows "6." "selected radio button"
if ! printf '%s\n' "$said" | grep -Fq "Zareduz Best Scores dialog 4 digits, Best: 3, Anonymous. 4 digits, Very Good: 999, Anonymous."; then
    echo "FAIL: the Best Scores rows are not read with their values"
    failed=1
fi
expect "Zareduz Guess Log dialog Attempt  Guess       Bulls  Cows Won in 3 attempts."
follows "List with 3 items." "Attempt 3: 3580, 4 bulls, 0 cows."
follows "Attempt 3: 3580, 4 bulls, 0 cows." "Attempt 2: 3581, 3 bulls, 0 cows."
expect "About zareduz dialog Zareduz Version 1.0 Free software under the MIT licence Written by the Zareduz developers Rules: man 6 zareduz."
exit $failed
