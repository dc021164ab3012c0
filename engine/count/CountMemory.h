#pragma once

#include <cstddef>

// Blocks for the count's large tables, kept by each thread between its counts. The C library
// hands a large block back to the system as soon as it is freed, and a page costs far more the
// first time it is touched than the work done on it; kept, a thread's later counts touch no new
// page. Blocks come in powers of two, so that one freed by a table serves any table of about its
// size; what is never written of a block is never touched.
class CountMemory {
public:
    static void* take(std::size_t bytes);
    static void give(void* block, std::size_t bytes) noexcept;
};
