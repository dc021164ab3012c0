#pragma once

#include "engine/ScoredGuess.h"

#include <cstdint>
#include <span>

// What a game's scored guesses leave open: how many secrets still fit them, and whether a guess
// agrees with them. Exact and quick enough for the UI thread at ten digits; a list of every
// candidate would be 10^10 strings long.
//
// The count meets in the middle: the strings of the first and the second half of the positions
// are listed apart, each pruned as soon as it cannot be part of a secret, grouped by the bulls
// they score, and the halves whose bulls add up to the record are paired by their digit sets.
class SecretCounter {
public:
    // A half of the positions holds five at most, so that its strings fit 32 bits.
    static constexpr std::uint32_t maxDigits = 10;

    // The strings of digitCount digits (0-9) that score every entry of scored exactly as it was
    // scored, by GameState's rule. digitCount is at most maxDigits; more throws
    // std::invalid_argument.
    static std::uint64_t count(std::uint32_t digitCount, std::span<const ScoredGuess> scored);
};
