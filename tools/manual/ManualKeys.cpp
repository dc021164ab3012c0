// Writes the manual page with the main window's keys in it: copies the page, putting in place
// of its line `.\" The menu's keys` an entry for every menu item with keys, so that the manual
// lists the keys the menu has, as How to Play does.
//   manual_keys PAGE_IN PAGE_OUT
#include "res/MainDialogTemplate.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view marker = ".\\\" The menu's keys";

// Text as roff takes it: a backslash is roff's escape, and a line that begins with a dot or an
// apostrophe would be read as a request.
bool appendRoff(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false; // the page is UTF-8, the menu's texts Windows-1252
        }
        out += c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    return true;
}

// ".BR Ctrl+N \", \" F2" for "Ctrl+N; F2", ".B Ctrl+G" for one key.
std::string keysLine(std::string_view keys) {
    const std::vector<std::string_view> each = keysOf(keys);
    std::string line;
    for (const std::string_view key : each) {
        line += (line.empty() ? "" : " \", \" ") + std::string(key);
    }
    return (each.size() == 1 ? ".B " : ".BR ") + line + '\n';
}

bool entries(std::string& out) {
    for (const MenuItemTemplate& item : mainDialog::menu) {
        if (item.kind == MenuItemKind::Item && item.keys[0] != '\0') {
            std::string does;
            if (!appendRoff(does, item.does)) {
                std::cerr << "manual_keys: not ASCII: " << item.does << '\n';
                return false;
            }
            out += ".TP\n" + keysLine(item.keys) +
                   (does[0] == '.' || does[0] == '\'' ? "\\&" : "") + does + '\n';
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: manual_keys PAGE_IN PAGE_OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string out;
    bool placed = false;
    for (std::string line; std::getline(in, line);) {
        if (line == marker) {
            if (!entries(out)) {
                return 1;
            }
            placed = true;
        } else {
            out += line + '\n';
        }
    }
    if (!in.eof() || !placed) {
        std::cerr << "manual_keys: " << argv[1]
                  << (placed ? " cannot be read\n" : " has no line " + std::string(marker) + '\n');
        return 1;
    }
    std::ofstream page(argv[2], std::ios::binary | std::ios::trunc);
    page << out;
    page.close();
    if (!page) {
        std::cerr << "manual_keys: " << argv[2] << " cannot be written\n";
        return 1;
    }
    return 0;
}
