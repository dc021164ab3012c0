#include "engine/count/SecretCounter.h"

#include "engine/count/GroupedMasks.h"
#include "engine/count/HalfStates.h"
#include "engine/count/MaskJoin.h"
#include "engine/count/NumberedRows.h"
#include "engine/count/ScoreConstraints.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

static_assert(ScoreConstraints::maxDigits >= SecretCounter::maxDigits,
              "the constraints read every digit a counted secret has");

namespace {

using Members = std::vector<GroupedMasks::Member>;

bool sameScore(const ScoredGuess& a, const ScoredGuess& b) {
    return a.bulls == b.bulls && a.cows == b.cows;
}

// Each guess once, so that the work grows with what the record says and not with how often it
// says it; none at all when a guess was scored two ways, which no secret does. A repeat mostly
// follows its first at once and costs one comparison.
std::optional<std::vector<ScoredGuess>> distinctGuesses(std::span<const ScoredGuess> scored) {
    std::vector<ScoredGuess> distinct;
    std::unordered_map<std::string_view, std::size_t> seen;
    const ScoredGuess* previous = nullptr;
    for (const ScoredGuess& entry : scored) {
        if (previous != nullptr && previous->guess == entry.guess && sameScore(*previous, entry)) {
            continue;
        }
        previous = &entry;
        const auto [at, added] = seen.try_emplace(entry.guess, distinct.size());
        if (added) {
            distinct.push_back({0, entry.guess, entry.bulls, entry.cows});
        } else if (!sameScore(distinct[at->second], entry)) {
            return std::nullopt;
        }
    }
    return distinct;
}

// The complete left halves, each in the group of its bulls.
Members groupLeft(const ScoreConstraints& constraints, const HalfStates::BullKeyScheme& scheme,
                  NumberedRows& groups) {
    HalfStates left(constraints, scheme, 0, constraints.digitCount() / 2);
    groups.clear(left.mostCompleteHalves());
    Members members;
    members.reserve(left.mostCompleteHalves());
    left.visitCompleteHalves([&](const HalfStates::CompleteHalf& half) {
        members.push_back(
            {groups.add(half.key, NumberedRows::untagged, half.bulls), {half.mask, half.strings}});
    });
    return members;
}

// The complete right halves that bring a left group's bulls up to the record's, each in that
// group; the rest are dropped as they come, unchecked: a partner's bulls and the join's digit
// sets are checks enough.
Members groupRight(const ScoreConstraints& constraints, const HalfStates::BullKeyScheme& scheme,
                   const NumberedRows& groups) {
    const std::uint8_t* targets = constraints.bullTargets().data();
    HalfStates right(constraints, scheme, constraints.digitCount() / 2, constraints.digitCount());
    Members members;
    right.visitCompleteHalfKeys(
        [&](std::uint64_t key, std::uint32_t state, std::uint32_t possibleDigit) {
            const std::uint64_t leftKey = scheme.targetKey - key;
            if (!groups.hasUntaggedHint(leftKey)) {
                return;
            }
            const HalfStates::CompleteHalf half = right.completeHalf(state, possibleDigit);
            const std::uint32_t group = groups.findUntaggedComplement(leftKey, half.bulls, targets);
            if (group != NumberedRows::none) {
                members.push_back({group, {half.mask, half.strings}});
            }
        });
    return members;
}

std::uint64_t joinGroups(const ScoreConstraints& constraints, std::uint32_t groups, Members& left,
                         const Members& right) {
    const GroupedMasks rightMasks(groups, right);
    std::erase_if(left, [&](const GroupedMasks::Member& member) {
        return rightMasks.group(member.group).empty();
    });
    const GroupedMasks leftMasks(groups, left);
    MaskJoin join(constraints);
    std::uint64_t total = 0;
    for (std::uint32_t group = 0; group < groups; ++group) {
        total += join.pairs(leftMasks.group(group), rightMasks.group(group));
    }
    return total;
}

} // namespace

std::uint64_t SecretCounter::count(std::uint32_t digitCount, std::span<const ScoredGuess> scored) {
    if (digitCount > maxDigits) {
        throw std::invalid_argument("SecretCounter: more digits than a game has");
    }
    const std::optional<std::vector<ScoredGuess>> distinct = distinctGuesses(scored);
    if (!distinct) {
        return 0;
    }
    const ScoreConstraints constraints(digitCount, *distinct);
    if (constraints.impossible()) {
        return 0;
    }
    if (digitCount == 0) {
        return 1; // the empty string, which scores no bulls and no cows
    }
    const HalfStates::BullKeyScheme scheme = HalfStates::bullKeySchemeFor(constraints);
    NumberedRows groups(constraints.bullGuessCount(), scheme.exact);
    Members left = groupLeft(constraints, scheme, groups);
    const Members right = groupRight(constraints, scheme, groups);
    return joinGroups(constraints, groups.size(), left, right);
}
