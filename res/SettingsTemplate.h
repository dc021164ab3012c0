/*
 * Declares the Game Settings dialog: OK, Cancel and seven radio buttons for 4 to 10 digits in a
 * group box, plus accelerators that pick a button by its digit key. SettingsId runs from 1008 for
 * four digits to 1014 for ten, so a count n maps to FirstChoice + n - 4.
 */
#pragma once

#include "platform/dialog/DialogTemplate.h"

// Game Settings: the choice of how many digits the secret has.

// The choices for 4 to 10 digits, in order.
enum class SettingsId {
    // Example: 7 digits give 1008 + 3 = 1011, which is Seven.
    FirstChoice = 1008,
    Five = 1009,
    Six = 1010,
    Seven = 1011,
    Eight = 1012,
    Nine = 1013,
    Ten = 1014,
};
template <> inline constexpr bool isItemIdEnum<SettingsId> = true;

namespace settingsDialog {

constexpr Style choice = Style::LeftText;

// Only the first choice carries Style::Group, starting the one group that all seven radio buttons
// share. LeftText puts each button's text to its left.
inline constexpr ControlTemplate controls[] = {
    {idOk, ControlKind::DefPushButton, "OK", {106, 87, 50, 14}, Style::TabStop},
    {idCancel, ControlKind::PushButton, "Cancel", {23, 86, 50, 14}, Style::TabStop},
    {SettingsId::FirstChoice,
     ControlKind::RadioButton,
     "4",
     {37, 26, 20, 10},
     choice | Style::Group},
    {SettingsId::Five, ControlKind::RadioButton, "5", {37, 40, 20, 10}, choice},
    {SettingsId::Six, ControlKind::RadioButton, "6", {37, 54, 20, 10}, choice},
    {SettingsId::Seven, ControlKind::RadioButton, "7", {37, 70, 20, 10}, choice},
    {SettingsId::Eight, ControlKind::RadioButton, " 8", {98, 25, 24, 10}, choice},
    {SettingsId::Nine, ControlKind::RadioButton, "9", {101, 43, 21, 10}, choice},
    {SettingsId::Ten, ControlKind::RadioButton, "10", {97, 61, 25, 10}, choice},
    {idStatic, ControlKind::GroupBox, "Number Size", {7, 7, 164, 100}},
};

// Each digit key picks its choice as a click would; 0 stands for 10.
inline constexpr AcceleratorTemplate accelerators[] = {
    {"4", SettingsId::FirstChoice}, {"5", SettingsId::Five},  {"6", SettingsId::Six},
    {"7", SettingsId::Seven},       {"8", SettingsId::Eight}, {"9", SettingsId::Nine},
    {"0", SettingsId::Ten},
};

} // namespace settingsDialog

inline constexpr DialogTemplate settingsTemplate{
    "Zareduz Settings",
    {178, 114},
    "MS Sans Serif",
    8,
    Style::Caption | Style::SystemMenu | Style::ModalFrame,
    settingsDialog::controls,
    {},
    settingsDialog::accelerators,
};
