/*
 * Formats one digit count's DigitStats for the statistics dialog: a tab-separated row of cells, a
 * sentence for screen readers, the chart's bars, its spoken summary and its label. Missing figures
 * (best, average or win percent) show as a dash in the cells and as "no best" or "no average" in
 * the sentence.
 */
#include "ui/StatisticsText.h"

#include "ui/ResultText.h"

namespace {

// Tenths as "2.0".
std::string decimal(std::uint64_t tenths) {
    // 47 gives 4 and 7, so "4.7"; the remainder is always a single digit.
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::string digitsText(std::uint32_t digitCount) {
    return std::to_string(digitCount) + " digits";
}

} // namespace

std::string statisticsSentence(std::uint32_t digitCount, const DigitStats& row) {
    std::string text = digitsText(digitCount) + ": ";
    // A row never played skips every other figure.
    if (row.played == 0) {
        return text + "not played yet";
    }
    text += std::to_string(row.played) + " played, " + std::to_string(row.won) + " won, ";
    const auto best = row.best();
    const auto average = row.averageTenths();
    text += best ? "best " + std::to_string(*best) + ", " : "no best, ";
    text += average ? "average " + decimal(*average) + ", " : "no average, ";
    return text + "current streak " + std::to_string(row.currentStreak) + ", longest streak " +
           std::to_string(row.longestStreak);
}

std::string statisticsCells(std::uint32_t digitCount, const DigitStats& row) {
    constexpr const char* none = "-";
    const auto percent = row.winPercent();
    const auto best = row.best();
    const auto average = row.averageTenths();
    // The cells keep the column order of the dialog's list; each optional figure falls back to
    // "-".
    return std::to_string(digitCount) + '\t' + std::to_string(row.played) + '\t' +
           std::to_string(row.won) + '\t' + (percent ? std::to_string(*percent) + '%' : none) +
           '\t' + (best ? std::to_string(*best) : none) + '\t' +
           (average ? decimal(*average) : none) + '\t' + std::to_string(row.currentStreak) + '\t' +
           std::to_string(row.longestStreak);
}

std::vector<ChartBar> statisticsBars(const DigitStats& row) {
    std::vector<ChartBar> bars;
    for (const auto& [attempts, games] : row.wins) {
        bars.push_back({std::to_string(attempts), games});
    }
    return bars;
}

std::string statisticsChartText(std::uint32_t digitCount, const DigitStats& row,
                                std::optional<std::uint32_t> thisGame) {
    if (row.wins.empty()) {
        return "No game of " + digitsText(digitCount) + " won yet.";
    }
    std::string text = digitsText(digitCount) + ": ";
    // Empty before the first entry, then ", " between entries.
    const char* separator = "";
    for (const auto& [attempts, games] : row.wins) {
        text += separator + counted(games, "game", "games") + " won in " +
                counted(attempts, "attempt", "attempts");
        // Comparing an empty optional with a number gives false, so no entry is marked when
        // thisGame is absent.
        if (thisGame == attempts) {
            text += ", this game among them";
        }
        separator = ", ";
    }
    return text + '.';
}

std::string statisticsChartLabel(std::uint32_t digitCount) {
    return "Won games of " + digitsText(digitCount) + " by attempts:";
}
