/*
 * Counts the finished games of one digit count and derives the displayed figures from those
 * counts. add() updates the counters and both histograms, and plainWins() subtracts the hinted
 * wins from all wins at each attempt count. best, averageTenths and winPercent are read off
 * plainWins() and the counters. consistent() checks the relations that add() keeps, for rows read
 * from a file.
 */
#include "stats/DigitStats.h"

#include <algorithm>
#include <numeric>

void DigitStats::add(const FinishedGame& game) {
    ++played;
    // A game given up or abandoned counts as played but not as won, and it ends the current
    // streak.
    if (game.end != FinishedGame::End::Won) {
        currentStreak = 0;
        return;
    }
    ++won;
    ++wins[game.attempts];
    if (game.hinted) {
        ++hintedWins[game.attempts];
    }
    // With a current and longest streak of 2, a win makes both 3, while a current streak of 1
    // under a longest of 5 only rises to 2.
    longestStreak = std::max(longestStreak, ++currentStreak);
}

DigitStats::Histogram DigitStats::plainWins() const {
    Histogram plain;
    for (const auto& [attempts, count] : wins) {
        const auto hinted = hintedWins.find(attempts);
        const std::uint64_t helped = hinted == hintedWins.end() ? 0 : hinted->second;
        // Attempt counts whose wins were all hinted are left out, so the plain histogram never
        // holds a zero count.
        if (count > helped) {
            plain[attempts] = count - helped;
        }
    }
    return plain;
}

std::optional<std::uint32_t> DigitStats::best() const {
    const Histogram plain = plainWins();
    if (plain.empty()) {
        return std::nullopt;
    }
    // The map is ordered by attempts, so its first key is the fewest.
    return plain.begin()->first;
}

// The number of wins without a hint and the tenths of their attempts, false when that is more
// than 64 bits hold, as only a damaged file can make it.
bool DigitStats::plainTotals(std::uint64_t& games, std::uint64_t& tenths) const {
    games = 0;
    tenths = 0;
    for (const auto& [attempts, count] : plainWins()) {
        std::uint64_t bar = 0;
        // attempts fits in 32 bits, so multiplying it by 10 cannot overflow 64 bits; only the
        // product with the count and the two sums are checked.
        if (__builtin_mul_overflow(std::uint64_t{attempts} * 10, count, &bar) ||
            __builtin_add_overflow(tenths, bar, &tenths) ||
            __builtin_add_overflow(games, count, &games)) {
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> DigitStats::averageTenths() const {
    std::uint64_t games = 0;
    std::uint64_t tenths = 0;
    if (!plainTotals(games, tenths) || games == 0) {
        return std::nullopt;
    }
    // This rounds half up by comparing the remainder with what is still missing to the next whole
    // tenth. For 25 tenths over 2 games, 25 / 2 is 12 with remainder 1, and since 1 >= 1 the
    // result is 13, shown as 1.3.
    return tenths / games + (tenths % games >= games - tenths % games ? 1 : 0);
}

std::optional<std::uint64_t> DigitStats::winPercent() const {
    if (played == 0) {
        return std::nullopt;
    }
    // won <= played, and played is below 2^63 in any file that reads: no overflow.
    return (won * 200 + played) / (2 * played);
}

bool DigitStats::consistent() const {
    const auto total = [](const Histogram& h) {
        return std::accumulate(h.begin(), h.end(), std::uint64_t{0},
                               [](std::uint64_t sum, const auto& bar) { return sum + bar.second; });
    };
    const bool noEmptyBars = std::none_of(wins.begin(), wins.end(), [](const auto& bar) {
        // No win can take zero attempts, and a listed attempt count must hold at least one game.
        return bar.first == 0 || bar.second == 0;
    });
    const bool hintedWithin =
        std::all_of(hintedWins.begin(), hintedWins.end(), [&](const auto& bar) {
            const auto all = wins.find(bar.first);
            return bar.second > 0 && all != wins.end() && bar.second <= all->second;
        });
    std::uint64_t games = 0;
    std::uint64_t tenths = 0;
    // plainTotals is called here only to make sure the totals fit in 64 bits.
    return won <= played && total(wins) == won && noEmptyBars && hintedWithin &&
           currentStreak <= longestStreak && longestStreak <= won && plainTotals(games, tenths);
}
