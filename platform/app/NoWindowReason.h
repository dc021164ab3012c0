#pragma once

#include <string>
#include <string_view>
#include <vector>

// Why the program could open no window, in one line for the terminal: the display the session
// names and what Qt said about it while connecting, such as a platform plugin that is not
// installed ("wayland" without qt6-wayland) or an X server that refused the connection.
struct NoWindowReason {
    // The line begins with the program's name; x11 and wayland are the values of DISPLAY and
    // WAYLAND_DISPLAY, null when not set. When neither is set, the line ends with displayNeed,
    // the program's own words on what it needs a display for.
    static std::string describe(const std::string& program, std::string_view displayNeed,
                                const std::vector<std::string>& qtSaid, const char* x11,
                                const char* wayland);
};
