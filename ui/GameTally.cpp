/*
 * Turns game events into at most one statistics record per game, using the states Idle, Started
 * and Counting. finish is the only way to record, and it records only from Counting. record writes
 * through StatisticsFile::change and turns each FileError into a message. notice_ holds what the
 * player is to be told until takeNotice. failure_ keeps the latest failure for endSession, even
 * after the once-per-run notice has been used.
 */
#include "ui/GameTally.h"

#include "platform/file/FileError.h"
#include "res/Strings.h"

#include <utility>

GameTally::GameTally(std::optional<std::filesystem::path> folder) {
    if (folder) {
        file_.emplace(std::move(*folder));
    }
}

void GameTally::observe(GameEvent event, const GameState& game) {
    switch (event) {
    case GameEvent::Started:
        // A start that comes while a game is counting ends that game as abandoned before the state
        // is reset.
        finish(FinishedGame::End::Abandoned, 0);
        state_ = State::Started;
        hinted_ = false;
        // A win stays readable until the next start.
        lastWon_.reset();
        break;
    case GameEvent::GuessScored:
        // Only the first scored guess captures the digit count. A game begun at 4 digits stays at
        // 4 even if the count changes later.
        if (state_ == State::Started) {
            state_ = State::Counting;
            digitCount_ = game.digitCount;
        }
        break;
    case GameEvent::Won:
        finish(FinishedGame::End::Won, game.attempts);
        break;
    case GameEvent::GivenUp:
        finish(FinishedGame::End::GivenUp, 0);
        break;
    case GameEvent::Ended:
        finish(FinishedGame::End::Abandoned, 0);
        break;
    case GameEvent::DigitCountChanged:
        break; // a game goes on counting under the digit count it had
    }
}

// Any end of a game that counts is its one end: whatever comes after it until the next start
// finds nothing to count.
void GameTally::finish(FinishedGame::End end, std::uint32_t attempts) {
    // Ending from Idle or Started records nothing: giving up before any guess leaves the
    // statistics as they were.
    const bool counts = state_ == State::Counting;
    state_ = State::Idle;
    if (!counts) {
        return;
    }
    // Every end but a win passes 0 attempts.
    const FinishedGame game{digitCount_, end, attempts, hinted_};
    if (end == FinishedGame::End::Won) {
        lastWon_ = game;
    }
    record(game);
}

void GameTally::record(const FinishedGame& game) {
    // Cleared so that after this call failure_ tells only of this write.
    failure_.reset();
    if (!file_) {
        return;
    }
    try {
        const StatisticsFile::Reading reading =
            file_->change([&game](Statistics& statistics) { statistics.add(game); });
        if (reading.setAside) {
            notice_ = setAsideNotice(*file_, *reading.setAside);
        }
    } catch (const FileError& error) {
        fail(error.what());
    }
}

// Every failure of the file is told in the same words, the first of a run only.
void GameTally::fail(const std::string& why) {
    // failure_ is refreshed on every failure, but notice_ is set only by the first one.
    failure_ = std::string(statisticsNotKept) + why + std::string(statisticsGoOn);
    if (!failed_) {
        failed_ = true;
        notice_ = failure_;
    }
}

std::optional<std::string> GameTally::endSession(const GameState& game) {
    failure_.reset();
    observe(GameEvent::Ended, game);
    // exchange hands over the failure of this end alone and leaves failure_ empty.
    return std::exchange(failure_, std::nullopt);
}

GameTally::Reading GameTally::read() {
    if (!file_) {
        return {};
    }
    try {
        StatisticsFile::Reading reading = file_->read();
        if (reading.setAside) {
            notice_ = setAsideNotice(*file_, *reading.setAside);
        }
        return {std::move(reading.statistics), std::nullopt};
    } catch (const FileError& error) {
        fail(error.what());
        // A failed read gives empty statistics together with the reason.
        return {{}, error.reason()};
    }
}

std::optional<std::string> GameTally::takeNotice() {
    return std::exchange(notice_, std::nullopt);
}

std::string GameTally::setAsideNotice(const StatisticsFile& file,
                                      const std::filesystem::path& aside) {
    return std::string(statisticsNotUnderstood) + file.path().string() +
           std::string(statisticsKeptAs) + aside.string() + std::string(statisticsAfresh);
}
