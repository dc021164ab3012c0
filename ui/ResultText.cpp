/*
 * Turns counts and scored guesses into the short English phrases that the log, the coach and
 * screen readers use. Every phrase with a count goes through counted, and compactCount squeezes
 * large counts into a narrow column.
 */
#include "ui/ResultText.h"

#include "res/GuessLogTemplate.h"

// Only a count of exactly 1 takes the singular, so 0 reads "0 bulls".
std::string counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string resultText(std::uint32_t attempt, std::uint32_t bulls, std::uint32_t cows,
                       std::string_view guess) {
    std::string text = "Attempt " + std::to_string(attempt) + ": ";
    if (!guess.empty()) {
        text += std::string(guess) + ", ";
    }
    return text + counted(bulls, "bull", "bulls") + ", " + counted(cows, "cow", "cows");
}

std::string coachText(std::uint64_t attempts) {
    return std::string(guessLog::coachNeeds) + counted(attempts, "attempt", "attempts") +
           std::string(guessLog::coachForSecret);
}

std::string possibleText(std::uint64_t secrets) {
    return counted(secrets, "secret", "secrets") + " still possible";
}

std::string compactCount(std::uint64_t count) {
    if (count < 1000) {
        return std::to_string(count);
    }
    // Rounded to three digits first, so that 999,600 becomes 1.00 M rather than 1000 k.
    int digits = static_cast<int>(std::to_string(count).size());
    std::uint64_t scale = 1;
    for (int k = 3; k < digits; ++k) {
        scale *= 10;
    }
    // Rounds half up at the three leading digits: 13,049 has five digits, so scale is 100, and 49
    // is below 50, leaving 130.
    std::uint64_t leading = count / scale + (count % scale >= (scale + 1) / 2 ? 1 : 0);
    if (leading == 1000) {
        leading = 100;
        ++digits;
    }
    // Each group of three digits is one unit letter: 130 from five digits gives unit 1 and two
    // whole digits, so "13.0 k", while 206,000 has three whole digits and gets no point.
    const int unit = (digits - 1) / 3;
    const auto whole = static_cast<std::size_t>(digits - 3 * unit);
    std::string shown = std::to_string(leading);
    if (whole < shown.size()) {
        shown.insert(whole, 1, '.');
    }
    return shown + ' ' + "kMGTPE"[unit - 1];
}
