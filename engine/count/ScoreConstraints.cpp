/*
 * Turns a record into the counter's tables in a fixed order. The fixed digits come first, since
 * their mask filters the allowed digit sets, and then the sorted distinct rows. Next come the
 * allowed sets over all ten digits, renumbered onto the possible digits, with the fewest digits
 * each mask lacks. Last come the bull guesses, indexed by position and digit, with running counts
 * of open positions. Each step after readRows runs only while impossible_ is false, and each may
 * set it.
 */
#include "engine/count/ScoreConstraints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <stdexcept>

namespace {

constexpr std::uint32_t decimalDigits = 10;

} // namespace

// One scored guess, cut to the digit count; -1 marks a position that matches no digit.
struct ScoreConstraints::Row {
    std::array<int, maxDigits> digit{};
    std::uint32_t bulls = 0;
    std::uint64_t total = 0; // bulls plus cows, wide so that no record can wrap it
    // The defaulted ordering compares the digits, then bulls, then total, so sorting puts equal
    // rows side by side for unique.
    auto operator<=>(const Row&) const = default;
};

ScoreConstraints::ScoreConstraints(std::uint32_t digitCount, std::span<const ScoredGuess> scored,
                                   std::string_view fixed)
    : digitCount_(digitCount) {
    if (digitCount > maxDigits) {
        throw std::invalid_argument("ScoreConstraints: more digits than a game has");
    }
    readFixed(fixed);
    const std::vector<Row> rows = readRows(scored);
    if (!impossible_) {
        findAllowedSets(rows);
    }
    if (!impossible_) {
        collectBullGuesses(rows);
    }
}

std::uint32_t ScoreConstraints::reachable(std::uint32_t guess, std::uint32_t first,
                                          std::uint32_t last) const {
    // Entry i of a guess's counts is the number of its open positions before i that hold a
    // possible digit, so the difference covers first..last-1: counts 0,1,1,2 give reachable(g, 1,
    // 3) = 1.
    const std::uint32_t* prefix = &reachablePrefix_[std::size_t{guess} * (digitCount_ + 1)];
    return prefix[last] - prefix[first];
}

// Repeated rows say nothing new and are dropped.
std::vector<ScoreConstraints::Row> ScoreConstraints::readRows(std::span<const ScoredGuess> scored) {
    std::vector<Row> rows;
    rows.reserve(scored.size());
    for (const ScoredGuess& entry : scored) {
        Row row;
        // Positions past the end of the guess, and characters that are not digits, keep -1 and
        // match nothing.
        row.digit.fill(-1);
        for (std::uint32_t i = 0; i < digitCount_ && i < entry.guess.size(); ++i) {
            const char c = entry.guess[i];
            if (c >= '0' && c <= '9') {
                row.digit[i] = c - '0';
            }
        }
        row.bulls = entry.bulls;
        row.total = std::uint64_t{entry.bulls} + entry.cows;
        // A set covers at most digitCount guess positions, so a larger total fits no set; the row
        // is still kept.
        impossible_ = impossible_ || row.total > digitCount_;
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ScoreConstraints::readFixed(std::string_view fixed) {
    fixed_.fill(-1);
    for (std::uint32_t i = 0; i < digitCount_ && i < fixed.size(); ++i) {
        if (fixed[i] >= '0' && fixed[i] <= '9') {
            fixed_[i] = fixed[i] - '0';
            fixedDigits_ |= 1u << fixed_[i];
        }
    }
}

// A set of digits is allowed when, for every row, the guess positions holding one of its digits
// number exactly the row's bulls plus cows. Such a count grows by one digit's weight per bit, so
// each mask takes one addition from the mask without its lowest digit.
void ScoreConstraints::findAllowedSets(const std::vector<Row>& rows) {
    constexpr std::uint32_t sets = 1u << decimalDigits;
    std::vector<std::uint8_t> allowed(sets);
    for (std::uint32_t mask = 0; mask < sets; ++mask) {
        const auto size = static_cast<std::uint32_t>(std::popcount(mask));
        const bool holdsFixed = (mask & fixedDigits_) == fixedDigits_;
        // Before any row is read, a set may hold no more digits than there are positions, must be
        // nonempty unless there are no positions, and must hold every fixed digit.
        allowed[mask] =
            size <= digitCount_ && (mask != 0 || digitCount_ == 0) && holdsFixed ? 1 : 0;
    }
    std::vector<std::uint64_t> inSet(sets);
    for (const Row& row : rows) {
        std::array<std::uint64_t, decimalDigits> weight{};
        for (std::uint32_t i = 0; i < digitCount_; ++i) {
            if (row.digit[i] >= 0) {
                ++weight[static_cast<std::size_t>(row.digit[i])];
            }
        }
        // The empty set covers no positions, so a row keeps it only when its total is zero;
        // inSet[0] stays zero for the same reason.
        allowed[0] &= row.total == 0 ? 1 : 0;
        for (std::uint32_t mask = 1; mask < sets; ++mask) {
            // Dropping the lowest bit gives a smaller mask that is already filled: 0b110 adds
            // digit 1's weight to inSet[0b100].
            inSet[mask] = inSet[mask & (mask - 1)] + weight[std::countr_zero(mask)];
            allowed[mask] &= inSet[mask] == row.total ? 1 : 0;
        }
    }
    std::uint32_t used = 0;
    bool any = false;
    for (std::uint32_t mask = 0; mask < sets; ++mask) {
        // The digits of some allowed set become the possible digits.
        used |= allowed[mask] != 0 ? mask : 0;
        any = any || allowed[mask] != 0;
    }
    impossible_ = !any;
    numberPossibleDigits(allowed, used);
}

void ScoreConstraints::numberPossibleDigits(const std::vector<std::uint8_t>& rawAllowed,
                                            std::uint32_t used) {
    possibleDigitCount_ = 0;
    for (std::uint32_t d = 0; d < decimalDigits; ++d) {
        possibleDigitOf_[d] = -1;
        if ((used >> d & 1u) != 0) {
            // Possible digits keep the order of the digits: with 2 and 7 used, 0 stands for 2 and
            // 1 for 7, and every other digit maps to -1.
            digitOf_[possibleDigitCount_] = d;
            possibleDigitOf_[d] = static_cast<int>(possibleDigitCount_++);
        }
    }
    const std::uint32_t sets = 1u << possibleDigitCount_;
    allowed_.assign(sets, 0);
    for (std::uint32_t raw = 0; raw < rawAllowed.size(); ++raw) {
        if (rawAllowed[raw] == 0) {
            continue;
        }
        std::uint32_t mask = 0;
        for (std::uint32_t d = 0; d < decimalDigits; ++d) {
            // Every digit of an allowed set is in used, so the shift never takes -1.
            mask |= (raw >> d & 1u) != 0 ? 1u << possibleDigitOf_[d] : 0u;
        }
        allowed_[mask] = 1;
    }
    findMissingDigits();
}

// Supersets first: a set lacks one digit more than the best of the sets one digit larger.
void ScoreConstraints::findMissingDigits() {
    constexpr std::uint8_t unreachable = 0xFF;
    const std::uint32_t sets = 1u << possibleDigitCount_;
    missing_.assign(sets, unreachable);
    // Descending order fills every mask | bit before mask, since that mask is larger; the value
    // stays 0xFF when no superset is allowed.
    for (std::uint32_t mask = sets; mask-- > 0;) {
        if (allowed_[mask] != 0) {
            missing_[mask] = 0;
            continue;
        }
        for (std::uint32_t bit = 1; bit < sets; bit <<= 1) {
            const std::uint8_t larger = missing_[mask | bit];
            if ((mask & bit) == 0 && larger != unreachable) {
                missing_[mask] = std::min<std::uint8_t>(missing_[mask], larger + 1);
            }
        }
    }
}

// Every allowed set holds the fixed digits, so each of them is a possible digit.
void ScoreConstraints::collectBullGuesses(const std::vector<Row>& rows) {
    digitsAt_.assign(digitCount_, (1u << possibleDigitCount_) - 1);
    for (std::uint32_t i = 0; i < digitCount_; ++i) {
        digitsAt_[i] = fixed_[i] < 0 ? digitsAt_[i] : 1u << possibleDigitOf_[fixed_[i]];
    }
    std::vector<std::vector<int>> possibleDigitsOf;
    for (const Row& row : rows) {
        std::vector<int> possibleDigits(digitCount_, -1);
        for (std::uint32_t i = 0; i < digitCount_; ++i) {
            // A guess digit that lies in no allowed set maps to -1 and can score no bull.
            possibleDigits[i] = row.digit[i] < 0 ? -1 : possibleDigitOf_[row.digit[i]];
        }
        if (row.bulls > 0) {
            possibleDigitsOf.push_back(std::move(possibleDigits));
            // targets_ and possibleDigitsOf share an index, which is the guess number that
            // bullsFor returns.
            targets_.push_back(static_cast<std::uint8_t>(row.bulls));
            continue;
        }
        for (std::uint32_t i = 0; i < digitCount_; ++i) {
            // A zero-bull guess rules its digit out at each of its positions; ~0u leaves a
            // non-digit position alone.
            digitsAt_[i] &= possibleDigits[i] < 0 ? ~0u : ~(1u << possibleDigits[i]);
        }
    }
    // A position left with no digit rules out every secret; this overwrites impossible_, which was
    // false on entry.
    impossible_ = std::find(digitsAt_.begin(), digitsAt_.end(), 0u) != digitsAt_.end();
    indexBulls(possibleDigitsOf);
}

void ScoreConstraints::indexBulls(const std::vector<std::vector<int>>& possibleDigitsOf) {
    const std::uint32_t slots = digitCount_ * possibleDigitCount_;
    // A counting sort by slot, where a slot is the position times possibleDigitCount plus the
    // digit: counts go one slot up, so the running sum leaves each slot's start.
    bullStart_.assign(slots + 1, 0);
    for (const std::vector<int>& possibleDigits : possibleDigitsOf) {
        for (std::uint32_t i = 0; i < digitCount_; ++i) {
            if (possibleDigits[i] >= 0) {
                ++bullStart_[i * possibleDigitCount_ +
                             static_cast<std::uint32_t>(possibleDigits[i]) + 1];
            }
        }
    }
    for (std::uint32_t slot = 0; slot < slots; ++slot) {
        bullStart_[slot + 1] += bullStart_[slot];
    }
    bullGuesses_.resize(bullStart_[slots]);
    // next is each slot's write cursor, starting at that slot's start.
    std::vector<std::uint32_t> next(bullStart_.begin(), bullStart_.end() - 1);
    reachablePrefix_.assign(possibleDigitsOf.size() * (digitCount_ + 1), 0);
    for (std::uint32_t j = 0; j < possibleDigitsOf.size(); ++j) {
        std::uint32_t* prefix = &reachablePrefix_[std::size_t{j} * (digitCount_ + 1)];
        for (std::uint32_t i = 0; i < digitCount_; ++i) {
            const int possibleDigit = possibleDigitsOf[j][i];
            // A bull counts toward reachable only where digitsAt_ still allows the digit, though
            // bullGuesses_ lists the guess either way.
            const bool open = possibleDigit >= 0 && (digitsAt_[i] >> possibleDigit & 1u) != 0;
            if (possibleDigit >= 0) {
                bullGuesses_[next[i * possibleDigitCount_ +
                                  static_cast<std::uint32_t>(possibleDigit)]++] = j;
            }
            prefix[i + 1] = prefix[i] + (open ? 1 : 0);
        }
        // A guess that needs more bulls than its open positions can give fits no secret.
        impossible_ = impossible_ || targets_[j] > prefix[digitCount_];
    }
}
