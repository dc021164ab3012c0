#pragma once

#include "platform/dialog/side/SideList.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// The guess log: every scored guess of the game, in a window beside the main window.
namespace guessLog {

// A column per thing a scored guess tells, and the secrets still possible after it.
inline constexpr SideColumn columns[] = {
    {"Attempt", SideColumn::Align::Right, 4}, // the title is wider than the attempts
    {"Guess", SideColumn::Align::Left, 12},   // ten digits, then the mark of an impossible guess
    {"Bulls", SideColumn::Align::Right, 2},   // 0 to 10
    {"Cows", SideColumn::Align::Right, 2},    // 0 to 10
    {"Left", SideColumn::Align::Right, 6},    // the count, compactly: "13.0 k", "1.19 G"
};
// Where the count goes, once it arrives after its row.
inline constexpr std::size_t leftColumn = 4;
static_assert(leftColumn < std::size(columns));

inline constexpr SideList::Look look = {"Zareduz Guess Log", columns, "Guesses", "Ctrl+L"};

// After the guess, on a row that could not be the secret.
inline constexpr std::string_view impossibleMark = " \xD7";
// Under the rows when one is marked, so that the mark explains itself.
inline constexpr std::string_view impossibleLegend = "\xD7 could not be the secret";
inline constexpr std::string_view impossibleSpoken = ", could not be the secret";
// A row's sentence ends with its count once it is known: ", 13010 still possible".
inline constexpr std::string_view leftSpoken = " still possible";

inline constexpr std::string_view noGame = "No game in progress";
inline constexpr std::string_view noGuessYet = "Game in progress: no guess yet";
inline constexpr std::string_view playing = "Game in progress";
inline constexpr std::string_view won = "Won in "; // followed by the attempts
inline constexpr std::string_view unsolved = "Not solved: the secret was "; // and the secret
// A no-break space before the count, so that the number never stands alone on a line.
inline constexpr std::string_view possible = "Secrets still possible:\xA0"; // and the count
// While a count takes longer than a player waits for it unawares.
inline constexpr std::string_view counting = "Secrets still possible: counting\x85";
inline constexpr std::string_view notCounted =
    "Secrets still possible: not counted after a change of digit count";

// The coach's lines under the status: a hint for the game in progress, and after a game how
// many attempts the coach itself needs for that secret.
inline constexpr std::string_view hintTry = "Hint: try ";
// Around the average, written with one decimal and a point whatever the locale.
inline constexpr std::string_view hintLeaves = " (leaves ";
inline constexpr std::string_view hintOnAverage = " secrets on average)";
inline constexpr std::string_view hintPossible = " (it could be the secret)";
inline constexpr std::string_view noHint = "No hint after a change of digit count";
inline constexpr std::string_view hintNoHallOfFame =
    "A game with a hint does not enter the Hall of Fame.";
inline constexpr std::string_view coachNeeds = "The coach needs "; // "1 attempt", "5 attempts"
inline constexpr std::string_view coachForSecret = " for this secret.";

} // namespace guessLog
