#pragma once

#include <cstdint>
#include <string>

// A bar of a bar chart control: its height and the label under it (Windows-1252).
struct ChartBar {
    std::string label;
    std::uint64_t value = 0;
};
