#include "ui/ResultText.h"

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

std::string possibleText(std::uint64_t secrets) {
    return counted(secrets, "secret", "secrets") + " still possible";
}
