#pragma once

#include "engine/ScoredGuess.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The coach's search at four digits: of all 10^4 strings, the guess whose scores split the
// secrets still possible into the smallest groups, judged by the sum of the squares of the
// groups' sizes (that sum over the possible secrets is how many a guess leaves on average). Every
// string is scored against every possible secret; what makes that quick is a table per position
// and digit of what that digit adds to each possible secret's score. A string is named by its
// number, 0 to 9999.
class FourDigitSearch {
public:
    static constexpr std::uint32_t digitCount = 4;
    static constexpr std::uint32_t strings = 10'000;

    explicit FourDigitSearch(std::span<const ScoredGuess> record);

    // How many strings still fit every row of the record.
    std::size_t possibleCount() const { return possible_.size(); }
    bool isPossible(std::uint32_t string) const { return isPossible_[string] != 0; }

    struct Choice {
        std::uint32_t guess = 0;
        std::uint64_t sumOfSquares = 0;
    };
    // The smallest sum; of equal sums, a possible secret first, then the smallest string. Needs a
    // possible secret.
    Choice best() const;

    // A string's four digits, first digit first.
    static std::string text(std::uint32_t string);

private:
    void findPossible(std::span<const ScoredGuess> record);
    void buildSteps();
    void scorePairs(std::uint32_t guess, std::vector<std::uint16_t>& scores) const;
    std::uint64_t sumOfSquares(std::uint32_t guess, std::vector<std::uint16_t>& scores) const;

    std::vector<std::uint16_t> possible_;
    std::vector<std::uint8_t> isPossible_;
    // Per position, digit and possible secret: 4 when the digit is the secret's there, plus 1
    // when the secret holds it anywhere, so 5 for a bull and 1 for a cow: a guess's four add up
    // to its score index, 5 * bulls + cows. Kept two secrets to a number.
    std::vector<std::uint16_t> steps_;
};
