/*
 * Requests under a page go straight to operator new and delete. Larger ones are rounded up to a
 * power of two and reused from the calling thread's list for that power, which holds at most
 * mostKept bytes in all. A block must be given back with the size it was taken with, so that both
 * calls pick the same list.
 */
#include "engine/count/CountMemory.h"

#include <array>
#include <bit>
#include <new>
#include <vector>

namespace {

// Below a page the C library's own lists keep blocks well enough.
constexpr std::size_t smallest = 4096;
// Several times what the hardest ten-digit record needs at once.
constexpr std::size_t mostKept = std::size_t{32} << 20;

struct Kept {
    std::array<std::vector<void*>, 64> free; // by the power of two of their size
    std::size_t bytes = 0;

    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() {
        for (const std::vector<void*>& blocks : free) {
            for (void* block : blocks) {
                ::operator delete(block);
            }
        }
    }
};

thread_local Kept kept;

unsigned sizeClass(std::size_t bytes) {
    // bytes is at least smallest here, so bytes - 1 cannot wrap: 4096 gives 12 (a 4096-byte
    // block), 5000 gives 13 (8192 bytes).
    return static_cast<unsigned>(std::bit_width(bytes - 1));
}

} // namespace

void* CountMemory::take(std::size_t bytes) {
    if (bytes < smallest) {
        return ::operator new(bytes);
    }
    const unsigned size = sizeClass(bytes);
    std::vector<void*>& blocks = kept.free[size];
    if (blocks.empty()) {
        return ::operator new (std::size_t{1} << size);
    }
    void* block = blocks.back();
    blocks.pop_back();
    kept.bytes -= std::size_t{1} << size;
    return block;
}

void CountMemory::give(void* block, std::size_t bytes) noexcept {
    if (bytes < smallest) {
        ::operator delete(block);
        return;
    }
    const unsigned size = sizeClass(bytes);
    if (kept.bytes + (std::size_t{1} << size) > mostKept) {
        ::operator delete(block);
        return;
    }
    // push_back may allocate while give is noexcept, so a failed push frees the block instead.
    try {
        kept.free[size].push_back(block);
        kept.bytes += std::size_t{1} << size;
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
    }
}
