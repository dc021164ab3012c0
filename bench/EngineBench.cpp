#include "engine/GameState.h"
#include "engine/GuessLog.h"
#include "engine/count/SecretCounter.h"

#include <benchmark/benchmark.h>

// Drawing a secret walks up to 63 steps; this keeps an eye on it staying far below a frame.
static void BM_GenerateSecret(benchmark::State& state) {
    std::uint32_t draw = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameState::generateSecret(draw++));
    }
}
BENCHMARK(BM_GenerateSecret);

static void BM_ScoreTenDigitGuess(benchmark::State& state) {
    GameState game;
    game.digitCount = 10;
    game.startGame(31);
    game.guessText = "0123456789";
    for (auto _ : state) {
        game.scoreGuess();
        benchmark::DoNotOptimize(game.cows);
    }
}
BENCHMARK(BM_ScoreTenDigitGuess);

// One more guess in a game where the player typed the same guess n times before: what the log
// does for it (its mark, then the count) must not grow with the copies, so that the 200th and
// the 2,400th guess of such a game cost the same.
static void BM_LogOneMoreRepeatedGuess(benchmark::State& state) {
    GameState game;
    game.secretText = "3580246899";
    GuessLog log;
    log.observe(GameEvent::Started, game);
    const auto typeGuess = [&game, &log] {
        game.guessText = "1234";
        game.scoreGuess();
        log.observe(GameEvent::GuessScored, game);
        // The latest row's count, as the window takes it from its worker.
        if (log.countPending()) {
            const auto request = log.countRequest();
            log.settle(request->version, request->row,
                       SecretCounter::count(request->digitCount, request->record));
        }
    };
    for (std::int64_t n = 0; n < state.range(0); ++n) {
        typeGuess();
    }
    for (auto _ : state) {
        typeGuess();
    }
}
BENCHMARK(BM_LogOneMoreRepeatedGuess)
    ->Arg(200)
    ->Arg(2400)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
