#pragma once

#include "engine/GameEvent.h"
#include "engine/GuessLog.h"
#include "platform/app/Worker.h"
#include "platform/dialog/ItemId.h"
#include "platform/dialog/side/SideList.h"
#include "ui/GameCoach.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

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
    // Follows the game; a scored guess starts the count of the secrets it leaves, on a thread
    // of its own, so that the next keys are taken at once.
    void observe(GameEvent event, const GameState& game);
    // Runs once the count of the latest guess is known.
    void onCounted(std::function<void()> counted) { counted_ = std::move(counted); }
    // Whether the count of the latest guess is still to come.
    bool counting() const { return log_.countPending(); }
    // The count of the latest guess here and now: for a winning guess, which leaves one secret
    // and is counted at once.
    void countNow();
    // The status says "counting..." while the count takes longer than a player waits unawares.
    void showCounting();
    // The latest guess in words, with the count of secrets it leaves once that is known:
    // "Attempt 3: 0 bulls, 4 cows. 12 secrets still possible."
    std::string latestResult() const;
    // The count alone, as it follows a result said without it: "12 secrets still possible."
    std::string latestCount() const;
    using Spoken = std::function<void(const std::string&)>;
    // Opens the log if it is closed and shows a hint for the game in progress under its status,
    // once the coach has it: shown learns of it then, and spoken hears it. The first hint of a
    // game adds that the game no longer enters the Hall of Fame. A guess scored while the hint is
    // worked out has it worked out again, with that guess; a hint that comes after its game has
    // ended is dropped.
    void hint(Dialog& beside, std::span<const ItemId> keepInSight, std::function<void()> shown,
              Spoken spoken);

private:
    void show();
    void requestCount();
    void followCoach(GameEvent event, const GameState& game);
    void askHint();
    void showHint(std::string lines, std::string said, const Spoken& spoken);
    void counted(std::uint64_t version, std::size_t row, std::uint64_t possible);
    // A row's count in its cell and its sentence, once it has arrived.
    void showCount(std::size_t row);
    std::string foot() const;

    GuessLog log_;
    SideList list_;
    // The count on its way: which rows, and which row of them.
    using Asked = std::pair<std::uint64_t, std::size_t>;
    std::optional<Asked> asked_;
    bool countingShown_ = false;
    std::function<void()> counted_;
    // The coach's lines under the status, for the game shown: the latest hint, and how many
    // attempts the coach needs once the game has ended.
    std::string hintLines_;
    std::string coachLine_;
    // The secret whose replay coachLine_ tells of or is being worked out for: a line that came in
    // for an earlier game must not pass for the one left unsolved now.
    std::string coachSecret_;
    bool hinted_ = false;
    // The hint being worked out: who learns of it and who hears it.
    struct HintAsked {
        std::function<void()> shown;
        Spoken spoken;
    };
    std::optional<HintAsked> hintAsked_;
    GameCoach coach_;
    // Last, so that it goes first: no result arrives once the rest of the view is going.
    Worker worker_;
};
