/*
 * Works out coaching sentences away from the calling thread, using one Worker for hints and
 * another for replays. hint copies the record and draws a fresh seed before posting, so the job
 * reads only its own copies. hintFor gives the coach's best guess at Coach::searchDigits digits,
 * and a randomly drawn possible secret at any other count. Each job returns the step that passes
 * the sentence to ready; the step is empty when there is nothing to say.
 */
#include "ui/GameCoach.h"

#include "engine/count/Coach.h"
#include "res/GuessLogTemplate.h"
#include "ui/ResultText.h"

#include <charconv>
#include <exception>
#include <optional>

namespace {

std::optional<std::string> hintFor(std::uint32_t digitCount, const std::vector<ScoredGuess>& record,
                                   std::uint64_t seed) {
    // Only this digit count gets the best guess with its average; every other count falls through
    // to a drawn possible secret.
    if (digitCount == Coach::searchDigits) {
        const auto advice = Coach::bestGuess(record);
        if (!advice) {
            return std::nullopt;
        }
        // to_chars, not printf: the program runs in the user's locale, which may write 1597,3.
        char average[32];
        // Fixed with one decimal: an average of 1597.34 is written as 1597.3. No terminator is
        // written, so the string is built from the range that ends at written.ptr.
        const auto written = std::to_chars(average, average + sizeof average, advice->averageLeft,
                                           std::chars_format::fixed, 1);
        return std::string(guessLog::hintTry) + advice->guess + std::string(guessLog::hintLeaves) +
               std::string(average, written.ptr) + std::string(guessLog::hintOnAverage);
    }
    // A generator seeded per hint gives each request its own draw, with no generator shared
    // between threads.
    std::mt19937_64 generator(seed);
    const auto possible = Coach::drawPossible(digitCount, record, generator);
    if (!possible) {
        return std::nullopt;
    }
    return std::string(guessLog::hintTry) + *possible + std::string(guessLog::hintPossible);
}

} // namespace

GameCoach::GameCoach() : seeds_(std::random_device{}()) {
}

void GameCoach::hint(std::uint32_t digitCount, std::vector<ScoredGuess> record, Ready ready) {
    // The seed is drawn here, at posting time, so the job never touches seeds_.
    hints_.post([digitCount, record = std::move(record), seed = seeds_(),
                 ready = std::move(ready)]() -> Worker::Result {
        const std::optional<std::string> text = hintFor(digitCount, record, seed);
        if (!text) {
            // Nothing fits the record, so ready is never called.
            return [] {
            };
        }
        return [ready, text = *text] {
            ready(text);
        };
    });
}

void GameCoach::replay(std::string secret, Ready ready) {
    replays_.post([secret = std::move(secret), ready = std::move(ready)]() -> Worker::Result {
        std::size_t attempts = 0;
        try {
            // Only the number of moves is kept.
            attempts = Coach::replay(secret).size();
        } catch (const std::exception&) {
            return [] {
            }; // a secret the coach cannot play says nothing
        }
        return [ready, attempts] {
            ready(coachText(attempts));
        };
    });
}
