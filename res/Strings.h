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

// The statistics: asked before they are all deleted, and what the player is told when their file
// cannot be used. The game goes on in every case.
inline constexpr std::string_view resetStatisticsQuestion =
    "Reset the statistics of every digit count? This cannot be undone.";
inline constexpr std::string_view resetStatisticsButton = "&Reset Statistics";
// "The statistics file /home/ann/.local/share/zareduz/statistics.txt could not be understood.
// It is kept as /home/.../statistics.txt.damaged-1, and the statistics start afresh."
inline constexpr std::string_view statisticsNotUnderstood = "The statistics file ";
inline constexpr std::string_view statisticsKeptAs = " could not be understood. It is kept as ";
inline constexpr std::string_view statisticsAfresh = ", and the statistics start afresh.";
// "The statistics cannot be kept: /home/...: No space left on device. The game goes on; ..."
inline constexpr std::string_view statisticsNotKept = "The statistics cannot be kept: ";
inline constexpr std::string_view statisticsGoOn =
    ". The game goes on; this is not said again until the next start.";
// The Statistics dialog's note: what counts, or why nothing does.
inline constexpr std::string_view statisticsWhatCounts =
    "A game counts once its first guess is scored; giving up or leaving it ends a streak.";
inline constexpr std::string_view statisticsOff =
    "The statistics are off: neither XDG_DATA_HOME nor HOME is set, so there is no folder to "
    "keep them in.";
// "The statistics cannot be reset: /home/...: No space left on device." They stay as they were.
inline constexpr std::string_view statisticsNotReset = "The statistics cannot be reset: ";
// "The statistics cannot be read: Permission denied." The message box names the file.
inline constexpr std::string_view statisticsNotRead = "The statistics cannot be read: ";
