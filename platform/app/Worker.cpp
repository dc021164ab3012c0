#include "platform/app/Worker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace {

class ResultEvent : public QEvent {
public:
    static QEvent::Type type() {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    ResultEvent(Worker::Result result, std::uint64_t serial)
        : QEvent(type()), result(std::move(result)), serial(serial) {}
    Worker::Result result;
    std::uint64_t serial;
};

// The holds of every worker, counted.
struct Holds {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;

    static Holds& all() {
        static Holds holds;
        return holds;
    }

    void waitForNone() {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return count == 0; });
    }
};

// The jobs of every worker that wait or run, for a test that must know no result is coming.
std::atomic<int> unfinished = 0;

} // namespace

struct Worker::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> waiting;
    std::uint64_t newest = 0; // the serial number of the newest job posted
    bool running = false;     // a thread is there
    bool gone = false;        // the worker is destroyed
    QObject* receiver = nullptr;

    // On the thread: the newest job, until the worker goes.
    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return gone || waiting.has_value(); });
            if (gone) {
                running = false;
                return;
            }
            Job job = std::move(*waiting);
            waiting.reset();
            const std::uint64_t serial = newest;
            lock.unlock();
            Holds::all().waitForNone();
            Result result = job();
            lock.lock();
            // Under the lock, so that the receiver cannot go while the result is posted to it.
            if (!gone && serial == newest) {
                QCoreApplication::postEvent(receiver, new ResultEvent(std::move(result), serial));
            }
            --unfinished;
        }
    }
};

namespace {

// Lives on the posting thread and applies the results that are still the newest there.
class Receiver : public QObject {
public:
    explicit Receiver(Worker::Shared& shared) : shared_(shared) {}

    bool event(QEvent* event) override {
        // The result was made under the worker's lock, on its thread: taking the lock before the
        // event is read shows that order to ThreadSanitizer, which cannot see Qt's own.
        std::unique_lock lock(shared_.mutex);
        if (event->type() != ResultEvent::type()) {
            lock.unlock();
            return QObject::event(event);
        }
        auto* done = static_cast<ResultEvent*>(event);
        const bool newest = done->serial == shared_.newest;
        lock.unlock();
        if (newest && done->result) {
            done->result();
        }
        return true;
    }

private:
    Worker::Shared& shared_;
};

} // namespace

Worker::Worker() : shared_(std::make_shared<Shared>()) {
    shared_->receiver = new Receiver(*shared_);
}

Worker::~Worker() {
    QObject* receiver = nullptr;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->gone = true;
        unfinished -= shared_->waiting.has_value() ? 1 : 0;
        shared_->waiting.reset();
        receiver = std::exchange(shared_->receiver, nullptr);
    }
    shared_->wake.notify_all();
    // Results already posted to it are dropped with it.
    delete receiver;
}

void Worker::post(Job job) {
    bool start = false;
    {
        const std::lock_guard lock(shared_->mutex);
        unfinished += shared_->waiting.has_value() ? 0 : 1;
        shared_->waiting = std::move(job);
        ++shared_->newest;
        start = !std::exchange(shared_->running, true);
    }
    if (start) {
        // The thread holds its own share, so it may end after the worker.
        std::thread([shared = shared_] { shared->run(); }).detach();
    }
    shared_->wake.notify_all();
}

void Worker::cancel() {
    const std::lock_guard lock(shared_->mutex);
    unfinished -= shared_->waiting.has_value() ? 1 : 0;
    shared_->waiting.reset();
    ++shared_->newest;
}

bool Worker::allIdle() {
    return unfinished == 0;
}

Worker::Hold::Hold() {
    const std::lock_guard lock(Holds::all().mutex);
    ++Holds::all().count;
}

Worker::Hold::~Hold() {
    {
        const std::lock_guard lock(Holds::all().mutex);
        --Holds::all().count;
    }
    Holds::all().ended.notify_all();
}
