/*
 * Checks SecretCounter's counts of the secrets a guess record leaves, both in total and split by
 * the digit at a position. Each count is compared with brute force, which tries every string and
 * scores it with GameState::score. The records cover played games at one to six digits, written
 * records with odd guesses, hand-counted totals and long runs of repeats. Ten-digit records are
 * narrowed to few digits or to one secret so the enumeration stays small.
 */
#include "engine/count/SecretCounter.h"
#include "engine/GameState.h"
#include "tests/support/PlayedGames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Record = std::vector<GuessLog::Entry>;

// Bulls alone first: they turn most strings away at a fraction of the cost of a full score,
// which matters in the sanitized builds.
std::uint32_t bulls(const std::string& secret, const std::string& guess) {
    // Only positions both strings have are compared, so a guess shorter or longer than the secret
    // still gets a bull count.
    std::uint32_t same = 0;
    for (std::size_t i = 0; i < secret.size() && i < guess.size(); ++i) {
        same += secret[i] == guess[i] ? 1 : 0;
    }
    return same;
}

bool fits(const std::string& secret, const Record& record, std::uint32_t digits) {
    for (const GuessLog::Entry& entry : record) {
        // A bull mismatch rejects the string before the full score is computed; a string passes
        // only if every entry's score matches.
        if (bulls(secret, entry.guess) != entry.bulls) {
            return false;
        }
        if (GameState::score(secret, entry.guess, digits) !=
            GameState::Score{entry.bulls, entry.cows}) {
            return false;
        }
    }
    return true;
}

// Every string of `digits` characters drawn from `alphabet` that fits the record, scored by the
// game itself.
template <class Visit>
void forEachFitting(const Record& record, std::uint32_t digits, const std::string& alphabet,
                    const Visit& visit) {
    // The odometer holds each position's alphabet index, with position 0 turning fastest: with
    // alphabet "01" and two digits the order is 00, 10, 01, 11. At zero digits the empty string is
    // checked once and the loop ends, so bruteForce counts it.
    std::vector<std::size_t> odometer(digits, 0);
    std::string candidate(digits, alphabet[0]);
    for (;;) {
        if (fits(candidate, record, digits)) {
            visit(candidate);
        }
        std::size_t i = 0;
        // Carry step: a wheel that wraps resets to alphabet[0] and moves the next one on. When the
        // last wheel wraps, the enumeration is done.
        while (i < digits && ++odometer[i] == alphabet.size()) {
            odometer[i] = 0;
            candidate[i] = alphabet[0];
            ++i;
        }
        if (i == digits) {
            return;
        }
        candidate[i] = alphabet[odometer[i]];
    }
}

std::uint64_t bruteForce(const Record& record, std::uint32_t digits,
                         const std::string& alphabet = "0123456789") {
    std::uint64_t total = 0;
    forEachFitting(record, digits, alphabet, [&](const std::string&) { ++total; });
    return total;
}

// Only digit characters in fixed constrain the candidate. Characters such as '?' and 'x' are free,
// and an empty fixed accepts everything.
bool holdsFixed(const std::string& candidate, const std::string& fixed) {
    for (std::size_t i = 0; i < fixed.size() && i < candidate.size(); ++i) {
        if (fixed[i] >= '0' && fixed[i] <= '9' && fixed[i] != candidate[i]) {
            return false;
        }
    }
    return true;
}

GuessLog::Entry entry(const std::string& guess, std::uint32_t bulls, std::uint32_t cows) {
    return {0, guess, bulls, cows};
}

} // namespace

// One run per digit count, so that the slow six-digit brute force runs beside the others.
class SecretCounterDigitsTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(SecretCounterDigitsTest, AgreesWithBruteForceOnPlayedGames) {
    const std::uint32_t digits = GetParam();
    for (const PlayedGames::Game& game : PlayedGames::all()) {
        const Record record = PlayedGames::play(game, digits);
        EXPECT_EQ(SecretCounter::count(digits, record), bruteForce(record, digits)) << game.name;
    }
}

// Split by the digit at each position, with nothing fixed, with every other position fixed to the
// secret's digit, and with the last position fixed to a digit the secret lacks there.
TEST_P(SecretCounterDigitsTest, CountsByDigitAgreeWithBruteForceOnPlayedGames) {
    const std::uint32_t digits = GetParam();
    for (const PlayedGames::Game& game : PlayedGames::all()) {
        const Record record = PlayedGames::play(game, digits);
        const std::string secret = PlayedGames::secretOf(game, digits);
        std::string everyOther = secret;
        // Odd positions become '?', so only even positions are fixed to the secret's digits.
        for (std::uint32_t i = 1; i < digits; i += 2) {
            everyOther[i] = '?';
        }
        // The next digit modulo 10, so a secret ending in 9 gets a last position fixed to 0;
        // either way the secret itself is excluded.
        const char other = static_cast<char>('0' + (secret.back() - '0' + 1) % 10);
        const std::vector<std::string> fixes = {"", everyOther,
                                                std::string(digits - 1, 'x') + other};
        std::vector<std::vector<SecretCounter::PerDigit>> expected(
            fixes.size(), std::vector<SecretCounter::PerDigit>(digits, SecretCounter::PerDigit{}));
        forEachFitting(record, digits, "0123456789", [&](const std::string& candidate) {
            for (std::size_t f = 0; f < fixes.size(); ++f) {
                // A candidate that breaks the fix adds nothing. One that holds it adds one at its
                // own digit for every position.
                for (std::uint32_t p = 0; p < digits && holdsFixed(candidate, fixes[f]); ++p) {
                    ++expected[f][p][static_cast<std::size_t>(candidate[p] - '0')];
                }
            }
        });
        for (std::size_t f = 0; f < fixes.size(); ++f) {
            for (std::uint32_t p = 0; p < digits; ++p) {
                EXPECT_EQ(SecretCounter::countByDigit(digits, record, fixes[f], p), expected[f][p])
                    << game.name << ", fixed \"" << fixes[f] << "\", position " << p;
            }
        }
    }
}

// Range's end is exclusive, so this runs digits 1 to 6.
INSTANTIATE_TEST_SUITE_P(OneToSix, SecretCounterDigitsTest, testing::Range(1u, 7u));

TEST(SecretCounterTest, AgreesWithBruteForceOnWrittenRecords) {
    struct Case {
        const char* name;
        Record record;
    };
    const Case cases[] = {
        {"nothing scored yet", {}},
        {"one guess twice with two scores", {entry("123456", 1, 0), entry("123456", 0, 1)}},
        {"one guess twice with one score", {entry("112233", 1, 1), entry("112233", 1, 1)}},
        {"more bulls and cows than digits", {entry("123456", 4, 3)}},
        {"a bull where no digit was", {entry("??????", 1, 0)}},
        {"only other characters", {entry("ab?# x", 0, 0), entry("\xe9\xe9\xe9\xe9\xe9\xe9", 0, 0)}},
        {"every digit ruled out",
         {entry("000000", 0, 0), entry("111111", 0, 0), entry("223344", 0, 0),
          entry("556677", 0, 0), entry("889988", 0, 0)}},
        {"a bull and cows from one repeated digit", {entry("333333", 1, 5)}},
        {"all bulls", {entry("012345", 6, 0)}},
        {"bulls only, digits unknown", {entry("012345", 2, 0), entry("543210", 0, 2)}},
    };
    for (std::uint32_t digits = 1; digits <= 6; ++digits) {
        for (const Case& c : cases) {
            Record record = c.record;
            // Scores are clamped to the digit count: 4 bulls and 3 cows become 4 and 0 at four
            // digits, 1 and 0 at one digit, and 4 and 2 at six.
            for (GuessLog::Entry& e : record) {
                e.bulls = std::min(e.bulls, digits);
                e.cows = std::min(e.cows, digits - e.bulls);
            }
            EXPECT_EQ(SecretCounter::count(digits, record), bruteForce(record, digits))
                << c.name << ", " << digits << " digits";
        }
    }
}

TEST(SecretCounterTest, HandCountedRecords) {
    struct Case {
        const char* why;
        std::uint32_t digits;
        Record record;
        std::uint64_t count;
    };
    const Case cases[] = {
        {"nothing known", 10, {}, 10'000'000'000ull},
        {"one 3, in place, and no other: 4 places times 9^3", 4, {entry("3333", 1, 3)}, 2916},
        {"no 0 at all: 9^10", 10, {entry("0000000000", 0, 0)}, 3'486'784'401ull},
        {"three 1s: C(10,3) * 9^7", 10, {entry("1111111111", 3, 7)}, 120ull * 4'782'969ull},
        {"other characters say nothing", 10, {entry("abcdefghij", 0, 0)}, 10'000'000'000ull},
        {"ten digits, none in place: the derangements of ten",
         10,
         {entry("0123456789", 0, 10)},
         1'334'961},
        {"the secret itself", 10, {entry("3580246899", 10, 0)}, 1},
        {"two scores for one guess",
         10,
         {entry("3580246899", 10, 0), entry("3580246899", 9, 1)},
         0},
        {"more than ten bulls and cows", 10, {entry("3580246899", 0, 11)}, 0},
        {"one digit, not 7", 1, {entry("7", 0, 0)}, 9},
        {"no digits: the empty string", 0, {}, 1},
        {"no digits, yet a bull", 0, {entry("1", 1, 0)}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecretCounter::count(c.digits, c.record), c.count) << c.why;
    }
    // A digit count above maxDigits and a position equal to the digit count are both refused.
    EXPECT_THROW(SecretCounter::count(SecretCounter::maxDigits + 1, {}), std::invalid_argument);
    EXPECT_THROW(SecretCounter::countByDigit(4, {}, "", 4), std::invalid_argument);
    EXPECT_THROW(SecretCounter::countByDigit(SecretCounter::maxDigits + 1, {}, "", 0),
                 std::invalid_argument);
}

// A repeat tells nothing new, wherever it comes; a guess scored a second way leaves no secret,
// however many times its first score came before.
TEST(SecretCounterTest, RepeatedGuessesCountOnceAndASecondScoreLeavesNone) {
    const Record once = {entry("1234", 1, 1)};
    const Record twoGuesses = {entry("1234", 1, 1), entry("5678", 0, 1)};
    // 2,400 copies of one entry, and below it 1,200 alternations of two guesses, so each guess
    // repeats thousands of times.
    const Record repeated(2400, entry("1234", 1, 1));
    Record alternating;
    for (int i = 0; i < 1200; ++i) {
        alternating.insert(alternating.end(), twoGuesses.begin(), twoGuesses.end());
    }
    Record scoredAgainAtTheEnd = repeated;
    scoredAgainAtTheEnd.push_back(entry("1234", 2, 0));
    Record scoredAgainBetween = alternating;
    // Index 1001 falls inside the alternation, with hundreds of consistent repeats before and
    // after the conflicting entry.
    scoredAgainBetween.insert(scoredAgainBetween.begin() + 1001, entry("5678", 1, 0));
    struct Case {
        const char* name;
        const Record& record;
        std::uint64_t count;
    };
    const Case cases[] = {
        {"one guess 2,400 times", repeated, bruteForce(once, 4)},
        {"two guesses in turn, 1,200 times each", alternating, bruteForce(twoGuesses, 4)},
        {"one guess 2,400 times, then scored another way", scoredAgainAtTheEnd, 0},
        {"two guesses in turn, one scored another way between", scoredAgainBetween, 0},
    };
    // The alternating case must leave secrets, or its expected count would match the conflict
    // cases by accident.
    ASSERT_GT(bruteForce(twoGuesses, 4), 0u);
    for (const Case& c : cases) {
        EXPECT_EQ(SecretCounter::count(4, c.record), c.count) << c.name;
    }
}

// Eight guesses scored 0 and 0 leave two digits; the rest of the record is then checked by brute
// force over those digits alone, at ten digits where the count splits its work in two halves.
TEST(SecretCounterTest, AgreesWithBruteForceAtTenDigitsOverFewDigits) {
    // The eight 0-and-0 guesses rule out every digit but 4 and 7. Only strings of those two can
    // fit, so brute force over "47" tries 1,024 strings instead of ten billion.
    const std::string secret = "7447744474";
    std::vector<std::string> guesses = {"0000000000", "1111111111", "2222222222", "3333333333",
                                        "5555555555", "6666666666", "8888888888", "9999999999"};
    const std::vector<std::string> more = {"4747474747", "77a4444?47", "7474747474", "4444477777",
                                           "7777777777", "4774477447", "4"};
    // Each pass adds one guess and recounts; the added guesses include one with non-digit
    // characters and a one-character guess.
    for (const std::string& guess : more) {
        guesses.push_back(guess);
        const Record record = PlayedGames::scoredAgainst(secret, guesses, 10);
        EXPECT_EQ(SecretCounter::count(10, record), bruteForce(record, 10, "47")) << guess;
    }
}

// A ten-digit record with tables of tens of thousands of halves, where the left halves kept are
// the few the right halves' keys let through: one secret fits, and a kept half lost to a wrong
// key or a table sized too small would leave none. The second count runs on the blocks the
// first one gave back, as the thread's later counts do.
TEST(SecretCounterTest, OneSecretLeftAfterALongTenDigitRecord) {
    const Record record = {
        entry("3902571468", 2, 5), entry("9427150836", 2, 5), entry("6039872154", 3, 4),
        entry("4293158706", 1, 6), entry("6666666666", 2, 8), entry("5790142386", 3, 4),
        entry("4635920781", 1, 6), entry("6593471028", 1, 6), entry("7415368029", 2, 5),
        entry("8457213906", 2, 5), entry("30x9158426", 3, 3), entry("7431092586", 4, 3),
        entry("3079158426", 3, 4), entry("307915842x", 2, 4), entry("3456870192", 2, 5),
        entry("2348175096", 2, 5), entry("3914068752", 1, 6), entry("4310578926", 1, 6),
        entry("3039158426", 4, 3), entry("3914068752", 1, 6), entry("1823749650", 2, 5),
        entry("3094158726", 2, 5), entry("5790142386", 3, 4), entry("4635920781", 1, 6),
        entry("6593471028", 1, 6), entry("3902571468", 2, 5), entry("1823749650", 2, 5),
        entry("3914068752", 1, 6), entry("30x9158426", 3, 3), entry("3914068752", 1, 6)};
    // Each row is first checked against this secret, so it surely fits and a count of 1 means
    // nothing else does.
    for (const GuessLog::Entry& e : record) {
        ASSERT_EQ(GameState::score("3439742066", e.guess, 10), (GameState::Score{e.bulls, e.cows}))
            << e.guess;
    }
    EXPECT_EQ(SecretCounter::count(10, record), 1u);
    EXPECT_EQ(SecretCounter::count(10, record), 1u) << "counted again on kept blocks";
    // With nothing fixed, each position's split must hold exactly one secret, at the secret's own
    // digit there.
    for (std::uint32_t p = 0; p < 10; ++p) {
        SecretCounter::PerDigit expected{};
        expected[static_cast<std::size_t>("3439742066"[p] - '0')] = 1;
        EXPECT_EQ(SecretCounter::countByDigit(10, record, "", p), expected) << "position " << p;
    }
}
