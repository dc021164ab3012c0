#include "bench/OffscreenWidgets.h"
#include "engine/GameState.h"
#include "platform/dialog/side/SideList.h"
#include "res/GuessLogTemplate.h"
#include "ui/GuessLogView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <cstddef>
#include <cstdlib>
#include <string>

// One more guess in a game of the same guess typed n times, as the main window hands it to the
// log and then asks for its words: the 10th, the 1,000th and the 5,000th guess must cost the
// same.
static void BM_LogViewOneMoreRepeatedGuess(benchmark::State& state) {
    needOffscreenWidgets();
    GameState game;
    game.secretText = "3580246899";
    GuessLogView view;
    view.observe(GameEvent::Started, game);
    const auto typeGuess = [&game, &view] {
        game.guessText = "1234";
        game.scoreGuess();
        view.observe(GameEvent::GuessScored, game);
        benchmark::DoNotOptimize(view.latestResult());
    };
    for (std::int64_t n = 0; n < state.range(0); ++n) {
        typeGuess();
    }
    for (auto _ : state) {
        typeGuess();
    }
}
BENCHMARK(BM_LogViewOneMoreRepeatedGuess)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// One more row in an open table that already holds n rows, and its count a moment later, as the
// log shows a guess and then the secrets it leaves.
static void BM_OpenListOneMoreRow(benchmark::State& state) {
    needOffscreenWidgets();
    QWidget owner;
    owner.setGeometry(0, 0, 300, 300);
    owner.show();
    SideList list(guessLog::look);
    list.openBeside(owner, QRect());
    const SideRow row{{"1", "1234", "0", "1", ""}, "Attempt 1: 1234, 0 bulls, 1 cow"};
    const auto addRow = [&list, &row](std::size_t at) {
        list.addRow(row, "Game in progress");
        list.setCell(at, guessLog::leftColumn, "3.05 k",
                     "Attempt 1: 1234, 0 bulls, 1 cow, 3048 still possible");
    };
    std::size_t rows = 0;
    for (; rows < static_cast<std::size_t>(state.range(0)); ++rows) {
        addRow(rows);
    }
    QApplication::processEvents();
    for (auto _ : state) {
        addRow(rows++);
        QApplication::processEvents();
    }
    list.close();
}
BENCHMARK(BM_OpenListOneMoreRow)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
