#pragma once

#include "engine/ScoredGuess.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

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

    // Of the strings count() counts, those that hold the digits of fixed where it has digits
    // (any other character, and any position past its end, leaves a position open), split by
    // the digit each holds at position: one count's work for ten counts, so that a secret can be
    // drawn one position at a time. position must be below digitCount, else
    // std::invalid_argument.
    using PerDigit = std::array<std::uint64_t, 10>;
    static PerDigit countByDigit(std::uint32_t digitCount, std::span<const ScoredGuess> scored,
                                 std::string_view fixed, std::uint32_t position);
};
