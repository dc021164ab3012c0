#include "bench/HardRecords.h"
#include "engine/count/SecretCounter.h"

#include <benchmark/benchmark.h>

// The count runs on the UI thread after every guess; at ten digits after thirty guesses it must
// stay within 20 ms median on one core. Fifteen repetitions give the median.
static void BM_CountSecrets(benchmark::State& state, HardRecords::Kind kind) {
    const std::vector<GuessLog::Entry>& record = HardRecords::get(kind);
    std::uint64_t left = 0;
    for (auto _ : state) {
        left = SecretCounter::count(10, record);
        benchmark::DoNotOptimize(left);
    }
    state.counters["secrets_left"] = static_cast<double>(left);
}

#define COUNT_BENCHMARK(kind)                                                                      \
    BENCHMARK_CAPTURE(BM_CountSecrets, kind, HardRecords::Kind::kind)                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MinTime(0.2)                                                                             \
        ->Repetitions(15)                                                                          \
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
