#pragma once

#include "engine/GuessLog.h"

#include <vector>

// Ten-digit games of some thirty guesses on which counting the secrets still possible costs the
// most, each scored against its secret by GameState::score or written as it was scored.
class HardRecords {
public:
    enum class Kind {
        OtherCharsOnly,     // letters and marks only: nothing learnt, 10^10 secrets left
        OneGuessRepeated,   // one guess thirty times: nothing learnt after the first
        ManyLeftMixed,      // each guess the one of twelve that leaves the most secrets
        ManyLeftFewDigits,  // the same with guesses of two or three repeated digits
        ManyLeftSparse,     // the same with one to three digits among other characters
        AllDifferentDigits, // a secret with ten different digits, permutations that leave most
        TypicalGame,        // digits drawn at random: what a player mostly meets
        WorstThreeDigits,   // the four below: found by a search for the most work
        WorstPermutations,
        WorstTwoDigits,
        WorstAllDifferentSecret,
        SearchedOneLeft, // a later search, by small changes to a record: one secret left
        ScoredThreeWays, // one guess scored three ways: nothing left, nothing to count
    };

    static const std::vector<GuessLog::Entry>& get(Kind kind);

private:
    static std::vector<GuessLog::Entry> make(Kind kind);
};
