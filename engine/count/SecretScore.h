#pragma once

#include <cstdint>
#include <string_view>

// The game's scoring rule for a secret of digits alone, which every secret the count counts is:
// a bull is a position where the guess holds the secret's digit; every other guess position whose
// character is one of the secret's digits is a cow. The count reads the rule from a record; the
// coach needs it to score its own guesses and to list what a record allows.
struct SecretScore {
    std::uint32_t bulls = 0;
    std::uint32_t cows = 0;

    bool operator==(const SecretScore&) const = default;

    // The guess as typed: a character that is no digit matches nothing, a position past its end
    // is read as no character, and characters past the secret's length are not read.
    static SecretScore of(std::string_view secret, std::string_view guess);
};
