/*
 * Keeps one level of merged states at a time. The constructor turns the scheme's weights into a
 * key step per level and digit, starts from one empty state of one string, and grows it to the
 * next to last position. There, grown states with equal key, mask and bulls share one id in index_
 * and add up their strings. The last position is placed by the visits, checked or unchecked.
 */
#include "engine/count/HalfStates.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t maskSpread = 0xd6e8feb86659fd93ull;

} // namespace

// Example: bull targets 2, 1, 3 give weights 1, 3, 6 (place ends at 24) and targetKey 2 * 1 + 1 *
// 3 + 3 * 6 = 23, so each key reads back its bulls digit by digit.
HalfStates::BullKeyScheme HalfStates::bullKeySchemeFor(const ScoreConstraints& constraints) {
    BullKeyScheme scheme;
    scheme.exact = true;
    std::uint64_t place = 1;
    for (const std::uint8_t target : constraints.bullTargets()) {
        scheme.weights.push_back(place);
        // place * (target + 1) fits in 64 bits exactly when place is at most the largest value
        // divided by target + 1; once false, exact stays false.
        scheme.exact = scheme.exact && place <= ~std::uint64_t{0} / (target + 1u);
        place *= target + 1u;
    }
    if (!scheme.exact) {
        // splitmix64 of the guess number: weights spread over all 64 bits.
        for (std::uint64_t j = 0; j < scheme.weights.size(); ++j) {
            std::uint64_t z = (j + 1) * 0x9e3779b97f4a7c15ull;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            scheme.weights[j] = z ^ (z >> 31);
        }
    }
    for (std::size_t j = 0; j < scheme.weights.size(); ++j) {
        scheme.targetKey += constraints.bullTargets()[j] * scheme.weights[j];
    }
    return scheme;
}

HalfStates::HalfStates(const ScoreConstraints& constraints, const BullKeyScheme& scheme,
                       std::uint32_t first, std::uint32_t last)
    : constraints_(constraints), weights_(scheme.weights), first_(first), levels_(last - first),
      guesses_(constraints.bullGuessCount()), possibleDigitCount_(constraints.possibleDigitCount()),
      bounds_(constraints, first, last), index_(guesses_, scheme.exact), grownBulls_(guesses_, 0) {
    // A digit's step is the sum of the weights of the guesses it scores a bull for at that
    // position, so keyAfter adds one number per digit.
    keySteps_.assign(std::size_t{levels_} * possibleDigitCount_, 0);
    for (std::uint32_t level = 0; level < levels_; ++level) {
        for (std::uint32_t possibleDigit = 0; possibleDigit < possibleDigitCount_;
             ++possibleDigit) {
            for (const std::uint32_t j : constraints.bullsFor(first + level, possibleDigit)) {
                keySteps_[std::size_t{level} * possibleDigitCount_ + possibleDigit] += weights_[j];
            }
        }
    }
    // The empty state, taken from the grown* members as they start; append gives it no strings, so
    // it is then set to stand for one string.
    append(states_);
    states_.strings.back() = 1;
    for (std::uint32_t level = 0; level + 1 < levels_; ++level) {
        extend(level);
    }
}

std::size_t HalfStates::mostCompleteHalves() const {
    if (levels_ == 0) {
        return 1;
    }
    const auto choices =
        static_cast<std::uint32_t>(std::popcount(constraints_.digitsAt(first_ + levels_ - 1)));
    return std::size_t{states_.size()} * choices;
}

void HalfStates::visitCompleteHalves(const std::function<void(const CompleteHalf&)>& visit) {
    if (levels_ == 0) {
        visit({0, grownBulls_.data(), 0, 1});
        return;
    }
    const std::uint32_t level = levels_ - 1;
    const std::uint32_t open = constraints_.digitsAt(first_ + level);
    for (std::uint32_t state = 0; state < states_.size(); ++state) {
        // Each pass clears the lowest set bit: open 0b1010 yields possible digits 1, then 3.
        for (std::uint32_t remaining = open; remaining != 0; remaining &= remaining - 1) {
            if (grow(state, static_cast<std::uint32_t>(std::countr_zero(remaining)), level)) {
                // The bulls pointer is grownBulls_, which the next grow overwrites, so it holds
                // only during the call.
                visit({grownKey_, grownBulls_.data(), grownMask_, states_.strings[state]});
            }
        }
    }
}

void HalfStates::visitCompleteHalfKeys(
    const std::function<void(std::uint64_t key, std::uint32_t state, std::uint32_t possibleDigit)>&
        visit) const {
    // Only keyAfter is used, with no grow: neither BullBounds nor the missing-digit test drops
    // anything here, and the grown* members are left as they were.
    const std::uint32_t level = levels_ - 1;
    const std::uint32_t open = constraints_.digitsAt(first_ + level);
    for (std::uint32_t state = 0; state < states_.size(); ++state) {
        for (std::uint32_t remaining = open; remaining != 0; remaining &= remaining - 1) {
            const auto possibleDigit = static_cast<std::uint32_t>(std::countr_zero(remaining));
            visit(keyAfter(state, level, possibleDigit), state, possibleDigit);
        }
    }
}

HalfStates::CompleteHalf HalfStates::completeHalf(std::uint32_t state,
                                                  std::uint32_t possibleDigit) {
    const std::uint32_t level = levels_ - 1;
    const std::uint8_t* bulls = states_.bulls.data() + std::size_t{state} * guesses_;
    // The state's bulls, plus one for each guess this digit is a bull for at the last position;
    // the result points into grownBulls_ and holds until that is next written.
    std::copy(bulls, bulls + guesses_, grownBulls_.begin());
    for (const std::uint32_t j : constraints_.bullsFor(first_ + level, possibleDigit)) {
        ++grownBulls_[j];
    }
    return {keyAfter(state, level, possibleDigit), grownBulls_.data(),
            states_.masks[state] | 1u << possibleDigit, states_.strings[state]};
}

void HalfStates::extend(std::uint32_t level) {
    const std::uint32_t open = constraints_.digitsAt(first_ + level);
    // Each state grows into at most one state per open digit, which bounds the next level, so
    // clear can reserve once.
    const std::size_t most =
        std::size_t{states_.size()} * static_cast<std::uint32_t>(std::popcount(open));
    index_.clear(most);
    next_.clear(most, guesses_);
    for (std::uint32_t state = 0; state < states_.size(); ++state) {
        for (std::uint32_t remaining = open; remaining != 0; remaining &= remaining - 1) {
            if (!grow(state, static_cast<std::uint32_t>(std::countr_zero(remaining)), level)) {
                continue;
            }
            // An id equal to next_.size() is a new state, which is then appended; any other id
            // names an earlier state, whose strings this one adds to.
            const std::uint32_t id =
                index_.add(grownKey_ + grownMask_ * maskSpread, grownMask_, grownBulls_.data());
            if (id == next_.size()) {
                append(next_);
            }
            next_.strings[id] += states_.strings[state];
        }
    }
    std::swap(states_, next_);
}

void HalfStates::Level::clear(std::size_t most, std::uint32_t guesses) {
    // Room for the most states at once: growing by doubling would copy each column and touch
    // about twice its pages, and a page touched the first time costs more than the copy.
    const auto reset = [most](auto& column, std::size_t width) {
        column.clear();
        column.reserve(most * width);
    };
    reset(bulls, guesses);
    reset(totals, 1);
    reset(masks, 1);
    reset(keys, 1);
    reset(strings, 1);
}

void HalfStates::append(Level& level) const {
    level.bulls.insert(level.bulls.end(), grownBulls_.begin(), grownBulls_.end());
    level.totals.push_back(grownTotal_);
    level.masks.push_back(grownMask_);
    level.keys.push_back(grownKey_);
    level.strings.push_back(0);
}

bool HalfStates::grow(std::uint32_t state, std::uint32_t possibleDigit, std::uint32_t level) {
    grownMask_ = states_.masks[state] | 1u << possibleDigit;
    // All positions but this half's first level + 1, the other half's included: with 8 digits and
    // level 2, 5 are left for what missingDigits counts for the mask.
    const std::uint32_t positionsLeft = constraints_.digitCount() - level - 1;
    if (constraints_.missingDigits()[grownMask_] > positionsLeft) {
        return false;
    }
    grownKey_ = keyAfter(state, level, possibleDigit);
    // bounds_.grow writes the new bulls into grownBulls_ and returns their total, or noTotal when
    // the record's bulls can no longer be reached.
    grownTotal_ = bounds_.grow(states_.bulls.data() + std::size_t{state} * guesses_,
                               states_.totals[state], level, possibleDigit, grownBulls_.data());
    return grownTotal_ != BullBounds::noTotal;
}
