#pragma once

#include <cstdlib>

// Seeds the random generator so that its next draw picks secret n of the 64 (n = 2 gives
// 3580246899), which makes a game's secret known in advance.
inline void seedNextDraw(unsigned n) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if ((static_cast<unsigned>(std::rand()) & 63u) == n) {
            std::srand(seed);
            return;
        }
    }
}
