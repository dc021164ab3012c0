#include "platform/app/SingleInstance.h"

#include "platform/file/FileError.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char request[] = "front\n";
constexpr char reply[] = "ok\n";
constexpr std::size_t requestSize = sizeof request - 1;
constexpr std::size_t replySize = sizeof reply - 1;
// Between two looks at a holder that is not listening yet, and at whether to stop waiting.
constexpr std::chrono::milliseconds retryPause{50};
// A later start sends its request as soon as it is connected; one that sends nothing holds the
// holder's window up no longer than this.
constexpr int requestWaitMs = 100;

bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The connection, or -1 with errno. Without blocking: a holder that is stopped or hangs takes
// no one, and once as many starts have knocked as it queues, the next would wait in connect(2)
// for ever, deaf to Ctrl+C; it gets EAGAIN instead.
int connectTo(const std::string& path) {
    sockaddr_un address{};
    if (!addressOf(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return fd;
    }
    const int why = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    errno = why;
    return -1;
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(
        std::clamp<decltype(left.count())>(left.count(), 0, retryPause.count()));
}

// Sends the request on a connection to the holder and reads its reply until the deadline.
SingleInstance::Claim exchange(int fd, Clock::time_point deadline,
                               const std::function<bool()>& stop) {
    using Claim = SingleInstance::Claim;
    Claim result = Claim::Unreachable;
    char got[replySize] = {};
    std::size_t have = 0;
    bool open = ::send(fd, request, requestSize, MSG_NOSIGNAL) == static_cast<ssize_t>(requestSize);
    while (open && have < replySize && Clock::now() < deadline) {
        if (stop()) {
            result = Claim::Interrupted;
            break;
        }
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, millisecondsUntil(deadline)) == 1) {
            const ssize_t read = ::recv(fd, got + have, replySize - have, 0);
            open = read > 0;
            have += open ? static_cast<std::size_t>(read) : 0;
        }
    }
    if (have == replySize && std::memcmp(got, reply, replySize) == 0) {
        result = Claim::Forwarded;
    }
    ::close(fd);
    return result;
}

} // namespace

// A socket that a later start reaches, removed when the holder ends.
struct SingleInstance::Listener {
    Listener(int socket, std::string at) : fd(socket), path(std::move(at)) {}
    ~Listener() {
        notifier.reset();
        ::unlink(path.c_str());
        ::close(fd);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int fd;
    std::string path;
    std::unique_ptr<QSocketNotifier> notifier;
};

SingleInstance::SingleInstance(std::string program, std::vector<std::filesystem::path> objects,
                               std::function<void()> toFront)
    : program_(std::move(program)), objects_(std::move(objects)), toFront_(std::move(toFront)) {
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const std::function<bool()>& stop) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<PrivateFolder> folder;
    for (;;) {
        const std::filesystem::path held = lockAll();
        if (held.empty()) {
            listen();
            return Claim::First;
        }
        if (stop()) {
            return Claim::Interrupted;
        }
        try {
            if (!folder) {
                folder = std::make_unique<PrivateFolder>(program_);
            }
        } catch (const FileError&) {
            return Claim::Elsewhere;
        }
        const int fd = connectTo(folder->shortPath(ProcessLock::identity(held) + ".socket"));
        if (fd >= 0) {
            return exchange(fd, start + answerTime, stop);
        }
        // The holder listens but takes no one: it does not answer, as one that took the request.
        if (errno == EAGAIN) {
            if (Clock::now() - start >= answerTime) {
                return Claim::Unreachable;
            }
        } else if (Clock::now() - start >= listenTime) {
            return Claim::Elsewhere;
        }
        std::this_thread::sleep_for(retryPause);
    }
}

std::filesystem::path SingleInstance::lockAll() {
    locks_.clear();
    held_.clear();
    heldAs_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        auto lock = std::make_unique<ProcessLock>();
        try {
            if (!lock->tryLock(objects_[i])) {
                locks_.clear();
                held_.clear();
                heldAs_.clear();
                return objects_[i];
            }
        } catch (const FileError&) {
            if (i == 0) {
                throw;
            }
            continue; // the others are held where they can be
        }
        locks_.push_back(std::move(lock));
        held_.push_back(objects_[i]);
        heldAs_.push_back(ProcessLock::identity(objects_[i]));
    }
    return {};
}

void SingleInstance::holdAgain() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const std::string now = ProcessLock::identity(held_[i]);
        if (now.empty() || now == heldAs_[i]) {
            continue;
        }
        auto lock = std::make_unique<ProcessLock>();
        try {
            if (!lock->tryLock(held_[i])) {
                continue; // another game took the new one first; this one keeps the folder
            }
        } catch (const FileError&) {
            continue;
        }
        locks_[i] = std::move(lock);
        // The old name goes with the old object, whose inode another file may now take.
        if (folder_) {
            const std::string gone = folder_->shortPath(heldAs_[i] + ".socket");
            std::erase_if(listeners_, [&gone](const auto& l) { return l->path == gone; });
            listenAs(now + ".socket");
        }
        heldAs_[i] = now;
    }
}

void SingleInstance::listen() {
    try {
        folder_ = std::make_unique<PrivateFolder>(program_);
    } catch (const FileError& error) {
        notListening_ = error.what();
        return;
    }
    for (const std::filesystem::path& object : held_) {
        listenAs(ProcessLock::identity(object) + ".socket");
    }
}

void SingleInstance::listenAs(const std::string& name) {
    const std::string path = folder_->shortPath(name);
    sockaddr_un address{};
    if (!addressOf(path, address)) {
        notListening_ = (folder_->path() / name).string() + ": " + std::strerror(ENAMETOOLONG);
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(path.c_str()); // what a holder before left when it crashed
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        notListening_ = (folder_->path() / name).string() + ": " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    auto listener = std::make_unique<Listener>(fd, path);
    listener->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listener->notifier.get(), &QSocketNotifier::activated,
                     listener->notifier.get(), [this, fd] { answer(fd); });
    listeners_.push_back(std::move(listener));
}

void SingleInstance::answer(int listening) {
    for (;;) {
        const int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return; // every start that knocked has been answered
        }
        char got[requestSize] = {};
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, requestWaitMs) == 1 &&
            ::recv(client, got, requestSize, MSG_DONTWAIT) == static_cast<ssize_t>(requestSize) &&
            std::memcmp(got, request, requestSize) == 0) {
            toFront_();
            ::send(client, reply, replySize, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::close(client);
    }
}
