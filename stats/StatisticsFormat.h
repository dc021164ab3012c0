#pragma once

#include "stats/Statistics.h"

#include <optional>
#include <string>
#include <string_view>

// The statistics as a small text file: a line that names the format and its version, then one
// line per digit count from 4 to 10, in that order, each ended by a newline:
//
//   zareduz-statistics 1
//   4 played=3 won=1 current=0 longest=1 wins=2:1 hinted=
//
// wins lists the won games by attempts (attempts:games, rising attempts, comma between);
// hinted lists those of them that had a hint, the same way. Nothing else is read: any other
// text, version, order or a number that disagrees with the others makes the file unreadable,
// which is how a damaged or cut off file is found out.
struct StatisticsFormat {
    static constexpr std::string_view versionLine = "zareduz-statistics 1";
    // No count of games reaches this; a larger one is taken for damage.
    static constexpr std::uint64_t maxCount = 1'000'000'000'000;

    static std::string encode(const Statistics& statistics);
    // Nothing when the text is not in this format.
    static std::optional<Statistics> decode(std::string_view text);
};
