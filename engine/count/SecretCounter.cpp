#include "engine/count/SecretCounter.h"

#include "engine/count/CountAllocator.h"
#include "engine/count/GroupedMasks.h"
#include "engine/count/HalfStates.h"
#include "engine/count/KeyFilter.h"
#include "engine/count/MaskJoin.h"
#include "engine/count/NumberedRows.h"
#include "engine/count/ScoreConstraints.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

static_assert(ScoreConstraints::maxDigits >= SecretCounter::maxDigits,
              "the constraints read every digit a counted secret has");

namespace {

using Members = CountVector<GroupedMasks::Member>;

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

// The keys a left half's bulls must have to be completed by some right half's, at their least:
// without it most left halves of a hard record get a group no right half ever joins.
KeyFilter partnerKeys(const HalfStates& right, const HalfStates::BullKeyScheme& scheme) {
    KeyFilter partners(right.mostCompleteHalves());
    right.visitCompleteHalfKeys([&](std::uint64_t key, std::uint32_t, std::uint32_t) {
        partners.add(scheme.targetKey - key);
    });
    return partners;
}

// How many complete left halves the filter lets through, before the bounds drop any: a table and
// a list that big never grow. On a hard record that is a small part of all the left halves.
std::size_t mostPassing(const HalfStates& left, const KeyFilter& partners) {
    if (left.mostCompleteHalves() <= 1) {
        return 1; // also the half of no positions, which has no last position to place
    }
    std::size_t passing = 0;
    left.visitCompleteHalfKeys([&](std::uint64_t key, std::uint32_t, std::uint32_t) {
        passing += partners.mayHold(key) ? 1 : 0;
    });
    return passing;
}

// The complete left halves that may have a partner, each in the group of its bulls.
Members groupLeft(const ScoreConstraints& constraints, const HalfStates::BullKeyScheme& scheme,
                  const HalfStates& right, NumberedRows& groups) {
    const KeyFilter partners = partnerKeys(right, scheme);
    HalfStates left(constraints, scheme, 0, constraints.digitCount() / 2);
    const std::size_t expected = mostPassing(left, partners);
    groups.clear(expected);
    Members members;
    members.reserve(expected);
    left.visitCompleteHalves([&](const HalfStates::CompleteHalf& half) {
        if (partners.mayHold(half.key)) {
            members.push_back({groups.add(half.key, NumberedRows::untagged, half.bulls),
                               {half.mask, half.strings}});
        }
    });
    return members;
}

// The complete right halves that bring a left group's bulls up to the record's, each in that
// group; the rest are dropped as they come, unchecked: a partner's bulls and the join's digit
// sets are checks enough. When lastDigits is given, it gets each kept half's last possible digit.
Members groupRight(const ScoreConstraints& constraints, const HalfStates::BullKeyScheme& scheme,
                   HalfStates& right, const NumberedRows& groups,
                   CountVector<std::uint8_t>* lastDigits) {
    const std::uint8_t* targets = constraints.bullTargets().data();
    Members members;
    right.visitCompleteHalfKeys(
        [&](std::uint64_t key, std::uint32_t state, std::uint32_t possibleDigit) {
            const std::uint64_t leftKey = scheme.targetKey - key;
            if (!groups.hasUntaggedHint(leftKey)) {
                return;
            }
            const HalfStates::CompleteHalf half = right.completeHalf(state, possibleDigit);
            const std::uint32_t group = groups.findUntaggedComplement(leftKey, half.bulls, targets);
            if (group == NumberedRows::none) {
                return;
            }
            members.push_back({group, {half.mask, half.strings}});
            if (lastDigits != nullptr) {
                lastDigits->push_back(static_cast<std::uint8_t>(possibleDigit));
            }
        });
    return members;
}

// The complete halves of both sides that may meet, each in the group of its bulls.
struct Meeting {
    std::uint32_t groups = 0;
    Members left;
    Members right;
    CountVector<std::uint8_t> lastDigits; // per right member, when asked for
};

Meeting meet(const ScoreConstraints& constraints, bool byLastDigit) {
    const std::uint32_t digitCount = constraints.digitCount();
    const HalfStates::BullKeyScheme scheme = HalfStates::bullKeySchemeFor(constraints);
    // The right half first: what it can bring decides which left halves are worth keeping.
    HalfStates rightHalves(constraints, scheme, digitCount / 2, digitCount);
    NumberedRows groups(constraints.bullGuessCount(), scheme.exact);
    Meeting meeting;
    meeting.left = groupLeft(constraints, scheme, rightHalves, groups);
    meeting.right = groupRight(constraints, scheme, rightHalves, groups,
                               byLastDigit ? &meeting.lastDigits : nullptr);
    meeting.groups = groups.size();
    return meeting;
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

// One join per last digit: the right halves split by it, the left groups shared by all.
SecretCounter::PerDigit joinByLastDigit(const ScoreConstraints& constraints, Meeting& meeting) {
    CountVector<std::uint8_t> joined(meeting.groups, 0);
    for (const GroupedMasks::Member& member : meeting.right) {
        joined[member.group] = 1;
    }
    std::erase_if(meeting.left,
                  [&](const GroupedMasks::Member& member) { return joined[member.group] == 0; });
    const GroupedMasks leftMasks(meeting.groups, meeting.left);
    MaskJoin join(constraints);
    SecretCounter::PerDigit counts{};
    Members withDigit;
    for (std::uint32_t digit = 0; digit < constraints.possibleDigitCount(); ++digit) {
        withDigit.clear();
        for (std::size_t k = 0; k < meeting.right.size(); ++k) {
            if (meeting.lastDigits[k] == digit) {
                withDigit.push_back(meeting.right[k]);
            }
        }
        const GroupedMasks rightMasks(meeting.groups, withDigit);
        std::uint64_t total = 0;
        for (std::uint32_t group = 0; group < meeting.groups; ++group) {
            const std::span<const GroupedMasks::MaskCount> right = rightMasks.group(group);
            total += right.empty() ? 0 : join.pairs(leftMasks.group(group), right);
        }
        counts[constraints.digitOf(digit)] = total;
    }
    return counts;
}

// A count is the same in any order of the positions, so long as the guesses and the fixed digits
// follow it: position goes last, where the right half places its last digit. A blank, which
// matches no digit, stands for a character a text lacks.
std::string movedLast(std::string_view text, std::uint32_t digitCount, std::uint32_t position) {
    std::string moved(digitCount, ' ');
    for (std::uint32_t i = 0; i < digitCount; ++i) {
        const std::uint32_t from = i + 1 == digitCount ? position : i + (i >= position ? 1 : 0);
        moved[i] = from < text.size() ? text[from] : ' ';
    }
    return moved;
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
    Meeting meeting = meet(constraints, false);
    return joinGroups(constraints, meeting.groups, meeting.left, meeting.right);
}

SecretCounter::PerDigit SecretCounter::countByDigit(std::uint32_t digitCount,
                                                    std::span<const ScoredGuess> scored,
                                                    std::string_view fixed,
                                                    std::uint32_t position) {
    if (digitCount > maxDigits || position >= digitCount) {
        throw std::invalid_argument("SecretCounter: a position the secret does not have");
    }
    std::optional<std::vector<ScoredGuess>> distinct = distinctGuesses(scored);
    if (!distinct) {
        return {};
    }
    for (ScoredGuess& entry : *distinct) {
        entry.guess = movedLast(entry.guess, digitCount, position);
    }
    const ScoreConstraints constraints(digitCount, *distinct,
                                       movedLast(fixed, digitCount, position));
    if (constraints.impossible()) {
        return {};
    }
    Meeting meeting = meet(constraints, true);
    return joinByLastDigit(constraints, meeting);
}
