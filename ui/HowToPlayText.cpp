/*
 * Builds How to Play from the rules followed by the main menu's keys. spoken joins one item's keys
 * with "or", and keyList joins the items with "; ".
 */
#include "ui/HowToPlayText.h"

#include "res/HowToPlayTemplate.h"
#include "res/MainDialogTemplate.h"

#include <string_view>

namespace {

// "Ctrl+N; F2" as "Ctrl+N or F2".
std::string spoken(std::string_view keys) {
    std::string text;
    for (const std::string_view key : keysOf(keys)) {
        text += (text.empty() ? "" : " or ") + std::string(key);
    }
    return text;
}

} // namespace

std::string keyList(std::span<const MenuItemTemplate> menu) {
    std::string list;
    for (const MenuItemTemplate& item : menu) {
        // Leaves out separators and any item whose keys are empty.
        if (item.kind == MenuItemKind::Item && item.keys[0] != '\0') {
            list += (list.empty() ? "" : "; ") + spoken(item.keys) + ' ' + item.does;
        }
    }
    return list;
}

SideText::Look howToPlayLook() {
    // Static, so the c_str pointer stored in look stays valid after the return; it is built on the
    // first call.
    static const std::string text =
        std::string(howToPlay::look.text) + keyList(mainDialog::menu) + "; " + howToPlay::otherKeys;
    SideText::Look look = howToPlay::look;
    look.text = text.c_str();
    return look;
}
