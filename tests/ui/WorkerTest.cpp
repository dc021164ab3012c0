/*
 * Tests Worker, which runs each posted job away from the test and hands back a Worker::Result, a
 * callable that the worker applies afterwards. The test waits for that callable with
 * QTest::qWaitFor, which processes events while it polls. The tests check three things: a count
 * made on the worker equals one made directly; when jobs queue up, only the newest job's result is
 * applied; and a worker destroyed mid-job applies no result and leaves no thread once the job
 * returns. Thread liveness is read from /proc/self/task, so the last test relies on Linux.
 */
#include "platform/app/Worker.h"
#include "engine/GameState.h"
#include "engine/count/SecretCounter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Scores each guess against the secret with GameState::score and numbers the guesses from 1 in
// order. The guesses are taken by value, so each string can be moved into its record.
std::vector<ScoredGuess> scored(const std::string& secret, std::vector<std::string> guesses,
                                std::uint32_t digits) {
    std::vector<ScoredGuess> record;
    for (std::string& guess : guesses) {
        const GameState::Score score = GameState::score(secret, guess, digits);
        // The size is read before push_back, so the first guess gets 1 and the third gets 3.
        record.push_back({static_cast<std::uint32_t>(record.size() + 1), std::move(guess),
                          score.bulls, score.cows});
    }
    return record;
}

// Each live thread of the process has a directory under /proc/self/task, named by the kernel
// thread id that gettid returns.
bool threadAlive(long id) {
    return std::filesystem::exists("/proc/self/task/" + std::to_string(id));
}

} // namespace

TEST(WorkerTest, ACountOnTheWorkerIsTheCountMadeHere) {
    const struct {
        std::uint32_t digits;
        std::vector<std::string> guesses;
    } states[] = {
        {4, {"0853"}},
        {4, {"3333", "12a5", "0853"}},
        {7, {"0123456", "6543210", "3580000"}},
        {10, {"0123456789", "9876543210", "1111122222", "35802x6899"}},
    };
    Worker worker;
    for (const auto& state : states) {
        const auto record = scored("3580246899", state.guesses, state.digits);
        std::optional<std::uint64_t> counted;
        // The record is captured by value, so the job works on its own copy. counted is written
        // only by the returned result, not by the job.
        worker.post([&counted, record, digits = state.digits]() -> Worker::Result {
            const std::uint64_t possible = SecretCounter::count(digits, record);
            return [&counted, possible] {
                counted = possible;
            };
        });
        // The wait is capped at 10 seconds; the assert stops the loop before counted is read
        // empty.
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted.has_value(); }, 10'000));
        EXPECT_EQ(*counted, SecretCounter::count(state.digits, record)) << state.guesses.back();
    }
}

TEST(WorkerTest, OnlyTheNewestJobsResultIsApplied) {
    Worker worker;
    // Shared with the jobs, which may run on after the test has seen what it waits for.
    const auto release = std::make_shared<std::atomic<bool>>(false);
    std::vector<int> applied;
    // This job holds the worker until release is set, which happens only after all three jobs are
    // posted, so the later two are queued behind it.
    worker.post([release]() -> Worker::Result {
        while (!*release) {
            std::this_thread::yield();
        }
        return [] {
            ADD_FAILURE() << "the result of a job with a newer one behind it";
        };
    });
    worker.post([]() -> Worker::Result {
        return [] {
        };
    }); // replaced before it starts, or not
    worker.post([&applied]() -> Worker::Result {
        return [&applied] {
            applied.push_back(3);
        };
    });
    *release = true;
    // The jobs run one after the other, so the first one's result, had it been posted, came
    // before the last one's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !applied.empty(); }, 10'000));
    // Exactly one entry is expected: neither the blocked first job's result nor a second
    // application of the last one's.
    EXPECT_EQ(applied, std::vector<int>{3});
}

// The program may end in the middle of a count: nothing waits for it, its result goes nowhere,
// and its thread ends with it.
TEST(WorkerTest, AWorkerGoneMidJobLeavesNoThreadBehind) {
    // release keeps the job spinning, and thread holds the job's kernel thread id, or 0 until the
    // job has started.
    struct Job {
        std::atomic<bool> release = false;
        std::atomic<long> thread = 0;
    };
    // The job shares ownership of this state, so it can still read it after the worker and the
    // test are gone.
    const auto job = std::make_shared<Job>();
    auto worker = std::make_unique<Worker>();
    worker->post([job]() -> Worker::Result {
        job->thread = static_cast<long>(::syscall(SYS_gettid));
        while (!job->release) {
            std::this_thread::yield();
        }
        return [] {
            ADD_FAILURE() << "a result after the worker went";
        };
    });
    // Waiting for the id makes sure the reset below happens while the job is running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->thread != 0; }, 10'000));
    worker.reset();
    // The thread is still there, so destroying the worker neither waited for the job nor stopped
    // its thread.
    EXPECT_TRUE(threadAlive(job->thread)) << "the job runs on after the worker";
    job->release = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !threadAlive(job->thread); }, 10'000));
    // Handles anything left posted, so a result applied after the worker went would trip the
    // ADD_FAILURE above.
    QCoreApplication::processEvents();
}
