#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One game of bulls and cows: the secret, the last result and the attempts so far.
// A plain value type with no I/O, so tests and benchmarks can use it on its own.
class GameState {
public:
    static constexpr std::uint32_t minDigits = 4;
    static constexpr std::uint32_t maxDigits = 10;

    std::uint32_t digitCount = 4;
    std::string secretText;
    std::string guessText;
    std::uint32_t attempts = 0;
    std::uint32_t bulls = 0;
    std::uint32_t cows = 0;

    // Starts a new game from one value of the random generator; digitCount stays as it is.
    void startGame(std::uint32_t draw);

    // Only the low six bits of the draw matter, so there are exactly 64 secrets.
    static std::string generateSecret(std::uint32_t draw);

    struct Score {
        std::uint32_t bulls = 0;
        std::uint32_t cows = 0;
        bool operator==(const Score&) const = default;
    };

    // The game's one scoring rule: a bull is a position where guess and secret agree; every other
    // guess position whose character occurs anywhere in the secret's first digitCount characters
    // is a cow. A secret shorter than digitCount reads '0' beyond its end, a short guess reads
    // nothing there.
    static Score score(std::string_view secret, std::string_view guess, std::uint32_t digitCount);
    // The secret as a game of digitCount digits reads it, missing digits included.
    static std::string secretAsRead(std::string_view secret, std::uint32_t digitCount);

    // Scores guessText, which the caller guarantees holds digitCount characters.
    void scoreGuess();

    bool isWon() const { return bulls == digitCount; }
};
