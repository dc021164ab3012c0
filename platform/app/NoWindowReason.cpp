/*
 * Turns the display variables and what Qt said while connecting into one line for the terminal.
 * When neither display variable is set, describe names that alone and reads none of Qt's messages.
 * Otherwise each message goes through reasonFrom, which turns the plugin and X messages into plain
 * words and drops the general ones. The reasons that are left, each kept once and in the order Qt
 * gave them, follow the name of the display.
 */
#include "platform/app/NoWindowReason.h"

#include <algorithm>
#include <string_view>

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

bool startsWith(std::string_view text, std::string_view start) {
    // substr stops at the end of text, so a text shorter than start compares shorter and is not
    // equal.
    return text.substr(0, start.size()) == start;
}

// Where Debian has a platform plugin of Qt's, for those a player may lack.
std::string packageOf(std::string_view plugin) {
    if (plugin == "wayland" || plugin == "wayland-egl") {
        return " (package qt6-wayland)";
    }
    return plugin == "xcb" ? " (package qt6-qpa-plugins)" : "";
}

// One of Qt's messages in the player's terms, or nothing when it adds nothing: the closing
// message only says that no plugin worked, and a plugin that was found but could not start has
// said why just before.
std::string reasonFrom(const std::string& said, const char* x11) {
    constexpr std::string_view notFound = "Could not find the Qt platform plugin \"";
    constexpr std::string_view noX = "could not connect to display";
    if (startsWith(said, notFound)) {
        const std::string_view rest = std::string_view(said).substr(notFound.size());
        // When there is no closing quote, find gives npos and the whole rest is taken as the
        // plugin's name.
        const std::string_view plugin = rest.substr(0, rest.find('"'));
        return "Qt's \"" + std::string(plugin) + "\" platform plugin is not installed" +
               packageOf(plugin);
    }
    if (startsWith(said, noX)) {
        return isSet(x11) ? "could not connect to the X display \"" + std::string(x11) + '"'
                          : "no X display is set (DISPLAY)";
    }
    if (startsWith(said, "Could not load the Qt platform plugin") ||
        startsWith(said, "This application failed to start") || said.empty()) {
        return {};
    }
    // Only the first line of any other message is kept, so that the result stays on one line.
    return said.substr(0, said.find('\n'));
}

std::string displayNamed(const char* x11, const char* wayland) {
    if (isSet(wayland) && isSet(x11)) {
        return "the Wayland display \"" + std::string(wayland) + "\" or the X display \"" + x11 +
               '"';
    }
    // describe has already returned when neither variable is set, so when wayland is not set here,
    // x11 is set.
    return isSet(wayland) ? "the Wayland display \"" + std::string(wayland) + '"'
                          : "the X display \"" + std::string(x11) + '"';
}

} // namespace

std::string NoWindowReason::describe(const std::string& program, std::string_view displayNeed,
                                     const std::vector<std::string>& qtSaid, const char* x11,
                                     const char* wayland) {
    if (!isSet(x11) && !isSet(wayland)) {
        std::string line =
            program + ": cannot open a window: no display is set (DISPLAY, WAYLAND_DISPLAY)";
        if (!displayNeed.empty()) {
            line += "; " + std::string(displayNeed);
        }
        return line;
    }
    std::vector<std::string> reasons;
    for (const std::string& said : qtSaid) {
        const std::string reason = reasonFrom(said, x11);
        // A message that Qt repeats, or two messages that give the same reason, add it only once.
        if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
            reasons.push_back(reason);
        }
    }
    std::string line = program + ": cannot open a window on " + displayNamed(x11, wayland);
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        // The first reason follows a colon after the display's name, and each later one follows a
        // semicolon.
        line += (i == 0 ? ": " : "; ") + reasons[i];
    }
    return line;
}
