#pragma once

#include "platform/dialog/Application.h"
#include "scores/ScoreTable.h"
#include "ui/MainDialog.h"

#include <string>

// The program: runs the main window, and holds what lives as long as the process does.
class GameApp : public Application {
public:
    GameApp();

    // The clock the main window seeds the random generator from; a test sets its own.
    void setClock(MainDialog::Clock clock) { clock_ = clock; }

protected:
    void InitInstance() override;

private:
    ScoreTable scores_;
    std::string playerName_; // "Anonymous" after each initialization of the main window
    MainDialog::Clock clock_ = &MainDialog::currentTime;
};
