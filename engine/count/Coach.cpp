#include "engine/count/Coach.h"

#include "engine/count/FourDigitSearch.h"

std::optional<Coach::Advice> Coach::bestGuess(std::span<const ScoredGuess> record) {
    const FourDigitSearch search(record);
    if (search.possibleCount() == 0) {
        return std::nullopt;
    }
    const FourDigitSearch::Choice best = search.best();
    return Advice{FourDigitSearch::text(best.guess),
                  static_cast<double>(best.sumOfSquares) /
                      static_cast<double>(search.possibleCount())};
}
