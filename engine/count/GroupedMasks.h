#pragma once

#include "engine/count/CountAllocator.h"

#include <cstdint>
#include <span>
#include <vector>

// The complete halves of one side sorted by their bull group: per group, the digit masks of its
// complete halves with how many strings have each. A mask may come more than once.
class GroupedMasks {
public:
    // A half holds five positions at most: 10^5 strings fit.
    struct MaskCount {
        std::uint32_t mask = 0;
        std::uint32_t count = 0;
    };
    struct Member {
        std::uint32_t group = 0;
        MaskCount masks;
    };

    GroupedMasks(std::uint32_t groups, std::span<const Member> members);

    std::span<const MaskCount> group(std::uint32_t group) const {
        return std::span(counts_).subspan(start_[group], start_[group + 1] - start_[group]);
    }

private:
    CountVector<std::uint32_t> start_; // per group, into counts_; one more at the end
    CountVector<MaskCount> counts_;
};
