#pragma once

#include "engine/ScoredGuess.h"
#include "platform/app/Worker.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The coach: a hint for the game in progress, and after a game how many attempts the coach
// itself needs for its secret. Both are worked out on a thread of their own, apart from the
// count's, so that neither makes the other worthless; they come back as sentences.
class GameCoach {
public:
    using Ready = std::function<void(const std::string&)>;

    GameCoach();

    // "Hint: try 0012 (leaves 1597.3 secrets on average)" at four digits, else a possible
    // secret drawn at random: "Hint: try 3580246899 (it could be the secret)". Nothing comes
    // when no secret fits the record.
    void hint(std::uint32_t digitCount, std::vector<ScoredGuess> record, Ready ready);
    // "The coach needs 5 attempts for this secret."
    void replay(std::string secret, Ready ready);
    // What was asked so far is no longer wanted.
    void cancel() { worker_.cancel(); }

private:
    // Seeds the hints' draws; the game's own generator (rand) is left to the secret.
    std::mt19937_64 seeds_;
    Worker worker_;
};
