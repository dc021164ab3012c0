#pragma once

#include <string>

// A row of a list control: its cells as shown, separated by tabs, and what a screen reader says
// for it. Texts are Windows-1252.
struct ListRow {
    std::string shown;
    std::string spoken;
};
