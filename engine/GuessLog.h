#pragma once

#include "engine/GameEvent.h"
#include "engine/GameState.h"
#include "engine/ScoredGuess.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

    // Counts the secrets still possible, when the latest guess asks for it. Kept apart from
    // observe because at ten digits it takes some milliseconds, which the counters shown after
    // a guess should not wait for. Returns whether it counted.
    bool settleCount();
    // Whether the count means anything: not after a change of the digit count in mid-game.
    bool counted() const { return !digitsChanged_; }
    std::optional<std::uint64_t> possibleSecrets() const { return possible_; }

    Status status() const { return status_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The secret of the game shown as unsolved, as many digits as that game had.
    const std::string& unsolvedSecret() const { return unsolvedSecret_; }

private:
    void start(const GameState& game);
    void add(const GameState& game);
    void abandon();
    void giveUp();

    Status status_ = Status::NoGame;
    std::vector<Entry> entries_;
    bool playing_ = false;
    std::string secret_;
    std::uint32_t digitCount_ = GameState::minDigits;
    bool digitsChanged_ = false;
    bool countPending_ = false;
    std::optional<std::uint64_t> possible_;
    std::string unsolvedSecret_;
};
