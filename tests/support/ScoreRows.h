#pragma once

#include "scores/ScoreTable.h"

#include <cstdint>
#include <vector>

// What the score tests read back from a table: a digit count's row of attempts.
namespace scoreRows {

inline std::vector<std::uint32_t> row(const ScoreTable& table, std::uint32_t digits) {
    return {table.record(digits, ScoreRank::Best).attempts,
            table.record(digits, ScoreRank::VeryGood).attempts,
            table.record(digits, ScoreRank::Good).attempts};
}

} // namespace scoreRows
