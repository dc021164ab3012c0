#include "engine/count/Coach.h"

#include "engine/count/FourDigitSearch.h"
#include "engine/count/SecretCounter.h"
#include "engine/count/SecretScore.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// A game's shortest secret.
constexpr std::uint32_t fewestDigits = 4;

// Every value below n equally likely: draws below 2^64 mod n are drawn again, so that the rest
// span a whole number of times n.
std::uint64_t below(std::mt19937_64& generator, std::uint64_t n) {
    const std::uint64_t redrawn = (0 - n) % n;
    std::uint64_t draw = generator();
    while (draw < redrawn) {
        draw = generator();
    }
    return draw % n;
}

// The digit among whose secrets the rank-th of all of them falls, taking the digits in order;
// rank becomes its place among that digit's secrets.
std::uint32_t digitHolding(const SecretCounter::PerDigit& counts, std::uint64_t& rank) {
    for (std::uint32_t digit = 0; digit < counts.size(); ++digit) {
        if (rank < counts[digit]) {
            return digit;
        }
        rank -= counts[digit];
    }
    throw std::logic_error("Coach: the counts by digit do not add up to the secrets left");
}

bool fitsEarlier(std::string_view guess, std::span<const ScoredGuess> earlier) {
    return std::all_of(earlier.begin(), earlier.end(), [&](const ScoredGuess& entry) {
        return SecretScore::of(guess, entry.guess) == SecretScore{entry.bulls, entry.cows};
    });
}

std::string nextGuess(std::uint32_t digitCount, std::span<const ScoredGuess> game,
                      std::mt19937_64& generator) {
    std::optional<std::string> guess;
    if (digitCount == Coach::searchDigits) {
        const std::optional<Coach::Advice> advice = Coach::bestGuess(game);
        guess = advice ? std::optional(advice->guess) : std::nullopt;
    } else {
        guess = Coach::drawPossible(digitCount, game, generator);
    }
    if (!guess) {
        throw std::logic_error("Coach: the secret no longer fits its own game");
    }
    return *guess;
}

// The length and the digits, so that secrets that differ only in leading zeros differ.
std::uint64_t seedOf(std::string_view secret) {
    std::uint64_t seed = secret.size();
    for (const char c : secret) {
        seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return seed;
}

} // namespace

std::optional<Coach::Advice> Coach::bestGuess(std::span<const ScoredGuess> record) {
    const FourDigitSearch search(record);
    if (search.possibleCount() == 0) {
        return std::nullopt;
    }
    const FourDigitSearch::Choice best = search.best();
    return Advice{FourDigitSearch::text(best.guess),
                  static_cast<double>(best.sumOfSquares) /
                      static_cast<double>(search.possibleCount())};
}

// One position at a time, a digit with the chance of its share of the secrets left: the counts by
// digit at a position, with the digits drawn so far fixed, are those shares. One draw of a rank
// among all the secrets makes every choice, so that each secret is drawn exactly as often.
std::optional<std::string> Coach::drawPossible(std::uint32_t digitCount,
                                               std::span<const ScoredGuess> record,
                                               std::mt19937_64& generator) {
    if (digitCount == 0 || digitCount > SecretCounter::maxDigits) {
        throw std::invalid_argument("Coach: no secret has that many digits");
    }
    std::string fixed(digitCount, '?');
    std::optional<std::uint64_t> rank;
    std::uint64_t left = 0;
    for (std::uint32_t position = 0; position < digitCount; ++position) {
        const SecretCounter::PerDigit counts =
            SecretCounter::countByDigit(digitCount, record, fixed, position);
        const std::uint64_t total = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
        if (!rank) {
            if (total == 0) {
                return std::nullopt;
            }
            rank = below(generator, total);
        } else if (total != left) {
            throw std::logic_error("Coach: a digit drawn left other secrets than it was drawn for");
        }
        const std::uint32_t digit = digitHolding(counts, *rank);
        left = counts[digit];
        fixed[position] = static_cast<char>('0' + digit);
    }
    return fixed;
}

std::vector<ScoredGuess> Coach::replay(std::string_view secret) {
    const auto digitCount = static_cast<std::uint32_t>(secret.size());
    const bool digitsOnly =
        std::all_of(secret.begin(), secret.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digitCount < fewestDigits || digitCount > SecretCounter::maxDigits || !digitsOnly) {
        throw std::invalid_argument("Coach: a secret is 4 to 10 digits");
    }
    std::mt19937_64 generator(seedOf(secret));
    std::vector<ScoredGuess> game;
    while (game.empty() || game.back().bulls != digitCount) {
        if (game.size() == maxReplayAttempts) {
            throw std::logic_error("Coach: the replay did not find its secret");
        }
        const std::string guess = nextGuess(digitCount, game, generator);
        const SecretScore score = SecretScore::of(secret, guess);
        game.push_back({static_cast<std::uint32_t>(game.size() + 1), guess, score.bulls, score.cows,
                        fitsEarlier(guess, game)});
    }
    return game;
}
