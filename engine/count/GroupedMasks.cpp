#include "engine/count/GroupedMasks.h"

// A counting sort: linear, where a comparison sort would cost more than the whole count.
GroupedMasks::GroupedMasks(std::uint32_t groups, std::span<const Member> members)
    : start_(std::size_t{groups} + 1, 0), counts_(members.size()) {
    for (const Member& member : members) {
        ++start_[member.group + 1];
    }
    for (std::uint32_t group = 0; group < groups; ++group) {
        start_[group + 1] += start_[group];
    }
    CountVector<std::uint32_t> next(start_.begin(), start_.end() - 1);
    for (const Member& member : members) {
        counts_[next[member.group]++] = member.masks;
    }
}
