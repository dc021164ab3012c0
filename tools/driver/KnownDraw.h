#pragma once

#include "res/MainDialogTemplate.h"
#include "tools/driver/UiDriver.h"

#include <QString>
#include <QWidget>

#include <cstdlib>

// Seeds the random generator so that its next draw picks secret n of the 64 (n = 2 gives
// 3580246899), which makes a game's secret known in advance.
inline void seedNextDraw(unsigned n) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if ((static_cast<unsigned>(std::rand()) & 63u) == n) {
            std::srand(seed);
            return;
        }
    }
}

// Starts a game with secret n in the main window, types the guesses into its guess field and
// waits for the Hall of Fame that the win opens.
inline UiDriver::Until winKnownGame(UiDriver& ui, QWidget* main, const QString& typed,
                                    unsigned n = 2) {
    ui.post([n] { seedNextDraw(n); });
    ui.click(UiDriver::control(main, MainId::Start));
    ui.click(UiDriver::control(main, MainId::Guess));
    ui.type(UiDriver::control(main, MainId::Guess), typed);
    return ui.dialog("Zareduz Hall Of Fame");
}
