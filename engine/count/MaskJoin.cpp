/*
 * Counts the left and right pairs whose joined masks form an allowed set, choosing on each call
 * between a double loop and subset sums. The constructor computes the weights once. bySubsets
 * reuses leftSums_ and rightSums_ as scratch, which is why pairs is not const.
 */
#include "engine/count/MaskJoin.h"

#include <algorithm>

// weight(S) = sum over allowed D containing S of (-1)^|D without S|: each pair whose union is U
// is then counted sum over S containing U of weight(S) times, once when U is allowed, else never.
MaskJoin::MaskJoin(const ScoreConstraints& constraints)
    : allowed_(constraints.allowedSets()),
      sets_(static_cast<std::uint32_t>(constraints.allowedSets().size())),
      subsetCost_(std::uint64_t{sets_} * (constraints.possibleDigitCount() + 3)),
      weight_(allowed_.begin(), allowed_.end()), leftSums_(sets_), rightSums_(sets_) {
    // Each pass over one bit subtracts, from every set lacking that bit, the value of the same set
    // with it. With one possible digit and only the set holding it allowed, weight 1 ends as 1 and
    // weight 0 as -1, wrapped.
    for (std::uint32_t bit = 1; bit < sets_; bit <<= 1) {
        for (std::uint32_t base = 0; base < sets_; base += 2 * bit) {
            for (std::uint32_t s = base; s < base + bit; ++s) {
                weight_[s] -= weight_[s + bit];
            }
        }
    }
}

std::uint64_t MaskJoin::pairs(std::span<const GroupedMasks::MaskCount> left,
                              std::span<const GroupedMasks::MaskCount> right) {
    // The cutoff grows with the transform's work: three possible digits give 8 * 6 = 48, so 6 left
    // by 8 right masks are still paired directly.
    if (std::uint64_t{left.size()} * right.size() <= subsetCost_) {
        return eachPair(left, right);
    }
    return bySubsets(left, right);
}

std::uint64_t MaskJoin::eachPair(std::span<const GroupedMasks::MaskCount> left,
                                 std::span<const GroupedMasks::MaskCount> right) const {
    std::uint64_t total = 0;
    for (const GroupedMasks::MaskCount& l : left) {
        std::uint64_t matching = 0;
        for (const GroupedMasks::MaskCount& r : right) {
            matching += allowed_[l.mask | r.mask] != 0 ? r.count : 0;
        }
        total += matching * l.count;
    }
    return total;
}

std::uint64_t MaskJoin::bySubsets(std::span<const GroupedMasks::MaskCount> left,
                                  std::span<const GroupedMasks::MaskCount> right) {
    sumSubsets(leftSums_, left);
    sumSubsets(rightSums_, right);
    std::uint64_t total = 0;
    for (std::uint32_t s = 0; s < sets_; ++s) {
        total += weight_[s] * leftSums_[s] * rightSums_[s];
    }
    return total;
}

void MaskJoin::sumSubsets(std::vector<std::uint64_t>& sums,
                          std::span<const GroupedMasks::MaskCount> masks) const {
    // Zeroed on each call since the vectors are reused; repeated masks add their counts.
    std::fill(sums.begin(), sums.end(), 0);
    for (const GroupedMasks::MaskCount& m : masks) {
        sums[m.mask] += m.count;
    }
    // After the passes, sums[S] counts the strings whose mask lies inside S: mask 01 with count 2
    // and mask 10 with count 3 give sums[11] = 5.
    for (std::uint32_t bit = 1; bit < sets_; bit <<= 1) {
        for (std::uint32_t base = 0; base < sets_; base += 2 * bit) {
            for (std::uint32_t s = base; s < base + bit; ++s) {
                sums[s + bit] += sums[s];
            }
        }
    }
}
