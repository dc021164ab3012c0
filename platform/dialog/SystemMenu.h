/*
 * Keeps, in order, the separators and command items a dialog appends to its system menu; contains
 * looks only at items and skips separators.
 */
#pragma once

#include "platform/dialog/ItemId.h"

#include <string>
#include <vector>

// The entries a dialog adds to its window's system menu, after the standard ones.
class SystemMenu {
public:
    struct Entry {
        bool separator;
        int command;
        std::string text; // Windows-1252
    };

    // A separator carries command 0 and no text.
    void appendSeparator() { entries_.push_back({true, 0, {}}); }
    // Duplicate commands are kept, and contains reports a command if any item has it.
    void appendItem(ItemId command, std::string text) {
        entries_.push_back({false, command.value, std::move(text)});
    }
    bool contains(ItemId command) const {
        for (const Entry& entry : entries_) {
            if (!entry.separator && entry.command == command.value) {
                return true;
            }
        }
        return false;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
