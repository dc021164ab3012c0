#pragma once

#include "engine/ScoredGuess.h"
#include "platform/app/Worker.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The coach: a hint for the game in progress, and after a game how many attempts the coach
// itself needs for its secret. Each is worked out on a thread of its own, apart from the count's
// and from each other, so that none makes another worthless (a hint asked for just after a new
// start must not drop the replay of the game before); they come back as sentences.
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
    // The hint asked for is no longer wanted: its game has ended.
    void cancelHint() { hints_.cancel(); }
    // Nothing asked so far is wanted.
    void cancel() {
        hints_.cancel();
        replays_.cancel();
    }

private:
    // Seeds the hints' draws; the game's own generator (rand) is left to the secret.
    std::mt19937_64 seeds_;
    Worker hints_;
    Worker replays_;
};
