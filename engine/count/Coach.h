#pragma once

#include "engine/ScoredGuess.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The coach's hints, read from a record of scored guesses as SecretCounter reads it: the possible
// secrets are the strings of digits that would have scored every row as it was scored.
class Coach {
public:
    // The best guess is searched at four digits only, where every string can be tried.
    static constexpr std::uint32_t searchDigits = 4;
    // More attempts than a replay can take: each of its guesses is a possible secret or splits
    // the possible ones, so each one leaves fewer.
    static constexpr std::uint32_t maxReplayAttempts = 100;

    struct Advice {
        std::string guess;
        // How many secrets the guess leaves on average, each possible secret taken as likely.
        double averageLeft = 0;
    };

    // Of the 10^4 strings of four digits, the guess that leaves the fewest possible secrets on
    // average; of equal ones, one that may be the secret, then the smallest. None when no secret
    // fits the record.
    static std::optional<Advice> bestGuess(std::span<const ScoredGuess> record);

    // A possible secret of digitCount digits (1 to SecretCounter::maxDigits, else
    // std::invalid_argument), each one as likely, from the caller's generator; none when no
    // secret fits the record.
    static std::optional<std::string> drawPossible(std::uint32_t digitCount,
                                                   std::span<const ScoredGuess> record,
                                                   std::mt19937_64& generator);

    // The coach's own game against secret (4 to 10 digits, else std::invalid_argument): each
    // guess the best guess at four digits, else a possible secret drawn from a generator seeded
    // by the secret, until one is the secret. The same secret always gives the same game; its
    // size is the attempts the coach needed. std::logic_error past maxReplayAttempts.
    static std::vector<ScoredGuess> replay(std::string_view secret);
};
