#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The guesses of the game in progress, or of the game just won, in the order they were scored.
// A plain value type: the main window feeds it where it scores a guess, and the guess log
// window only shows it.
class GuessLog {
public:
    struct Entry {
        std::uint32_t attempt = 0;
        std::string guess; // as typed and scored
        std::uint32_t bulls = 0;
        std::uint32_t cows = 0;
    };

    enum class Status { NoGame, Playing, Won };

    // A new game: no guesses yet.
    void start();
    void add(Entry entry);
    void win();
    // The game ended without a win, as when the main window starts afresh.
    void end();

    Status status() const { return status_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Status status_ = Status::NoGame;
    std::vector<Entry> entries_;
};
