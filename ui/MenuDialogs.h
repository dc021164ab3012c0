#pragma once

#include "platform/dialog/ItemId.h"
#include "res/MainDialogTemplate.h"
#include "ui/AboutDialog.h"

// The dialogs of the main window's menu in one table, read by the main window, by the window
// tests, by the screenshot tool and by the screen reader's transcript, so that a new dialog is
// one row here and not one in each.
struct MenuDialog {
    // Constructs the dialog and runs it to its end.
    using Run = void (*)();

    const char* menu; // the popup and the item, as the menu shows them
    const char* item;
    const char* keys;    // the item's keys as the menu shows them, "" for none
    const char* caption; // the opened dialog's, by which the tests find it
    const char* picture; // its screenshot: docs/screenshots/PICTURE.png
    ItemId command;
    // How the main window opens it; ownHandler for a dialog with more around its run, which
    // MainDialog's message table opens.
    Run run;
    // What a screen reader finds in it: a line per control, as tests/ui/AccessibilityTest.cpp
    // describes them, sorted; ownTest for a dialog that a test of its own reads.
    const char* accessible;
    // What the screen reader Orca says as it opens, an utterance a line, as
    // tools/a11y/orca-transcript.sh prints them; ownSteps for a dialog whose utterances the
    // transcript's own steps expect.
    const char* heard;
};

// The whole run of a dialog that shows its template's texts and closes: nothing goes in or out.
template <class D> void runModal() {
    D dialog;
    dialog.doModal();
}

namespace menuDialog {

inline constexpr MenuDialog::Run ownHandler = nullptr;
inline constexpr const char* ownTest = nullptr;
inline constexpr const char* ownSteps = nullptr;

} // namespace menuDialog

// In the order the screenshot tool pictures them, after a won game.
inline constexpr MenuDialog menuDialogs[] = {
    {"&Game", "&Best Attempts", "", "Zareduz Best Scores", "best-scores", MainCommand::BestAttempts,
     menuDialog::ownHandler, menuDialog::ownTest, menuDialog::ownSteps},
    {"&Game", "S&tatistics", "", "Zareduz Statistics", "statistics", MainCommand::Statistics,
     menuDialog::ownHandler,
     R"(Button "OK"
Button "Reset Statistics"
Chart "Won games of 4 digits by attempts:" labelled by StaticText
List "Games by digit count:"
ListItem "10 digits: not played yet"
ListItem "4 digits: not played yet"
ListItem "5 digits: not played yet"
ListItem "6 digits: not played yet"
ListItem "7 digits: not played yet"
ListItem "8 digits: not played yet"
ListItem "9 digits: not played yet"
StaticText "A game counts once its first guess is scored; giving up or leaving it ends a streak."
StaticText "Average"
StaticText "Best"
StaticText "Current"
StaticText "Digits"
StaticText "Games by digit count:" labels List
StaticText "Longest"
StaticText "Played"
StaticText "Win %"
StaticText "Won games of 4 digits by attempts:" labels Chart
StaticText "Won"
StaticText "streak"
StaticText "streak")",
     "Zareduz Statistics dialog A game counts once its first guess is scored; giving up or "
     "leaving it ends a streak.\n"
     "Games by digit count:\n"
     "List with 7 items."},
    {"&Game", "Game &Settings", "", "Zareduz Settings", "settings", MainCommand::Settings,
     menuDialog::ownHandler,
     R"(Button "Cancel"
Button "OK"
Grouping "Number Size"
RadioButton " 8"
RadioButton "10"
RadioButton "4" checked
RadioButton "5"
RadioButton "6"
RadioButton "7"
RadioButton "9")",
     "Zareduz Settings dialog."},
    {"&Help", "&About Zareduz", "F1", "About zareduz", "about", MainCommand::About,
     &runModal<AboutDialog>,
     R"(Button "OK"
Graphic "Zareduz"
StaticText "Free software under the MIT licence"
StaticText "Rules: man 6 zareduz"
StaticText "Written by the Zareduz developers"
StaticText "Zareduz Version 1.0")",
     "About zareduz dialog Zareduz Version 1.0 Free software under the MIT licence Written by the "
     "Zareduz developers Rules: man 6 zareduz."},
};
