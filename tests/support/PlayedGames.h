#pragma once

#include "engine/GuessLog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Records of games played against the generator's secrets by guessers of several habits, the
// same on every run: the cases for checks of what a record allows.
class PlayedGames {
public:
    enum class Style {
        AnyDigits,    // digits drawn freely
        FewDigits,    // two or three digits, each repeated
        OtherChars,   // some positions hold letters, marks or blanks
        Distinct,     // no digit twice
        NearSecret,   // the secret with a digit or two changed: many bulls
        OneBull,      // only guesses that score exactly one bull, in long games
        TwoDigits,    // two digits and the rest other characters, in long games
        OddLengths,   // a character short or over
        MadeUpScores, // scores no secret need have given: often none fit
    };

    struct Game {
        const char* name;
        std::uint32_t draw; // the secret: GameState::generateSecret(draw)
        Style style;
        std::uint32_t guesses;
        std::uint32_t seed;
    };

    static std::span<const Game> all();
    // The game at a digit count, each guess scored by GameState::score.
    static std::vector<GuessLog::Entry> play(const Game& game, std::uint32_t digits);
    // The secret the game was played against, cut or padded to the digit count as the game reads
    // it.
    static std::string secretOf(const Game& game, std::uint32_t digits);
    static std::vector<GuessLog::Entry> scoredAgainst(const std::string& secret,
                                                      const std::vector<std::string>& guesses,
                                                      std::uint32_t digits);
};
