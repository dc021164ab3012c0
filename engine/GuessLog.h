#pragma once

#include "engine/GameEvent.h"
#include "engine/GameState.h"
#include "engine/ScoredGuess.h"

#include <cstddef>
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

    // What a count of the secrets still possible after one row needs, to be counted on any
    // thread: the digit count and each distinct scored guess up to that row once, which row, and
    // which rows it answers.
    struct CountRequest {
        std::uint32_t digitCount;
        std::vector<ScoredGuess> record;
        std::size_t row;
        std::uint64_t version;
    };
    // The count the log waits for: the latest row's first, as it is said with the result, then
    // those of earlier rows that a later guess overtook, newest first. None for the rows after
    // a change of the digit count in mid-game.
    std::optional<CountRequest> countRequest() const;
    // The answer to a request, taken as that row's count unless the rows have been cleared or a
    // new game started since. Returns whether it was taken.
    bool settle(std::uint64_t version, std::size_t row, std::uint64_t possible);
    // Whether the count of the latest row is still to come.
    bool countPending() const;
    // Whether the count means anything: not after a change of the digit count in mid-game.
    bool counted() const { return !digitsChanged_; }
    // The secrets still possible after the latest row.
    std::optional<std::uint64_t> possibleSecrets() const;
    // The secrets still possible after a row, once its count has arrived.
    std::optional<std::uint64_t> countAfter(std::size_t row) const { return left_.at(row); }
    // Changes whenever the rows are cleared or a new game starts, and only then: a row of the
    // same version is the same row.
    std::uint64_t version() const { return version_; }

    Status status() const { return status_; }
    // The distinct scored guesses of the game, as the count reads them; none while the rows on
    // show are those of an earlier game left unsolved, so that a hint before this game's first
    // guess reads nothing of that game.
    std::span<const ScoredGuess> record() const {
        return status_ == Status::Unsolved ? std::span<const ScoredGuess>() : distinct_;
    }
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
    // The digit count the game is played with now: a change in mid-game moves it from
    // digitCount_, and its end reads the secret with it, as the game's own message does.
    std::uint32_t playedDigits_ = GameState::minDigits;
    bool digitsChanged_ = false;
    // Per row, the count after it, and how many of the distinct guesses it had seen.
    std::vector<std::optional<std::uint64_t>> left_;
    std::vector<std::size_t> distinctSeen_;
    // The rows whose count is still to come, oldest first.
    std::vector<std::size_t> uncounted_;
    std::uint64_t version_ = 0;
    std::string unsolvedSecret_;
};
