#pragma once

#include "engine/count/ScoreConstraints.h"

#include <cstdint>
#include <vector>

// When a part of a string can no longer become a secret, judged by its bulls alone, while the
// string is built over positions first..last-1 and the other positions are still open.
//
// Two kinds of bound. Per guess: no more bulls than it scored, and no fewer than the open
// positions could still make up. And for the total of all guesses' bulls: a digit at an open
// position is a bull for the guesses holding that digit there, so the open positions can add no
// more than the sum of their best digits' counts and no less than that of their worst. The total
// ties the guesses together where the per-guess bounds cannot, since a position is a bull for
// the guesses of one digit only; it cuts the work on hard records several times over.
class BullBounds {
public:
    BullBounds(const ScoreConstraints& constraints, std::uint32_t first, std::uint32_t last);

    // Grows a part by `possibleDigit` at the position of `level`: its bulls and their total become
    // grownBulls and the returned total. Returns noTotal when the grown part cannot become a
    // secret.
    static constexpr std::uint32_t noTotal = 0xFFFFFFFFu;
    std::uint32_t grow(const std::uint8_t* bulls, std::uint32_t total, std::uint32_t level,
                       std::uint32_t possibleDigit, std::uint8_t* grownBulls) const;

private:
    void boundGuesses();
    void boundTotal();

    const ScoreConstraints& constraints_;
    std::uint32_t first_;
    std::uint32_t last_;
    std::uint32_t guesses_;
    std::uint32_t possibleDigitCount_;
    std::vector<std::uint8_t> low_;   // per level and guess: the fewest bulls that can still do
    std::vector<std::uint8_t> slack_; // per level and guess: the target minus that
    std::vector<std::uint8_t> steps_; // per level, possible digit and guess: 1 for a bull
    std::vector<std::uint32_t> totalSteps_; // per level and possible digit
    std::vector<std::int64_t> totalLow_;    // per level
    std::vector<std::int64_t> totalHigh_;   // per level
};
