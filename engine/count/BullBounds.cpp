/*
 * Precomputes, for a part covering positions first..last-1, the tables that grow reads to reject a
 * partial string in one pass. boundGuesses fills per-guess lower bounds, their slack and a bull
 * map per level and possible digit; boundTotal fills the bounds on the sum of all bulls. Both run
 * once in the constructor. constraints_ is held by reference, so the ScoreConstraints must outlive
 * this object.
 */
#include "engine/count/BullBounds.h"

#include <algorithm>
#include <bit>

BullBounds::BullBounds(const ScoreConstraints& constraints, std::uint32_t first, std::uint32_t last)
    : constraints_(constraints), first_(first), last_(last), guesses_(constraints.bullGuessCount()),
      possibleDigitCount_(constraints.possibleDigitCount()) {
    boundGuesses();
    boundTotal();
}

std::uint32_t BullBounds::grow(const std::uint8_t* bulls, std::uint32_t total, std::uint32_t level,
                               std::uint32_t possibleDigit, std::uint8_t* grownBulls) const {
    // step indexes totalSteps_ directly and steps_ after scaling by guesses_.
    const std::size_t step = std::size_t{level} * possibleDigitCount_ + possibleDigit;
    const std::uint32_t grownTotal = total + totalSteps_[step];
    // The total is checked first because it is a single comparison that can reject before the
    // per-guess loop.
    if (grownTotal < totalLow_[level] || grownTotal > totalHigh_[level]) {
        return noTotal;
    }
    const std::uint8_t* bull = steps_.data() + step * guesses_;
    const std::uint8_t* low = low_.data() + std::size_t{level} * guesses_;
    const std::uint8_t* slack = slack_.data() + std::size_t{level} * guesses_;
    const std::uint32_t guesses = guesses_; // a local, which the byte stores cannot alias
    // One unsigned comparison per guess checks low <= bulls <= target.
    std::uint8_t outside = 0;
    for (std::uint32_t j = 0; j < guesses; ++j) {
        const auto grown = static_cast<std::uint8_t>(bulls[j] + bull[j]);
        // Byte subtraction wraps, so a value below low becomes large. For example, with low 2 and
        // slack 1 (target 3): grown 1 gives 255 and grown 4 gives 2, both rejected, while grown 2
        // or 3 gives 0 or 1.
        outside |= static_cast<std::uint8_t>(grown - low[j]) > slack[j] ? 1 : 0;
    }
    // The flag is only ORed inside the loop, so it has no early exit. grownBulls is written only
    // after every guess passes, which leaves it untouched when noTotal is returned.
    if (outside != 0) {
        return noTotal;
    }
    for (std::uint32_t j = 0; j < guesses; ++j) {
        grownBulls[j] = static_cast<std::uint8_t>(bulls[j] + bull[j]);
    }
    return grownTotal;
}

// After placing the digit of level, guess j needs at least low bulls so far: the positions left
// after it, in this half and the other, can add no more than their reachable bulls.
void BullBounds::boundGuesses() {
    const std::uint32_t n = constraints_.digitCount();
    low_.resize(std::size_t{last_ - first_} * guesses_);
    slack_.resize(low_.size());
    for (std::uint32_t j = 0; j < guesses_; ++j) {
        const std::uint32_t target = constraints_.bullTargets()[j];
        const std::uint32_t before = constraints_.reachable(j, 0, first_);
        for (std::uint32_t level = 0; first_ + level < last_; ++level) {
            const std::uint32_t later = before + constraints_.reachable(j, first_ + level + 1, n);
            // With target 3 and 2 bulls still reachable outside the placed positions, low is 1 and
            // slack 2. If at least target is reachable, low is 0 and slack is the whole target.
            const std::uint32_t low = target > later ? target - later : 0;
            low_[level * guesses_ + j] = static_cast<std::uint8_t>(low);
            slack_[level * guesses_ + j] = static_cast<std::uint8_t>(target - low);
        }
    }
    steps_.assign(std::size_t{last_ - first_} * possibleDigitCount_ * guesses_, 0);
    for (std::uint32_t level = 0; first_ + level < last_; ++level) {
        for (std::uint32_t possibleDigit = 0; possibleDigit < possibleDigitCount_;
             ++possibleDigit) {
            // Marks each guess for which this digit at this position is a bull.
            for (const std::uint32_t j : constraints_.bullsFor(first_ + level, possibleDigit)) {
                steps_[(std::size_t{level} * possibleDigitCount_ + possibleDigit) * guesses_ + j] =
                    1;
            }
        }
    }
}

void BullBounds::boundTotal() {
    std::int64_t target = 0;
    for (const std::uint8_t bulls : constraints_.bullTargets()) {
        target += bulls;
    }
    // Both bounds start at the sum of all targets; the loop below subtracts what the open
    // positions could still add.
    totalLow_.assign(last_ - first_, target);
    totalHigh_.assign(last_ - first_, target);
    totalSteps_.assign(std::size_t{last_ - first_} * possibleDigitCount_, 0);
    for (std::uint32_t i = 0; i < constraints_.digitCount(); ++i) {
        std::int64_t best = 0;
        // -1 means no digit seen yet. A position with no open digit keeps best 0, and worst is
        // clamped to 0 below.
        std::int64_t worst = -1;
        for (std::uint32_t open = constraints_.digitsAt(i); open != 0; open &= open - 1) {
            const auto possibleDigit = static_cast<std::uint32_t>(std::countr_zero(open));
            const auto bulls =
                static_cast<std::int64_t>(constraints_.bullsFor(i, possibleDigit).size());
            best = std::max(best, bulls);
            worst = worst < 0 ? bulls : std::min(worst, bulls);
            // Step totals are stored only for positions inside this part.
            if (i >= first_ && i < last_) {
                totalSteps_[std::size_t{i - first_} * possibleDigitCount_ + possibleDigit] =
                    static_cast<std::uint32_t>(bulls);
            }
        }
        for (std::uint32_t level = 0; first_ + level < last_; ++level) {
            // At level L, positions first..first+L are placed and all others are open. With a
            // target sum of 5 and open positions whose best counts are 2 and 1 and worst counts 0
            // and 1, the placed bulls must total between 2 and 4.
            const bool open = i < first_ || i > first_ + level;
            totalLow_[level] -= open ? best : 0;
            totalHigh_[level] -= open ? std::max<std::int64_t>(worst, 0) : 0;
        }
    }
}
