#pragma once

#include "engine/GameEvent.h"
#include "engine/GameState.h"
#include "stats/FinishedGame.h"
#include "stats/StatisticsFile.h"

#include <filesystem>
#include <optional>
#include <string>

// Follows the main window's games and adds each to the player's statistics as it ends: won,
// given up, or abandoned by whatever ends it otherwise. A game counts from its first scored
// guess, under the digit count it had then. A file that fails, to read or to write, never stops
// the game: the player is told once per run, or each time a file that could not be understood is
// kept aside.
class GameTally {
public:
    struct Reading {
        Statistics statistics;
        // Why the file could not be read, in the system's encoding; the statistics are empty.
        std::optional<std::string> failure;
    };

    // Without a folder the statistics are off.
    explicit GameTally(std::optional<std::filesystem::path> folder);

    void observe(GameEvent event, const GameState& game);
    // The session ends: the game in progress counts as abandoned. Returns what could not be
    // kept, said or not before: no box will show it, so the caller must say it elsewhere.
    std::optional<std::string> endSession(const GameState& game);
    // The statistics as the file holds them now: another game may have added to them.
    Reading read();
    // The game in progress had a hint: a win counts as won, but not as a best or in the average.
    void markHinted() { hinted_ = true; }

    // Null when the statistics are off.
    StatisticsFile* file() { return file_ ? &*file_ : nullptr; }
    // The attempts of the game just won, while no other has started, and its digit count.
    const std::optional<FinishedGame>& lastWon() const { return lastWon_; }
    // What the player is to be told of the file since the last call, in the system's encoding.
    std::optional<std::string> takeNotice();

    // The message for a file kept aside.
    static std::string setAsideNotice(const StatisticsFile& file,
                                      const std::filesystem::path& aside);

private:
    enum class State {
        Idle,     // no game, or one that has ended
        Started,  // a game with no scored guess yet: it does not count
        Counting, // a game that counts, not ended yet
    };

    void finish(FinishedGame::End end, std::uint32_t attempts);
    void record(const FinishedGame& game);
    void fail(const std::string& why);

    std::optional<StatisticsFile> file_;
    State state_ = State::Idle;
    std::uint32_t digitCount_ = 0;
    bool hinted_ = false;
    std::optional<FinishedGame> lastWon_;
    bool failed_ = false; // a failure of the file has been told
    std::optional<std::string> notice_;
    std::optional<std::string> failure_; // the latest, for endSession
};
