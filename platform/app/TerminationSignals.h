#pragma once

#include <csignal>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (what a logout or shutdown, a closed terminal and Ctrl+C send),
// taken into the event loop while an object of this class lives, so that the program can keep
// what a player would lose before it ends. Only the first is taken: from then on each of them
// acts as it did before. A signal ignored when the program started stays ignored, as nohup
// expects.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int)> received);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Ends the process as the signal ends it without a handler, so that whoever started it
    // sees that signal (a shell reports 128 + signal).
    [[noreturn]] static void endAsBy(int signal);

private:
    static constexpr int taken[] = {SIGTERM, SIGHUP, SIGINT};

    void readPipe();
    void restore();

    std::function<void(int)> received_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_[std::size(taken)] = {};
    bool installed_[std::size(taken)] = {};
};
