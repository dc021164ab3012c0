#include "engine/GuessLog.h"

#include <algorithm>

void GuessLog::observe(GameEvent event, const GameState& game) {
    switch (event) {
    case GameEvent::Started:
        start(game);
        break;
    case GameEvent::GuessScored:
        add(game);
        break;
    case GameEvent::Won:
        status_ = Status::Won;
        playing_ = false;
        break;
    case GameEvent::GivenUp:
        giveUp();
        break;
    case GameEvent::Ended:
        abandon();
        playing_ = false;
        if (status_ != Status::Unsolved) {
            clearRows();
            status_ = Status::NoGame;
        }
        break;
    case GameEvent::DigitCountChanged:
        if (playing_ && game.digitCount != digitCount_) {
            digitsChanged_ = true;
        }
        if (playing_) {
            playedDigits_ = game.digitCount;
        }
        break;
    }
}

// An unsolved game stays on show, with its secret, until the next game has its first guess. Its
// rows are counted no further: the new game may have another digit count.
void GuessLog::start(const GameState& game) {
    ++version_;
    uncounted_.clear();
    abandon();
    playing_ = true;
    secret_ = game.secretText;
    digitCount_ = game.digitCount;
    playedDigits_ = game.digitCount;
    digitsChanged_ = false;
    if (status_ != Status::Unsolved) {
        clearRows();
        status_ = Status::Playing;
    }
}

void GuessLog::abandon() {
    if (!playing_ || status_ != Status::Playing || entries_.empty()) {
        return;
    }
    status_ = Status::Unsolved;
    unsolvedSecret_ = GameState::secretAsRead(secret_, playedDigits_);
}

// A game given up shows its secret even before its first guess; rows still on show from an
// earlier unsolved game are not this game's.
void GuessLog::giveUp() {
    if (!playing_) {
        return;
    }
    if (status_ == Status::Unsolved) {
        clearRows();
    }
    status_ = Status::Unsolved;
    unsolvedSecret_ = GameState::secretAsRead(secret_, playedDigits_);
    playing_ = false;
}

void GuessLog::clearRows() {
    ++version_;
    entries_.clear();
    distinct_.clear();
    seen_.clear();
    left_.clear();
    distinctSeen_.clear();
    uncounted_.clear();
}

void GuessLog::add(const GameState& game) {
    if (status_ == Status::Unsolved) {
        clearRows();
    }
    status_ = Status::Playing;
    if (game.digitCount != digitCount_) {
        digitsChanged_ = true;
    }
    Entry entry{game.attempts, game.guessText, game.bulls, game.cows};
    if (!digitsChanged_) {
        entry.couldBeSecret = fitsEarlier(entry.guess, digitCount_, entries_);
    }
    // A guess typed again with its score tells nothing new: the count reads it once.
    const std::string key =
        entry.guess + '\0' + std::to_string(entry.bulls) + ':' + std::to_string(entry.cows);
    if (seen_.insert(key).second) {
        distinct_.push_back(entry);
    }
    // Rows after a change of the digit count are never counted: no count fits them all.
    if (!digitsChanged_) {
        uncounted_.push_back(entries_.size());
    }
    entries_.push_back(std::move(entry));
    left_.emplace_back();
    distinctSeen_.push_back(distinct_.size());
}

bool GuessLog::countPending() const {
    return !digitsChanged_ && !entries_.empty() && !uncounted_.empty() &&
           uncounted_.back() == entries_.size() - 1;
}

std::optional<std::uint64_t> GuessLog::possibleSecrets() const {
    if (digitsChanged_ || entries_.empty()) {
        return std::nullopt;
    }
    return left_.back();
}

std::optional<GuessLog::CountRequest> GuessLog::countRequest() const {
    if (uncounted_.empty()) {
        return std::nullopt;
    }
    const std::size_t row = uncounted_.back();
    const auto seen = static_cast<std::ptrdiff_t>(distinctSeen_[row]);
    return CountRequest{digitCount_,
                        std::vector<ScoredGuess>(distinct_.begin(), distinct_.begin() + seen), row,
                        version_};
}

bool GuessLog::settle(std::uint64_t version, std::size_t row, std::uint64_t possible) {
    const auto waiting = std::find(uncounted_.begin(), uncounted_.end(), row);
    if (version != version_ || waiting == uncounted_.end()) {
        return false;
    }
    uncounted_.erase(waiting);
    left_[row] = possible;
    return true;
}

bool GuessLog::fitsEarlier(std::string_view guess, std::uint32_t digitCount,
                           std::span<const Entry> earlier) {
    return std::all_of(earlier.begin(), earlier.end(), [&](const Entry& entry) {
        return GameState::score(guess, entry.guess, digitCount) ==
               GameState::Score{entry.bulls, entry.cows};
    });
}
