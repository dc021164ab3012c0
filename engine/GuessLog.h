#pragma once

#include "engine/GameEvent.h"
#include "engine/GameState.h"
#include "engine/ScoredGuess.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The guesses of the game in progress, of the game just won, or of the game left unsolved, in
// the order they were scored, with what they tell about the secret. A plain value type that
// follows the game through its events; the guess log's view only shows it.
class GuessLog {
public:
    using Entry = ScoredGuess;

    enum class Status { NoGame, Playing, Won, Unsolved };

    void observe(GameEvent event, const GameState& game);

    // Whether the guess, taken as the secret, would have scored every earlier entry as it was
    // scored; one that would not is a guess the player could have known was not the secret.
    static bool fitsEarlier(std::string_view guess, std::uint32_t digitCount,
                            std::span<const Entry> earlier);

    // What a count of the secrets still possible needs, to be counted on any thread: the digit
    // count and each distinct scored guess once, and which state of the log it answers.
    struct CountRequest {
        std::uint32_t digitCount;
        std::vector<ScoredGuess> record;
        std::uint64_t version;
    };
    // The count the latest guess asks for; none once it is known, and none after a change of
    // the digit count in mid-game.
    std::optional<CountRequest> countRequest() const;
    // The answer to a request; dropped when the log has changed since, as a newer guess makes
    // an older count worthless. Returns whether it was taken.
    bool settle(std::uint64_t version, std::uint64_t possible);
    // Counts here and now, when the latest guess asks for it; returns whether it counted.
    bool settleCount();
    bool countPending() const { return countPending_; }
    // Whether the count means anything: not after a change of the digit count in mid-game.
    bool counted() const { return !digitsChanged_; }
    std::optional<std::uint64_t> possibleSecrets() const { return possible_; }

    Status status() const { return status_; }
    // The distinct scored guesses of the game, as the count reads them.
    const std::vector<ScoredGuess>& record() const { return distinct_; }
    std::uint32_t digitCount() const { return digitCount_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The secret of the game shown as unsolved, as many digits as that game had.
    const std::string& unsolvedSecret() const { return unsolvedSecret_; }

private:
    void start(const GameState& game);
    void add(const GameState& game);
    void abandon();
    void giveUp();
    void clearRows();

    Status status_ = Status::NoGame;
    std::vector<Entry> entries_;
    // The rows as the count reads them: each guess with its score once, in the order first seen.
    std::vector<ScoredGuess> distinct_;
    std::unordered_set<std::string> seen_;
    bool playing_ = false;
    std::string secret_;
    std::uint32_t digitCount_ = GameState::minDigits;
    bool digitsChanged_ = false;
    bool countPending_ = false;
    // Changes with every guess and every new game, so that a late count is never taken for a
    // later state of the same length.
    std::uint64_t version_ = 0;
    std::optional<std::uint64_t> possible_;
    std::string unsolvedSecret_;
};
