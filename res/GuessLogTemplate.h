#pragma once

#include "platform/dialog/side/SideList.h"

#include <string_view>

// The guess log: every scored guess of the game, in a window beside the main window.
namespace guessLog {

inline constexpr SideList::Look look = {
    "Zareduz Guess Log",
    "Attempt  Guess       Bulls  Cows",
    "Guesses",
    "Ctrl+L",
    "    999  0123456789     10    10  \xD7",
    "Attempt  Guess",
};

// Each row lines up under the column titles: attempt, guess (as long as the digit count, so at
// most ten characters), bulls and cows, then the mark of a guess that could not be the secret.
inline constexpr const char* rowFormat = "%7u  %-10s  %5u  %4u%s";
inline constexpr const char* impossibleMark = "  \xD7";
// Under the rows when one is marked, so that the mark explains itself.
inline constexpr std::string_view impossibleLegend = "\xD7 could not be the secret";
inline constexpr std::string_view impossibleSpoken = ", could not be the secret";

inline constexpr std::string_view noGame = "No game in progress";
inline constexpr std::string_view noGuessYet = "Game in progress: no guess yet";
inline constexpr std::string_view playing = "Game in progress";
inline constexpr std::string_view won = "Won in "; // followed by the attempts
inline constexpr std::string_view unsolved = "Not solved: the secret was "; // and the secret
inline constexpr std::string_view possible = "Secrets still possible: ";    // and the count
// While a count takes longer than a player waits for it unawares.
inline constexpr std::string_view counting = "Secrets still possible: counting\x85";
inline constexpr std::string_view notCounted =
    "Secrets still possible: not counted after a change of digit count";

// The coach's lines under the status: a hint for the game in progress, and after a game how
// many attempts the coach itself needs for that secret.
inline constexpr std::string_view hintTry = "Hint: try ";
inline constexpr const char* hintAverage = " (leaves %.1f secrets on average)";
inline constexpr std::string_view hintPossible = " (it could be the secret)";
inline constexpr std::string_view hintNoHallOfFame =
    "A game with a hint does not enter the Hall of Fame.";
inline constexpr std::string_view coachNeeds = "The coach needs "; // the attempts follow
inline constexpr std::string_view coachAttempts = " attempts for this secret.";

} // namespace guessLog
