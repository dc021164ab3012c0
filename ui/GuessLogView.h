#pragma once

#include "engine/GameEvent.h"
#include "engine/GuessLog.h"
#include "platform/dialog/ItemId.h"
#include "platform/dialog/side/SideList.h"

#include <span>
#include <string>

class Dialog;
class GameState;

// The guess log's view: opened and closed from the main window's menu, it follows the game's
// events, lists the scored guesses and says how the game stands and how many secrets are
// still possible.
class GuessLogView {
public:
    GuessLogView();

    // Opens the log beside a dialog, never over the controls named, or closes it.
    void toggle(Dialog& beside, std::span<const ItemId> keepInSight);
    void observe(GameEvent event, const GameState& game);
    // The latest guess in words with the count of secrets it leaves, for a screen reader:
    // "Attempt 3: 0 bulls, 4 cows. 12 secrets still possible."
    std::string latestResult();

private:
    void show();

    GuessLog log_;
    SideList list_;
};
