#pragma once

#include "engine/count/CountAllocator.h"

#include <cstdint>
#include <vector>

// A set of 64-bit keys that may answer yes for a key it was never given, but never no for one it
// was: one bit per hash, eight to sixteen bits per expected key, so that at most about one in
// eight of the keys it was not given gets through. It lets the count keep only the left halves
// whose bulls some right half could complete, before it spends a table entry on each.
class KeyFilter {
public:
    explicit KeyFilter(std::size_t expected);

    void add(std::uint64_t key) {
        const std::uint64_t bit = bitOf(key);
        words_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
    bool mayHold(std::uint64_t key) const {
        const std::uint64_t bit = bitOf(key);
        return (words_[bit >> 6] >> (bit & 63) & 1) != 0;
    }

private:
    std::uint64_t bitOf(std::uint64_t key) const {
        // Fibonacci hashing, as the tables do: the top bits depend on every bit of the key.
        return (key * 0x9e3779b97f4a7c15ull) >> shift_;
    }

    std::uint32_t shift_;
    CountVector<std::uint64_t> words_;
};
