/*
 * Counts the secrets a record still allows by trying every string of n decimal digits and scoring
 * each recorded guess against it with GameState, so the count follows the same scoring rule as the
 * game.
 */
#include "engine/SecretCounter.h"

namespace {
// Takes s as the secret and each entry's guess as the guess; one mismatch in bulls or cows rules s
// out, and an empty span lets every s through.
bool fits(const std::string& s, std::uint32_t n, std::span<const GuessLog::Entry> scored) {
    for (const auto& e : scored) {
        GameState g;
        g.digitCount = n;
        g.secretText = s;
        g.guessText = e.guess;
        g.scoreGuess();
        if (g.bulls != e.bulls || g.cows != e.cows) {
            return false;
        }
    }
    return true;
}
} // namespace

std::uint64_t SecretCounter::count(std::uint32_t n, std::span<const GuessLog::Entry> scored) {
    // Beyond six digits nothing is enumerated and 0 is returned.
    if (n > 6) {
        return 0;
    }
    std::uint64_t total = 1;
    for (std::uint32_t i = 0; i < n; ++i) {
        total *= 10;
    }
    std::uint64_t found = 0;
    for (std::uint64_t v = 0; v < total; ++v) {
        std::string s = std::to_string(v);
        // Pads to n characters with leading zeros: v = 42 with n = 4 gives "0042", so every
        // candidate has exactly n digits.
        s.insert(0, n - s.size(), '0');
        found += fits(s, n, scored) ? 1 : 0;
    }
    return found;
}

bool SecretCounter::fitsEarlier(std::string_view guess, std::uint32_t n,
                                std::span<const GuessLog::Entry> earlier) {
    return fits(std::string(guess), n, earlier);
}
