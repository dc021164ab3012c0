#include "bench/HardRecords.h"
#include "engine/count/Coach.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using Record = std::vector<ScoredGuess>;

// Nothing known, then one and two guesses, each scored the way that leaves the most secrets.
const Record noGuess = {};
const Record oneGuess = {{1, "0123", 0, 1}};
const Record twoGuesses = {{1, "0123", 0, 1}, {2, "1144", 0, 0}};
// The most secrets any one scored guess leaves, 9^4 = 6,561: the most work of all.
const Record noNine = {{1, "9999", 0, 0}};

} // namespace

// The coach's best guess at four digits tries every string against every possible secret, within
// 100 ms median on one core for the worst record. With nothing known every secret is possible and
// only the five kinds of string need scoring, so NoGuess times that shortcut with its tables for
// all 10^4 secrets. The worst is NoNine: 10^4 strings x 6,561 secrets.
static void BM_BestGuess(benchmark::State& state, const Record* record) {
    double averageLeft = 0;
    for (auto _ : state) {
        const auto advice = Coach::bestGuess(*record);
        averageLeft = advice ? advice->averageLeft : 0;
        benchmark::DoNotOptimize(averageLeft);
    }
    state.counters["average_left"] = averageLeft;
}
BENCHMARK_CAPTURE(BM_BestGuess, NoGuess, &noGuess)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BestGuess, OneGuess, &oneGuess)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BestGuess, TwoGuesses, &twoGuesses)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BestGuess, NoNine, &noNine)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A possible secret drawn at ten digits after some thirty guesses, one count by digit per
// position: within 50 ms median on every hard record. Each iteration draws another secret.
static void BM_DrawPossible(benchmark::State& state, HardRecords::Kind kind) {
    const std::vector<GuessLog::Entry>& record = HardRecords::get(kind);
    std::mt19937_64 generator(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Coach::drawPossible(10, record, generator));
    }
}

#define DRAW_BENCHMARK(kind)                                                                       \
    BENCHMARK_CAPTURE(BM_DrawPossible, kind, HardRecords::Kind::kind)                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MinTime(0.2)                                                                             \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)

DRAW_BENCHMARK(OtherCharsOnly);
DRAW_BENCHMARK(OneGuessRepeated);
DRAW_BENCHMARK(ManyLeftMixed);
DRAW_BENCHMARK(ManyLeftFewDigits);
DRAW_BENCHMARK(ManyLeftSparse);
DRAW_BENCHMARK(AllDifferentDigits);
DRAW_BENCHMARK(TypicalGame);
DRAW_BENCHMARK(WorstThreeDigits);
DRAW_BENCHMARK(WorstPermutations);
DRAW_BENCHMARK(WorstTwoDigits);
DRAW_BENCHMARK(WorstAllDifferentSecret);
DRAW_BENCHMARK(SearchedOneLeft);
DRAW_BENCHMARK(ScoredThreeWays);
