#pragma once

#include "engine/GameEvent.h"
#include "engine/GameState.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageTable.h"
#include "platform/dialog/side/SideText.h"
#include "ui/GameTally.h"
#include "ui/GuessLogView.h"

#include <ctime>
#include <functional>
#include <string>
#include <utility>

class ScoreTable;

// The main window: the game's fields, its menu and the game flow.
class MainDialog : public Dialog {
public:
    // The seconds the random generator is seeded with at each initialization.
    using Clock = std::time_t (*)();
    static std::time_t currentTime() { return std::time(nullptr); }

    MainDialog(ScoreTable& scores, std::string& playerName, GameTally& tally,
               Clock clock = &currentTime);

    const GameState& game() const { return game_; }
    // Runs then whenever the score file has been read again after Best Attempts, which makes it
    // anew after a reset.
    void whenScoresReread(std::function<void()> then) { scoresReread_ = std::move(then); }

    bool onSessionEnd() override;

    // Where a minimized window draws its icon: centred, halves truncated toward zero.
    static Point minimizedIconPosition(Size client, Size icon);

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool handleMessage(Message& message) override;

private:
    void OnSysCommand(unsigned command);
    void OnPaint(PaintContext& dc);
    const IconResource* OnQueryDragIcon();
    void onGuessChanged();
    void onStartGame();
    void onGiveUp();
    void onHint();
    void onCloseBox();
    void onCharTyped(char character);
    void setPlaying(bool playing);
    void onBestAttempts();
    void onStatistics();
    void onSettings();
    void onExit();
    void onGuessLog();
    void onHowToPlay();
    void scoreGuess();
    void announceResult();
    void onCounted();
    void onCountSlow(std::uint64_t guess);
    void publish(GameEvent event);
    void resetToIdle();
    void runWinSequence();

    static const MessageEntry<MainDialog> messageTable[];

    GameState game_;
    GuessLogView logView_;
    SideText howToPlay_;
    ScoreTable& scores_;
    GameTally& tally_;
    std::string& playerName_;
    Clock clock_;
    std::function<void()> scoresReread_;
    // Started and neither won, given up nor ended by a re-initialization.
    bool playing_ = false;
    // A game in which the coach gave a hint does not enter the Hall of Fame.
    bool hinted_ = false;
    // The guesses scored in this window, and the one whose result a screen reader last heard.
    std::uint64_t scored_ = 0;
    std::uint64_t spoken_ = 0;
};
