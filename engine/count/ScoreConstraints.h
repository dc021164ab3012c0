#pragma once

#include "engine/ScoredGuess.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// What a record of scored guesses says about the secret, in the shape SecretCounter works on.
// A score splits into two independent demands. Bulls plus cows depend only on the set of digits
// in the secret (every guess position whose digit is in the set counts), so the record allows
// certain digit sets and no others. The bulls ask, per guess, for an exact number of positions
// where the secret agrees with it.
//
// Digits outside every allowed set never occur; the others, the possible digits, are numbered
// 0..possibleDigitCount()-1 and a set of digits is a mask over those numbers.
class ScoreConstraints {
public:
    // The longest secret it reads; the counter checks that it covers its own.
    static constexpr std::uint32_t maxDigits = 10;

    // fixed holds a digit at each position where the secret must hold that digit; any other
    // character, and every position past its end, leaves the position open.
    ScoreConstraints(std::uint32_t digitCount, std::span<const ScoredGuess> scored,
                     std::string_view fixed = {});

    // True when no string of digitCount digits fits the record.
    bool impossible() const { return impossible_; }
    std::uint32_t digitCount() const { return digitCount_; }
    std::uint32_t possibleDigitCount() const { return possibleDigitCount_; }
    // The digit (0-9) a possible digit stands for.
    std::uint32_t digitOf(std::uint32_t possibleDigit) const { return digitOf_[possibleDigit]; }
    // Indexed by a mask of possible digits: 1 when the record allows exactly that set of digits.
    const std::vector<std::uint8_t>& allowedSets() const { return allowed_; }
    // Indexed by a mask of possible digits: the fewest it lacks to be an allowed set, or more than
    // any digit count when it lies inside none.
    const std::vector<std::uint8_t>& missingDigits() const { return missing_; }

    // The guesses scored with at least one bull, whose bulls must be counted; a guess scored
    // with none only rules its digits out of their positions (digitsAt).
    std::uint32_t bullGuessCount() const { return static_cast<std::uint32_t>(targets_.size()); }
    const std::vector<std::uint8_t>& bullTargets() const { return targets_; }
    // The mask of possible digits that may stand at a position.
    std::uint32_t digitsAt(std::uint32_t position) const { return digitsAt_[position]; }
    // The bull guesses that hold `possibleDigit` at `position`.
    std::span<const std::uint32_t> bullsFor(std::uint32_t position,
                                            std::uint32_t possibleDigit) const {
        const std::uint32_t slot = position * possibleDigitCount_ + possibleDigit;
        return {bullGuesses_.data() + bullStart_[slot], bullStart_[slot + 1] - bullStart_[slot]};
    }
    // The most bulls a bull guess can get from the positions first..last-1.
    std::uint32_t reachable(std::uint32_t guess, std::uint32_t first, std::uint32_t last) const;

private:
    struct Row;

    std::vector<Row> readRows(std::span<const ScoredGuess> scored);
    void readFixed(std::string_view fixed);
    void findAllowedSets(const std::vector<Row>& rows);
    void numberPossibleDigits(const std::vector<std::uint8_t>& rawAllowed, std::uint32_t used);
    void findMissingDigits();
    void collectBullGuesses(const std::vector<Row>& rows);
    void indexBulls(const std::vector<std::vector<int>>& possibleDigitsOf);

    std::uint32_t digitCount_ = 0;
    bool impossible_ = false;
    std::uint32_t possibleDigitCount_ = 0;
    std::array<int, 10> possibleDigitOf_{};
    std::array<std::uint32_t, 10> digitOf_{};
    std::array<int, maxDigits> fixed_{}; // per position: its fixed digit, or -1 when open
    std::uint32_t fixedDigits_ = 0;      // the mask of the fixed digits
    std::vector<std::uint8_t> allowed_;
    std::vector<std::uint8_t> missing_;
    std::vector<std::uint8_t> targets_;
    std::vector<std::uint32_t> digitsAt_;
    std::vector<std::uint32_t> bullStart_; // per position and possible digit, into bullGuesses_
    std::vector<std::uint32_t> bullGuesses_;
    std::vector<std::uint32_t> reachablePrefix_; // per bull guess, digitCount + 1 running counts
};
