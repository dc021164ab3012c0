#pragma once

#include <cstdint>
#include <string>

// Numbers as the user's locale writes them, for the game's Windows-1252 texts.
struct LocaleNumber {
    // The count with its digits grouped as the system's locale groups them, as in
    // "1,192,917,600" in American English. A separator that the code page lacks, or one that a
    // line could break at, becomes a no-break space, and a digit of another script its Western
    // digit, so that the number stays whole and readable.
    static std::string grouped(std::uint64_t count);
};
