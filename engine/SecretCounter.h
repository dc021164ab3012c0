/*
 * Counts the digit strings of a given length that score each entry as it was scored, and checks
 * one guess against earlier entries.
 */
#pragma once

#include "engine/GuessLog.h"

#include <cstdint>
#include <span>
#include <string_view>

// Placeholder until the exact counter lands.
class SecretCounter {
public:
    static std::uint64_t count(std::uint32_t digitCount, std::span<const GuessLog::Entry> scored);
    static bool fitsEarlier(std::string_view guess, std::uint32_t digitCount,
                            std::span<const GuessLog::Entry> earlier);
};
