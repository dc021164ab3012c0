#pragma once

#include "engine/count/CountAllocator.h"

#include <cstdint>
#include <vector>

// A set of (tag, row of bytes) pairs of one row width, numbered in the order they first come,
// in a hash table that grows as needed. The caller gives each pair a 64-bit hint to hash by.
// When the caller's hints are exact (for one tag, equal hints only for equal rows) the rows are
// neither kept nor compared; otherwise equal hints are only a hint and the bytes decide. Every
// count built on the set is exact either way.
class NumberedRows {
public:
    static constexpr std::uint32_t none = 0xFFFFFFFFu;
    static constexpr std::uint32_t untagged = 0;

    NumberedRows(std::uint32_t width, bool exactHints);

    // The number of this pair, a new one (the old size()) when it was not there yet.
    std::uint32_t add(std::uint64_t hint, std::uint32_t tag, const std::uint8_t* row);
    // Whether some untagged pair has this hint: a quick probe before findUntaggedComplement.
    bool hasUntaggedHint(std::uint64_t hint) const;
    // The number of the untagged pair whose row is whole minus part, position by position, or
    // none; hint is that row's hint. With exact hints, part must not exceed whole anywhere: the
    // hint of a difference that would go below zero is some other row's.
    std::uint32_t findUntaggedComplement(std::uint64_t hint, const std::uint8_t* part,
                                         const std::uint8_t* whole) const;
    // Empties the set, ready for `expected` pairs without growing.
    void clear(std::size_t expected);

    std::uint32_t size() const { return size_; }

private:
    // The hint and the tag sit in the table itself, so that most probes read one place.
    struct Slot {
        std::uint64_t hint = 0;
        std::uint32_t tag = 0;
        std::uint32_t idPlusOne = 0; // 0 when free
    };

    std::size_t firstSlot(std::uint64_t hint) const;
    const std::uint8_t* row(std::uint32_t id) const;
    bool isComplement(std::uint32_t id, const std::uint8_t* part, const std::uint8_t* whole) const;
    void grow();

    std::uint32_t width_;
    bool exactHints_;
    std::uint32_t size_ = 0;
    std::uint32_t shift_ = 0;
    CountVector<Slot> slots_;
    CountVector<std::uint8_t> rows_; // only when the hints are not exact
};
