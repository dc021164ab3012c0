#pragma once

#include <cstdint>
#include <string>

// One guess of a game as it was scored, and what it tells about the secret: what the guess log
// lists and the count of secrets still possible reads.
struct ScoredGuess {
    std::uint32_t attempt = 0;
    std::string guess; // as typed and scored
    std::uint32_t bulls = 0;
    std::uint32_t cows = 0;
    // false when, taken as the secret, the guess would have scored an earlier guess
    // differently: the player could have known it was not the secret.
    bool couldBeSecret = true;
};
