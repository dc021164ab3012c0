#include "bench/HardRecords.h"
#include "engine/count/SecretCounter.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

// The count runs after every guess; at ten digits after thirty guesses it must stay within 10 ms
// median on one core when warm. Fifteen repetitions give the median.
static void BM_CountSecrets(benchmark::State& state, HardRecords::Kind kind) {
    const std::vector<GuessLog::Entry>& record = HardRecords::get(kind);
    std::uint64_t left = 0;
    for (auto _ : state) {
        left = SecretCounter::count(10, record);
        benchmark::DoNotOptimize(left);
    }
    state.counters["secrets_left"] = static_cast<double>(left);
}

namespace {

struct FirstCount {
    unsigned long long left = 0;
    long long nanoseconds = 0; // CPU time of the count alone
    long pageFaults = 0;
    bool ran = false;
};

std::string asInput(const std::vector<GuessLog::Entry>& record) {
    std::string input;
    for (const GuessLog::Entry& entry : record) {
        input += std::to_string(entry.bulls) + ' ' + std::to_string(entry.cows) + ' ' +
                 entry.guess + '\n';
    }
    return input;
}

// One count in a new process (first_count), fed the record through a pipe whose other ends it
// does not inherit, so that it sees the end of its input. A record is a few hundred bytes, well
// inside the pipe's buffer, so writing it all before reading cannot block.
FirstCount countInNewProcess(const std::string& input) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char program[] = FIRST_COUNT_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    FirstCount result;
    if (spawned && write(in[1], input.data(), input.size()) == ssize_t(input.size())) {
        close(in[1]);
        FILE* reply = fdopen(out[0], "r");
        result.ran = std::fscanf(reply, "%llu %lld %ld", &result.left, &result.nanoseconds,
                                 &result.pageFaults) == 3;
        std::fclose(reply);
    } else {
        close(in[1]);
        close(out[0]);
    }
    int status = 0;
    result.ran = result.ran && spawned && waitpid(child, &status, 0) == child && status == 0;
    return result;
}

} // namespace

// What the first count of a game costs: each iteration counts in a new process, so that nothing
// an earlier count allocated, and no page it touched, is at hand. The time is that process's CPU
// time for the count alone, without the start of the process; it must stay within 20 ms median.
static void BM_CountSecretsCold(benchmark::State& state, HardRecords::Kind kind) {
    const std::vector<GuessLog::Entry>& record = HardRecords::get(kind);
    const std::uint64_t left = SecretCounter::count(10, record);
    const std::string input = asInput(record);
    double pageFaults = 0;
    for (auto _ : state) {
        const FirstCount first = countInNewProcess(input);
        if (!first.ran || first.left != left) {
            state.SkipWithError("the new process did not count what this one does");
            break;
        }
        state.SetIterationTime(static_cast<double>(first.nanoseconds) * 1e-9);
        pageFaults += static_cast<double>(first.pageFaults);
    }
    state.counters["secrets_left"] = static_cast<double>(left);
    state.counters["page_faults"] =
        benchmark::Counter(pageFaults, benchmark::Counter::kAvgIterations);
}

// Warm: the count again and again in one process. Cold: the first count of a new process, timed
// by hand from that process's CPU clock, in the Time column.
#define COUNT_BENCHMARK(kind)                                                                      \
    BENCHMARK_CAPTURE(BM_CountSecrets, kind, HardRecords::Kind::kind)                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MinTime(0.2)                                                                             \
        ->Repetitions(15)                                                                          \
        ->ReportAggregatesOnly(true);                                                              \
    BENCHMARK_CAPTURE(BM_CountSecretsCold, kind, HardRecords::Kind::kind)                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseManualTime()                                                                          \
        ->Iterations(3)                                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)

COUNT_BENCHMARK(OtherCharsOnly);
COUNT_BENCHMARK(OneGuessRepeated);
COUNT_BENCHMARK(ManyLeftMixed);
COUNT_BENCHMARK(ManyLeftFewDigits);
COUNT_BENCHMARK(ManyLeftSparse);
COUNT_BENCHMARK(AllDifferentDigits);
COUNT_BENCHMARK(TypicalGame);
COUNT_BENCHMARK(WorstThreeDigits);
COUNT_BENCHMARK(WorstPermutations);
COUNT_BENCHMARK(WorstTwoDigits);
COUNT_BENCHMARK(WorstAllDifferentSecret);
COUNT_BENCHMARK(SearchedOneLeft);
COUNT_BENCHMARK(ScoredThreeWays);

// A player who types one guess over and over learns nothing new after the first: the count must
// cost the same for one scored guess as for thousands of copies of it.
static void BM_CountRepeatedGuess(benchmark::State& state) {
    const std::vector<GuessLog::Entry> record(static_cast<std::size_t>(state.range(0)),
                                              GuessLog::Entry{0, "1234", 1, 1});
    std::uint64_t left = 0;
    for (auto _ : state) {
        left = SecretCounter::count(4, record);
        benchmark::DoNotOptimize(left);
    }
    state.counters["secrets_left"] = static_cast<double>(left);
}
BENCHMARK(BM_CountRepeatedGuess)->Arg(1)->Arg(2400)->Unit(benchmark::kMicrosecond);
