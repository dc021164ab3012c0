/*
 * Sizes the bit array to a power of two of at least 64 bits.
 */
#include "engine/count/KeyFilter.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t fewestBits = 64;
constexpr std::size_t bitsPerKey = 8;

} // namespace

KeyFilter::KeyFilter(std::size_t expected) {
    const std::size_t bits = std::bit_ceil(std::max(fewestBits, expected * bitsPerKey));
    // Keeps the top log2(bits) hash bits as the index: 1024 bits give shift 54.
    shift_ = 64 - static_cast<std::uint32_t>(std::countr_zero(bits));
    words_.assign(bits / 64, 0);
}
