#pragma once

#include "engine/count/GroupedMasks.h"
#include "engine/count/ScoreConstraints.h"

#include <cstdint>
#include <span>
#include <vector>

// Counts the pairs of a left and a right half string whose digits together form an allowed set.
// Few masks: every pair is tried. Many: with F(S) the strings whose mask lies inside S, the pairs
// whose union lies inside S number F_left(S) * F_right(S), and an inclusion-exclusion weight per
// S, fixed by the allowed sets alone, turns those products into the pairs whose union is exactly
// an allowed set.
class MaskJoin {
public:
    explicit MaskJoin(const ScoreConstraints& constraints);

    std::uint64_t pairs(std::span<const GroupedMasks::MaskCount> left,
                        std::span<const GroupedMasks::MaskCount> right);

private:
    std::uint64_t eachPair(std::span<const GroupedMasks::MaskCount> left,
                           std::span<const GroupedMasks::MaskCount> right) const;
    std::uint64_t bySubsets(std::span<const GroupedMasks::MaskCount> left,
                            std::span<const GroupedMasks::MaskCount> right);
    void sumSubsets(std::vector<std::uint64_t>& sums,
                    std::span<const GroupedMasks::MaskCount> masks) const;

    const std::vector<std::uint8_t>& allowed_;
    std::uint32_t sets_;
    std::uint64_t subsetCost_;
    // Modulo 2^64: the weights are signed, the final count is below 2^64, so wrapping is exact.
    std::vector<std::uint64_t> weight_;
    std::vector<std::uint64_t> leftSums_;
    std::vector<std::uint64_t> rightSums_;
};
