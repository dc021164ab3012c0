#pragma once

#include "scores/ScoreTable.h"
#include "tools/driver/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the score tests read back: a record's bytes from a file, and a digit count's row.
namespace scoreRows {

using Bytes = std::vector<unsigned char>;

inline Bytes recordBytes(const Bytes& file, std::size_t index) {
    return TempDir::record(file, index);
}

inline std::vector<std::uint32_t> row(const ScoreTable& table, std::uint32_t digits) {
    return {table.record(digits, ScoreRank::Best).attempts,
            table.record(digits, ScoreRank::VeryGood).attempts,
            table.record(digits, ScoreRank::Good).attempts};
}

} // namespace scoreRows
