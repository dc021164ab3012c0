#include "engine/count/Coach.h"
#include "bench/HardRecords.h"
#include "engine/GameState.h"
#include "engine/count/SecretCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Record = std::vector<ScoredGuess>;

ScoredGuess entry(const std::string& guess, std::uint32_t bulls, std::uint32_t cows) {
    return {0, guess, bulls, cows};
}

bool fits(const std::string& secret, const Record& record) {
    const auto digits = static_cast<std::uint32_t>(secret.size());
    return std::all_of(record.begin(), record.end(), [&](const ScoredGuess& e) {
        return GameState::score(secret, e.guess, digits) == GameState::Score{e.bulls, e.cows};
    });
}

std::string digitsOf(std::uint32_t number, std::uint32_t digits) {
    std::string text(digits, '0');
    for (std::uint32_t i = digits; i-- > 0; number /= 10) {
        text[i] = static_cast<char>('0' + number % 10);
    }
    return text;
}

// Every string of `digits` digits that fits the record, by the game's own scoring.
std::vector<std::string> possibleSecrets(const Record& record, std::uint32_t digits) {
    std::vector<std::string> possible;
    const auto strings = static_cast<std::uint32_t>(std::pow(10, digits));
    for (std::uint32_t number = 0; number < strings; ++number) {
        const std::string candidate = digitsOf(number, digits);
        if (fits(candidate, record)) {
            possible.push_back(candidate);
        }
    }
    return possible;
}

struct Ranking {
    std::string best;
    double averageLeft = 0;
    std::size_t tied = 0; // the strings of the least sum
};

// The best guess's rule played out with the game's scoring: for every string, the sum over its
// scores of the squared number of possible secrets that give it.
Ranking rankAllGuesses(const Record& record) {
    const std::vector<std::string> possible = possibleSecrets(record, 4);
    const std::set<std::string> possibleSet(possible.begin(), possible.end());
    std::uint64_t least = ~std::uint64_t{0};
    std::vector<std::string> tied;
    for (std::uint32_t number = 0; number < 10'000; ++number) {
        const std::string guess = digitsOf(number, 4);
        std::array<std::uint64_t, 25> groups{}; // by 5 * bulls + cows
        for (const std::string& secret : possible) {
            const GameState::Score score = GameState::score(secret, guess, 4);
            ++groups[5 * score.bulls + score.cows];
        }
        std::uint64_t sum = 0;
        for (const std::uint64_t size : groups) {
            sum += size * size;
        }
        if (sum < least) {
            tied.clear();
            least = sum;
        }
        tied.insert(tied.end(), sum == least ? 1 : 0, guess);
    }
    const auto possibleTie = std::find_if(
        tied.begin(), tied.end(), [&](const std::string& s) { return possibleSet.contains(s); });
    return {possibleTie != tied.end() ? *possibleTie : tied.front(),
            static_cast<double>(least) / static_cast<double>(possible.size()), tied.size()};
}

} // namespace

// Each case names the string the rule picks, found apart from this code, and how many strings
// share its sum, so that each tie rule is seen at work.
TEST(CoachTest, BestGuessFollowsTheRuleAndItsTies) {
    struct Case {
        const char* why;
        Record record;
        const char* best;
        std::size_t tied;
    };
    const Case cases[] = {
        {"one secret left: every string ties, the secret beats the smaller 0000",
         {entry("0123", 0, 0), entry("4568", 0, 0), entry("9999", 0, 0)},
         "7777",
         10'000},
        {"two left: both tie with smaller strings that split them too; the smaller of the two",
         {entry("0123", 0, 0), entry("4569", 0, 0), entry("7788", 2, 2), entry("7888", 3, 1)},
         "7878",
         3'400},
        {"four left, split apart only by strings none of them is: the smallest",
         {entry("0123", 0, 0), entry("4569", 0, 0), entry("7788", 2, 2)},
         "0778",
         128},
        {"294 left, none of them among the best",
         {entry("0123", 0, 2), entry("4567", 0, 2)},
         "1006",
         48},
        {"126 left, two best",
         {entry("0123", 0, 2), entry("4567", 0, 2), entry("8901", 0, 1)},
         "2414",
         2},
        {"other characters, a short guess and a repeated row",
         {entry("0123", 0, 0), entry("45?6", 0, 1), entry("45?6", 0, 1), entry("78", 0, 1),
          entry("9x9x", 0, 0)},
         "6667",
         4},
    };
    for (const Case& c : cases) {
        const Ranking ranking = rankAllGuesses(c.record);
        ASSERT_EQ(ranking.tied, c.tied) << c.why;
        ASSERT_EQ(ranking.best, c.best) << c.why;
        const std::optional<Coach::Advice> advice = Coach::bestGuess(c.record);
        ASSERT_TRUE(advice.has_value()) << c.why;
        EXPECT_EQ(advice->guess, c.best) << c.why;
        EXPECT_DOUBLE_EQ(advice->averageLeft, ranking.averageLeft) << c.why;
    }
}

// Worked out over the fifteen shapes of a four-digit string, every one as likely when nothing is
// known: two digits alike and two others leave 15,972,956 / 10,000 secrets on average.
TEST(CoachTest, BestFirstGuess) {
    const std::optional<Coach::Advice> advice = Coach::bestGuess({});
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->guess, "0012");
    EXPECT_DOUBLE_EQ(advice->averageLeft, 1597.2956);
}

TEST(CoachTest, NothingWhenNoSecretFits) {
    struct Case {
        const char* why;
        std::uint32_t digits;
        Record record;
    };
    const Case cases[] = {
        {"one guess scored two ways", 4, {entry("1234", 1, 1), entry("1234", 0, 2)}},
        {"a digit four times is four cows or none", 4, {entry("1111", 0, 1)}},
        {"ten digits, a guess scored two ways",
         10,
         {entry("3094158726", 3, 3), entry("5790142386", 2, 4), entry("3094158726", 2, 4)}},
    };
    std::mt19937_64 generator(1);
    for (const Case& c : cases) {
        if (c.digits == Coach::searchDigits) {
            EXPECT_FALSE(Coach::bestGuess(c.record).has_value()) << c.why;
        }
        EXPECT_FALSE(Coach::drawPossible(c.digits, c.record, generator).has_value()) << c.why;
    }
}

// Each possible secret drawn as often, by Pearson's chi-square against the brute-force list: the
// draws are seeded, so the statistic is the same on every run, and a draw that favoured some
// secrets would exceed the bound of its 0.1 % tail (Wilson and Hilferty's approximation).
TEST(CoachTest, DrawsEachPossibleSecretAsOftenAtFourAndFiveDigits) {
    struct Case {
        std::uint32_t digits;
        Record record;
        std::size_t possible;
    };
    const Case cases[] = {
        {4, {entry("0123", 0, 2), entry("4567", 0, 2), entry("2468", 0, 0)}, 24},
        {5,
         {entry("01234", 1, 2), entry("56789", 0, 2), entry("13579", 2, 1), entry("02468", 0, 2)},
         43},
    };
    std::mt19937_64 generator(20240613);
    for (const Case& c : cases) {
        const std::vector<std::string> possible = possibleSecrets(c.record, c.digits);
        ASSERT_EQ(possible.size(), c.possible);
        constexpr std::size_t perSecret = 30;
        std::map<std::string, std::size_t> drawn;
        for (std::size_t k = 0; k < perSecret * possible.size(); ++k) {
            ++drawn[Coach::drawPossible(c.digits, c.record, generator).value()];
        }
        double chiSquare = 0;
        for (const std::string& secret : possible) {
            const double off = static_cast<double>(drawn[secret]) - perSecret;
            chiSquare += off * off / perSecret;
        }
        EXPECT_EQ(drawn.size(), possible.size()) << "a drawn string no secret";
        const double freedom = static_cast<double>(possible.size() - 1);
        const double shape = 2 / (9 * freedom);
        EXPECT_LT(chiSquare, freedom * std::pow(1 - shape + 3.09 * std::sqrt(shape), 3))
            << c.digits << " digits";
    }
}

// At ten digits, on records that cost the count the most: every draw fits every row, and where
// few secrets are left, the draws find each of them.
TEST(CoachTest, TenDigitDrawsFitHardRecords) {
    using Kind = HardRecords::Kind;
    struct Case {
        Kind kind;
        const char* name;
        std::size_t draws;
    };
    const Case cases[] = {
        {Kind::WorstThreeDigits, "two left", 16},
        {Kind::SearchedOneLeft, "one left", 3},
        {Kind::OneGuessRepeated, "billions left", 10},
    };
    std::mt19937_64 generator(7);
    for (const Case& c : cases) {
        const Record& record = HardRecords::get(c.kind);
        std::set<std::string> drawn;
        for (std::size_t k = 0; k < c.draws; ++k) {
            const std::string secret = Coach::drawPossible(10, record, generator).value();
            EXPECT_TRUE(fits(secret, record)) << c.name << ": " << secret;
            drawn.insert(secret);
        }
        const std::uint64_t left = SecretCounter::count(10, record);
        EXPECT_EQ(drawn.size(), std::min<std::uint64_t>(left, c.draws)) << c.name;
    }
}

class CoachReplayTest : public testing::TestWithParam<std::string> {};

// The coach plays with its own hints: at four digits each guess is the best guess after the ones
// before, beyond that each is a secret those guesses allow.
TEST_P(CoachReplayTest, ReplayIsTheSameGameEveryTimeAndEndsAtTheSecret) {
    const std::string secret = GetParam();
    const auto digits = static_cast<std::uint32_t>(secret.size());
    const Record game = Coach::replay(secret);
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(game.back().guess, secret);
    for (std::size_t k = 0; k < game.size(); ++k) {
        const ScoredGuess& e = game[k];
        const Record before(game.begin(), game.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_EQ(e.attempt, k + 1);
        EXPECT_EQ(GameState::score(secret, e.guess, digits), (GameState::Score{e.bulls, e.cows}));
        EXPECT_TRUE(k + 1 == game.size() || e.guess != secret) << "found at " << k + 1;
        EXPECT_EQ(e.couldBeSecret, fits(e.guess, before)) << e.guess;
        if (digits == Coach::searchDigits) {
            EXPECT_EQ(e.guess, Coach::bestGuess(before).value().guess) << "attempt " << k + 1;
        } else {
            EXPECT_TRUE(e.couldBeSecret) << e.guess;
        }
    }
    if (digits == Coach::searchDigits) {
        return; // each guess the best guess after the ones before: nothing else to vary
    }
    const Record again = Coach::replay(secret);
    ASSERT_EQ(again.size(), game.size());
    for (std::size_t k = 0; k < game.size(); ++k) {
        EXPECT_EQ(again[k].guess, game[k].guess) << "attempt " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(FourSixAndTenDigits, CoachReplayTest,
                         testing::Values("0012", "7350", "000000", "735046", "3439742066"));

TEST(CoachTest, RefusesWhatIsNoSecret) {
    for (const char* secret : {"", "123", "12a4", "12345678901"}) {
        EXPECT_THROW(Coach::replay(secret), std::invalid_argument) << secret;
    }
    std::mt19937_64 generator(1);
    EXPECT_THROW(Coach::drawPossible(0, {}, generator), std::invalid_argument);
    EXPECT_THROW(Coach::drawPossible(SecretCounter::maxDigits + 1, {}, generator),
                 std::invalid_argument);
}
