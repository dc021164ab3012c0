#pragma once

#include "platform/dialog/Application.h"
#include "scores/ScoreTable.h"

#include <string>

// The program: runs the main window, and holds what lives as long as the process does.
class GameApp : public Application {
public:
    GameApp();

protected:
    void InitInstance() override;

private:
    ScoreTable scores_;
    std::string playerName_; // "Anonymous" after each initialization of the main window
};
