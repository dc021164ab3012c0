#pragma once

#include "platform/dialog/ChartBar.h"
#include "stats/DigitStats.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The statistics of one digit count in words and in the dialog's cells.

// The row as a screen reader says it: "4 digits: 3 played, 1 won, best 2, average 2.0, current
// streak 0, longest streak 1", or "7 digits: not played yet".
std::string statisticsSentence(std::uint32_t digitCount, const DigitStats& row);
// The row's cells, separated by tabs: digits, played, won, win %, best, average, streaks.
std::string statisticsCells(std::uint32_t digitCount, const DigitStats& row);
// A bar for each number of attempts a win took, labelled with that number.
std::vector<ChartBar> statisticsBars(const DigitStats& row);
// What the chart shows, for a screen reader: "4 digits: 1 game won in 2 attempts, 3 games won
// in 5 attempts." The wins in thisGame's attempts include this game.
std::string statisticsChartText(std::uint32_t digitCount, const DigitStats& row,
                                std::optional<std::uint32_t> thisGame);
// The chart's label: "Won games of 4 digits by attempts:".
std::string statisticsChartLabel(std::uint32_t digitCount);
