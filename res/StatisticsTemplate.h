#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <array>

// The statistics: a row per digit count under the column titles, and the chart of the won
// games of the row that has the keyboard.

enum class StatisticsId {
    Rows = 1072,
    ChartLabel = 1073,
    Chart = 1074,
    Note = 1075,
    ResetStatistics = 1076,
};
template <> inline constexpr bool isItemIdEnum<StatisticsId> = true;

namespace statisticsDialog {

// The table's columns: their titles, a line or two each, and the right edge of each from the
// list's left. The titles stand over the list's cells, centred alike.
struct ColumnTitle {
    const char* upper; // "" for a title of one line
    const char* lower;
};
inline constexpr ColumnTitle titles[] = {
    {"", "Digits"}, {"", "Played"},  {"", "Won"},           {"", "Win %"},
    {"", "Best"},   {"", "Average"}, {"Current", "streak"}, {"Longest", "streak"},
};
inline constexpr int columns[] = {22, 50, 74, 100, 124, 156, 190, 224};
inline constexpr int columnCount = 8;
inline constexpr int twoLineTitles = 2;
static_assert(std::size(titles) == columnCount && std::size(columns) == columnCount);

inline constexpr Rect list = {6, 38, 224, 66};

inline constexpr std::size_t controlCount = 7 + columnCount + twoLineTitles;

// The column titles, from index next of c on: a line or two over each column of the list.
constexpr void addTitles(std::array<ControlTemplate, controlCount>& c, std::size_t next) {
    int left = 0;
    for (int k = 0; k < columnCount; ++k) {
        const int width = columns[k] - left;
        if (titles[k].upper[0] != '\0') {
            c[next++] = {idStatic,
                         ControlKind::Static,
                         titles[k].upper,
                         {list.x + left, 20, width, 8},
                         Style::AlignCenter | Style::NoPrefix};
        }
        c[next++] = {idStatic,
                     ControlKind::Static,
                     titles[k].lower,
                     {list.x + left, 28, width, 8},
                     Style::AlignCenter | Style::NoPrefix};
        left = columns[k];
    }
}

constexpr auto makeControls() {
    std::array<ControlTemplate, controlCount> c{};
    c[0] = {idStatic,       ControlKind::Static, "&Games by digit count:",
            {6, 7, 140, 8}, Style::AlignLeft,    StatisticsId::Rows};
    c[1] = {StatisticsId::Rows, ControlKind::ListBox, "", list,
            Style::TabStop | Style::Border | Style::Group};
    c[1].columns = columns;
    c[2] = {StatisticsId::ChartLabel,           ControlKind::Static, "", {6, 110, 224, 8},
            Style::AlignLeft | Style::NoPrefix, StatisticsId::Chart};
    c[3] = {StatisticsId::Chart, ControlKind::BarChart, "No game won yet", {6, 120, 224, 64}};
    c[4] = {StatisticsId::ResetStatistics,
            ControlKind::PushButton,
            "&Reset Statistics",
            {6, 208, 70, 14},
            Style::TabStop};
    c[5] = {idOk, ControlKind::DefPushButton, "OK", {180, 208, 50, 14}, Style::TabStop};
    // Why nothing is counted, or what counts.
    c[6] = {StatisticsId::Note,
            ControlKind::Static,
            "",
            {6, 188, 224, 16},
            Style::AlignLeft | Style::NoPrefix};
    addTitles(c, 7);
    return c;
}

inline constexpr auto controls = makeControls();

} // namespace statisticsDialog

inline constexpr DialogTemplate statisticsTemplate{
    "Zareduz Statistics",
    {236, 230},
    "MS Sans Serif",
    8,
    Style::Caption | Style::SystemMenu | Style::ModalFrame,
    statisticsDialog::controls,
};
