#include "engine/GuessLog.h"
#include "engine/count/SecretCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// One thing the main window publishes: a start with its secret, a guess typed to its end, a
// change of digit count, or the end of the game.
struct Step {
    GameEvent event;
    std::string text = {}; // Started: the secret; GuessScored: the guess
    std::uint32_t digits = 4;
};

// What the status line tells: an unsolved game's secret, else the count of secrets possible.
struct Expected {
    GuessLog::Status status;
    std::size_t rows;
    std::string unsolvedSecret = {};
    std::optional<std::uint64_t> count = {};
};

GuessLog played(const std::vector<Step>& steps) {
    GuessLog log;
    GameState game;
    for (const Step& step : steps) {
        game.digitCount = step.digits;
        if (step.event == GameEvent::Started) {
            game.startGame(0);
            game.secretText = step.text;
        } else if (step.event == GameEvent::GuessScored) {
            game.guessText = step.text;
            game.scoreGuess();
        }
        log.observe(step.event, game);
        // The latest row's count, as the worker would give it, before the next step.
        if (log.countPending()) {
            const auto request = log.countRequest();
            log.settle(request->version, request->row,
                       SecretCounter::count(request->digitCount, request->record));
        }
    }
    return log;
}

} // namespace

TEST(GuessLogStatusTest, WhatTheLogShowsAfterEachWayAGameGoes) {
    const Step first{GameEvent::Started, "3580246899"};
    const Step second{GameEvent::Started, "1212121212"};
    const Step guess{GameEvent::GuessScored, "0853"};
    const Step givenUp{GameEvent::GivenUp};
    const struct {
        const char* what;
        std::vector<Step> steps;
        Expected expected;
    } cases[] = {
        {"a guess is counted", {first, guess}, {GuessLog::Status::Playing, 1, {}, 9}},
        {"a start after a game without a guess shows nothing of that game",
         {first, second},
         {GuessLog::Status::Playing, 0}},
        {"a start after a guess leaves that game unsolved, with its secret",
         {first, guess, second},
         {GuessLog::Status::Unsolved, 1, "3580"}},
        {"the first guess of the next game clears the unsolved one",
         {first, guess, second, guess},
         {GuessLog::Status::Playing, 1, {}, 1296}},
        {"given up before a guess", {first, givenUp}, {GuessLog::Status::Unsolved, 0, "3580"}},
        {"given up after a guess",
         {first, guess, givenUp},
         {GuessLog::Status::Unsolved, 1, "3580"}},
        {"given up while an earlier game's rows are on show",
         {first, guess, second, givenUp},
         {GuessLog::Status::Unsolved, 0, "1212"}},
        {"given up after a change of digit count: the secret as the game reads it now",
         {first, guess, {GameEvent::DigitCountChanged, {}, 5}, givenUp},
         {GuessLog::Status::Unsolved, 1, "35802"}},
        {"left after a change of digit count: the same",
         {first, guess, {GameEvent::DigitCountChanged, {}, 6}, second},
         {GuessLog::Status::Unsolved, 1, "358024"}},
        {"ended by Best Attempts, which sets 4 digits unannounced: the same",
         {first, guess, {GameEvent::DigitCountChanged, {}, 5}, {GameEvent::Ended}},
         {GuessLog::Status::Unsolved, 1, "35802"}},
        {"no count once the digit count changed in the game",
         {first, {GameEvent::DigitCountChanged, {}, 5}, {GameEvent::GuessScored, "35802", 5}},
         {GuessLog::Status::Playing, 1}},
    };
    for (const auto& c : cases) {
        const GuessLog log = played(c.steps);
        EXPECT_EQ(log.status(), c.expected.status) << c.what;
        EXPECT_EQ(log.entries().size(), c.expected.rows) << c.what;
        if (log.status() == GuessLog::Status::Unsolved) {
            EXPECT_EQ(log.unsolvedSecret(), c.expected.unsolvedSecret) << c.what;
        } else {
            EXPECT_EQ(log.possibleSecrets(), c.expected.count) << c.what;
        }
    }
}

// What a hint reads is the game in progress alone: a game left unsolved stays on show until the
// next game's first guess, but a hint before that guess knows nothing of it.
TEST(GuessLogStatusTest, TheRecordIsTheGameInProgressOnly) {
    const Step first{GameEvent::Started, "3580246899"};
    const Step second{GameEvent::Started, "1212121212"};
    const Step guess{GameEvent::GuessScored, "0853"};
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::size_t rows;
        std::size_t record;
    } cases[] = {
        {"the game's own guesses, a repeat read once", {first, guess, guess}, 2, 1},
        {"a start after a guess", {first, guess, second}, 1, 0},
        {"a start after a game given up", {first, guess, {GameEvent::GivenUp}, second}, 1, 0},
        {"a start of another digit count", {first, guess, {GameEvent::Started, "12121", 5}}, 1, 0},
        {"the next game's first guess", {first, guess, second, guess}, 1, 1},
    };
    for (const auto& c : cases) {
        const GuessLog log = played(c.steps);
        EXPECT_EQ(log.entries().size(), c.rows) << c.what;
        EXPECT_EQ(log.record().size(), c.record) << c.what;
    }
}

// A count answers the row it was asked for: one that comes back after a later guess still fills
// its own row, while one from before a new game is dropped.
TEST(GuessLogStatusTest, ALateCountFillsItsOwnRowButNoRowOfALaterGame) {
    GameState game;
    GuessLog log;
    const auto start = [&](const char* secret) {
        game.startGame(0);
        game.secretText = secret;
        log.observe(GameEvent::Started, game);
    };
    const auto guess = [&](const char* text) {
        game.guessText = text;
        game.scoreGuess();
        log.observe(GameEvent::GuessScored, game);
        return *log.countRequest();
    };
    start("3580246899");
    const GuessLog::CountRequest first = guess("0853");
    const GuessLog::CountRequest second = guess("3581");
    EXPECT_EQ(second.row, 1u);
    EXPECT_EQ(second.record.size(), 2u);
    EXPECT_TRUE(log.settle(first.version, first.row, 9)) << "a guess came after it";
    EXPECT_EQ(log.countAfter(0), 9u);
    EXPECT_FALSE(log.possibleSecrets().has_value()) << "the latest row's count is still to come";
    EXPECT_TRUE(log.countPending());
    EXPECT_FALSE(log.settle(first.version, first.row, 9)) << "a row is counted once";

    start("1212121212");
    guess("0853");
    EXPECT_FALSE(log.settle(first.version, first.row, 9)) << "a new game with as many guesses";
    EXPECT_FALSE(log.settle(second.version, second.row, 1)) << "a new game";
    const GuessLog::CountRequest latest = *log.countRequest();
    EXPECT_EQ(latest.record.size(), 1u);
    EXPECT_TRUE(log.settle(latest.version, latest.row, 1296));
    EXPECT_EQ(log.possibleSecrets(), 1296u);
    EXPECT_FALSE(log.countRequest().has_value()) << "nothing more to count";
}

// Guesses typed faster than they are counted: the latest row is asked for first, then the rows
// it overtook, newest first, each with the guesses up to it; after a change of the digit count
// only the rows before it are counted.
TEST(GuessLogStatusTest, TheLatestRowIsCountedFirstThenTheRowsItOvertook) {
    GameState game;
    game.startGame(0);
    game.secretText = "3580246899";
    GuessLog log;
    log.observe(GameEvent::Started, game);
    for (const char* text : {"0853", "0853", "1234", "5678"}) {
        game.guessText = text;
        game.scoreGuess();
        log.observe(GameEvent::GuessScored, game);
    }
    game.digitCount = 5;
    log.observe(GameEvent::DigitCountChanged, game);
    game.guessText = "35802";
    game.scoreGuess();
    log.observe(GameEvent::GuessScored, game);
    EXPECT_FALSE(log.countPending()) << "the latest row has no count to wait for";

    const struct {
        std::size_t row;
        std::size_t distinctGuesses; // 0853 typed twice is read once
    } expected[] = {{3, 3}, {2, 2}, {1, 1}, {0, 1}};
    for (const auto& next : expected) {
        const auto request = log.countRequest();
        ASSERT_TRUE(request.has_value()) << next.row;
        EXPECT_EQ(request->row, next.row);
        EXPECT_EQ(request->digitCount, 4u);
        EXPECT_EQ(request->record.size(), next.distinctGuesses) << next.row;
        EXPECT_TRUE(log.settle(request->version, request->row, 100 + request->row));
    }
    EXPECT_FALSE(log.countRequest().has_value());
    EXPECT_EQ(log.countAfter(2), 102u);
    EXPECT_FALSE(log.countAfter(4).has_value());
    EXPECT_FALSE(log.possibleSecrets().has_value());
}
