#pragma once

#include <string_view>

// The string table.

enum class StringId { AboutMenu = 101 };

// The program's one message of its own, shown when a game is won.
inline constexpr std::string_view wellDoneMessage = "Well Done player! ,Press Strob to begin.";

constexpr std::string_view loadString(StringId id) {
    switch (id) {
    case StringId::AboutMenu:
        return "&About zareduz...";
    }
    return {};
}
