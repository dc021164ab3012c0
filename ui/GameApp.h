#pragma once

#include "platform/app/Application.h"
#include "scores/ScoreTable.h"
#include "ui/MainDialog.h"

#include <filesystem>
#include <string>

class SingleInstance;

// The program: runs the main window, and holds what lives as long as the process does. One game
// runs for each score file: a second start with the same file brings the running game to the
// front instead of opening another, which would overwrite the first one's results.
class GameApp : public Application {
public:
    GameApp();

    static constexpr const char* program = "zareduz";

    // The clock the main window seeds the random generator from; a test sets its own.
    void setClock(MainDialog::Clock clock) { clock_ = clock; }

protected:
    void InitInstance() override;

private:
    // Whether this start is the one that plays with the score file.
    bool claimScores(SingleInstance& instance, const std::filesystem::path& folder);
    static void sayWhyNotReachable(const SingleInstance& instance);

    ScoreTable scores_;
    std::string playerName_; // "Anonymous" after each initialization of the main window
    MainDialog::Clock clock_ = &MainDialog::currentTime;
};
