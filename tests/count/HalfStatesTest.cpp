#include "engine/count/HalfStates.h"
#include "engine/count/ScoreConstraints.h"
#include "tests/support/PlayedGames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Keys in a mixed radix are trusted without comparing bulls, so they must be given up as soon
// as the bases' product no longer fits: beyond 64 guesses of one bull the weights wrap to zero
// and some guesses' bulls would drop out of the key unseen.
TEST(HalfStatesTest, KeysAreExactOnlyWhileTheBasesFit) {
    const PlayedGames::Game& game = *std::find_if(
        PlayedGames::all().begin(), PlayedGames::all().end(),
        [](const PlayedGames::Game& g) { return g.style == PlayedGames::Style::OneBull; });
    const std::vector<GuessLog::Entry> record = PlayedGames::play(game, 10);
    ASSERT_GE(record.size(), 66u);

    const std::vector<GuessLog::Entry> first(record.begin(), record.begin() + 40);
    const ScoreConstraints few(10, first);
    ASSERT_EQ(few.bullGuessCount(), 40u);
    const HalfStates::BullKeyScheme fewScheme = HalfStates::bullKeySchemeFor(few);
    EXPECT_TRUE(fewScheme.exact);
    EXPECT_EQ(fewScheme.weights[39], std::uint64_t{1} << 39);

    const ScoreConstraints many(10, record);
    ASSERT_GE(many.bullGuessCount(), 66u);
    EXPECT_FALSE(HalfStates::bullKeySchemeFor(many).exact);
}
