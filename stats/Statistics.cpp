/*
 * Keeps one DigitStats per digit count from 4 to 10, in an array indexed by the digit count minus
 * 4, and sends each finished game to its own row.
 */
#include "stats/Statistics.h"

#include <cassert>

void Statistics::add(const FinishedGame& game) {
    // The range is checked here, so an out-of-range game is dropped before of() asserts on it.
    if (game.digitCount >= minDigits && game.digitCount <= maxDigits) {
        of(game.digitCount).add(game);
    }
}

const DigitStats& Statistics::of(std::uint32_t digitCount) const {
    assert(digitCount >= minDigits && digitCount <= maxDigits);
    return digits_[digitCount - minDigits];
}

DigitStats& Statistics::of(std::uint32_t digitCount) {
    assert(digitCount >= minDigits && digitCount <= maxDigits);
    return digits_[digitCount - minDigits];
}
