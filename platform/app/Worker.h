#pragma once

#include <functional>
#include <memory>

// A thread of its own for work that would otherwise hold up the keyboard. A job runs there on
// data it owns (a copy, never a widget) and returns what to do with its result; that runs on the
// thread that posted the job, from its event loop. Only the newest job counts: one posted while
// another waits replaces it, and the result of a job with a newer one behind it is dropped.
// Destroying the worker waits for nothing: a job still running finishes on its own, its result
// goes nowhere, and the thread ends with it.
class Worker {
public:
    using Result = std::function<void()>;
    using Job = std::function<Result()>;

    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(Job job);
    // Makes every job posted so far worthless.
    void cancel();

    // Whether no worker has a job waiting or running: once it holds and the events posted so
    // far are handled, every result to come has come, and a test may look for one that must not.
    static bool allIdle();

    // While one lives, no worker starts a job: a result then comes as late as on a slow
    // machine, for a test of what the program does meanwhile. Jobs go on being posted and
    // replaced as ever.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    struct Shared; // what the thread and the worker share, the thread outliving the worker

private:
    std::shared_ptr<Shared> shared_;
};
