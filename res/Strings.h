#pragma once

#include <string_view>

// The string table.

enum class StringId { AboutMenu = 101 };

// The program's one message of its own, shown when a game is won.
inline constexpr std::string_view wellDoneMessage = "Well Done player! ,Press Strob to begin.";

// Asked when Escape would end a game in progress; the answer to Escape keeps the game.
inline constexpr std::string_view quitQuestion = "Quit Zareduz? The game in progress will be lost.";
inline constexpr std::string_view quitButton = "&Quit";
inline constexpr std::string_view keepPlayingButton = "&Keep Playing";

// Asked before every best score is deleted.
inline constexpr std::string_view resetQuestion =
    "Reset the best scores of every digit count? This cannot be undone.";
inline constexpr std::string_view resetButton = "&Reset Scores";
inline constexpr std::string_view cancelButton = "&Cancel";

// The end of the line printed when no display is set: "zareduz: cannot open a window: no display
// is set (DISPLAY, WAYLAND_DISPLAY); the game needs a graphical desktop".
inline constexpr std::string_view displayNeed = "the game needs a graphical desktop";

// Shown when the player gives up: "The secret was 3580."
inline constexpr std::string_view secretWas = "The secret was ";

constexpr std::string_view loadString(StringId id) {
    switch (id) {
    case StringId::AboutMenu:
        return "&About zareduz...";
    }
    return {};
}
