#pragma once

#include <string>
#include <vector>

// A row of a side list, Windows-1252 texts.
struct SideRow {
    std::vector<std::string> cells; // one per column, as shown
    std::string spoken;             // what a screen reader says for the row
};
