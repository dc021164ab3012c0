#pragma once

#include <csignal>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (what a logout or shutdown, a closed terminal and Ctrl+C send),
// taken into the event loop while an object of this class lives, so that the program can keep
// what a player would lose before it ends. Only the first is acted on; those after it are held
// until the program ends, since closing a terminal sends two at once and the second must not end
// the program before it has kept what the first asked for. A signal ignored when the program
// started stays ignored, as nohup expects.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int)> received);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Ends the process as the signal ends it without a handler, so that whoever started it
    // sees that signal (a shell reports 128 + signal).
    [[noreturn]] static void endAsBy(int signal);
    // The first signal taken since the object was made, 0 for none; for a wait that the event
    // loop does not see.
    static int received();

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
