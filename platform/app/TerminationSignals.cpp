#include "platform/app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe, for the handler: a signal handler may do little more than write.
volatile std::sig_atomic_t writeEnd = -1;
volatile std::sig_atomic_t firstSignal = 0;

void onSignal(int signal) {
    const int savedErrno = errno;
    if (firstSignal == 0) {
        firstSignal = signal;
    }
    const unsigned char number = static_cast<unsigned char>(signal);
    if (writeEnd >= 0) {
        // A full pipe already holds a signal to act on; nothing is lost by dropping this one.
        [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> received)
    : received_(std::move(received)) {
    firstSignal = 0;
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals then act as they always did
    }
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readPipe(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(taken); ++i) {
        struct sigaction current {};
        if (::sigaction(taken[i], nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            installed_[i] = ::sigaction(taken[i], &action, &previous_[i]) == 0;
        }
    }
}

TerminationSignals::~TerminationSignals() {
    restore();
    notifier_.reset();
    for (const int fd : pipe_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void TerminationSignals::restore() {
    for (std::size_t i = 0; i < std::size(taken); ++i) {
        if (installed_[i]) {
            ::sigaction(taken[i], &previous_[i], nullptr);
            installed_[i] = false;
        }
    }
    writeEnd = -1;
}

void TerminationSignals::readPipe() {
    unsigned char number = 0;
    if (::read(pipe_[0], &number, 1) != 1) {
        return;
    }
    // The handlers stay: a later signal is written to the pipe, which is no longer read.
    notifier_->setEnabled(false);
    received_(number);
}

int TerminationSignals::received() {
    return firstSignal;
}

void TerminationSignals::endAsBy(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal); // not reached: the signal's default action ends the process
}
