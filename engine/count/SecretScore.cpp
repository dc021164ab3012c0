/*
 * Scores a guess by one bit per digit of the secret: every guess digit whose bit is set counts as
 * present, and the bulls among those are then taken back out as cows.
 */
#include "engine/count/SecretScore.h"

SecretScore SecretScore::of(std::string_view secret, std::string_view guess) {
    std::uint32_t secretDigits = 0;
    for (const char c : secret) {
        secretDigits |= 1u << (c - '0');
    }
    SecretScore score;
    std::uint32_t present = 0;
    for (std::size_t i = 0; i < secret.size() && i < guess.size(); ++i) {
        const char g = guess[i];
        if (g < '0' || g > '9') {
            continue;
        }
        score.bulls += g == secret[i] ? 1 : 0;
        present += secretDigits >> (g - '0') & 1u;
    }
    // A bull is also counted as present, so present is never below bulls. For example, secret 112
    // and guess 121 give one bull, three present and two cows.
    score.cows = present - score.bulls;
    return score;
}
