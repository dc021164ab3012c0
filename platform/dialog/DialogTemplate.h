#pragma once

#include "platform/dialog/Geometry.h"
#include "platform/dialog/ItemId.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Dialogs, menus and icons described as plain data, the way a resource script describes them.
// Positions and sizes are in dialog units.

enum class ControlKind {
    Edit,
    PushButton,
    DefPushButton,
    Static,
    GroupBox,
    RadioButton,
    Icon,
    ListBox,  // one-line rows of cells in columns, one of them current
    BarChart, // bars of whole numbers, with their labels under them
};

// Style flags of a control or a dialog. The flags marked "nothing to do" are kept so that the
// templates can say what they say; each has no counterpart here for the reason given.
enum class Style : std::uint32_t {
    None = 0,
    TabStop = 1u << 0,
    Group = 1u << 1,    // starts a group, such as the buttons of one radio choice
    LeftText = 1u << 2, // a radio button's text stands on its left
    Border = 1u << 3,
    AutoHScroll = 1u << 4, // nothing to do: every edit field here scrolls sideways
    AlignLeft = 1u << 5,   // nothing to do: left aligned and word wrapped is a text's default
    NoWordWrap = 1u << 6,
    AlignCenter = 1u << 7,
    AlignRight = 1u << 8,
    Disabled = 1u << 9,
    NoPrefix = 1u << 10,   // '&' is shown as it is
    StaticEdge = 1u << 11, // a thin sunken edge around the control
    ClientEdge = 1u << 12, // a deep sunken edge around the control
    // On a dialog: nothing to do, the window manager draws every frame. On a control: a raised
    // edge around it, outside its other edges.
    ModalFrame = 1u << 20,
    // Dialog styles.
    Caption = 1u << 16,
    SystemMenu = 1u << 17,
    MinimizeBox = 1u << 18,
    MaximizeBox = 1u << 19, // the window can be maximized; its controls keep their places
    AppWindow = 1u << 21,   // a top-level window of its own, with a task bar entry
    Visible = 1u << 22,     // nothing to do: a dialog is shown by its modal run
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool hasStyle(Style set, Style flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// An icon in several sizes, each an XPM image, and optionally the same design as an SVG document
// for every other size.
struct IconResource {
    const char* name; // what assistive technology calls the picture
    // The size an icon control and a minimized window show it at.
    static constexpr int shownSize = 32;

    std::span<const char* const* const> images;
    const char* scalable = nullptr;
};

struct ControlTemplate {
    ItemId id;
    ControlKind kind;
    const char* text; // Windows-1252
    Rect rect;
    Style style = Style::None;
    ItemId labelFor = {};               // a static text: the field it labels
    const IconResource* icon = nullptr; // the picture of an icon control
    // A list's column edges, from its left: cell k of a row stands centred between edges k - 1
    // (0 for the first) and k. A row's cells are separated by tabs.
    std::span<const int> columns = {};
};

enum class MenuItemKind { Popup, Item, Separator, EndPopup };

struct MenuItemTemplate {
    MenuItemKind kind;
    const char* text = "";
    ItemId id = {};
    // The keys that choose the item from anywhere in the window, shown beside it, written as
    // in "Ctrl+N; F2".
    const char* keys = "";
    // What the keys do, for the lists of keys that a player reads, as in "starts a game": the
    // lists are made from the menu, so that a key is written down once.
    const char* does = "";
};

// Whether every item of a menu sends a command of its own: an enum that gives two commands one
// value compiles, and the second item would then do what the first does.
template <std::size_t N> constexpr bool commandsDiffer(const MenuItemTemplate (&menu)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (menu[i].kind == MenuItemKind::Item && menu[j].kind == MenuItemKind::Item &&
                menu[i].id == menu[j].id) {
                return false;
            }
        }
    }
    return true;
}

// An item's keys one by one: "Ctrl+N; F2" as "Ctrl+N" and "F2".
inline std::vector<std::string_view> keysOf(std::string_view keys) {
    std::vector<std::string_view> each;
    for (std::size_t start = 0; start < keys.size();) {
        const std::size_t end = std::min(keys.find(';', start), keys.size());
        std::string_view key = keys.substr(start, end - start);
        key.remove_prefix(std::min(key.find_first_not_of(' '), key.size()));
        each.push_back(key);
        start = end + 1;
    }
    return each;
}

// Whether every item with keys says what they do: an item without would be left out of the
// lists of keys.
template <std::size_t N> constexpr bool keysExplained(const MenuItemTemplate (&menu)[N]) {
    for (const MenuItemTemplate& item : menu) {
        if (item.kind == MenuItemKind::Item && item.keys[0] != '\0' && item.does[0] == '\0') {
            return false;
        }
    }
    return true;
}

// A key that works anywhere in the dialog: it clicks the dialog's button with that id, or sends
// the command with that id. The keys are written as in "Ctrl+N" or "F1".
struct AcceleratorTemplate {
    const char* keys;
    ItemId id;
};

struct DialogTemplate {
    const char* caption;
    Size size;
    const char* fontFace;
    int fontPoints;
    Style style;
    std::span<const ControlTemplate> controls;
    std::span<const MenuItemTemplate> menu = {};
    std::span<const AcceleratorTemplate> accelerators = {};
};
