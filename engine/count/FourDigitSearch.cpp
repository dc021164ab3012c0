#include "engine/count/FourDigitSearch.h"

#include "engine/count/SecretScore.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

// A score's index, 5 * bulls + cows, is at most 5 * 4: bulls and cows add up to four at most.
constexpr std::uint32_t scoreIndices = 21;
constexpr std::uint32_t pairIndices = scoreIndices * scoreIndices;

std::uint32_t digitAt(std::uint32_t string, std::uint32_t position) {
    constexpr std::array<std::uint32_t, FourDigitSearch::digitCount> place = {1000, 100, 10, 1};
    return string / place[position] % 10;
}

// The rows as a secret must match them: each guess cut to the digits read and its score, once.
std::vector<ScoredGuess> distinctRows(std::span<const ScoredGuess> record) {
    std::vector<ScoredGuess> rows;
    for (const ScoredGuess& entry : record) {
        rows.push_back(
            {0, entry.guess.substr(0, FourDigitSearch::digitCount), entry.bulls, entry.cows});
    }
    const auto key = [](const ScoredGuess& row) {
        return std::tie(row.guess, row.bulls, row.cows);
    };
    std::sort(rows.begin(), rows.end(),
              [&](const ScoredGuess& a, const ScoredGuess& b) { return key(a) < key(b); });
    rows.erase(
        std::unique(rows.begin(), rows.end(),
                    [&](const ScoredGuess& a, const ScoredGuess& b) { return key(a) == key(b); }),
        rows.end());
    return rows;
}

// How often each pair of score indices came, in four tables in turn, so that an increment seldom
// waits for the one before: neighbours often share a pair.
using PairCounts = std::array<std::array<std::uint32_t, pairIndices>, 4>;

PairCounts countPairs(const std::vector<std::uint16_t>& scores) {
    PairCounts counts{};
    std::size_t k = 0;
    for (; k + 4 <= scores.size(); k += 4) {
        ++counts[0][scores[k]];
        ++counts[1][scores[k + 1]];
        ++counts[2][scores[k + 2]];
        ++counts[3][scores[k + 3]];
    }
    for (; k < scores.size(); ++k) {
        ++counts[0][scores[k]];
    }
    return counts;
}

} // namespace

FourDigitSearch::FourDigitSearch(std::span<const ScoredGuess> record) : isPossible_(strings, 0) {
    findPossible(record);
    buildSteps();
}

std::string FourDigitSearch::text(std::uint32_t string) {
    std::string digits(digitCount, '0');
    for (std::uint32_t i = 0; i < digitCount; ++i) {
        digits[i] = static_cast<char>('0' + digitAt(string, i));
    }
    return digits;
}

void FourDigitSearch::findPossible(std::span<const ScoredGuess> record) {
    const std::vector<ScoredGuess> rows = distinctRows(record);
    for (std::uint32_t string = 0; string < strings; ++string) {
        const std::string secret = text(string);
        const bool fits = std::all_of(rows.begin(), rows.end(), [&](const ScoredGuess& row) {
            return SecretScore::of(secret, row.guess) == SecretScore{row.bulls, row.cows};
        });
        if (fits) {
            possible_.push_back(static_cast<std::uint16_t>(string));
            isPossible_[string] = 1;
        }
    }
}

// Two secrets share a step, 21 times the first one's score index plus the second one's: the sum of
// a guess's four steps then names both scores at once, and half as many counts are kept. An odd
// last secret has a partner that adds nothing, whose score index 0 best() takes back.
void FourDigitSearch::buildSteps() {
    const std::size_t pairs = (possible_.size() + 1) / 2;
    steps_.assign(std::size_t{digitCount} * 10 * pairs, 0);
    for (std::size_t k = 0; k < possible_.size(); ++k) {
        std::uint32_t held = 0;
        for (std::uint32_t i = 0; i < digitCount; ++i) {
            held |= 1u << digitAt(possible_[k], i);
        }
        const std::uint32_t weight = k % 2 == 0 ? scoreIndices : 1;
        for (std::uint32_t i = 0; i < digitCount; ++i) {
            for (std::uint32_t d = 0; d < 10; ++d) {
                const std::uint32_t bull = digitAt(possible_[k], i) == d ? 4 : 0;
                steps_[(i * 10 + d) * pairs + k / 2] +=
                    static_cast<std::uint16_t>(weight * (bull + (held >> d & 1u)));
            }
        }
    }
}

// With every string still possible, as before the first guess, a guess's sum depends only on how
// often its digits repeat: renaming the digits or reordering the positions carries the secrets
// onto themselves and keeps every score, and carries any guess onto the smallest string of its
// kind. Those five are all there is to score then, smallest first, as the ties want.
constexpr std::array<std::uint32_t, 5> smallestOfEachKind = {0, 1, 11, 12, 123};

FourDigitSearch::Choice FourDigitSearch::best() const {
    std::vector<std::uint16_t> scores((possible_.size() + 1) / 2);
    std::optional<Choice> best;
    const auto consider = [&](std::uint32_t guess) {
        const std::uint64_t sum = sumOfSquares(guess, scores);
        if (!best || sum < best->sumOfSquares ||
            (sum == best->sumOfSquares && isPossible(guess) && !isPossible(best->guess))) {
            best = Choice{guess, sum};
        }
    };
    if (possible_.size() == strings) {
        std::for_each(smallestOfEachKind.begin(), smallestOfEachKind.end(), consider);
    } else {
        for (std::uint32_t guess = 0; guess < strings; ++guess) {
            consider(guess);
        }
    }
    return *best;
}

// A guess's score index with each pair of possible secrets, in a loop the compiler runs over many
// pairs at a time.
void FourDigitSearch::scorePairs(std::uint32_t guess, std::vector<std::uint16_t>& scores) const {
    const std::size_t pairs = scores.size();
    const std::uint16_t* a = &steps_[(0 * 10 + digitAt(guess, 0)) * pairs];
    const std::uint16_t* b = &steps_[(1 * 10 + digitAt(guess, 1)) * pairs];
    const std::uint16_t* c = &steps_[(2 * 10 + digitAt(guess, 2)) * pairs];
    const std::uint16_t* d = &steps_[(3 * 10 + digitAt(guess, 3)) * pairs];
    std::uint16_t* out = scores.data();
    for (std::size_t k = 0; k < pairs; ++k) {
        out[k] = static_cast<std::uint16_t>(a[k] + b[k] + c[k] + d[k]);
    }
}

std::uint64_t FourDigitSearch::sumOfSquares(std::uint32_t guess,
                                            std::vector<std::uint16_t>& scores) const {
    scorePairs(guess, scores);
    const PairCounts counts = countPairs(scores);
    std::array<std::uint32_t, pairIndices> times{};
    for (const std::array<std::uint32_t, pairIndices>& table : counts) {
        for (std::uint32_t both = 0; both < pairIndices; ++both) {
            times[both] += table[both];
        }
    }
    // A score's secrets: a row's sum plus a column's; the rows' sums stay in registers.
    std::array<std::uint32_t, scoreIndices> sizes{};
    for (std::uint32_t first = 0; first < scoreIndices; ++first) {
        std::uint32_t row = 0;
        for (std::uint32_t second = 0; second < scoreIndices; ++second) {
            row += times[first * scoreIndices + second];
            sizes[second] += times[first * scoreIndices + second];
        }
        sizes[first] += row;
    }
    sizes[0] -= possible_.size() % 2;
    std::uint64_t sum = 0;
    for (const std::uint32_t size : sizes) {
        sum += std::uint64_t{size} * size;
    }
    return sum;
}
