#pragma once

#include "platform/dialog/ListWindow.h"

#include <string_view>

// The guess log: every scored guess of the game, in a window beside the main window.
namespace guessLog {

inline constexpr ListWindow::Look look = {
    "Zareduz Guess Log",
    "Attempt  Guess         Bulls  Cows",
    "Guesses",
    "Ctrl+L",
};

// Each row lines up under the column titles: attempt, guess, bulls and cows.
inline constexpr const char* rowFormat = "%7u  %-12s  %5u  %4u";

inline constexpr std::string_view noGame = "No game in progress";
inline constexpr std::string_view noGuessYet = "Game in progress: no guess yet";
inline constexpr std::string_view playing = "Game in progress";
inline constexpr std::string_view won = "Won in "; // followed by the attempts

} // namespace guessLog
