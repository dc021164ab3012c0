#pragma once

#include <cstdint>

// A game that counts in the statistics, once it is over: one whose first guess was scored.
struct FinishedGame {
    enum class End {
        Won,
        GivenUp,
        Abandoned, // a new start, Best Attempts or the program's end came in the middle of it
    };

    std::uint32_t digitCount = 4; // as it was when the first guess was scored
    End end = End::Abandoned;
    std::uint32_t attempts = 0; // of a won game
    bool hinted = false;        // a won game helped by a hint counts as won, not as a best
};
