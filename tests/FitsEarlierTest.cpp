/*
 * Checks GuessLog::fitsEarlier, which says whether a candidate secret would have earned each guess
 * in a record its recorded bulls and cows. It checks hand-worked records, and it checks that
 * SecretCounter::count agrees with a brute-force tally over all four-digit candidates. It also
 * plays each recorded ten-digit game with real scores and requires its secret to fit and the count
 * to be at least one.
 */
#include "engine/GuessLog.h"
#include "engine/count/SecretCounter.h"
#include "tests/support/PlayedGames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Record = std::vector<GuessLog::Entry>;

// Only guess, bulls and cows vary in these records; the leading field is left 0.
GuessLog::Entry entry(const std::string& guess, std::uint32_t bulls, std::uint32_t cows) {
    return {0, guess, bulls, cows};
}

} // namespace

TEST(FitsEarlierTest, FittingEarlierIsWhatTheCountCounts) {
    const Record record = PlayedGames::scoredAgainst("3580246899", {"3333", "0853", "12a5"}, 4);
    std::uint64_t fitting = 0;
    for (std::uint32_t value = 0; value < 10'000; ++value) {
        // Adding 10000 and dropping the leading 1 zero-pads to four digits, so 7 becomes 10007 and
        // then 0007, covering 0000 to 9999.
        std::string guess = std::to_string(value + 10'000).substr(1);
        fitting += GuessLog::fitsEarlier(guess, 4, record) ? 1 : 0;
    }
    EXPECT_EQ(fitting, SecretCounter::count(4, record));
    EXPECT_GT(fitting, 0u);
}

TEST(FitsEarlierTest, FittingEarlierChecksEveryEarlierScore) {
    const Record earlier = {entry("3333", 1, 3), entry("1234", 0, 1)};
    EXPECT_TRUE(GuessLog::fitsEarlier("3580", 4, earlier));
    EXPECT_TRUE(GuessLog::fitsEarlier("3333", 4, {}));
    EXPECT_FALSE(GuessLog::fitsEarlier("3380", 4, earlier)) << "two bulls for 3333";
    EXPECT_FALSE(GuessLog::fitsEarlier("5806", 4, earlier)) << "no bull for 3333";
    EXPECT_FALSE(GuessLog::fitsEarlier("3581", 4, earlier)) << "a second cow for 1234";
    EXPECT_TRUE(GuessLog::fitsEarlier("35a0", 4, Record{entry("3580", 3, 0)}))
        << "a letter matches nothing, as in the game";
    EXPECT_FALSE(GuessLog::fitsEarlier("35a0", 4, Record{entry("0853", 0, 4)}))
        << "the letter is no cow";
}

TEST(FitsEarlierTest, TheSecretOfAPlayedTenDigitGameAlwaysFits) {
    for (const PlayedGames::Game& game : PlayedGames::all()) {
        if (game.style == PlayedGames::Style::MadeUpScores) {
            continue;
        }
        const Record record = PlayedGames::play(game, 10);
        const std::string secret = PlayedGames::secretOf(game, 10);
        EXPECT_TRUE(GuessLog::fitsEarlier(secret, 10, record)) << game.name;
        EXPECT_GE(SecretCounter::count(10, record), 1u) << game.name;
    }
}
