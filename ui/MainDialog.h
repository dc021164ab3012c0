#pragma once

#include "engine/GameState.h"
#include "engine/GuessLog.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageTable.h"
#include "ui/GuessLogWindow.h"

#include <string>

class ScoreTable;

// The main window: the game's fields, its menu and the game flow.
class MainDialog : public Dialog {
public:
    MainDialog(ScoreTable& scores, std::string& playerName);

    const GameState& game() const { return game_; }

    // Where a minimized window draws its icon: centred, halves truncated toward zero.
    static Point minimizedIconPosition(Size client, Size icon);

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool handleMessage(Message& message) override;

private:
    void OnSysCommand(unsigned command);
    void OnPaint(PaintContext& dc);
    const IconResource* OnQueryDragIcon();
    void onGuessChanged();
    void onStartGame();
    void onBestAttempts();
    void onSettings();
    void onAbout();
    void onExit();
    void onGuessLog();
    void scoreGuess();
    void runWinSequence();

    static const MessageEntry<MainDialog> messageTable[];

    GameState game_;
    GuessLog log_;
    GuessLogWindow logWindow_;
    ScoreTable& scores_;
    std::string& playerName_;
};
