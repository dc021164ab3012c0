/*
 * Declares the main window: its item ids and menu commands as enums marked with isItemIdEnum, its
 * controls, the items that side windows keep in sight, and its menu. Menu entries nest between
 * Popup and EndPopup markers. An Item may carry its keys and a phrase saying what it does. The
 * static_asserts check, at compile time, that command values differ and that an item with keys
 * also has that phrase.
 */
#pragma once

#include "platform/dialog/DialogTemplate.h"

// The main window, with its menu.

enum class MainId {
    Start = 1000,
    Guess = 1001,
    Bulls = 1004,
    Cows = 1005,
    Attempts = 1006,
    DigitCount = 1007,
};
template <> inline constexpr bool isItemIdEnum<MainId> = true;

// The commands run one after another from 32777. The commandsDiffer check catches two items given
// the same value.
enum class MainCommand {
    New = 32777,
    Settings = 32778,
    BestAttempts = 32779,
    Exit = 32780,
    About = 32781,
    GuessLog = 32782,
    HowToPlay = 32783,
    GiveUp = 32784,
    Hint = 32785,
    Statistics = 32786,
};
template <> inline constexpr bool isItemIdEnum<MainCommand> = true;

// The entry the main window appends to its system menu.
enum class MainSysCommand { About = 0x0010 };
template <> inline constexpr bool isItemIdEnum<MainSysCommand> = true;

namespace mainDialog {

// field is the style of every edit box: bordered, scrolling sideways and reached by Tab. The guess
// field adds StaticEdge.
constexpr Style field = Style::Border | Style::AutoHScroll | Style::TabStop;
constexpr Style edges = Style::ClientEdge | Style::StaticEdge | Style::ModalFrame;

// Guess comes first and Start second. A label names its field as its last member, as "Number :"
// does for MainId::Guess.
inline constexpr ControlTemplate controls[] = {
    {MainId::Guess, ControlKind::Edit, "", {81, 79, 60, 14}, field | Style::StaticEdge},
    {MainId::Start,
     ControlKind::PushButton,
     "&Strobe to start",
     {52, 109, 70, 17},
     Style::TabStop | Style::ClientEdge | Style::StaticEdge | Style::ModalFrame},
    {idStatic, ControlKind::Static, "Number :", {36, 83, 32, 8}, Style::AlignLeft, MainId::Guess},
    {MainId::Bulls, ControlKind::Edit, "", {20, 49, 20, 12}, field},
    {MainId::Cows, ControlKind::Edit, "", {80, 49, 20, 12}, field},
    {MainId::Attempts, ControlKind::Edit, "", {136, 49, 19, 12}, field},
    {idStatic, ControlKind::Static, "Bull :", {21, 40, 17, 8}, Style::AlignLeft, MainId::Bulls},
    {idStatic, ControlKind::Static, "Cow :", {80, 40, 19, 8}, Style::AlignLeft, MainId::Cows},
    {idStatic,
     ControlKind::Static,
     "Attempts :",
     {130, 40, 33, 8},
     Style::AlignLeft,
     MainId::Attempts},
    {MainId::DigitCount, ControlKind::Edit, "", {125, 12, 22, 12}, field},
    {idStatic,
     ControlKind::Static,
     "Number of Digits Selected :",
     {21, 14, 99, 9},
     Style::AlignLeft | Style::NoWordWrap,
     MainId::DigitCount},
    {idStatic, ControlKind::GroupBox, "", {6, 6, 171, 21}, Style::StaticEdge | Style::ModalFrame},
    {idStatic, ControlKind::GroupBox, "", {6, 27, 53, 47}, edges},
    {idStatic, ControlKind::GroupBox, "", {117, 27, 60, 47}, edges},
    {idStatic, ControlKind::GroupBox, "", {58, 27, 59, 47}, edges},
};

// What a window beside the main window never covers: the guess field, the button and the
// counters, where the game goes on.
inline constexpr ItemId keepInSight[] = {MainId::Guess, MainId::Start, MainId::Bulls, MainId::Cows,
                                         MainId::Attempts};

// An Item gives its label, its command, and optionally its keys and a phrase. A keys string may
// name two keys, as "Ctrl+N; F2" does.
inline constexpr MenuItemTemplate menu[] = {
    {MenuItemKind::Popup, "&Game"},
    {MenuItemKind::Item, "&New", MainCommand::New, "Ctrl+N; F2", "starts a game"},
    {MenuItemKind::Item, "&Give Up", MainCommand::GiveUp, "Ctrl+G",
     "gives up the game in progress: it ends unsolved, its secret is shown, and no best score "
     "is kept"},
    {MenuItemKind::Item, "&Hint", MainCommand::Hint, "Ctrl+H",
     "gives a hint for the game in progress in the guess log, without using an attempt; a game "
     "with a hint enters no best score"},
    {MenuItemKind::Separator},
    {MenuItemKind::Item, "Game &Settings", MainCommand::Settings},
    {MenuItemKind::Separator},
    {MenuItemKind::Item, "&Best Attempts", MainCommand::BestAttempts},
    {MenuItemKind::Item, "S&tatistics", MainCommand::Statistics},
    {MenuItemKind::Item, "Guess &Log", MainCommand::GuessLog, "Ctrl+L",
     "opens and closes the guess log, which takes the keyboard so that a screen reader reads "
     "its rows: the digits typed there go on with the guess in the main window"},
    {MenuItemKind::Separator},
    {MenuItemKind::Item, "E&xit", MainCommand::Exit, "Ctrl+Q", "quits"},
    {MenuItemKind::EndPopup},
    {MenuItemKind::Popup, "&Help"},
    {MenuItemKind::Item, "&About Zareduz", MainCommand::About, "F1", "opens About"},
    {MenuItemKind::Item, "How to &Play", MainCommand::HowToPlay},
    {MenuItemKind::EndPopup},
};

// Both checks run over the menu array while compiling, so a duplicate command or an unexplained
// key stops the build.
static_assert(commandsDiffer(menu), "two items of the menu share a command value");
static_assert(keysExplained(menu), "an item of the menu has keys without saying what they do");

} // namespace mainDialog

// Of the templates shown, only this one is Visible, is an AppWindow and has a menu. It uses a
// 12-point font where the dialogs use 8.
inline constexpr DialogTemplate mainDialogTemplate{
    "Zareduz",
    {184, 139},
    "System",
    12,
    Style::Visible | Style::Caption | Style::SystemMenu | Style::MinimizeBox | Style::MaximizeBox |
        Style::ModalFrame | Style::AppWindow,
    mainDialog::controls,
    mainDialog::menu,
};
