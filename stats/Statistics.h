#pragma once

#include "stats/DigitStats.h"
#include "stats/FinishedGame.h"

#include <array>
#include <cstdint>

// The games played with each digit count from 4 to 10, each digit count on its own.
class Statistics {
public:
    static constexpr std::uint32_t minDigits = 4;
    static constexpr std::uint32_t maxDigits = 10;

    // A game of a digit count outside minDigits to maxDigits is not counted.
    void add(const FinishedGame& game);

    const DigitStats& of(std::uint32_t digitCount) const;
    DigitStats& of(std::uint32_t digitCount);

    bool operator==(const Statistics&) const = default;

private:
    std::array<DigitStats, maxDigits - minDigits + 1> digits_{};
};
