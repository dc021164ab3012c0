#pragma once

#include "stats/FinishedGame.h"

#include <cstdint>
#include <map>
#include <optional>

// The games of one digit count: enough to tell the played and won games, the best and the
// average of the won ones, the streaks, and how many attempts each win took.
class DigitStats {
public:
    // Won games by their number of attempts; the hinted ones are a part of each count.
    using Histogram = std::map<std::uint32_t, std::uint64_t>;

    std::uint64_t played = 0;
    std::uint64_t won = 0;
    std::uint64_t currentStreak = 0;
    std::uint64_t longestStreak = 0;
    Histogram wins;
    Histogram hintedWins;

    void add(const FinishedGame& game);

    // The fewest attempts of a win without a hint.
    std::optional<std::uint32_t> best() const;
    // The mean attempts of the wins without a hint, in tenths, rounded half up.
    std::optional<std::uint64_t> averageTenths() const;
    // Of the played games, rounded half up; nothing before the first game.
    std::optional<std::uint64_t> winPercent() const;
    // Whether the numbers agree with each other, as the ones add() builds always do.
    bool consistent() const;

    bool operator==(const DigitStats&) const = default;

private:
    // The wins without a hint, by their number of attempts.
    Histogram plainWins() const;
    bool plainTotals(std::uint64_t& games, std::uint64_t& tenths) const;
};
