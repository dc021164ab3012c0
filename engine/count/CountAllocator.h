#pragma once

#include "engine/count/CountMemory.h"

#include <cstddef>
#include <vector>

// The allocator of the count's large tables: their blocks come from CountMemory.
template <class T> struct CountAllocator {
    using value_type = T;

    CountAllocator() = default;
    template <class U>
    explicit(false) CountAllocator(const CountAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(CountMemory::take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { CountMemory::give(block, n * sizeof(T)); }

    friend bool operator==(const CountAllocator& /*a*/, const CountAllocator& /*b*/) {
        return true;
    }
};

template <class T> using CountVector = std::vector<T, CountAllocator<T>>;
