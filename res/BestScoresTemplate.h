/*
 * Builds the Best Scores dialog at compile time: the fixed labels, the group box and the OK
 * button, then an attempts cell and a name cell for each of 21 records, then Reset Scores. Each
 * cell's id follows from its record's index. The 21 records are seven digit counts, 4 to 10, times
 * the three ranks that the label texts name, Best, Very Good and Good.
 */
#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <array>

// The table of best scores: an attempts cell and a name cell for each of the 21
// records, in table order.

enum class BestScoresId {
    // Example: record 2 has its attempts at 1034 and its name at 1035. The last record, 20, ends
    // at 1071, clear of ResetScores at 1027.
    FirstCell = 1030, // attempts of record k at FirstCell + 2k, its name at FirstCell + 2k + 1
    ResetScores = 1027,
};
template <> inline constexpr bool isItemIdEnum<BestScoresId> = true;

namespace bestScoresDialog {

inline constexpr int recordCount = 21;

// Where each record's attempts cell stands; its name cell is 28 units to the right.
inline constexpr Point cellPositions[recordCount] = {
    {96, 28},  {95, 37},  {95, 46},  {96, 59},  {95, 68},  {95, 77},  {97, 91},
    {96, 100}, {96, 109}, {96, 124}, {95, 133}, {95, 142}, {96, 155}, {95, 164},
    {95, 173}, {97, 186}, {96, 194}, {96, 204}, {97, 218}, {96, 226}, {96, 236},
};

// Each digit count takes three lines, then a blank one. The blank line matches the wider gap
// between groups of cells, as from y 46 to y 59.
inline constexpr const char* labelsFourToEight = "\t   Best\n4Digits :    Very Good\n\t   Good\n\n"
                                                 "\t   Best\n5Digits :    Very Good\n\t   Good\n\n"
                                                 "\t   Best\n6Digits :    Very Good\n\t   Good\n\n"
                                                 "\t   Best\n7Digits :    Very Good\n\t   Good\n\n"
                                                 "\t   Best\n8Digits :    Very Good\n\t   Good";
inline constexpr const char* labelsNineAndTen = "\t   Best\n9Digits :    Very Good\n\t   Good\n\n"
                                                "\t   Best\n10Digits:   Very Good\n\t   Good";

constexpr BestScoresId attemptsCell(int k) {
    return static_cast<BestScoresId>(static_cast<int>(BestScoresId::FirstCell) + 2 * k);
}
constexpr BestScoresId nameCell(int k) {
    return static_cast<BestScoresId>(static_cast<int>(BestScoresId::FirstCell) + 2 * k + 1);
}

constexpr auto makeControls() {
    // Five fixed controls, two per record and the Reset button make 5 + 42 + 1 = 48 entries.
    // Record k's attempts cell sits at index 5 + 2k.
    std::array<ControlTemplate, 5 + 2 * recordCount + 1> c{};
    c[0] = {idOk, ControlKind::DefPushButton, "&OK", {134, 252, 50, 12}, Style::TabStop};
    c[1] = {idStatic, ControlKind::Static, labelsFourToEight, {13, 29, 73, 156}, Style::AlignLeft};
    c[2] = {idStatic, ControlKind::Static, labelsNineAndTen, {13, 187, 78, 60}, Style::AlignLeft};
    c[3] = {idStatic, ControlKind::GroupBox, "Master Minds", {7, 7, 193, 257}};
    c[4] = {
        idStatic, ControlKind::Static, " Attempts   |    Name", {83, 16, 99, 10}, Style::AlignLeft};
    for (int k = 0; k < recordCount; ++k) {
        const Point at = cellPositions[k];
        c[5 + 2 * k] = {
            attemptsCell(k), ControlKind::Static, "999", {at.x, at.y, 21, 8}, Style::AlignLeft};
        // NoPrefix, so that an '&' in a player's name is shown as typed rather than taken as a
        // mnemonic.
        c[6 + 2 * k] = {nameCell(k),
                        ControlKind::Static,
                        "Anonymous",
                        {at.x + 28, at.y, 55, 8},
                        Style::AlignLeft | Style::NoPrefix};
    }
    c.back() = {BestScoresId::ResetScores,
                ControlKind::PushButton,
                "&Reset Scores",
                {23, 251, 52, 13},
                Style::TabStop | Style::ClientEdge};
    return c;
}

inline constexpr auto controls = makeControls();

// The frame around the table's texts: row labels, column header and cells.
inline constexpr Rect table = {7, 7, 193, 257};

} // namespace bestScoresDialog

inline constexpr DialogTemplate bestScoresTemplate{
    "Zareduz Best Scores",
    {207, 271},
    "MS Sans Serif",
    8,
    Style::Caption | Style::SystemMenu | Style::ModalFrame,
    bestScoresDialog::controls,
};
