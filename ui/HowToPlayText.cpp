#include "ui/HowToPlayText.h"

#include "res/HowToPlayTemplate.h"
#include "res/MainDialogTemplate.h"

#include <string_view>

namespace {

// "Ctrl+N; F2" as "Ctrl+N or F2".
std::string spoken(std::string_view keys) {
    std::string text;
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t end = std::min(keys.find(';', start), keys.size());
        std::string_view key = keys.substr(start, end - start);
        while (key.starts_with(' ')) {
            key.remove_prefix(1);
        }
        text += (text.empty() ? "" : " or ") + std::string(key);
        start = end + 1;
    }
    return text;
}

} // namespace

std::string keyList(std::span<const MenuItemTemplate> menu) {
    std::string list;
    for (const MenuItemTemplate& item : menu) {
        if (item.kind == MenuItemKind::Item && item.keys[0] != '\0') {
            list += (list.empty() ? "" : "; ") + spoken(item.keys) + ' ' + item.does;
        }
    }
    return list;
}

SideText::Look howToPlayLook() {
    static const std::string text =
        std::string(howToPlay::look.text) + keyList(mainDialog::menu) + "; " + howToPlay::otherKeys;
    SideText::Look look = howToPlay::look;
    look.text = text.c_str();
    return look;
}
