#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A scored guess in words, for players who cannot see the counters: "Attempt 3: 2 bulls, 1 cow",
// or with the guess, "Attempt 3: 0853, 2 bulls, 1 cow".
std::string resultText(std::uint32_t attempt, std::uint32_t bulls, std::uint32_t cows,
                       std::string_view guess = {});
// What a guess leaves open, for players who cannot see the log: "12 secrets still possible".
std::string possibleText(std::uint64_t secrets);
// A count in at most three significant digits, for a narrow column: below 1000 as it is, above
// with k, M or G for thousands, millions and billions (and on), rounded half up: "757", "13.0 k",
// "206 k", "1.19 G".
std::string compactCount(std::uint64_t count);
// After a game, what the coach needs for its secret: "The coach needs 1 attempt for this
// secret.", "The coach needs 5 attempts for this secret."
std::string coachText(std::uint64_t attempts);
// "1 attempt", "3 attempts".
std::string counted(std::uint64_t count, const char* one, const char* many);
