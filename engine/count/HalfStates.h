#pragma once

#include "engine/count/BullBounds.h"
#include "engine/count/CountAllocator.h"
#include "engine/count/NumberedRows.h"
#include "engine/count/ScoreConstraints.h"

#include <cstdint>
#include <functional>
#include <vector>

// The strings over positions first..last-1 that may still be that part of a secret, merged by
// all the rest of the count needs to know of them: the bulls they score for each bull guess and
// their set of digits. Built one position at a time; strings that agree in both are one state
// from then on, so a record that says little keeps few states. A branch is dropped as soon as its
// bulls cannot become the record's (BullBounds), or too few positions are left anywhere to reach
// an allowed set of digits.
class HalfStates {
public:
    // A state's bulls have a key: the sum of bulls times weights. It is kept up to date one bull
    // at a time, and the key of the bulls the other half must bring is the target's key minus
    // one half's. With the weights of a mixed radix (one digit per guess, base its target + 1)
    // the key is exact whenever the product of the bases fits in 64 bits.
    struct BullKeyScheme {
        std::vector<std::uint64_t> weights;
        bool exact = false;
        std::uint64_t targetKey = 0; // the key of the record's own bulls
    };
    static BullKeyScheme bullKeySchemeFor(const ScoreConstraints& constraints);

    // A state after the half's last position: not merged, as the caller groups these by bulls
    // anyway.
    struct CompleteHalf {
        std::uint64_t key = 0;
        const std::uint8_t* bulls = nullptr; // bullGuessCount() numbers
        std::uint32_t mask = 0;
        std::uint32_t strings = 0; // how many strings it stands for
    };

    // Builds the states as far as the next to last position.
    HalfStates(const ScoreConstraints& constraints, const BullKeyScheme& scheme,
               std::uint32_t first, std::uint32_t last);

    // At most how many complete halves there will be.
    std::size_t mostCompleteHalves() const;
    // Places the last position and hands over each complete half as it comes.
    void visitCompleteHalves(const std::function<void(const CompleteHalf&)>& visit);
    // For a half that keeps only the complete halves that find a partner, and looks for one by key:
    // places the last position unchecked and hands over each complete half's key with the state and
    // the digit it grew from; completeHalf() then builds one. Needs at least one position.
    void visitCompleteHalfKeys(const std::function<void(std::uint64_t key, std::uint32_t state,
                                                        std::uint32_t possibleDigit)>& visit) const;
    CompleteHalf completeHalf(std::uint32_t state, std::uint32_t possibleDigit);

private:
    // One level's states, side by side.
    struct Level {
        CountVector<std::uint8_t> bulls;   // guesses per state
        CountVector<std::uint32_t> totals; // the bulls' total
        CountVector<std::uint32_t> masks;
        CountVector<std::uint64_t> keys;
        CountVector<std::uint32_t> strings; // five positions at most: 10^5 fit

        std::uint32_t size() const { return static_cast<std::uint32_t>(masks.size()); }
        // Empties the level, ready for `most` states of `guesses` bulls each without growing.
        void clear(std::size_t most, std::uint32_t guesses);
    };

    // The key of a state with one more digit, possibleDigit, at that level.
    std::uint64_t keyAfter(std::uint32_t state, std::uint32_t level,
                           std::uint32_t possibleDigit) const {
        return states_.keys[state] +
               keySteps_[std::size_t{level} * possibleDigitCount_ + possibleDigit];
    }
    void extend(std::uint32_t level);
    void append(Level& level) const;
    // The state with one more digit, in the grown* members; false when no secret can hold it.
    bool grow(std::uint32_t state, std::uint32_t possibleDigit, std::uint32_t level);

    const ScoreConstraints& constraints_;
    const std::vector<std::uint64_t>& weights_;
    std::uint32_t first_;
    std::uint32_t levels_;
    std::uint32_t guesses_;
    std::uint32_t possibleDigitCount_;
    BullBounds bounds_;
    Level states_;
    Level next_;
    NumberedRows index_; // next_'s states by bulls and mask
    // Per level and possible digit: what the digit adds to the key.
    std::vector<std::uint64_t> keySteps_;
    std::vector<std::uint8_t> grownBulls_;
    std::uint32_t grownTotal_ = 0;
    std::uint32_t grownMask_ = 0;
    std::uint64_t grownKey_ = 0;
};
