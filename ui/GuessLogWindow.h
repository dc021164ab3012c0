#pragma once

#include "platform/dialog/ListWindow.h"

class Dialog;
class GuessLog;

// The guess log's window: opened and closed from the main window's menu, it lists the scored
// guesses of the game and says how the game stands.
class GuessLogWindow {
public:
    GuessLogWindow();

    void toggle(Dialog& beside);
    void show(const GuessLog& log);

private:
    ListWindow list_;
};
