/*
 * Holds a fixed list of test games and turns each one, for a given digit count, into a scored
 * record of guesses. The secret comes from GameState, using the game's draw and the digit count.
 * The guesses come from a GuessMaker seeded with the game's seed and the digit count, in the
 * game's style. Each guess is scored against the secret with GameState::score. For the made-up
 * style, the same maker then overwrites the scores with random ones, so the guesses depend only on
 * the game and the digit count.
 */
#include "tests/support/PlayedGames.h"

#include "engine/GameState.h"

#include <algorithm>
#include <random>

namespace {

using Style = PlayedGames::Style;

// Written so that a game of every style is played against secrets with repeated digits, with
// all different ones and with a missing tenth digit, and with short and long records.
constexpr PlayedGames::Game games[] = {
    {"any, one guess", 2, Style::AnyDigits, 1, 1},
    {"any, three guesses", 2, Style::AnyDigits, 3, 2},
    {"any, six guesses", 31, Style::AnyDigits, 6, 3},
    {"any, ten guesses", 63, Style::AnyDigits, 10, 4},
    {"any, ones secret", 0, Style::AnyDigits, 4, 5},
    {"any, nine-digit secret", 24, Style::AnyDigits, 5, 6},
    {"few digits, two guesses", 2, Style::FewDigits, 2, 7},
    {"few digits, five guesses", 3, Style::FewDigits, 5, 8},
    {"few digits, nine guesses", 1, Style::FewDigits, 9, 9},
    {"few digits, ones secret", 0, Style::FewDigits, 6, 10},
    {"few digits, sixty guesses", 2, Style::FewDigits, 60, 26},
    {"other chars, three guesses", 31, Style::OtherChars, 3, 11},
    {"other chars, seven guesses", 48, Style::OtherChars, 7, 12},
    {"distinct, two guesses", 63, Style::Distinct, 2, 13},
    {"distinct, six guesses", 52, Style::Distinct, 6, 14},
    {"distinct, ones secret", 0, Style::Distinct, 3, 15},
    {"near, three guesses", 2, Style::NearSecret, 3, 16},
    {"near, eight guesses", 3, Style::NearSecret, 8, 17},
    {"near, nine-digit secret", 24, Style::NearSecret, 5, 18},
    {"near, sixty guesses", 63, Style::NearSecret, 60, 25},
    {"one bull, eighty guesses", 31, Style::OneBull, 80, 27},
    {"two digits, a hundred guesses", 2, Style::TwoDigits, 100, 28},
    {"odd lengths, four guesses", 31, Style::OddLengths, 4, 19},
    {"odd lengths, eight guesses", 1, Style::OddLengths, 8, 20},
    {"made up, one score", 2, Style::MadeUpScores, 1, 21},
    {"made up, two scores", 2, Style::MadeUpScores, 2, 22},
    {"made up, three scores", 63, Style::MadeUpScores, 3, 23},
    {"made up, five scores", 31, Style::MadeUpScores, 5, 24},
};

// Every guess draws from one mt19937, so each call moves the shared sequence on, and later guesses
// depend on the calls made before them.
class GuessMaker {
public:
    GuessMaker(std::uint32_t seed, std::string secret, std::uint32_t digits)
        : random_(seed), secret_(std::move(secret)), digits_(digits) {}

    std::string make(Style style) {
        switch (style) {
        case Style::FewDigits:
            // Two or three random digits, which may repeat, form the alphabet, so a guess uses at
            // most that many different digits.
            return fromAlphabet(pick(2 + below(2)));
        case Style::OtherChars:
            return withOtherChars(fromAlphabet("0123456789"));
        case Style::Distinct:
            return distinct();
        case Style::NearSecret:
            return nearSecret();
        case Style::OneBull:
            return oneBull();
        case Style::TwoDigits:
            return twoDigits();
        case Style::OddLengths:
            return oddLength();
        default:
            return fromAlphabet("0123456789");
        }
    }
    // Reduces the generator's output mod n, so n must not be 0; below(10) gives 0 to 9.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }

private:
    std::string pick(std::uint32_t count) {
        std::string digits(count, '0');
        for (char& c : digits) {
            c = static_cast<char>('0' + below(10));
        }
        return digits;
    }
    std::string fromAlphabet(const std::string& alphabet) {
        std::string guess(digits_, ' ');
        for (char& c : guess) {
            c = alphabet[below(static_cast<std::uint32_t>(alphabet.size()))];
        }
        return guess;
    }
    std::string withOtherChars(std::string guess) {
        const std::string others = "a# ?\xe9";
        for (char& c : guess) {
            // About one character in three is replaced by one of the five in others.
            c = below(3) == 0 ? others[below(5)] : c;
        }
        return guess;
    }
    std::string distinct() {
        std::string all = "0123456789";
        std::shuffle(all.begin(), all.end(), random_);
        // With more than ten digits, substr yields all ten shuffled digits, so the guess is
        // shorter than digits_.
        return all.substr(0, digits_);
    }
    std::string nearSecret() {
        std::string guess = secret_;
        // One or two positions get random digits. They may hit the same place or repeat the
        // secret's digit, so the guess can equal the secret.
        for (std::uint32_t k = 1 + below(2); k > 0; --k) {
            guess[below(digits_)] = static_cast<char>('0' + below(10));
        }
        return guess;
    }
    std::string oneBull() {
        std::string guess = fromAlphabet("0123456789");
        // New guesses are drawn until exactly one is a bull, with no bound on the tries.
        while (GameState::score(secret_, guess, digits_).bulls != 1) {
            guess = fromAlphabet("0123456789");
        }
        return guess;
    }
    std::string twoDigits() {
        std::string guess(digits_, '-');
        for (std::uint32_t k = 0; k < 2; ++k) {
            // At most two positions get digits, fewer when both draws hit the same place; the rest
            // stay '-'.
            guess[below(digits_)] = static_cast<char>('0' + below(10));
        }
        return guess;
    }
    std::string oddLength() {
        const std::string guess = fromAlphabet("0123456789");
        // The guess is one character short of digits_ or one too long.
        return below(2) == 0 ? guess.substr(0, digits_ - 1)
                             : guess + static_cast<char>('0' + below(10));
    }

    std::mt19937 random_;
    std::string secret_;
    std::uint32_t digits_;
};

} // namespace

std::span<const PlayedGames::Game> PlayedGames::all() {
    return games;
}

std::string PlayedGames::secretOf(const Game& game, std::uint32_t digits) {
    // The secret depends only on the game's draw and the digit count, not on the guess maker.
    return GameState::secretAsRead(GameState::generateSecret(game.draw), digits);
}

std::vector<GuessLog::Entry> PlayedGames::play(const Game& game, std::uint32_t digits) {
    const std::string secret = secretOf(game, digits);
    // Seed 7 with 4 digits gives 704, so each digit count of a game gets its own guesses.
    GuessMaker maker(game.seed * 100 + digits, secret, digits);
    std::vector<std::string> guesses;
    for (std::uint32_t k = 0; k < game.guesses; ++k) {
        guesses.push_back(maker.make(game.style));
    }
    std::vector<GuessLog::Entry> record = scoredAgainst(secret, guesses, digits);
    if (game.style == Style::MadeUpScores) {
        for (GuessLog::Entry& e : record) {
            // Bulls fall in 0 to digits and cows in 0 to digits minus bulls, so their sum never
            // exceeds digits. With 4 digits and 3 bulls, cows are 0 or 1.
            e.bulls = maker.below(digits + 1);
            e.cows = maker.below(digits + 1 - e.bulls);
        }
    }
    return record;
}

std::vector<GuessLog::Entry> PlayedGames::scoredAgainst(const std::string& secret,
                                                        const std::vector<std::string>& guesses,
                                                        std::uint32_t digits) {
    std::vector<GuessLog::Entry> record;
    for (const std::string& guess : guesses) {
        const GameState::Score score = GameState::score(secret, guess, digits);
        // Entries are numbered from 1 in guess order.
        record.push_back(
            {static_cast<std::uint32_t>(record.size() + 1), guess, score.bulls, score.cows});
    }
    return record;
}
